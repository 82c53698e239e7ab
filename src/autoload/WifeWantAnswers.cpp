// The answers to the wife's want (YES, COMPROMISE, WORK, REFUSE), the
// steers and the want's explanation card.
#include <algorithm>

#include "autoload/AirportRoamManager.hpp"
#include "autoload/BuffaloManager.hpp"
#include "autoload/CareGestureManager.hpp"
#include "autoload/GamblingDebtManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/LandInvestmentManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeSayingsManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

// The fallback must not be null, since a std::string is built from it when s is empty.
std::string or_default(const std::string& s, const char* fallback) { return s.empty() ? fallback : s; }

// The common shape of an answer before the calling method adds want_kind, choice and similar keys.
// Here ok tells whether the deed itself worked, and react names the reaction to show.
Json texts(bool ok, const std::string& title, const std::string& title_th, const std::string& body,
           const std::string& body_th, const char* react) {
  return Json{{"ok", ok},         {"title", title},     {"title_th", title_th},
              {"body", body},     {"body_th", body_th}, {"react", react}};
}

// Anything but an object gives a default GoldGift. Within an object, a missing cost or
// relationship keeps the struct's own default instead of dropping to zero.
GoldGift gift_from(const Json& j) {
  GoldGift g;
  if (!j.is_object()) return g;
  g.id = js::s(j, "id");
  g.title = js::s(j, "title");
  g.title_th = js::s(j, "title_th");
  g.cost = js::i(j, "cost", g.cost);
  g.relationship = js::i(j, "relationship", g.relationship);
  g.art = js::s(j, "art");
  g.body = js::s(j, "body");
  g.body_th = js::s(j, "body_th");
  return g;
}

}  // namespace

// Rolls a want first if there is none, so an answer has something to act on. The fallback covers a
// want whose kind is still empty. Callers test answered_ before this, so a day already answered
// never triggers a roll here.
std::string WifeWantManager::kind_of_want(const char* fallback) {
  if (!has_want()) roll_want();
  const std::string kind = js::s(current_want, "kind");
  return kind.empty() ? fallback : kind;
}

// Sets the flag and its severity together so they cannot disagree. The answers in use are
// "compromise", "soft" and "hard"; meet_want clears both again.
void WifeWantManager::mark_unmet(const char* severity) {
  want_ignored_this_tick = true;
  unmet_severity = severity;
}

// Takes what the wallet can bear of the drawn price and returns the sum really paid, so the texts
// built from it quote the true figure. When nothing can be paid, no money entry is made and the
// caller's other effects still go ahead.
int WifeWantManager::capped_spend(int draw, const std::string& reason) {
  const int spend = affordable_part(svc_.get<GameState>().money, draw);
  if (spend > 0) svc_.get<GameState>().adjust_money(-spend, reason);
  return spend;
}

// Caps at 100, so 97 plus 6 ends at 100. There is no lower bound, so amounts should be positive.
void WifeWantManager::heal_buffalo(int amount) {
  auto& gs = svc_.get<GameState>();
  gs.buffalo_health = std::min(100, gs.buffalo_health + amount);
}

// ---- YES --------------------------------------------------------------------------

Json WifeWantManager::meet_want() {
  // An answered want gives an empty record, with no effects and no signal. The other answers and
  // the steers open with the same guard, so one want cannot be answered twice.
  if (answered_) return Json::object();
  const std::string kind = kind_of_want("attention");
  // Set before the effects run, so an answer triggered from within them hits the guard above.
  answered_ = true;
  Json p = meet_kind(kind);
  p["want_kind"] = kind;
  // These marks record that YES was chosen; whether the purchase or visit worked stays in the ok
  // key from meet_kind.
  p["met"] = true;
  p["choice"] = "yes";
  want_ignored_this_tick = false;
  unmet_severity.clear();
  svc_.get<GameState>().gallery_unlock("want_met_" + kind);
  // Sent last, so listeners find the unmet marks already cleared and the record complete.
  want_met.emit(p);
  return p;
}

