/*
 * Runs the marriage's breakdown as a state machine: OK, threat, proceedings, divorced. tick_day
 * moves it along night by night from the relationship level, while start_proceedings can open the
 * case directly and finalize splits the money. Once divorced, try_recovery leads to one of four
 * ways out, each changing state, alimony or both. Money, flags and mood live in GameState and the
 * secret balances in SecretBankManager, so most steps here write to those services and then report
 * what happened as an EventPayload.
 */
#include "autoload/DivorceManager.hpp"

#include <algorithm>

#include "autoload/AudioBus.hpp"
#include "autoload/BeachBumManager.hpp"
#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

EventPayload record(const char* id, const char* title, const char* title_th, const char* react, std::string body,
                    std::string body_th) {
  EventPayload r;
  r.id = id;
  r.title = title;
  r.title_th = title_th;
  r.react = react;
  r.body = std::move(body);
  r.body_th = std::move(body_th);
  return r;
}

EventPayload answer(bool ok, const char* title, const char* title_th, std::string body, std::string body_th,
                    const char* react = "") {
  EventPayload r;
  r.ok = ok;
  r.title = title;
  r.title_th = title_th;
  r.body = std::move(body);
  r.body_th = std::move(body_th);
  r.react = react;
  return r;
}

}  // namespace

const std::vector<RecoveryOption>& DivorceManager::recovery_paths() {
  static const std::vector<RecoveryOption> paths = {
      {"remarry", "Remarry (expensive apology)", "แต่งใหม่ (ขอโทษแพง)"},
      {"alimony_deal", "Settle alimony lump sum", "จ่ายก้อนจบค่าเลี้ยงดู"},
      {"buffalo_mediator", "Buffalo mediation", "ควายไกล่เกลี่ย"},
      {"flee_beach", "Flee to beach bum life", "หนีไปใช้ชีวิตชายหาด"},
  };
  return paths;
}

void DivorceManager::save() { svc_.get<SaveManager>().autosave(); }

// ---- the nightly step -----------------------------------------------------------

EventPayload DivorceManager::tick_day() {
  // Returns at most one event a night; an empty payload means nothing to show. The branches run
  // from the latest state to the earliest, and each returns, so one call can't carry the marriage
  // through two stages.
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  if (gs.sandbox) return {};

  if (is_divorced()) {
    days_divorced += 1;
    if (alimony > 0 && gs.money > 0) {
      // Pays what the wallet holds, up to the full amount: with 900 due and 300 in hand, 300 goes.
      // The alimony figure itself is not reduced, as it is a recurring charge and not a debt being
      // paid off.
      const int pay = std::min(alimony, gs.money);
      gs.money -= pay;
      gs.public_log("divorce", "ALIMONY", strf("Paid %d฿ alimony. Love left. The standing order did not.", pay),
                    strf("จ่ายค่าเลี้ยงดู %d฿ ความรักไปแล้ว คำสั่งโอนยังอยู่", pay));
      svc_.get<EconomyManager>().after_money_change();
    }
    // Every fifth day of the divorce has a 40% chance of an incident.
    if (days_divorced % 5 == 0 && rng.chance(0.4)) return divorced_chaos();
    return {};
  }

  if (in_proceedings()) {
    // The first night in proceedings serves the papers and the next one ends the marriage, which
    // leaves a night in between for the player to act.
    if (papers_served) return finalize("court");
    papers_served = true;
    gs.public_log("divorce", "PAPERS SERVED",
                  "The papers arrive three ways: a PDF in the chat, an auntie courier, and a buffalo judging you "
                  "from the gate.",
                  "เอกสารหย่ามาถึงสามทาง: ไฟล์ PDF ในแชท ป้าที่เดินมาส่งถึงมือ และควายที่ยืนตัดสินคุณอยู่หน้าประตู");
    return record("papers_served", "Papers Served", "ส่งเอกสารหย่า", "divorce",
                  "Stamps, wet ink, dry eyes. Then wet eyes. Both pairs yours.",
                  "ตราประทับ หมึกเปียก ตาแห้ง แล้วก็ตาเปียก ทั้งสองคู่เป็นของคุณ");
  }

  if (gs.relationship <= 12) {
    // Nights at 12 or below add one and better nights take one off, so a single good night slows
    // the slide without wiping it out.
    days_low_rel += 1;
  } else {
    days_low_rel = std::max(0, days_low_rel - 1);
  }
  if (state == STATE_THREAT) {
    // Cooling is tried before escalation, so a relationship back at 40 or more has a 45% chance to
    // end the threat even when the count below would start proceedings.
    if (gs.relationship >= 40 && rng.chance(0.45)) {
      state = STATE_OK;
      days_low_rel = 0;
      return record("divorce_cooled", "Divorce Talk Cools", "เรื่องหย่าเย็นลง", "saying",
                    "Gold, rice and tears bought a ceasefire. The secret accounts did not apologise.",
                    "ทอง ข้าว และน้ำตาซื้อการหยุดยิงมาได้ แต่บัญชีลับไม่ได้ขอโทษสักคำ");
    }
    // Five bad nights start proceedings for certain; a discovered secret account can do so on any
    // night under threat, with a 50% roll.
    if (days_low_rel >= 5 || (gs.has_flag("secret_bank_discovered") && rng.chance(0.5)))
      return start_proceedings("relationship_collapse", 0);
    return {};
  }
  // Reached only when no later state applies. Three bad nights are needed, and then each night has
  // a 35% chance.
  if (days_low_rel >= 3 && rng.chance(0.35)) {
    state = STATE_THREAT;
    return record("divorce_threat", "Divorce Mentioned", "พูดถึงหย่า", "divorce_threat",
                  "She said the word softly. The buffalo quietly left the room.",
                  "เธอพูดคำนั้นออกมาเบา ๆ ควายค่อย ๆ เดินออกจากห้องไป");
  }
  return {};
}

