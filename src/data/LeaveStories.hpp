#pragma once
// The break-up stories staged when the partner changes: a few spoken beats
// per reason, each with a stage caption, closed by a beat about the buffalo
// whose tone follows the myth meter; the long title of each reason; and the
// setup line of the aftermath card that brings the leave back later.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// One beat of a staged break-up.
struct LeaveBeat {
  std::string title;  // the story's short title on the first beat only
  std::string who;    // "zovrek" or "wife"
  std::string th;
  std::string en;
  std::string float_caption;  // "float": the stage caption
  std::optional<bool> buffalo;
  bool operator==(const LeaveBeat&) const = default;
};

// The last partner change, staged and then cleared by the event animator.
struct LeaveRecord {
  std::string old_name;
  std::string old_cast;
  std::string new_name;
  std::string new_cast;
  std::optional<bool> solo;
  std::optional<std::string> deal;
  std::optional<std::string> roster;
  std::optional<std::string> reason;
  std::optional<std::vector<LeaveBeat>> story_beats;
  std::optional<std::string> story_title;
  bool operator==(const LeaveRecord&) const = default;
};

// A bilingual line.
struct LeaveLine {
  std::string en;
  std::string th;
  bool operator==(const LeaveLine&) const = default;
};

class LeaveStories {
public:
  // A copy of the record with `reason`, `story_beats` and `story_title` set
  // (replacing any earlier stamp); every other key stays.
  static LeaveRecord stamp(const LeaveRecord& record, const std::string& reason, int myth = 50);
  // The long title of a reason ("SHE LEFT" for any unknown one).
  static std::string title_for(std::string_view reason);
  // The aftermath card's setup line, naming her once in each language.
  static LeaveLine echo_setup(const std::string& her, std::string_view reason);

  // The beats of a reason, the buffalo beat last.
  static std::vector<LeaveBeat> _beats_for(std::string_view reason, const std::string& old_name,
                                           const std::string& new_name, int myth);
  static LeaveBeat _buffalo_coda(int myth);
};

}  // namespace zt