// Carries out YES by handing the want to the manager that owns its subject and wrapping the result
// with texts. Each branch returns, so a kind without one, such as "attention" or "sponsor",
// reaches the attention ending at the bottom.
Json WifeWantManager::meet_kind(const std::string& kind) {
  auto& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  if (kind == "ghost") {
    // Called without an amount, so the absence manager picks the sum itself. The fallback texts
    // stand in when the returned payload has empty bodies.
    const EventPayload r = svc_.get<WifeAbsenceManager>().send_help();
    return texts(true, "Want Met: Trip Help", "สำเร็จ: โอนช่วยทริป", or_default(r.body, "Transfer sent."),
                 or_default(r.body_th, "โอนแล้ว"), "gold_gift");
  }
  if (kind == "gold") {
    // Gives the very gift stored in the want, so the player pays for the piece she asked for. The
    // text below quotes the cost from the result, not from the want.
    const GoldResult r = svc_.get<GoldManager>().give_gold(gift_from(js::obj(current_want, "gift")));
    if (!r.ok)
      return texts(false, or_default(r.title, "Gold Shop Laughs"), or_default(r.title_th, "ร้านทองหัวเราะ"), r.body,
                   r.body_th, "gold_demand");
    return texts(true, "Want Met: Gold", "สำเร็จ: ทอง", strf("%s (−%d฿). Temporary peace achieved.", r.body.c_str(), r.cost),
                 strf("%s (−%d฿) สันติภาพชั่วคราว", r.body_th.c_str(), r.cost), "gold_gift");
  }
  if (kind == "food") {
    auto& rice = svc_.get<GinKhaoManager>();
    EventPayload last;
    // Makes the full daily number of asks however many were made earlier today. Each ask has its
    // own effect, but only the last one's words are shown, and the meter is read after the loop.
    for (int i = 0; i < GinKhaoManager::DAILY_ASK_TARGET; ++i) last = rice.ask_eaten();
    const int target = GinKhaoManager::DAILY_ASK_TARGET;
    return texts(true, "Want Met: กินข้าวยัง?", "สำเร็จ: กินข้าวยัง?",
                 strf("Meter full %d/%d. Ancestors nod. %s", rice.asks_today, target, last.body.c_str()),
                 strf("มิเตอร์เต็ม %d/%d บรรพบุรุษพยักหน้า %s", rice.asks_today, target, last.body_th.c_str()), "food_ask");
  }
  if (kind == "gamble") {
    auto& bet = svc_.get<GamblingDebtManager>();
    // A want marked seed_debt starts a new gambling episode even when money is already owed.
    // Without the mark, a debt of 3000 goes on to pay_debt, and a debt of 0 starts an episode
    // because there is nothing to pay.
    if (js::b(current_want, "seed_debt", false) || bet.outstanding_debt <= 0) {
      const EventPayload r = bet.gamble_episode();
      if (r.id == "wife_keeps_win")
        return texts(true, "She Won — She Keeps It", "เธอชนะ — เธอเก็บ", r.body, r.body_th, "gamble_win");
      return texts(true, "Want Met: You Floated The Loss", "สำเร็จ: คุณรับส่วนเสีย",
                   or_default(r.body, "Debt acquired. Romance continues."), or_default(r.body_th, "ได้หนี้ ความรักดำเนินต่อ"),
                   "gamble_debt");
    }
    const EventPayload r = bet.pay_debt();
    // A payload that does not say whether it succeeded counts as a failure here; the buffalo
    // branch reads the same silence as success.
    const bool paid = r.ok.value_or(false);
    return texts(paid, or_default(r.title, "Debt"), or_default(r.title_th, "หนี้"), r.body, r.body_th,
                 paid ? "gamble_pay" : "gamble_debt");
  }
  if (kind == "date") {
    // The price range depends on the role: up to 1800 when playing the wife, up to 1500 otherwise.
    const int spend = gs.play_as_wife ? rng.randi_range(400, 1800) : rng.randi_range(300, 1500);
    gs.adjust_money(-spend, "Wife time / mall");
    gs.adjust_relationship(js::i(current_want, "rel_if_met", 6));
    // An outing also counts as one rice ask.
    svc_.get<GinKhaoManager>().ask_eaten();
    return texts(true, "Want Met: Wife Time", "สำเร็จ: เวลาเมีย",
                 strf("You showed up and spent %d฿. The bag is happy. You are lighter.", spend),
                 strf("คุณมาถึงและจ่าย %d฿ กระเป๋ามีความสุข คุณเบาลง", spend), "spending");
  }
  if (kind == "land") {
    auto& land = svc_.get<LandInvestmentManager>();
    // Asks for a single deal and takes it unseen. The list may be empty, so it must be tested
    // before front is called.
    const std::vector<LandDeal> deals = land.offer_deals(1);
    if (deals.empty())
      return texts(false, "No Plots", "ไม่มีแปลง", "Even dodgy land is sold out.", "ที่เถื่อนก็หมด", "land_fail");
    // Two results are kept apart: ok says whether the investment went through, while success only
    // picks the reaction. A deal can therefore be ok and still show "land_fail".
    const LandResult r = land.invest(deals.front());
    return texts(r.ok, or_default(r.title, "Land"), or_default(r.title_th, "ที่ดิน"), r.body, r.body_th,
                 r.success ? "land_win" : "land_fail");
  }
  if (kind == "buffalo") {
    const EventPayload r = svc_.get<BuffaloManager>().care_for_buffalo();
    const std::string title = or_default(r.title, "Buffalo");
    // Falls back from the Thai title to the English one before using the plain word for buffalo,
    // so a title the manager did supply is not lost.
    const std::string title_th = !r.title_th.empty() ? r.title_th : !r.title.empty() ? r.title : "ควาย";
    return texts(r.ok.value_or(true), title, title_th, r.body, r.body_th, "buffalo");
  }
  if (kind == "airport") {
    auto& airport = svc_.get<AirportRoamManager>();
    // The goodbye is played only if the airport manager is not already in its away state;
    // otherwise the visit follows directly.
    if (!airport.is_away()) airport.wave_goodbye();
    static const char* const places[] = {"arrivals", "bar", "beach", "supermarket", "mall"};
    // The bound must match the number of places. "arrivals" has a reaction of its own below, and
    // the other four share one.
    const std::string dest = places[rng.below(5)];
    const EventPayload r = airport.visit(dest);
    return texts(true, or_default(r.title, "After The Stairs"), or_default(r.title_th, "หลังบันได"), r.body, r.body_th,
                 dest == "arrivals" ? "arrivals" : "airport_roam");
  }
  if (kind == "stash") {
    const EventPayload r = svc_.get<SecretBankManager>().stash_for_player();
    // A refused stash reports failure and uses stock texts where the payload has none.
    if (r.refused())
      return texts(false, or_default(r.title, "Stash Failed"), or_default(r.title_th, "ซ่อนไม่สำเร็จ"),
                   or_default(r.body, "Too broke to be sneaky."), or_default(r.body_th, "จนเกินจะลับๆ"),
                   "secret_bank_near");
    return texts(true, or_default(r.title, "Secret Stash"), or_default(r.title_th, "ซ่อนเงินลับ"),
                 strf("%s\n\nRemember: she has a vault too. Discovery ends marriages.", r.body.c_str()),
                 strf("%s\n\nจำไว้: เธอก็มีตู้เซฟ ถูกจับได้จบการแต่งงาน", r.body_th.c_str()), "secret_bank");
  }
  // Reached by "attention" and by kinds with no branch above. It costs no money: the want's own
  // reward applies, or 5 if it names none, and a fresh nag supplies the words.
  gs.adjust_relationship(js::i(current_want, "rel_if_met", 5));
  const Json nag = svc_.get<WifeSayingsManager>().nag_for_want(kind);
  const std::string th = js::s(nag, "th"), en = js::s(nag, "en");
  return texts(true, "Want Met: Attention", "สำเร็จ: ความสนใจ",
               strf("%s — %s\n\nYou repeated today’s demand. She graded you a soft B-.", th.c_str(), en.c_str()),
               strf("%s\n\nคุณพูดตามคำขอวันนี้ เธอให้เกรด B- แบบนุ่ม", th.c_str()), "saying");
}

