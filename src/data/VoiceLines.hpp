#pragma once
// The 105 stock voice clips that the audio service loads at start: the
// wife's (`voice_<word>`) and the husband's (`voice_man_<word>`), each with
// the Thai line it speaks and that line's English twin. Fixed data, no state.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

struct VoiceLine {
  std::string th;
  std::string en;
  bool operator==(const VoiceLine&) const = default;
};

struct VoiceLines {
  // Voice id -> its line, built anew on every call.
  static std::map<std::string, VoiceLine> all();
  // The row of `id`; an id without the "voice_" prefix gets it put in front.
  // Both texts are empty for an id the table does not hold.
  static VoiceLine get_line(std::string_view id);
  // The 105 ids in table order (the wife's 78, then the husband's 27).
  static const std::vector<std::string>& ids();
  // Whether the id (exactly as given) is one of the 105.
  static bool has(std::string_view id);
  static constexpr int WIFE_COUNT = 78;
  static constexpr int MAN_COUNT = 27;
};

}  // namespace zt
