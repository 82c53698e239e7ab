/*
 * Turns picture ids into file paths under one root folder, and reaction kinds into rows of poses,
 * emotes and cue ids. The picture getters build a relative path from fixed folder names plus a
 * checked id, then hand it to try_file, the one place that asks the disk and fills the shared set
 * of found paths. Getters with a fallback call it again with the next candidate until one answers
 * a non-empty path. The reaction table stands apart: it touches neither the root nor the disk, and
 * the poses it names are resolved only when a caller passes them to the getters.
 */
#include "autoload/Art.hpp"

#include <array>
#include <system_error>
#include <vector>

#include "core/Utf8.hpp"

namespace zt {

namespace {

// Each name is also a folder name under cast/women/, and must be lower case because cast_folder
// lowers its input before comparing.
constexpr std::array<std::string_view, 6> kCasts = {"ploy", "mint", "fern", "namwan", "fa", "may"};

// The ranges are spelled out so that the answer does not depend on the locale and bytes above 127
// (part of a UTF-8 letter) are simply refused.
bool id_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// One part of a relative path: an id, optionally followed by one extension
// of letters and digits ("wife_idle.png").
bool valid_part(std::string_view part, bool last) {
  // Only the last part may hold a dot. In a folder part the dot is left inside the stem, where
  // valid_id refuses it, so "a.b/coin.png" fails.
  std::size_t dot = last ? part.find('.') : std::string_view::npos;
  std::string_view stem = part.substr(0, dot);
  // This also stops "." and "..": as a last part their dot is at position 0, which leaves an empty
  // stem.
  if (!Art::valid_id(stem)) return false;
  if (dot == std::string_view::npos) return true;
  // The split is at the first dot, so "wife.idle.png" gives the extension "idle.png", whose own
  // dot fails the loop below. "coin." fails for its empty extension.
  std::string_view ext = part.substr(dot + 1);
  if (ext.empty()) return false;
  for (char c : ext)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Checks the path part by part between slashes. Empty parts fail in valid_part, which rules out a
// leading slash, a doubled slash and a trailing one; for "gold/" the second pass starts at the end
// of the text and sees an empty last part.
bool valid_rel_path(std::string_view rel) {
  if (rel.empty()) return false;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = rel.find('/', start);
    bool last = slash == std::string_view::npos;
    if (!valid_part(rel.substr(start, last ? std::string_view::npos : slash - start), last)) return false;
    if (last) return true;
    start = slash + 1;
  }
}

// One table line. A line naming fewer than three kinds leaves the other slots as empty views,
// which reaction_for must skip.
struct KindRow {
  std::array<std::string_view, 3> kinds;  // the kinds this row serves ("" pads)
  ReactionRow row;
};

// The still look and the cue of every reaction kind that has one.
const std::vector<KindRow>& reaction_table() {
  // Built once, on the first call. The seven texts are positional, in the order of ReactionRow:
  // man, wife, emote, prop, food, sfx, voice. So card_bad shows him hurt, her in hold, the shock
  // emote and the red motorcycle, no food, then plays fail and voice_oh_no. Dropping an empty text
  // in the middle would shift the later ones into the wrong fields.
  static const std::vector<KindRow> table = {
      {{"fart"}, {"duck", "hurt", "poop", "", "", "fart", "voice_fart_react"}},
      {{"beach"}, {"fallDown", "think", "sad", "", "", "fail", "voice_beach"}},
      {{"recover"}, {"cheer", "cheer", "star", "", "", "win", "voice_recover"}},
      {{"card_good", "good"}, {"cheer", "show", "cash", "", "", "coins", "voice_money"}},
      {{"card_bad", "bad", "spending"}, {"hurt", "hold", "shock", "motorcycle_red", "", "fail", "voice_oh_no"}},
      {{"buffalo"}, {"think", "talk", "alert", "", "", "buffalo", "voice_buffalo"}},
      {{"secret", "gik", "butterfly"}, {"wide", "think", "question", "", "", "secret", "voice_secret"}},
      {{"twist"}, {"fall", "hurt", "heartbreak", "", "", "twist", "voice_twist"}},
      {{"drink"}, {"talk", "think", "music", "", "beer", "ui_glass", "voice_uh_oh"}},
      {{"work"}, {"think", "idle", "idea", "", "", "ui_pluck", ""}},
      {{"temple"}, {"duck", "mad", "poop", "", "", "temple_bell", "voice_oh_no"}},
      {{"bar_fail"}, {"hurt", "think", "shock", "bar_bottle", "", "fail", "voice_oh_no"}},
      {{"bar_win"}, {"cheer", "cheer", "star", "bar_bottle", "", "cheer", "voice_yay"}},
      {{"gold_gift"}, {"hold", "show", "love", "", "", "coins", "voice_money"}},
      {{"gold_demand"}, {"wide", "talk", "alert", "", "", "ui_question", "voice_uh_oh"}},
      {{"land_win"}, {"cheer", "show", "cash", "", "", "cheer", "voice_yay"}},
      {{"land_fail"}, {"hurt", "think", "shock", "", "", "fail", "voice_oh_no"}},
      {{"food_ask"}, {"talk", "show", "music", "", "rice", "ui_pluck", "voice_uh_oh"}},
      {{"food_spoil"}, {"wide", "hold", "alert", "", "rice", "ui_glass", "voice_family"}},
      {{"food_skip"}, {"hurt", "mad", "heartbreak", "", "broken", "fail", "voice_oh_no"}},
      {{"gamble_debt"}, {"hurt", "show", "shock", "", "", "fail", "voice_oh_no"}},
      {{"gamble_win"}, {"think", "cheer", "cash", "", "", "coins", "voice_yay"}},
      {{"gamble_pay"}, {"hold", "show", "cash", "", "", "coins", "voice_money"}},
      {{"up_to_you"}, {"hurt", "think", "shock", "", "", "fail", "voice_uh_oh"}},
      {{"up_to_you_ok"}, {"wide", "cheer", "love", "", "", "cheer", "voice_yay"}},
      {{"saying"}, {"wide", "talk", "music", "", "", "ui_pluck", "voice_family"}},
      {{"punish_kerb"}, {"wide", "wave", "angry", "", "", "dramatic", "voice_bye_bye"}},
      {{"punish_cut"}, {"hold", "mad", "cash", "", "", "cash_drop", "voice_no_money"}},
      {{"punish_scene"}, {"wide", "mad", "shock", "", "", "dramatic", "voice_jealous"}},
      {{"family_move"}, {"hurt", "cheer", "star", "", "", "tuk_tuk", "voice_family"}},
      {{"brother_intro"}, {"wide", "show", "question", "", "", "secret", "voice_gik"}},
      {{"asset_steal"}, {"hold", "show", "cash", "", "", "coins", "voice_money"}},
      {{"airport", "staircase"}, {"hurt", "wave", "sad", "", "", "dramatic", "voice_uh_oh"}},
      {{"arrivals"}, {"cheer", "show", "star", "", "", "cheer", "voice_yay"}},
      {{"airport_roam"}, {"fall", "cheer", "music", "", "", "ui_pluck", "voice_secret"}},
      {{"secret_bank"}, {"wide", "mad", "shock", "", "", "secret", "voice_twist"}},
      {{"secret_bank_near"}, {"duck", "think", "question", "", "", "secret", "voice_uh_oh"}},
      {{"divorce", "divorce_threat"}, {"hurt", "mad", "heartbreak", "", "", "twist", "voice_twist"}},
      {{"divorce_final"}, {"fall", "show", "heartbreak", "", "", "fail", "voice_oh_no"}},
  };
  return table;
}

// An unlisted kind still gets idle poses, a dots emote and the day sound, but no voice.
const ReactionRow kDefaultRow{"idle", "idle", "dots", "", "", "day", ""};

}  // namespace

Art::Art() : root_(default_root()) {}

std::filesystem::path Art::default_root() {
  std::error_code ec;
  const std::filesystem::path local = std::filesystem::path("assets") / "art";
  // The error_code forms are used so that a failing disk query counts as "not there" and falls
  // through to the source tree instead of throwing.
  if (std::filesystem::is_directory(local, ec)) {
    // Made absolute so that the paths built on it stay right if the working folder changes later.
    std::filesystem::path full = std::filesystem::absolute(local, ec);
    if (!ec) return full;
  }
  return std::filesystem::path(ZT_SOURCE_DIR) / "assets" / "art";
}

// The set of found paths needs no clearing here: its entries include the root they were found
// under, so a lookup under a different root does not match them.
void Art::set_root(std::filesystem::path root) { root_ = std::move(root); }

bool Art::valid_id(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id)
    if (!id_char(c)) return false;
  return true;
}

