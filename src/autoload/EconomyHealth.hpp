#pragma once
// How a main-story run is doing with money: a score from 0 to 100, a named
// band with its one-line verdict, and the risk tags. It reads the deck while
// the deck's run goes on, and the run record once the run has ended or in a
// Classic Chaos run (where the deck stands idle). No state of its own.
#include <string>
#include <vector>

#include "core/Json.hpp"

namespace zt {

class Services;

struct EconomyAssessment {
  std::string band;  // bankrupt, crisis, thriving, rut, fragile or stable
  int score = 0;
  std::string en, th;
  int cash = 0, love = 0, chaos = 0;
  std::vector<std::string> risks;  // cash, love, chaos, debt, sponsor_dependency
  bool reigns = false;             // the deck was read
  bool can_succeed = false;
  bool can_bankrupt = false;
  bool stuck_in_rut = false;
};

// What the rating reads.
struct EconomyInputs {
  int cash = 0, love = 0, chaos = 0;
  int care_streak = 0;
  int sponsors = 0;
  int sponsor_float_left = 0;
  bool beach = false;
  bool debt = false;
  bool reigns = false;
};

class EconomyHealth {
public:
  explicit EconomyHealth(Services& svc) : svc_(svc) {}

  EconomyAssessment assess() const;
  // The rewards hub's status line and the gallery's footer: {en, th, band,
  // score}.
  Json line_for_ui() const;

  EconomyInputs inputs() const;
  static EconomyAssessment rate(const EconomyInputs& in);

private:
  Services& svc_;
};

Json to_json(const EconomyAssessment& a);

}  // namespace zt