EventPayload DivorceManager::divorced_chaos() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  // One draw is shared by the three outcomes: 33% message, 33% bill, 34% a new gik.
  const double r = rng.randf();
  if (r < 0.33) {
    gs.stress = std::min(100, gs.stress + 10);
    return record("ex_line", "Ex On LINE", "แฟนเก่าทักไลน์", "divorce",
                  "On LINE: a sticker, an invoice, \u201ckhit thueng\u201d (I miss you), then another invoice.",
                  "ในไลน์: สติกเกอร์ ใบแจ้งหนี้ \u201cคิดถึงนะ\u201d แล้วก็ใบแจ้งหนี้อีกใบ");
  }
  if (r < 0.66) {
    const int hit = rng.randi_range(200, 900);
    // A bill takes what the wallet holds and leaves an overdraft alone.
    gs.money -= affordable_part(gs.money, hit);
    svc_.get<EconomyManager>().after_money_change();
    return record("lawyer_bill", "Lawyer Reminder", "ทนายทวง", "divorce",
                  strf("Legal PDF eats %d฿. Attachment: smile emoji.", hit),
                  strf("PDF กฏหมายกิน %d฿ สิ่งแนบ: อีโมจิยิ้ม", hit));
  }
  svc_.get<GikManager>().add_random_gik();
  return record("rebound", "Rebound Plot", "พล็อตรีบาวด์", "gik",
                "Someone new turns up with dimples. Someone old still has your payment details.",
                "มีคนใหม่โผล่มาพร้อมลักยิ้ม ส่วนคนเก่ายังมีข้อมูลการจ่ายเงินของคุณอยู่ครบ");
}

// ---- proceedings and the settlement ------------------------------------------------

EventPayload DivorceManager::start_proceedings(const std::string& why, int exposed_balance) {
  GameState& gs = svc_.get<GameState>();
  // Nothing to open when already divorced or in sandbox play. A second call while proceedings run
  // doesn't restart them but finishes the divorce at once with the new reason.
  if (is_divorced() || gs.sandbox) return {};
  if (in_proceedings()) return finalize(why);

  state = STATE_PROCEEDINGS;
  reason = why;
  // Must be cleared, or the next night would go straight to the final ruling without serving
  // papers.
  papers_served = false;
  gs.set_flag("divorce_proceedings", true);
  // Only ever lowers the relationship: 30 becomes 8, while 5 stays 5.
  gs.relationship = std::min(gs.relationship, 8);
  gs.stress = std::min(100, gs.stress + 25);
  gs.gallery_unlock("divorce_proceedings");

  EventPayload rec = record(
      "divorce_proceedings", "DIVORCE PROCEEDINGS", "กระบวนการหย่า", "divorce",
      strf("Divorce proceedings begin (%s). Secret money will be used as ammunition. Bring tissues and a lawyer who "
           "accepts PromptPay.",
           why.c_str()),
      strf("เริ่มกระบวนการหย่า (%s) เงินลับจะถูกใช้เป็นกระสุน เตรียมทิชชู่และทนายที่รับพร้อมเพย์", why.c_str()));
  // The sentence about the stash is added only for a positive balance. The payload and the signal
  // carry the number either way, so 0 stands for no exposed money.
  if (exposed_balance > 0) {
    rec.body += strf(" Exposed stash evidence: %d฿.", exposed_balance);
    rec.body_th += strf(" หลักฐานเงินซ่อน: %d฿", exposed_balance);
  }
  rec.reason = why;
  rec.exposed = exposed_balance;

  gs.public_log("divorce", rec.title, rec.body, rec.body_th);
  svc_.get<AudioBus>().play_sfx("twist");
  proceedings_started.emit(why, exposed_balance);
  gs.stats_changed.emit();
  save();
  return rec;
}

