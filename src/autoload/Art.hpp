#pragma once
// The art catalogue: turns a short picture id ("cheer", "smoke",
// "scene_condo") into the file that shows it, walking each family's fallback
// chain, and holds the reaction table (the stage's still look and the sound
// cue of every reaction kind).
//
// Art answers file paths; the platform's texture cache loads them. Every
// getter answers the full path of the first file of its chain that exists,
// or an empty string when none does. A found path is remembered; a miss never
// is, so a picture added later is found on the next call.
//
// Ids that go into a file name must be made of ASCII letters, digits and
// underscores, and a cast id must be one of the six casts; any other id counts
// as "not found" and takes the family's fallback. No path is ever built from
// anything else.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

namespace zt {

// The still look and the cue of one reaction kind. Empty prop, food and voice
// mean none.
struct ReactionRow {
  std::string zovrek;  // the man's pose
  std::string wife;    // the wife's pose (aliases apply when it is drawn)
  std::string emote;   // the head emote
  std::string prop;
  std::string food;
  std::string sfx;
  std::string voice;
  bool operator==(const ReactionRow&) const = default;
};

class Art {
public:
  Art();

  // The folder every picture path is relative to (default_root() unless set).
  const std::filesystem::path& root() const { return root_; }
  void set_root(std::filesystem::path root);
  // assets/art under the working folder when it is there (the game run from
  // its own folder), else under the source tree (development builds, tests).
  static std::filesystem::path default_root();

  // The picture at a path relative to the root ("gold/coin.png"). The path
  // must be relative, with every part made of letters, digits and
  // underscores (the last one may carry an extension).
  std::string tex(std::string_view rel_path);

  // The man: cast/zovrek_<pose>.png, then his idle picture.
  std::string zovrek(std::string_view pose = "idle");
  // The wife or any woman in her place: the cast's own pose, the cast's idle,
  // then the shared pose and the shared idle. The cast id is trimmed and
  // lower-cased; an empty cast skips the cast's folder.
  std::string wife(std::string_view pose = "idle", std::string_view cast = "");
  std::string buffalo();
  std::string emote(std::string_view id);
  std::string food(std::string_view id);
  // Any id beginning "motorcycle" falls back to the red motorcycle.
  std::string prop(std::string_view id);
  std::string fx(std::string_view id);
  std::string bg(std::string_view id);
  // The id logo tries the foreground logo first.
  std::string brand(std::string_view id);
  std::string card(std::string_view id);
  // Falls back to the coin.
  std::string gold(std::string_view id);

  // The row of a reaction kind; the default row for any kind the table
  // lacks, the empty text included. A fresh copy each call.
  static ReactionRow reaction_for(std::string_view kind);

  // The pose a cast picture is drawn for: mad and shock -> hurt,
  // behindBack and secret -> think, wave -> interact; anything else as is.
  static std::string pose_alias(std::string_view pose);
  // Whether an id may become part of a file name.
  static bool valid_id(std::string_view id);
  // The cast id as the catalogue files it (trimmed, lower-cased), or empty
  // when it is not one of the six casts.
  static std::string cast_folder(std::string_view cast);

private:
  std::string try_file(const std::string& rel);
  std::string one(std::string_view folder, std::string_view id);

  std::filesystem::path root_;
  std::unordered_set<std::string> found_;
};

}  // namespace zt