// The result is put straight into a folder path, so only a text equal to a listed cast is
// returned: " Fern " gives "fern", "fern2" gives an empty string.
std::string Art::cast_folder(std::string_view cast) {
  std::string id = utf8::to_lower(utf8::trim(cast));
  for (std::string_view c : kCasts)
    if (id == c) return id;
  return {};
}

// The match is exact and case-sensitive. The result is not checked here, so callers must run
// valid_id on it before building a file name.
std::string Art::pose_alias(std::string_view pose) {
  if (pose == "mad" || pose == "shock") return "hurt";
  if (pose == "behindBack" || pose == "secret") return "think";
  if (pose == "wave") return "interact";
  return std::string(pose);
}

// Expects a path already checked and truly relative, because joining an absolute one with / would
// discard the root. A path found once is answered from the set without asking the disk again, even
// if the file has gone since.
std::string Art::try_file(const std::string& rel) {
  std::string full = (root_ / rel).string();
  if (found_.count(full)) return full;
  std::error_code ec;
  // A folder of that name, or a query that fails, counts as a miss and is not recorded.
  if (!std::filesystem::is_regular_file(full, ec)) return {};
  found_.insert(full);
  return full;
}

std::string Art::tex(std::string_view rel_path) {
  if (!valid_rel_path(rel_path)) return {};
  return try_file(std::string(rel_path));
}