EventPayload DivorceManager::finalize(const std::string& why) {
  GameState& gs = svc_.get<GameState>();
  // Keeps the split from being applied twice to money that has already been divided.
  if (is_divorced()) return {};
  Rng& rng = svc_.rng();
  state = STATE_DIVORCED;
  // An empty reason keeps the one stored when proceedings opened. The nightly route passes "court"
  // and so replaces it, and that value also names the gallery entry below.
  if (!why.empty()) reason = why;
  days_divorced = 0;
  gs.set_flag("divorced", true);
  gs.set_flag("divorce_proceedings", false);
  gs.set_flag("wife_left_temp", true);

  SecretBankManager& banks = svc_.get<SecretBankManager>();
  const int h = banks.husband_balance;
  const int w = banks.wife_balance;
  // An overdraft counts as nothing to share, so the split never works with a negative sum.
  const int visible = std::max(0, gs.money);
  // She gets 70% of the visible money, all of her own stash and half of his. With 10000 in the
  // wallet, 4000 in his stash and 2000 in hers that is 7000 + 2000 + 2000 = 11000, while you_keep
  // is 3000. The player is left with at least 50.
  const int she_takes = mul_cut(visible, 0.7) + w + mul_cut(h, 0.5);
  const int you_keep = std::max(50, visible - mul_cut(visible, 0.7));
  // The balances were read above because they are overwritten here: his goes to zero and hers
  // keeps 15%, so 2000 becomes 300.
  banks.husband_balance = 0;
  banks.wife_balance = std::max(0, mul_cut(w, 0.15));
  gs.money = you_keep;
  if (gs.play_as_wife) {
    // Playing as the wife, the player gets 55% of her share if that is more: 6050 of the 11000 in
    // place of 3000. The alimony range is lower as well.
    gs.money = std::max(you_keep, mul_cut(she_takes, 0.55));
    alimony = rng.randi_range(200, 600);
  } else {
    alimony = rng.randi_range(600, 1800);
  }
  gs.income = std::max(0, mul_cut(gs.income, 0.45));
  // Needs the alimony rolled just above. Expenses are first raised to at least 900: 700 with an
  // alimony of 1000 gives 1900.
  gs.expenses = std::max(gs.expenses, 900) + alimony;
  gs.relationship = 0;
  gs.stress = 90;
  // Cleared before the check for poverty, so that it can't undo what entering beach life sets up.
  gs.beach_bum = false;
  if (gs.money < 200) svc_.get<BeachBumManager>().enter_beach_bum("Divorced and broke — stacked endings.");

  gs.gallery_unlock("divorced");
  gs.gallery_unlock("divorce_" + reason);

  EventPayload rec = record(
      "divorced", "DIVORCED", "หย่าแล้ว", "divorce_final",
      strf("DIVORCED. She walks with %d฿ of the story. You keep %d฿, %d฿/week alimony, and unlimited buffalo "
           "judgment. Remarriage is a paid DLC of the soul.",
           she_takes, gs.money, alimony),
      strf("หย่าแล้ว เธอเดินไปกับเรื่องราวมูลค่า %d฿ คุณเหลือ %d฿ ค่าเลี้ยงดู %d฿/สัปดาห์ และการตัดสินของควายไม่จำกัด "
           "แต่งใหม่คือ DLC ของจิตวิญญาณ",
           she_takes, gs.money, alimony));
  rec.alimony = alimony;
  rec.reason = reason;

  gs.public_log("divorce", rec.title, rec.body, rec.body_th);
  AudioBus& audio = svc_.get<AudioBus>();
  audio.play_sfx("fail");
  audio.play_sfx("twist");
  divorced.emit(reason, alimony, gs.money);
  // Limits are applied before stats_changed, so its listeners read values already in range. The
  // save comes after the economy has reacted to the new balance.
  gs.clamp_stats();
  gs.stats_changed.emit();
  svc_.get<EconomyManager>().after_money_change();
  save();
  return rec;
}

