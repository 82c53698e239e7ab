#pragma once
// The day screen's coach: a score of the run from 0 to 100, a band
// (WINNING, OKAY or why the run is LOSING) with its tint, four goals with
// their progress, and one tip chosen by the first rule that holds. Reads
// only (the goals run the rice meter's day check first).
#include <string>
#include <vector>

namespace zt {

class Services;

struct CoachBand {
  std::string id;
  std::string en;
  std::string th;
  float r = 1, g = 1, b = 1;
};

struct CoachGoal {
  std::string id;
  std::string en;
  std::string th;
  int progress = 0;
  int target = 0;
  bool done = false;
};

struct CoachText {
  std::string en;
  std::string th;
};

class CoachGuide {
public:
  explicit CoachGuide(Services& svc) : svc_(svc) {}

  int score() const;
  CoachBand band() const;
  std::vector<CoachGoal> goals() const;
  CoachText goals_slide() const;
  CoachText tip() const;

private:
  bool wife_away() const;
  Services& svc_;
};

}  // namespace zt