// Serves the families kept as one flat folder of png files: emotes with "cheer" becomes
// emotes/cheer.png. The folder is not checked, so it must come from the code and not from data.
std::string Art::one(std::string_view folder, std::string_view id) {
  if (!valid_id(id)) return {};
  return try_file(std::string(folder) + "/" + std::string(id) + ".png");
}

std::string Art::zovrek(std::string_view pose) {
  std::string p = pose_alias(pose);
  // A pose that cannot be part of a file name skips straight to the idle picture. With "shock" the
  // alias makes the first try cast/zovrek_hurt.png.
  if (valid_id(p))
    if (auto hit = try_file("cast/zovrek_" + p + ".png"); !hit.empty()) return hit;
  return try_file("cast/zovrek_idle.png");
}

// The right woman matters more than the right pose, so the cast's idle is tried before the shared
// pose. For "wave" and "mint" the tries are cast/women/mint/wife_interact.png,
// cast/women/mint/wife_idle.png, cast/wife_interact.png and cast/wife_idle.png. An unknown cast
// starts at the third, a malformed pose leaves only the idles.
std::string Art::wife(std::string_view pose, std::string_view cast) {
  std::string p = pose_alias(pose);
  bool pose_ok = valid_id(p);
  std::string c = cast_folder(cast);
  if (!c.empty()) {
    std::string dir = "cast/women/" + c + "/";
    if (pose_ok)
      if (auto hit = try_file(dir + "wife_" + p + ".png"); !hit.empty()) return hit;
    if (auto hit = try_file(dir + "wife_idle.png"); !hit.empty()) return hit;
  }
  if (pose_ok)
    if (auto hit = try_file("cast/wife_" + p + ".png"); !hit.empty()) return hit;
  return try_file("cast/wife_idle.png");
}

std::string Art::buffalo() { return try_file("cast/buffalo.png"); }
std::string Art::emote(std::string_view id) { return one("emotes", id); }
std::string Art::food(std::string_view id) { return one("food", id); }
std::string Art::fx(std::string_view id) { return one("fx", id); }
std::string Art::bg(std::string_view id) { return one("bg", id); }
std::string Art::card(std::string_view id) { return one("cards", id); }

std::string Art::prop(std::string_view id) {
  if (auto hit = one("props", id); !hit.empty()) return hit;
  // "motorcycle" has ten letters, hence the 10; a shorter id is compared whole and does not match.
  // The fallback path is constant, so it serves even an id that valid_id refused.
  if (id.substr(0, 10) == "motorcycle") return try_file("props/motorcycle_red.png");
  return {};
}

std::string Art::brand(std::string_view id) {
  if (id == "logo")
    if (auto hit = try_file("brand/logo_fg.png"); !hit.empty()) return hit;
  // Reached by logo too when the foreground picture is missing, which then gives brand/logo.png.
  return one("brand", id);
}

std::string Art::gold(std::string_view id) {
  if (auto hit = one("gold", id); !hit.empty()) return hit;
  return try_file("gold/coin.png");
}

// Scans in table order and the first match wins, so a kind listed twice would use its earlier row.
// Without the empty check, an empty kind would match the padding of the first row instead of
// getting the default.
ReactionRow Art::reaction_for(std::string_view kind) {
  for (const auto& entry : reaction_table())
    for (std::string_view k : entry.kinds)
      if (!k.empty() && k == kind) return entry.row;
  return kDefaultRow;
}

}  // namespace zt