// ---- the ways back ------------------------------------------------------------------

std::vector<RecoveryOption> DivorceManager::offer_recovery_choices() const {
  // An empty list tells the caller that there is nothing to recover from.
  if (!is_divorced()) return {};
  return recovery_paths();
}

EventPayload DivorceManager::try_recovery(const std::string& path_id) {
  // Outside a divorce, and for an unknown path, the answer is an empty payload and nothing
  // changes.
  if (!is_divorced()) return {};
  if (path_id == "remarry") return remarry();
  if (path_id == "alimony_deal") return alimony_deal();
  if (path_id == "buffalo_mediator") return buffalo_mediation();
  if (path_id == "flee_beach") return flee_beach();
  return {};
}

EventPayload DivorceManager::remarry() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  // The price is rolled anew on each attempt, so a refusal can be followed by a cheaper offer. The
  // refusal returns before any money or state is touched.
  const int cost = rng.randi_range(8000, 20000);
  if (gs.money < cost)
    return answer(false, "Too Broke To Remarry", "จนเกินแต่งใหม่",
                  strf("Need ~%d฿ for rings, amphur, auntie envelopes, and dignity rental.", cost),
                  strf("ต้องมี ~%d฿ สำหรับแหวน อำเภอ ซองป้า และเช่าศักดิ์ศรี", cost));
  gs.money -= cost;
  state = STATE_OK;
  reason.clear();
  alimony = 0;
  days_divorced = 0;
  days_low_rel = 0;
  papers_served = false;
  for (const char* flag : {"divorced", "divorce_proceedings", "wife_left_temp"}) gs.set_flag(flag, false);
  gs.relationship = rng.randi_range(40, 65);
  gs.stress = 40;
  // Takes 400 off but stops at 1400, so expenses below 1800 all end up at exactly 1400, even those
  // that were lower before.
  gs.expenses = std::max(1400, gs.expenses - 400);

  SecretBankManager& banks = svc_.get<SecretBankManager>();
  banks.reset();
  // Has to follow the reset, so that the extra 10 is added to the fresh suspicion values and isn't
  // lost.
  banks.husband_suspicion = std::min(100, banks.husband_suspicion + 10);
  banks.wife_suspicion = std::min(100, banks.wife_suspicion + 10);

  gs.gallery_unlock("remarried");
  gs.public_log("divorce", "REMARRIED",
                strf("Same plot. New stamp. Secret banks already opening. Cost: %d฿.", cost),
                strf("พล็อตเดิม ตราใหม่ บัญชีลับเปิดแล้ว ค่าใช้จ่าย: %d฿", cost));
  svc_.get<AudioBus>().play_sfx("win");
  remarried.emit(cost);
  gs.stats_changed.emit();
  save();
  return answer(true, "REMARRIED", "แต่งใหม่แล้ว",
                strf("Congratulations. The DLC includes sequel drama. You paid %d฿.", cost),
                strf("ยินดีด้วย DLC รวมดราม่าภาคต่อ คุณจ่าย %d฿", cost), "recover");
}

EventPayload DivorceManager::alimony_deal() {
  GameState& gs = svc_.get<GameState>();
  // Buys out 8 to 16 payments at once: an alimony of 1000 costs 8000 to 16000. The state is left
  // alone, so the player stays divorced and only the standing payment ends.
  const int lump = alimony * svc_.rng().randi_range(8, 16);
  if (gs.money < lump)
    return answer(false, "Can't Buy Freedom", "ซื้ออิสรภาพไม่ได้",
                  strf("Lump sum asked: %d฿. Your wallet laughed nervously.", lump),
                  strf("ขอก้อน: %d฿ กระเป๋าคุณหัวเราะอย่างประหม่า", lump));
  gs.money -= lump;
  alimony = 0;
  gs.expenses = std::max(1200, gs.expenses - 500);
  gs.public_log("divorce", "ALIMONY SETTLED", strf("Paid %d฿ to silence the standing order.", lump),
                strf("จ่าย %d฿ เพื่อปิดคำสั่งโอน", lump));
  gs.stats_changed.emit();
  save();
  return answer(true, "Alimony Settled", "จบค่าเลี้ยงดู",
                strf("Paid %d฿. Still divorced. Wallet lighter. Soul… pending.", lump),
                strf("จ่าย %d฿ ยังหย่า กระเป๋าเบา จิตวิญญาณ… รออัปเดต", lump), "gamble_pay");
}

