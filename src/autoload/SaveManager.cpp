/*
 * Collects the state of each service in the table into one JSON document, writes it to disk and
 * hands it back on load, driven by a single table of keys and callbacks. A save runs from gather
 * through serialize to an atomic file write; a load reads the file, checks it and passes the
 * entries out in table order. Three members steer this: loading_ puts a save off until the load
 * ends, holds_ puts autosaves off, and guarded_ refuses saves while an unreadable file is still in
 * place.
 */
#include "autoload/SaveManager.hpp"

#include <cstdio>
#include <exception>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

#include "autoload/AdService.hpp"
#include "autoload/AirportRoamManager.hpp"
#include "autoload/ButterflyManager.hpp"
#include "autoload/ComfortBuffs.hpp"
#include "autoload/DailyReturnManager.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/GamblingDebtManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/HusbandWantManager.hpp"
#include "autoload/RandomEventManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/TrophyService.hpp"
#include "autoload/TwistManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/AtomicFile.hpp"
#include "core/JsonBounded.hpp"
#include "core/Log.hpp"
#include "core/Services.hpp"

namespace zt {

namespace fs = std::filesystem;

namespace {

// Compares only the outer JSON type, so each owner still has to check what is inside its entry.
// With the numeric fallback of events_days, 2.5 passes while the string "3" is swapped for 0.
bool same_kind(const Json& value, const Json& fallback) {
  if (fallback.is_object()) return value.is_object();
  if (fallback.is_array()) return value.is_array();
  if (fallback.is_number()) return value.is_number();
  return true;
}

}  // namespace

// One owner's entry, through its to_save and from_save.
template <class Owner>
SaveManager::Entry SaveManager::owned(const char* key, Json fallback) {
  // The lambdas capture nothing and look the owner up in the Services they are given, so the
  // shared static table holds no pointer to a service.
  return {key, std::move(fallback), [](Services& s) { return s.get<Owner>().to_save(); },
          [](Services& s, const Json& e) { s.get<Owner>().from_save(e); }};
}

// A new service joins the save with one row here. The key ties the row to the file: change it and
// load_game misses the stored entry and uses the fallback. Row order is load order, so GameState
// is restored before the other owners' from_save runs.
const std::vector<SaveManager::Entry>& SaveManager::entries() {
  static const std::vector<Entry> table = {
      {"game", Json::object(), [](Services& s) { return s.get<GameState>().to_dict(); },
       [](Services& s, const Json& e) { s.get<GameState>().from_dict(e); }},
      owned<GikManager>("giks", Json::array()),
      owned<ButterflyManager>("butterfly", Json::object()),
      owned<TwistManager>("twists", Json::object()),
      owned<GoldManager>("gold", Json::object()),
      owned<GinKhaoManager>("gin_khao", Json::object()),
      owned<GamblingDebtManager>("gamble", Json::object()),
      owned<AirportRoamManager>("airport", Json::object()),
      owned<WifeAbsenceManager>("wife_trip", Json::object()),
      owned<WifeWantManager>("want", Json::object()),
      owned<HusbandWantManager>("husband_want", Json::object()),
      owned<SecretBankManager>("secret_banks", Json::object()),
      owned<DivorceManager>("divorce", Json::object()),
      owned<DailyReturnManager>("daily_return", Json::object()),
      owned<ComfortBuffs>("comfort", Json::object()),
      owned<TrophyService>("trophies", Json::object()),
      owned<AdService>("ads", Json::object()),
      owned<DemandDeck>("reigns", Json::object()),
      owned<RandomEventManager>("events_days", Json(0)),
  };
  return table;
}

const std::vector<std::string>& SaveManager::entry_keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const auto& e : entries()) k.emplace_back(e.key);
    return k;
  }();
  return keys;
}

fs::path SaveManager::SAVE_PATH() const { return svc_.data_dir() / SAVE_FILE_NAME; }

bool SaveManager::has_save() const {
  std::error_code ec;
  return fs::is_regular_file(SAVE_PATH(), ec);
}

Json SaveManager::gather() const {
  Json doc = Json::object();
  doc["version"] = VERSION;
  for (const auto& e : entries()) doc[e.key] = e.save(svc_);
  return doc;
}

std::string SaveManager::serialize(const Json& document) {
  // nlohmann keeps object keys sorted; indent one tab per level.
  return document.dump(1, '\t', false, Json::error_handler_t::replace);
}

void SaveManager::autosave() {
  if (holds_ > 0) {
    autosave_held_ = true;
    return;
  }
  save_game();
}

// Holds nest: with two on, the first release only counts down and the second does the write. The
// request is cleared before save_game, so several autosaves under one hold end in a single write,
// and a release without a hold leaves the count at 0.
void SaveManager::release_autosaves() {
  if (holds_ > 0) --holds_;
  if (holds_ == 0 && autosave_held_) {
    autosave_held_ = false;
    save_game();
  }
}

bool SaveManager::release_autosaves_unwritten() {
  if (holds_ > 0) --holds_;
  if (holds_ > 0) return false;
  const bool asked = autosave_held_;
  autosave_held_ = false;
  return asked;
}