// ---- COMPROMISE -------------------------------------------------------------------

Json WifeWantManager::compromise_want() {
  // Same guard and order as meet_want: the kind is settled, the want is marked answered, and only
  // then do the effects run.
  if (answered_) return Json::object();
  const std::string kind = kind_of_want("attention");
  answered_ = true;
  Json p = compromise_kind(kind);
  p["want_kind"] = kind;
  // A compromise counts as unmet. Its own severity lets later code tell it from a soft or hard
  // refusal.
  p["met"] = false;
  p["compromised"] = true;
  p["choice"] = "compromise";
  mark_unmet("compromise");
  auto& gs = svc_.get<GameState>();
  gs.gallery_unlock("want_compromise_" + kind);
  gs.public_log("want", or_default(js::s(p, "title"), "Compromise"), js::s(p, "body"), js::s(p, "body_th"));
  // Goes out on the want_met signal although met is false, so listeners must read met or choice to
  // tell a compromise from a YES.
  want_met.emit(p);
  return p;
}

// The cheaper version of meet_kind with the same dispatch: every branch returns and unlisted kinds
// drop to the end. Most branches apply their costs and gains here instead of leaving them to the
// subject's manager.
Json WifeWantManager::compromise_kind(const std::string& kind) {
  auto& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  if (kind == "ghost") {
    heal_buffalo(rng.randi_range(2, 6));
    // Stops at zero, so 3 energy becomes 0 and not -1.
    gs.energy = std::max(0, gs.energy - 4);
    gs.adjust_relationship(1);
    return texts(true, "Compromise: House Husband Mode", "ประนีประนอม: โหมดสามีเฝ้าบ้าน",
                 "You feed the buffalo, fold laundry, and reply ‘ok na’ to a sticker. She stays vanished. Marriage +1.",
                 "คุณให้อาหารควาย พับผ้า และตอบ ‘โอเคนะ’ ให้สติกเกอร์ เธอยังหาย ความสัมพันธ์ +1", "buffalo");
  }
  if (kind == "gold") {
    auto& gold = svc_.get<GoldManager>();
    // Prices the compromise from the gift in the want. A stored gift without a cost counts as
    // 2000; without any stored gift, the gold manager picks one and only its price is used.
    const Json* stored = js::field(current_want, "gift");
    int cost = 2000;
    if (stored && stored->is_object()) {
      cost = js::i(*stored, "cost", 2000);
    } else {
      cost = gold.pick_gift().cost;
    }
    // Takes 40 percent in whole numbers with a floor of 300: a 2000 gift costs 800 here, while a
    // 500 gift would come to 200 and is raised to 300.
    const int price = std::max(300, cost * 40 / 100);
    // Checked before anything is paid, so a failed attempt leaves money, marriage and gold hunger
    // as they were. compromise_want still treats the want as answered.
    if (gs.money < price)
      return texts(false, "Can't Even Compromise", "ประนีประนอมยังไม่ได้",
                   strf("Need ~%d฿ for a smaller gold peace offering.", price),
                   strf("ต้องมี ~%d฿ สำหรับทองชิ้นเล็กกว่า", price), "gold_demand");
    gs.adjust_money(-price, "Compromise gold");
    gs.adjust_relationship(2);
    // She did not get the piece she wanted, so her hunger for gold still grows, by as much as on
    // the work path.
    gold.note_gold_hunger(1);
    return texts(true, "Compromise: Smaller Gold", "ประนีประนอม: ทองชิ้นเล็ก",
                 strf("Paid %d฿ for a lesser piece. She’s calmer, not satisfied. Gold hunger remains.", price),
                 strf("จ่าย %d฿ สำหรับชิ้นเล็กกว่า เธอสงบลง แต่ยังไม่พอใจ ความอยากทองยังอยู่", price), "gold_gift");
  }
  if (kind == "food") {
    auto& rice = svc_.get<GinKhaoManager>();
    // Both asks count toward the meter, and the second one's words go into the text.
    rice.ask_eaten();
    const EventPayload last = rice.ask_eaten();
    gs.adjust_relationship(1);
    const int target = GinKhaoManager::DAILY_ASK_TARGET;
    return texts(true, "Compromise: Asked Twice", "ประนีประนอม: ถามสองครั้ง",
                 strf("Two ritual asks. Meter now %d/%d. Marriage +1.\n%s", rice.asks_today, target, last.body.c_str()),
                 strf("ถามพิธีสองครั้ง มิเตอร์ %d/%d ความสัมพันธ์ +1\n%s", rice.asks_today, target, last.body_th.c_str()),
                 "food_ask");
  }
  if (kind == "gamble") {
    auto& bet = svc_.get<GamblingDebtManager>();
    int paid = 0;
    if (bet.outstanding_debt > 0) {
      // At least 200, but never more than is owed or than the wallet holds.
      const int debt = bet.outstanding_debt;
      // The inner limits work out as follows: a debt of 4000 gives 1400; a debt of 400 gives 140,
      // raised to 200; a debt of 150 is raised to 200 and cut back to 150. The wallet limit comes
      // last.
      paid = affordable_part(gs.money, std::min(debt, std::max(200, debt * 35 / 100)));
      if (paid > 0) gs.adjust_money(-paid, "Partial gambling debt");
      // Reduced by what was really paid, not by the share aimed for, so a short wallet leaves the
      // rest owing.
      bet.outstanding_debt = std::max(0, debt - paid);
    } else {
      // With nothing owed, the money is a small stake and creates no debt.
      paid = capped_spend(rng.randi_range(400, 1200), "Small gambling float");
    }
    gs.adjust_relationship(2);
    return texts(true, "Compromise: Partial Cover", "ประนีประนอม: จ่ายบางส่วน",
                 strf("Covered %d฿. Problem shrinks; it does not leave.", paid), strf("จ่าย %d฿ ปัญหาเล็กลง แต่ไม่หาย", paid),
                 "gamble_pay");
  }
  if (kind == "date") {
    // The range lies well under the YES outing. With an empty wallet the spend is 0, and the
    // marriage gain below still applies.
    const int spent = capped_spend(rng.randi_range(150, 700), "Cheap wife time");
    gs.adjust_relationship(2);
    return texts(true, "Compromise: Cheap Outing", "ประนีประนอม: ออกนอกบ้านถูกๆ",
                 strf("Spent %d฿ on a smaller date. She noticed the budget.", spent),
                 strf("ใช้ %d฿ เดทเล็กลง เธอเห็นงบ", spent), "spending");
  }
  if (kind == "land") {
    // Buys talk only: the land manager is never called, so no deal can come of it.
    const int spent = capped_spend(rng.randi_range(500, 2000), "Land talk / deposit");
    gs.adjust_relationship(1);
    return texts(true, "Compromise: Land Talk Only", "ประนีประนอม: คุยเรื่องที่ดิน",
                 strf("Paid %d฿ to keep the conversation warm. No plot changed hands.", spent),
                 strf("จ่าย %d฿ ให้บทสนทนายังอุ่น ยังไม่มีโฉนดเปลี่ยนมือ", spent), "land_fail");
  }
  if (kind == "buffalo") {
    heal_buffalo(rng.randi_range(3, 8));
    gs.adjust_relationship(2);
    // The amount paid is not used, as the text names no figure.
    capped_spend(rng.randi_range(100, 400), "Buffalo snack");
    return texts(true, "Compromise: Quick Buffalo Care", "ประนีประนอม: ดูแลควายเร็วๆ",
                 "Snack + pat. Buffalo a bit happier. Village unimpressed but silent.",
                 "ของว่าง + ลูบ ควายดีขึ้นนิด หมู่บ้านไม่ประทับใจแต่เงียบ", "buffalo");
  }
  if (kind == "airport") {
    const int spent = capped_spend(rng.randi_range(200, 600), "Consolation Grab");
    gs.adjust_relationship(1);
    // Held at 100 by hand because the field is changed directly.
    gs.stress = std::min(100, gs.stress + 4);
    return texts(true, "Compromise: Grab Money Only", "ประนีประนอม: ให้ค่าแกร็บ",
                 strf("Gave %d฿ for the trip energy without the full stairs arc.", spent),
                 strf("ให้ %d฿ เป็นพลังทริป โดยไม่เล่นบันไดเต็มรูป", spent), "airport_roam");
  }
  if (kind == "stash") {
    // Passes a small amount, where the YES branch lets the bank manager use its default.
    const EventPayload r = svc_.get<SecretBankManager>().stash_for_player(rng.randi_range(300, 900));
    if (r.refused())
      return texts(false, or_default(r.title, "Can't stash"), or_default(r.title_th, "ซ่อนไม่ได้"), r.body, r.body_th,
                   "secret_bank_near");
    return texts(true, "Compromise: Small Stash", "ประนีประนอม: ซ่อนนิดหน่อย",
                 strf("%s\nSmaller hide = slower suspicion — still not zero risk.", r.body.c_str()),
                 strf("%s\nซ่อนน้อย = ความน่าสงสัยขึ้นช้า — ความเสี่ยงยังไม่เป็นศูนย์", r.body_th.c_str()), "secret_bank");
  }
  // As in meet_kind, the ending for "attention" and unlisted kinds, here with a fixed gain of 1
  // instead of the want's reward.
  gs.adjust_relationship(1);
  const Json nag = svc_.get<WifeSayingsManager>().nag_for_want(kind);
  const std::string th = js::s(nag, "th"), en = js::s(nag, "en");
  return texts(true, "Compromise: Half Attention", "ประนีประนอม: สนใจครึ่งๆ",
               strf("You nodded at the right moments. Marriage +1.\n%s — %s", th.c_str(), en.c_str()),
               strf("คุณพยักหน้าถูกจังหวะ ความสัมพันธ์ +1\n%s", th.c_str()), "saying");
}