EventPayload DivorceManager::buffalo_mediation() {
  GameState& gs = svc_.get<GameState>();
  // The limit of 40 covers the price of 15, so the buffalo comes out of it with at least 25.
  if (gs.buffalo_health < 40)
    return answer(false, "Buffalo Declines", "ควายปฏิเสธ", "Sacred buffalo requires higher HP to mediate divorces.",
                  "ควายศักดิ์สิทธิ์ต้องการ HP สูงกว่านี้เพื่อไกล่เกลี่ยการหย่า");
  gs.buffalo_health -= 15;
  gs.money += svc_.rng().randi_range(500, 2000);
  // 15 lies just above the limit of 12 for a bad night, so tick_day doesn't count the first night
  // after mediation as one unless the relationship falls again.
  gs.relationship = 15;
  // Goes back to the threat stage and not to OK, so the nightly step can still cool things down or
  // open proceedings again.
  state = STATE_THREAT;
  gs.set_flag("divorced", false);
  alimony = std::max(0, mul_cut(alimony, 0.5));
  gs.public_log("divorce", "BUFFALO MEDIATION",
                "The buffalo stamps a muddy hoof on the peace treaty. Both lawyers take a step back.",
                "ควายประทับกีบเปื้อนโคลนลงบนสนธิสัญญาสันติภาพ ทนายทั้งสองฝ่ายถอยกรูด");
  gs.gallery_unlock("buffalo_divorce_mediation");
  gs.stats_changed.emit();
  save();
  return answer(true, "Buffalo Mediation", "ควายไกล่เกลี่ย",
                "Divorce paused at THREAT level. Alimony halved. Mud everywhere.",
                "หย่าลดเหลือระดับขู่ ค่าเลี้ยงดูครึ่งหนึ่ง โคลนทุกที่", "buffalo");
}

EventPayload DivorceManager::flee_beach() {
  // Halves the alimony but keeps it at 200 or more: 1000 becomes 500 and 300 becomes 200. The
  // divorce itself remains.
  alimony = std::max(200, mul_cut(alimony, 0.5));
  svc_.get<BeachBumManager>().enter_beach_bum("Post-divorce beach exile.");
  return answer(true, "Beach Exile", "ลี้ภัยชายหาด", "Divorced AND beach bum. Achievement unlocked in the worst way.",
                "หย่าและชายหาด ปลดล็อกความสำเร็จในแบบที่แย่ที่สุด", "beach");
}

// ---- run start and save -----------------------------------------------------------

void DivorceManager::reset() {
  state = STATE_OK;
  reason.clear();
  alimony = 0;
  days_divorced = 0;
  days_low_rel = 0;
  papers_served = false;
  // The two flags repeat the state inside GameState, so they are cleared along with it or the two
  // would disagree.
  GameState& gs = svc_.get<GameState>();
  gs.set_flag("divorced", false);
  gs.set_flag("divorce_proceedings", false);
}

Json DivorceManager::to_save() const {
  // Starts from what kept_ holds and writes this class's own fields over it, so a key of the same
  // name takes the current value.
  Json d = kept_.base();
  d["state"] = state;
  d["reason"] = reason;
  d["alimony"] = alimony;
  d["days_divorced"] = days_divorced;
  d["days_low_rel"] = days_low_rel;
  d["papers_served"] = papers_served;
  return d;
}

void DivorceManager::from_save(const Json& d) {
  // A missing or empty section is treated as a new run: the kept data goes too, so nothing from
  // the earlier game reaches the next save.
  if (!d.is_object() || d.empty()) {
    kept_.clear();
    reset();
    return;
  }
  // These names must match the keys that to_save writes. A new field needs an entry in to_save, in
  // this list and in the reads below.
  kept_.take(d, {"state", "reason", "alimony", "days_divorced", "days_low_rel", "papers_served"});
  state = js::s(d, "state", STATE_OK);
  reason = js::s(d, "reason");
  // The numbers are read with limits, so a damaged save can't bring in absurd amounts or negative
  // day counts.
  alimony = js::ranged(d, "alimony", 0, -kSaneMoney, kSaneMoney);
  days_divorced = js::ranged(d, "days_divorced", 0, 0, kSaneCount);
  days_low_rel = js::ranged(d, "days_low_rel", 0, 0, kSaneCount);
  papers_served = js::b(d, "papers_served", false);
}

}  // namespace zt
