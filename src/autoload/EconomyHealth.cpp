/*
 * Rates how a run stands with money as a score, a named band and risk tags. inputs() gathers the
 * numbers from the card deck or from the run record, and rate() judges them without touching any
 * service, so it can be called with made-up inputs. assess() chains the two, and the JSON
 * functions only shape the result.
 */
#include "autoload/EconomyHealth.hpp"

#include <algorithm>

#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/StoryThreads.hpp"
#include "core/Format.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"

namespace zt {

namespace {

struct Verdict {
  const char *band, *en, *th;
};

constexpr Verdict kVerdicts[] = {
    {"bankrupt", "Bankruptcy / beach. Climb via hustles, mum, or miracle.", "หมดตัว / ชายหาด ไต่ด้วยงาน แม่ หรือปาฏิหาริย์"},
    {"crisis", "Crisis — real lose risk next few seasons.", "วิกฤต — เสี่ยงแพ้ในไม่กี่ฤดูกาล"},
    {"thriving", "Thriving pet marriage. Don't get cocky — expectation tax exists.",
     "แต่งงานเลี้ยงดูรุ่ง อย่าหยิ่ง — มีภาษีความคาดหวัง"},
    {"rut", "Rut — paying, believing, repeating. No drama climax, no win screen.",
     "หล่ม — จ่าย เชื่อ ซ้ำ ไม่ดราม่าสุด ไม่มีจอชนะ"},
    {"fragile", "Fragile. One gold ask or monsoon spike tilts you.", "เปราะ คำขอทองหรือมรสุมหนึ่งครั้งก็เอียง"},
    {"stable", "Stable farm. Not winning. Not drowning.", "ฟาร์มคงที่ ไม่ชนะ ไม่จม"},
};

// (x - base) x factor, truncated toward zero, then kept within lo..hi.
int term(int x, int base, double factor, int lo, int hi) {
  return std::clamp(static_cast<int>((x - base) * factor), lo, hi);
}

}  // namespace

EconomyInputs EconomyHealth::inputs() const {
  EconomyInputs in;
  const GameState& g = svc_.get<GameState>();
  const DemandDeck& d = svc_.get<DemandDeck>();
  // Outside a live deck run the fields for care streak, sponsors and debt keep their zero
  // defaults, so those parts of the score and of the risks stay silent.
  if (d.day >= 1 && !d.run_over && g.current_mode != "sandbox") {
    in.reigns = true;
    in.cash = d.cash;
    in.love = d.love;
    in.chaos = d.chaos;
    in.care_streak = d.care_streak;
    in.sponsors = d.sponsor_count();
    in.sponsor_float_left = d.sponsor_float_left;
    in.beach = d.beach_bum;
    const StoryThreads& threads = svc_.get<StoryThreads>();
    // Either thread sets the same flag, so owing both costs the score no more than owing one.
    in.debt = threads.has_thread("business_debt") || threads.has_thread("open_bar_debt");
    return in;
  }
  // Brings baht onto the deck's 0 to 100 scale: 1800 gives 22, anything from 8000 up gives 100,
  // and an overdraft reads as 0.
  in.cash = std::clamp(g.money / 80, 0, 100);
  in.love = g.relationship;
  in.chaos = g.stress;
  in.beach = g.beach_bum;
  return in;
}

EconomyAssessment EconomyHealth::rate(const EconomyInputs& in) {
  EconomyAssessment a;
  a.cash = in.cash;
  a.love = in.love;
  a.chaos = in.chaos;
  a.reigns = in.reigns;
  int s = 50;
  // Cash 60, love 60 and chaos 20 give 50 + 10 + 5 + 5 = 70. Chaos is subtracted, so its lower
  // bound of -5 is a bonus for calm of at most 5, while high chaos can take 25.
  s += term(in.cash, 40, 0.5, -20, 20);
  s += term(in.love, 45, 0.35, -15, 15);
  s -= term(in.chaos, 35, 0.4, -5, 25);
  if (in.care_streak >= 6) s += 4;
  if (in.sponsor_float_left > 0) s += 6;
  if (in.sponsors >= 2) s += 3;
  if (in.beach) s -= 35;
  if (in.debt) s -= 12;
  // These two come on top of the slopes above: cash 10 loses 15 there and 15 more here.
  if (in.cash <= 12) s -= 15;
  if (in.love <= 20) s -= 12;
  a.score = std::clamp(s, 0, 100);

  // The first match wins, so the order matters: cash 5 is bankrupt whatever the score. A score of
  // 62 to 71 that passes the first two tests ends as stable.
  if (in.beach || in.cash <= 5)
    a.band = "bankrupt";
  else if (in.cash <= 18 || in.chaos >= 85 || in.love <= 22)
    a.band = "crisis";
  else if (a.score >= 72 && in.cash >= 45 && in.love >= 55 && in.chaos <= 40)
    a.band = "thriving";
  else if (a.score >= 40 && a.score <= 61 && in.cash >= 25 && in.cash <= 55 && in.chaos < 70)
    a.band = "rut";
  else if (a.score < 40)
    a.band = "fragile";
  else
    a.band = "stable";
  // Matches by band name; a band added above without a row in kVerdicts would leave both texts
  // empty.
  for (const Verdict& v : kVerdicts)
    if (a.band == v.band) {
      a.en = v.en;
      a.th = v.th;
    }

  if (in.cash <= 22) a.risks.push_back("cash");
  if (in.love <= 30) a.risks.push_back("love");
  if (in.chaos >= 75) a.risks.push_back("chaos");
  if (in.debt) a.risks.push_back("debt");
  if (in.sponsors >= 2 && in.sponsor_float_left <= 0 && in.cash < 35) a.risks.push_back("sponsor_dependency");

  a.can_succeed = (a.band == "thriving" || a.band == "stable") && !in.beach;
  // Not the opposite of can_succeed: cash 20, love 60 and chaos 20 score 50, which is stable, and
  // both flags are true.
  a.can_bankrupt = in.cash <= 22 || in.beach || a.band == "crisis" || a.band == "bankrupt";
  a.stuck_in_rut = a.band == "rut";
  return a;
}

EconomyAssessment EconomyHealth::assess() const { return rate(inputs()); }

Json EconomyHealth::line_for_ui() const {
  const EconomyAssessment a = assess();
  return Json{{"en", strf("Economy: %s — %s", utf8::capitalize(a.band).c_str(), a.en.c_str())},
              {"th", strf("เศรษฐกิจ: %s — %s", a.band.c_str(), a.th.c_str())},
              {"band", a.band},
              {"score", a.score}};
}

// Writes every key whatever its value; en and th are the bare verdicts, without the prefix that
// line_for_ui() adds.
Json to_json(const EconomyAssessment& a) {
  return Json{{"band", a.band},         {"score", a.score},
              {"en", a.en},             {"th", a.th},
              {"cash", a.cash},         {"love", a.love},
              {"chaos", a.chaos},       {"risks", a.risks},
              {"reigns", a.reigns},     {"can_succeed", a.can_succeed},
              {"can_bankrupt", a.can_bankrupt}, {"stuck_in_rut", a.stuck_in_rut}};
}

}  // namespace zt