// ---- WORK and REFUSE ----------------------------------------------------------------

Json WifeWantManager::ignore_want(const std::string& reason) {
  // Handles both WORK and REFUSE; the reason passed in decides which.
  if (answered_) return Json::object();
  if (!has_want()) roll_want();
  answered_ = true;
  auto& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  const std::string kind = js::s(current_want, "kind");
  // Only these two words count as a hard refusal. Any other reason, even an empty one, takes the
  // milder work path.
  const bool hard = reason == "ignore" || reason == "refuse";
  mark_unmet(hard ? "hard" : "soft");
  int hit = js::i(current_want, "rel_if_ignored", -8);
  // Work halves the loss but never below 3 points: -8 becomes -4, while -4 would be -2 and is set
  // to -3.
  if (!hard) hit = std::min(hit / 2, -3);
  // Marriage and stress are changed directly from here on and may leave their range until
  // clamp_stats runs below.
  gs.relationship += hit;
  const int stress = hard ? rng.randi_range(6, 14) : rng.randi_range(3, 7);
  gs.stress += stress;
  // Each subject keeps its own memory of the snub, apart from the general loss. An open gambling
  // debt adds stress on top of the roll above.
  if (kind == "gold") svc_.get<GoldManager>().note_gold_hunger(hard ? 2 : 1);
  if (kind == "food") svc_.get<GinKhaoManager>().note_skipped_ask();
  if (kind == "gamble" && svc_.get<GamblingDebtManager>().outstanding_debt > 0) gs.stress += hard ? 5 : 2;
  svc_.get<SecretBankManager>().note_ignored_want();
  // Clamping must follow all the direct changes and come before the signal, so listeners see
  // values in range and are told once.
  gs.clamp_stats();
  gs.stats_changed.emit();

  // Kept in a variable because the Thai body falls back to this text when the want has no Thai
  // version.
  const std::string plain_no = or_default(js::s(current_want, "plain_no"), "Marriage drops. Bad luck more likely today.");
  const std::string body =
      or_default(js::s(current_want, "ignore_line"), "She noticed.") + "\n\n" + plain_no + "\n" +
      strf("Marriage %+d · Stress %+d.", hit, stress) + "\n" +
      (hard ? "Hard refuse: much higher chance of a bad event today."
            : "Work path: you earned later — she still feels unmet (milder chaos).");
  // The sign is always printed by the format, so a loss reads -4 and a stress gain +9.
  const std::string body_th = or_default(js::s(current_want, "ignore_line_th"), "เธอสังเกต") + "\n\n" +
                              or_default(js::s(current_want, "plain_no_th"), plain_no.c_str()) + "\n" +
                              strf("ความสัมพันธ์ %+d · เครียด %+d", hit, stress) + "\n" +
                              (hard ? "ปฏิเสธหนัก: โอกาสเหตุการณ์แย่สูงขึ้นมาก"
                                    : "ทางทำงาน: คุณได้เงินทีหลัง — เธอยังรู้สึกไม่ครบ (วุ่นวายเบากว่า)");
  // Food has its own reaction only when refused outright; on the work path the kind makes no
  // difference.
  const char* react = !hard ? "work" : kind == "food" ? "food_skip" : "up_to_you";
  Json p = texts(true, hard ? "REFUSED" : "Worked Instead", hard ? "ปฏิเสธ" : "เลือกไปทำงาน", body, body_th, react);
  // The ignored key is set for work as well as for refusal, so choice or reason is needed to tell
  // them apart.
  p["met"] = false;
  p["ignored"] = true;
  p["reason"] = reason;
  p["want_kind"] = kind;
  p["choice"] = hard ? "refuse" : "work";
  gs.public_log("want", js::s(p, "title"), body, body_th);
  want_ignored.emit(p);
  return p;
}

