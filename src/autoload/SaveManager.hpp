#pragma once
// The one save file. Every owning service hands over its entry of the save
// document and takes it back on load, filling in its own defaults; this
// service knows nothing of their insides.
//
// Writes are atomic: the document goes to a temporary file beside the save,
// every write is checked, the file is flushed and closed and only then
// renamed over the save. Any failure warns "Save failed", answers false and
// leaves the old save as it was. A save asked for while a load is handing
// out entries is held and written once the load has finished. After the
// rename the folder itself is synced, so the new name survives a power cut.
//
// A save that exists but cannot be read (no permission, a read error, larger
// than MAX_FILE_BYTES, not a JSON object) is moved aside (".unreadable")
// before anything can overwrite it. When even that fails, the file is
// guarded: every save answers false with "Save failed" until a load
// succeeds or the player starts a new run on purpose (start_over). A
// temporary file left by a save that never finished is removed at start.
#include <filesystem>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.hpp"

namespace zt {

class Services;

class SaveManager {
public:
  static constexpr const char* SAVE_FILE_NAME = "zovrek_tamblo_save.json";
  static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";
  static constexpr const char* TEMP_SUFFIX = ".tmp";
  static constexpr int VERSION = 1;
  // A long run writes about 45 KB; anything past this is not a save of ours
  // and is never read into memory.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 4u << 20;

  explicit SaveManager(Services& svc) : svc_(svc) {}

  // The save file in the per-user data folder.
  std::filesystem::path SAVE_PATH() const;

  bool save_game();
  void autosave();
  // While a hold is on, autosaves are noted and written once when the last
  // hold ends (a night of the day loop asks for many). save_game still
  // writes at once.
  void hold_autosaves() { ++holds_; }
  void release_autosaves();
  // Ends a hold without writing, for a caller that saves right after in
  // its own way; answers whether an autosave was asked for meanwhile. Under
  // an outer hold the request stays with that hold.
  bool release_autosaves_unwritten();
  bool load_game();
  bool has_save() const;
  // The player starts a new run on purpose: a save file that could be
  // neither read nor moved aside may now be replaced.
  void start_over() { guarded_ = false; }
  // A save file that could be neither read nor moved aside is being kept
  // from being written over.
  bool guarding_unreadable() const { return guarded_; }
  // Removes a temporary file that a save cut short left behind (at start,
  // and by every load: saves never overlap either).
  void remove_stale_temp();

  // The document as it would be written now; changes no service.
  Json gather() const;
  // Sorted keys, one tab per level, UTF-8 (malformed bytes replaced).
  static std::string serialize(const Json& document);

  bool loading() const { return loading_; }
  // The last save did not reach the disk (the run in memory is newer than
  // the file).
  bool last_save_failed() const { return last_save_failed_; }

  // The last step of a write: moving the finished temporary file over the
  // save. Replaceable so tests can interrupt a save right before it.
  std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)> rename_step;

  // The entries in the order they are gathered and handed back on load.
  static const std::vector<std::string>& entry_keys();

private:
  struct Entry {
    const char* key;
    Json fallback;  // handed to the owner when the key is missing or of the wrong type
    std::function<Json(Services&)> save;
    std::function<void(Services&, const Json&)> load;
  };
  static const std::vector<Entry>& entries();
  template <class Owner>
  static Entry owned(const char* key, Json fallback);
  bool write_file(const std::string& text);
  // The file's text; nullopt when it cannot be read or is too large.
  std::optional<std::string> read_file() const;
  void move_aside();

  Services& svc_;
  bool loading_ = false;
  bool save_held_ = false;
  int holds_ = 0;
  bool autosave_held_ = false;
  bool last_save_failed_ = false;
  bool guarded_ = false;
};

}  // namespace zt