// During a load this answers true although nothing is on disk yet; load_game makes the real write
// at its end, and last_save_failed() then tells how it went.
bool SaveManager::save_game() {
  if (loading_) {
    // Written once, with the whole state, when the load has finished.
    save_held_ = true;
    return true;
  }
  if (guarded_) {
    svc_.log().warn("Save failed (the save file could not be read and is kept as it is)");
    last_save_failed_ = true;
    return false;
  }
  std::string text;
  // The text is complete before the disk is touched, so an exception from an owner's to_save costs
  // this save but not the old file.
  try {
    text = serialize(gather());
  } catch (const std::exception& ex) {
    svc_.log().warn(std::string("Save failed (") + ex.what() + ")");
    last_save_failed_ = true;
    return false;
  }
  if (!write_file(text)) {
    svc_.log().warn("Save failed");
    last_save_failed_ = true;
    return false;
  }
  last_save_failed_ = false;
  return true;
}

bool SaveManager::write_file(const std::string& text) {
  return write_file_atomically(SAVE_PATH(), text, rename_step);
}

void SaveManager::remove_stale_temp() {
  fs::path temp = SAVE_PATH();
  temp += TEMP_SUFFIX;
  std::error_code ec;
  // symlink_status looks at the name itself, so a link, folder or device with the temporary name
  // is left in place. Errors end up in ec and are ignored.
  if (fs::is_regular_file(fs::symlink_status(temp, ec))) fs::remove(temp, ec);
}

std::optional<std::string> SaveManager::read_file() const {
  std::FILE* f = std::fopen(SAVE_PATH().c_str(), "rb");
  if (!f) return std::nullopt;
  // Read in slices and stop past the cap: the size on disk is not trusted
  // (the file may grow, or be a device).
  std::string text;
  char buf[64 * 1024];
  bool ok = true;
  while (true) {
    const std::size_t n = std::fread(buf, 1, sizeof buf, f);
    text.append(buf, n);
    // The cap equals 64 full slices, so at most one slice beyond it is held in memory before the
    // loop gives up.
    if (text.size() > MAX_FILE_BYTES) {
      ok = false;
      break;
    }
    // A short read means either end of file or an error, and only ferror tells them apart. A file
    // that is an exact multiple of the slice size ends with one more read of 0 bytes.
    if (n < sizeof buf) {
      ok = !std::ferror(f);
      break;
    }
  }
  std::fclose(f);
  if (!ok) return std::nullopt;
  return text;
}

// Renaming frees the save's name, so the next save can write a new file while the unreadable one
// stays available under its suffix.
void SaveManager::move_aside() {
  const fs::path target = SAVE_PATH();
  fs::path aside = target;
  aside += UNREADABLE_SUFFIX;
  std::error_code ec;
  fs::rename(target, aside, ec);
  if (ec) {
    // Left where it is, and never written over until the player says so.
    guarded_ = true;
    svc_.log().warn("Save file unreadable and could not be moved aside (" + ec.message() +
                    "); saving stays off until it loads or a new run starts");
  } else {
    svc_.log().warn("Save file unreadable; kept as " + aside.filename().string());
  }
}

bool SaveManager::load_game() {
  // Refuses a load started from inside an owner's from_save, which would hand out entries in the
  // middle of the outer load.
  if (loading_) return false;
  // Saves never overlap a load: a temporary file now is a crash's leftover.
  remove_stale_temp();
  if (!has_save()) return false;
  // The size on disk first, so a huge file is never read into memory.
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(SAVE_PATH(), ec);
  std::optional<std::string> text;
  if (!ec && size <= MAX_FILE_BYTES) text = read_file();
  // Missing text and too deeply nested text both become null, and malformed JSON comes back as
  // discarded instead of throwing, so the one test below catches all of them. The depth is checked
  // before the parser sees the text.
  Json doc = !text || json_too_deep(*text) ? Json(nullptr) : Json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    move_aside();
    return false;
  }
  // Cleared before the entries go out, so that a save held during the load is not refused at the
  // end.
  guarded_ = false;

  loading_ = true;
  save_held_ = false;
  for (const auto& e : entries()) {
    auto it = doc.find(e.key);
    // A missing key and a wrong type are treated alike: "gold" stored as an array reaches its
    // owner as an empty object.
    const Json& entry = (it != doc.end() && same_kind(*it, e.fallback)) ? *it : e.fallback;
    try {
      e.load(svc_, entry);
    } catch (const std::exception& ex) {
      svc_.log().warn(std::string("Save entry \"") + e.key + "\" could not be read (" + ex.what() + ")");
      // One bad entry must not stop the rest, so its owner gets the fallback and the loop goes on.
      // If that throws too, the owner keeps whatever state it has reached.
      try {
        e.load(svc_, e.fallback);
      } catch (const std::exception&) {
      }
    }
  }
  loading_ = false;
  // loading_ has to be false by now, or save_game would only hold the request again.
  if (save_held_) {
    save_held_ = false;
    save_game();
  }
  return true;
}

}  // namespace zt