// ---- steers -------------------------------------------------------------------------

Json WifeWantManager::steer_action(const std::string& steer_id) {
  // Steers do something kind other than what she asked, so they use up the want but leave it
  // softly unmet.
  if (answered_) return Json::object();
  if (!has_want()) roll_want();
  auto& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  // These two are left to the care manager and may fail. Only a success uses up the want; after a
  // failure the result is returned unchanged and the player can still choose another answer.
  if (steer_id == "gift" || steer_id == "feed") {
    auto& care = svc_.get<CareGestureManager>();
    Json r = steer_id == "gift" ? care.bestow_random_gift() : care.feed_without_permission();
    if (js::b(r, "ok", false)) {
      answered_ = true;
      mark_unmet("soft");
      r["steered"] = true;
      r["steer"] = steer_id;
      want_ignored.emit(r);
    }
    return r;
  }
  // The remaining steers have no failing path, so the want is closed before their effects run.
  answered_ = true;
  mark_unmet("soft");
  Json p;
  if (steer_id == "buffalo") {
    const int heal = rng.randi_range(8, 16);
    heal_buffalo(heal);
    gs.adjust_relationship(2);
    // Limited by the wallet, and the care goes ahead even if nothing can be paid.
    capped_spend(rng.randi_range(80, 350), "Buffalo care");
    EffectSet fx;
    fx.energy = -6;
    fx.reputation = 3;
    fx.stress = -2;
    gs.apply_effects(fx);
    p = texts(true, "STEER: Care Buffalo", "บังคับทิศ: ดูแลควาย",
              strf("You watered the sacred beast (+%d HP). Village nods. Her demand waits (soft unmet).", heal),
              strf("คุณดูแลควายศักดิ์สิทธิ์ (+%d HP) หมู่บ้านพยัก เธอยังรอคำขอ (ไม่ครบแบบเบา)", heal), "buffalo");
    p["steer"] = "buffalo";
  } else if (steer_id == "rest") {
    // Gathers the stat changes into one set and applies them together. Marriage is changed
    // separately through adjust_relationship.
    EffectSet fx;
    fx.energy = 18;
    fx.stress = -10;
    fx.drunk = -8;
    fx.dignity = 1;
    gs.apply_effects(fx);
    gs.adjust_relationship(-2);
    p = texts(true, "STEER: Quiet Night", "บังคับทิศ: คืนเงียบ",
              "You rest. Energy up, stress down. She notices you skipped her demand (−2❤).",
              "คุณพัก แรงขึ้น เครียดลง เธอรู้ว่าคุณข้ามคำขอ (−2❤)", "recover");
    p["steer"] = "rest";
  } else {
    // The default steer: any id not matched above is treated as sweet talk and recorded as
    // "sweet", whatever was passed in. It also makes one rice ask.
    const int spent = capped_spend(rng.randi_range(100, 450), "Sweet talk / snack");
    gs.adjust_relationship(4);
    svc_.get<GinKhaoManager>().ask_eaten();
    EffectSet fx;
    fx.stress = -4;
    fx.dignity = 2;
    fx.energy = -3;
    gs.apply_effects(fx);
    p = texts(true, "STEER: Sweet Talk", "บังคับทิศ: พูดหวาน",
              strf("Compliments + snack (−%d฿). Marriage +4. One rice ask. Demand only half-heard.", spent),
              strf("ชม + ของว่าง (−%d฿) แต่งงาน +4 ถามข้าว 1 ครั้ง คำขอได้ยินครึ่งเดียว", spent), "saying");
    p["steer"] = "sweet";
  }
  // Common ending for the steers handled here. Listeners get them on want_ignored, like a gift or
  // feed that succeeded, and can recognise them by the steered key.
  p["steered"] = true;
  gs.public_log("steer", js::s(p, "title"), js::s(p, "body"), js::s(p, "body_th"));
  want_ignored.emit(p);
  return p;
}

// Explains the choices without changing anything. Unlike the answers it does not roll a want, so
// with none open the card is empty.
Json WifeWantManager::choice_card_text() const {
  if (!has_want()) return Json::object();
  const Json& w = current_want;
  // The want's own wording wins, and an empty string counts as missing. This local helper has
  // nothing to do with the sayings manager's pick.
  auto pick = [&](const char* key, const std::string& fallback) {
    const std::string v = js::s(w, key);
    return v.empty() ? fallback : v;
  };
  // The two "what" texts fall back to the want's summary and Thai title, the choices to general
  // wording, and an unknown cost to a question mark.
  return Json{
      {"what", pick("plain_what", js::s(w, "summary"))},
      {"what_th", pick("plain_what_th", js::s(w, "title_th"))},
      {"yes", pick("plain_yes", "Pay the cost. Marriage improves. Safer day.")},
      {"yes_th", pick("plain_yes_th", "จ่ายราคา ความสัมพันธ์ดีขึ้น วันปลอดภัยขึ้น")},
      {"mid", pick("plain_mid", "Half-measure. Smaller cost. Smaller marriage gain. Mild resentment.")},
      {"mid_th", pick("plain_mid_th", "ประนีประนอม ราคาเล็กลง ความสัมพันธ์เพิ่มน้อย เธอยังไม่พอใจเต็มที่")},
      {"work", pick("plain_work", "Earn money. Want unmet. Mild marriage hit. Some bad-luck bias.")},
      {"work_th", pick("plain_work_th", "หาเงิน ความต้องการไม่ครบ ความสัมพันธ์ลดเล็กน้อย โชคร้ายเล็กน้อย")},
      {"no", pick("plain_no", "Refuse. Bigger marriage hit. Likely bad event.")},
      {"no_th", pick("plain_no_th", "ปฏิเสธ ความสัมพันธ์ลดแรง โอกาสเหตุการณ์แย่สูง")},
      {"cost", pick("cost_hint", "?")},
  };
}

}  // namespace zt
