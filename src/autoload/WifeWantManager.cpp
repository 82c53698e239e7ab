/*
 * Picks the wife's next want and turns it into a JSON record of texts and marriage numbers.
 * kind_weights reads the other managers, roll_want draws a kind from those weights, and build_want
 * writes the record that becomes current_want. The weights and KINDS() are paired by index, so
 * their order is shared state in all but name. A roll resets the answered state and both unmet
 * marks, so the consume calls have to run before the next roll if their marks are to be seen.
 * from_save goes through the same roll when the entry holds no want.
 */
#include "autoload/WifeWantManager.hpp"

#include <algorithm>

#include "autoload/AirportRoamManager.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/GamblingDebtManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeSayingsManager.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

// The position in this list is the meaning of each number kind_weights returns, so a new kind has
// to be added at the same place in both. "ghost" is left out because it is chosen by a condition
// and not by weight.
const std::vector<std::string>& WifeWantManager::KINDS() {
  static const std::vector<std::string> kinds = {"gold",   "food",      "gamble",  "date", "land",
                                                 "buffalo", "attention", "airport", "stash"};
  return kinds;
}

void WifeWantManager::reset() {
  current_want = Json::object();
  want_ignored_this_tick = false;
  unmet_severity.clear();
  // Cleared before the roll, so the repeat check in roll_want cannot match and the first want
  // after a reset is a single plain draw.
  last_kind.clear();
  roll_want();
}

// Each kind starts from a base weight plus bonuses for the state of the run; divorce, beach_bum
// and the early days then adjust the results in that order. Weights are relative and need not add
// up to 100. Food and attention are never cut to zero, so the total stays positive for the draw.
std::vector<int> WifeWantManager::kind_weights() {
  auto& gs = svc_.get<GameState>();
  auto& rice = svc_.get<GinKhaoManager>();
  // Has to come before asks_today is read, so that the food weight is worked out after the day
  // sync.
  rice.sync_day();
  const auto& banks = svc_.get<SecretBankManager>();
  // Each step of gold_hunger adds 8: a hunger of 2 gives 12 + 16 = 28.
  int gold = 12 + 8 * svc_.get<GoldManager>().gold_hunger;
  // 24 while fewer than four asks are counted today, 14 from the fourth on.
  int food = 14 + (rice.asks_today >= 4 ? 0 : 10);
  int gamble = 6 + (svc_.get<GamblingDebtManager>().outstanding_debt > 0 ? 14 : 0);
  int date = 10;
  int land = 6;
  int buffalo = 7 + (gs.buffalo_health < 50 ? 8 : 0);
  int attention = 12;
  int airport = 3 + (svc_.get<AirportRoamManager>().is_away() || gs.play_as_wife ? 8 : 0);
  // The two bonuses are independent and reach 5 + 8 + 6 = 19. Suspicion adds its 6 once, even when
  // both banks are above 40.
  int stash = 5 + (gs.money > 8000 ? 8 : 0) + (banks.husband_suspicion > 40 || banks.wife_suspicion > 40 ? 6 : 0);
  // A weight of 0 takes a kind out of the draw completely, where a small one only makes it rare.
  if (svc_.get<DivorceManager>().is_divorced()) {
    stash = 0;
    airport = 0;
    date = 4;
  }
  // Runs after the divorce block and assigns over it, so stash ends at 2 when both conditions
  // hold. Gold and food are shifted instead, which keeps the effect of hunger and of the asks.
  if (gs.beach_bum) {
    date = 4;
    land = 2;
    gold = std::max(4, gold - 6);
    food += 4;
    stash = 2;
  }
  // For days 1 to 5 the costly kinds shrink and the cheap ones grow. The casts cut the fraction
  // off, and the floors keep each scaled kind possible: gold 12 becomes 4.2 and then 4, while land
  // 2 becomes 0.5, then 0, and is lifted to 1.
  if (gs.day <= 5) {
    gold = std::max(3, static_cast<int>(gold * 0.35));
    land = std::max(1, static_cast<int>(land * 0.25));
    gamble = std::max(2, static_cast<int>(gamble * 0.4));
    date = std::max(4, static_cast<int>(date * 0.7));
    food += 8;
    attention += 6;
  }
  // Same order as KINDS(); swapping two entries here would silently give one kind the odds of
  // another.
  return {gold, food, gamble, date, land, buffalo, attention, airport, stash};
}

// The returned reference is to current_want itself, so its content changes with the next roll;
// copy it to keep it.
const Json& WifeWantManager::roll_want(bool save) {
  auto& gs = svc_.get<GameState>();
  std::string kind;
  // Skips the weights and the repeat check. "ghost" is still stored as last_kind, so the first
  // ordinary draw afterwards can never count as a repeat.
  if (svc_.get<WifeAbsenceManager>().is_away() && !gs.play_as_wife) {
    kind = "ghost";
  } else {
    Rng& rng = svc_.rng();
    // Worked out once, so a second draw uses the same odds as the first.
    const std::vector<int> w = kind_weights();
    // Walks the running sum until it passes r. With weights 12, 24, 6, 10, 6, 7, 12, 3, 5 the
    // total is 85; r = 40 passes 12 and 36 and stops at 42, which is the third kind, gamble.
    auto draw = [&] {
      int total = 0;
      for (int x : w) total += x;
      const int r = rng.below(total);
      int sum = 0;
      for (std::size_t i = 0; i < w.size(); ++i) {
        sum += w[i];
        // The comparison is strict so that a zero weight, which leaves the sum unchanged, can
        // never be the one that passes r.
        if (sum > r) return KINDS()[i];
      }
      // Reached only if r were not below the total; it gives the lambda a result on every path.
      return KINDS().back();
    };
    kind = draw();
    // Makes repeats rarer without ruling them out, since the second draw may land on the same kind
    // again. A kind with 24 of 85 (about 28%) follows itself about 14% of the time: 0.28 × (0.3 +
    // 0.7 × 0.28).
    if (kind == last_kind && rng.chance(0.7)) kind = draw();
  }
  last_kind = kind;
  current_want = build_want(kind);
  // The marks and answered_ belong to the want just replaced. They are reset before the signal, so
  // a listener finds the new want open and unmarked.
  want_ignored_this_tick = false;
  unmet_severity.clear();
  answered_ = false;
  want_rolled.emit(current_want);
  // Comes last, so the save is asked for once the new want and last_kind are both in place.
  if (save) svc_.get<SaveManager>().autosave();
  return current_want;
}

// Fills in defaults shared by all kinds, lets the branch for the kind add to or overwrite them,
// then adds the work and refuse texts. A kind no branch knows gets the attention texts under its
// own name. It leaves current_want alone, but it uses up random numbers, and a food want also
// calls into the rice manager.
Json WifeWantManager::build_want(const std::string& kind) {
  auto& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  const WifeSayingsManager::NagWords nag = svc_.get<WifeSayingsManager>().nag_words_for_want(kind);
  const std::string& nag_th = nag.th;
  Json w = Json::object();
  // For example "gold_3" on day 3. Two wants of one kind rolled on the same day share this id.
  w["id"] = kind + "_" + std::to_string(gs.day);
  w["kind"] = kind;
  // The Thai and English hooks fall back separately, so one may come from the sayings and the
  // other from the default.
  w["hook_th"] = nag_th.empty() ? std::string("ขึ้นใจเธอ") : nag_th;
  w["hook_en"] = nag.en.empty() ? std::string("Up to you.") : nag.en;
  w["rel_if_met"] = 6;
  // Sizes of the loss for ignoring the want, drawn as positive numbers and negated below: ghost 4
  // to 10, stash 2 to 6, the rest 6 to 14. The draw is stored, so the refusal text can quote the
  // same number.
  const int lo = kind == "ghost" ? 4 : kind == "stash" ? 2 : 6;
  const int hi = kind == "ghost" ? 10 : kind == "stash" ? 6 : 14;
  w["rel_if_ignored"] = -rng.randi_range(lo, hi);
  // Writes a text pair: key "title" fills "title" and "title_th". Calling it again overwrites
  // both, which the gold variant relies on.
  auto set = [&](const char* key, const char* en, const char* th) {
    w[key] = en;
    w[std::string(key) + "_th"] = th;
  };

  // Replaces the hooks chosen above whatever the sayings gave. This branch sets no "plain_mid", so
  // that key is absent from a ghost record.
  if (kind == "ghost") {
    auto& trip = svc_.get<WifeAbsenceManager>();
    const TripStatusLine status = trip.status_line();
    set("title", "She’s Away — LINE Ghost", "เธอไม่อยู่ — ไลน์ผี");
    w["summary"] = "Send trip help, babysit buffalo, or ignore the silence.";
    w["cost_hint"] = "~1–4.5k฿ if YES";
    w["body"] = status.en + "\n" +
                strf("~%d days left. YES wires ‘help’. COMPROMISE = house/buffalo. REFUSE = sulk into the void.",
                     trip.days_left());
    w["body_th"] = status.th + "\n" +
                   strf("เหลือ ~%d วัน ทำเต็ม = โอนช่วย ประนีประนอม = บ้าน/ควาย ปฏิเสธ = งอนเข้าสูญญากาศ", trip.days_left());
    w["hook_th"] = "กำลังยุ่งนะ ❤️";
    w["hook_en"] = "Busy na ❤️";
    set("ignore_line", "Read. No reply. Village invents a theory.", "อ่าน ไม่ตอบ หมู่บ้านแต่งทฤษฎี");
    w["rel_if_met"] = 5;
    set("plain_what", "Wire trip help while she’s vanished.", "โอนช่วยระหว่างที่เธอหายไป");
    set("plain_yes", "Money leaves. Heart emoji arrives. She stays gone (for now).",
        "เงินไป อีโมจิหัวใจมา เธอยังไม่อยู่ (ตอนนี้)");
  } else if (kind == "gold") {
    const GoldGift gift = svc_.get<GoldManager>().pick_gift();
    // The picked gift is stored in the record, so the piece and price the texts name remain known
    // after this call.
    w["gift"] = gift.to_json();
    const std::string gt = gift.title.empty() ? "gold" : gift.title;
    const std::string gt_th = gift.title_th.empty() ? "ทอง" : gift.title_th;
    set("title", "She Wants Gold", "เธออยากได้ทอง");
    w["summary"] = "Buy her gold. Peace is plated.";
    w["cost_hint"] = strf("~%d฿", gift.cost);
    w["body"] = strf("She wants: %s. You want: a quiet evening. Only one budget exists.", gt.c_str());
    w["body_th"] = strf("เธออยากได้: %s คุณอยากได้ค่ำที่เงียบ มีงบชุดเดียว", gt_th.c_str());
    set("ignore_line", "No gold. Instant monsoon face.", "ไม่มีทอง หน้ามรสุมทันที");
    // A variant in 28% of gold wants. It has to follow the normal texts because it overwrites
    // title, summary, body and hooks, while the gift, the cost hint and the ignore line stay.
    if (rng.chance(0.28)) {
      set("title", "She Wants To Stay Hot", "เธออยากสวยต่อ");
      w["summary"] = "Gold funds the look. The look funds the marriage.";
      w["body"] = strf("Clinic energy. Gold energy. Same wallet. Suggested: %s.", gt.c_str());
      w["body_th"] = strf("โหมดคลินิก โหมดทอง กระเป๋าใบเดียว แนะนำ: %s", gt_th.c_str());
      w["hook_th"] = "สวยไหม? ทองช่วยได้";
      w["hook_en"] = "Pretty? Gold helps.";
    }
    const std::string hint = js::s(w, "cost_hint");
    w["plain_what"] = strf("Buy the gold she wants (%s).", hint.c_str());
    w["plain_what_th"] = strf("ซื้อทองที่เธออยากได้ (%s)", hint.c_str());
    // Read back from the record, so the promised gain follows the default set at the top and is
    // not a second copy of it.
    const int met = js::i(w, "rel_if_met", 6);
    w["plain_yes"] =
        strf("Pay ~%d฿ now. Marriage +%d. Gold hunger cools. She may still ambush you to eat.", gift.cost, met);
    w["plain_yes_th"] = strf("จ่าย ~%d฿ ทันที ความสัมพันธ์ +%d ความอยากทองลด — เธออาจซุ่มให้กินอยู่ดี", gift.cost, met);
    set("plain_mid", "Buy a cheaper piece (~40% cost). Marriage +2. Hunger remains. Eat-ambush still possible.",
        "ซื้อชิ้นถูกกว่า (~40%) ความสัมพันธ์ +2 ยังอยากทอง ยังโดนซุ่มกินได้");
  } else if (kind == "food") {
    auto& rice = svc_.get<GinKhaoManager>();
    // Called before asks_today is read, so the counts in the texts are taken after the mark.
    rice.mark_food_want();
    const int asks = rice.asks_today, target = GinKhaoManager::DAILY_ASK_TARGET;
    // The "+4" in the YES text below is written out by hand; change the two together.
    w["rel_if_met"] = 4;
    set("title", "She Wants กินข้าวยัง?", "เธออยากได้ กินข้าวยัง?");
    w["summary"] = "Fill today’s rice-ask meter — even if you know she’s eaten.";
    w["cost_hint"] = "free / ritual";
    w["body"] = strf("Ask until the meter fills (%d/%d). YES clears it. Ignore and she sulks.", asks, target);
    w["body_th"] = strf("ถามจนมิเตอร์เต็ม (%d/%d) กดทำเต็มจะเคลียร์ เมินแล้วเธองอน", asks, target);
    set("ignore_line", "You didn’t ask. Civilization notices.", "คุณไม่ถาม อารยธรรมสังเกต");
    w["plain_what"] = strf("Fill the กินข้าวยัง? meter (%d/%d).", asks, target);
    w["plain_what_th"] = strf("เติมมิเตอร์กินข้าวยัง? (%d/%d)", asks, target);
    set("plain_yes", "Ask ×5 — fills today’s meter. Marriage +4. No end-of-day rice nag.",
        "ถาม ×5 — เต็มมิเตอร์วันนี้ ความสัมพันธ์ +4 ไม่โดนงอนท้ายวัน");
    set("plain_mid", "Ask ×2. Partial meter. Still might get a soft nag later if empty.",
        "ถาม ×2 มิเตอร์บางส่วน ถ้ายังไม่เต็มอาจโดนงอนเบาๆ");
  } else if (kind == "gamble") {
    const int debt = svc_.get<GamblingDebtManager>().outstanding_debt;
    // With no debt the want is for a stake instead. "seed_debt" is set only here, and when a debt
    // exists the key is missing, not false.
    if (debt <= 0) {
      set("title", "She Wants Backup For Tonight’s Tip", "เธออยากได้ทุนสำหรับทิปคืนนี้");
      w["summary"] = "Float her ‘small’ gambling stake. Winnings stay hers.";
      w["cost_hint"] = "~1–8k฿ risk";
      set("body", "Not a debt yet — a deposit on future debt. Sacred economics.",
          "ยังไม่ใช่หนี้ — มัดจำหนี้ในอนาคต เศรษฐศาสตร์ศักดิ์สิทธิ์");
      w["seed_debt"] = true;
    } else {
      set("title", "She Wants Her Debt Paid", "เธออยากให้จ่ายหนี้พนัน");
      w["summary"] = "Pay the gambling debt. She keeps any past winnings.";
      w["cost_hint"] = strf("%d฿ owed", debt);
      w["body"] = strf("Outstanding: %d฿. House rules: losses are communal. Wins are hers.", debt);
      w["body_th"] = strf("ค้าง %d฿ กติกาบ้าน: เสียร่วม ชนะของเธอ", debt);
    }
    set("ignore_line", "Collectors practice smiling.", "เจ้าหนี้ซ้อมยิ้ม");
    // Read after both cases have set it, so one sentence serves either: a debt of 500 gives "500฿
    // owed" in the brackets.
    const std::string hint = js::s(w, "cost_hint");
    w["plain_what"] = strf("Cover her gambling float or outstanding debt (%s).", hint.c_str());
    w["plain_what_th"] = strf("รับผิดชอบทุนพนันหรือหนี้ค้าง (%s)", hint.c_str());
    set("plain_yes", "Pay / float the full ask. Marriage up. Debt rules still favor her.",
        "จ่าย/เติมเต็มจำนวน ความสัมพันธ์ขึ้น กติกาหนี้ยังเข้าข้างเธอ");
    set("plain_mid", "Pay a partial chunk. Marriage +2. Debt/stress linger.", "จ่ายบางส่วน ความสัมพันธ์ +2 หนี้/เครียดยังเหลือ");
  } else if (kind == "date") {
    set("title", "She Wants Wife Time", "เธออยากได้เวลาเมีย");
    w["summary"] = "Mall / date / professional spending.";
    w["cost_hint"] = "~300–1500฿";
    set("body", "Presence + purchases. Skipping is a personality flaw.", "การมีตัวตน + การซื้อ การข้ามคือจุดอ่อนบุคลิก");
    set("ignore_line", "Date night became exhibit A.", "คืนเดทกลายเป็นหลักฐาน A");
    const std::string hint = js::s(w, "cost_hint");
    w["plain_what"] = strf("Give her wife-time: show up and spend (%s).", hint.c_str());
    w["plain_what_th"] = strf("ให้เวลาเมีย: ไปด้วยและจ่าย (%s)", hint.c_str());
    const int met = js::i(w, "rel_if_met", 6);
    w["plain_yes"] = strf("Full date/mall spend. Marriage +%d.", met);
    w["plain_yes_th"] = strf("เดท/ห้างเต็มรูป ความสัมพันธ์ +%d", met);
    set("plain_mid", "Cheap outing (~half spend). Marriage +2.", "ออกนอกบ้านแบบประหยัด (~ครึ่งงบ) ความสัมพันธ์ +2");
  } else if (kind == "land") {
    set("title", "She Wants Land (Her Name)", "เธออยากได้ที่ดิน (ชื่อเธอ)");
    // The odds here and in the texts below are literal words; nothing in this branch computes
    // them.
    w["summary"] = "Dodgy plot. ~1 in 4 come good. Title never yours.";
    w["cost_hint"] = "~6–30k฿";
    set("body", "Future highway / orchard / almost-beach. Always in her name.",
        "ทางหลวงอนาคต / สวน / เกือบทะเล ชื่อเธอเสมอ");
    set("ignore_line", "Auntie texts three land stickers.", "ป้าส่งสติกเกอร์ที่ดินสามอัน");
    const std::string hint = js::s(w, "cost_hint");
    w["plain_what"] = strf("Put money on a plot in HER name (%s). ~1 in 4 pays off.", hint.c_str());
    w["plain_what_th"] = strf("ใส่เงินซื้อที่ดินในชื่อเธอ (%s) สำเร็จประมาณ 1 ใน 4", hint.c_str());
    set("plain_yes", "Invest fully. Big money swing. Marriage moves with the deal.",
        "ลงทุนเต็ม จำนวนเงินเหวี่ยงแรง ความสัมพันธ์ขยับตามดีล");
    set("plain_mid", "Talk it through / small deposit only. Marriage +1. No full plot.",
        "คุย/มัดจำเล็ก ความสัมพันธ์ +1 ยังไม่ได้แปลงเต็ม");
  } else if (kind == "buffalo") {
    set("title", "She Wants Buffalo Care", "เธออยากให้ดูแลควาย");
    w["summary"] = "Sacred buffalo spa day. Village is watching.";
    w["cost_hint"] = "care / cash";
    set("body", "The buffalo’s mood is the marriage’s weather forecast.", "อารมณ์ควายคือพยากรณ์อากาศการแต่งงาน");
    set("ignore_line", "Buffalo files a complaint with the ancestors.", "ควายร้องเรียนบรรพบุรุษ");
    set("plain_what", "Care for the sacred buffalo (village is watching).", "ดูแลควายศักดิ์สิทธิ์ (หมู่บ้านกำลังดู)");
    const int met = js::i(w, "rel_if_met", 6);
    w["plain_yes"] = strf("Proper care. Buffalo HP up. Marriage +%d.", met);
    w["plain_yes_th"] = strf("ดูแลเต็มที่ ควายดีขึ้น ความสัมพันธ์ +%d", met);
    set("plain_mid", "Quick pat + snack. Small buffalo / marriage bump.", "ลูบเร็ว + ของว่าง ควาย/ความสัมพันธ์ขยับเล็กน้อย");
  } else if (kind == "airport") {
    set("title", "She Wants The Sad Stairs Arc", "เธออยากได้เส้นทางบันไดเศร้า");
    w["summary"] = "Wave goodbye… then Arrivals / bar / beach / supermarket.";
    w["cost_hint"] = "alibi + Grab";
    set("body", "Boarding-pass weather. Freedom with a visa excuse.", "อากาศบอร์ดดิ้งพาส อิสรภาพพร้อมข้ออ้างวิซ่า");
    set("ignore_line", "She goes anyway. In her mind.", "เธอไปอยู่ดี ในหัว");
    set("plain_what", "Play along with the airport / sad-stairs freedom arc.", "เล่นตามเส้นทางสนามบิน / บันไดเศร้า");
    set("plain_yes", "Wave goodbye + roam beat. Marriage & chaos shift with the trip.",
        "โบกมือลา + ทัวร์อิสระ ความสัมพันธ์และความวุ่นวายขยับตามทริป");
    set("plain_mid", "Send her off with Grab money only. Marriage +1. She still goes (in spirit).",
        "ให้ค่าแกร็บส่งไป ความสัมพันธ์ +1 เธอยังไป (ในหัว)");
  } else if (kind == "stash") {
    set("title", "You Want A Secret Stash", "คุณอยากซ่อนเงินลับ");
    w["summary"] = "Hide cash in YOUR secret account. She has one too. Discovery = divorce fuel.";
    w["cost_hint"] = "skims wallet · raises suspicion";
    set("body", "Both of you already have shadow banks. Feeding yours is smart. Until it isn’t.",
        "ทั้งคู่มีธนาคารเงาอยู่แล้ว เติมฝั่งคุณคือฉลาด จนไม่ใช่");
    set("ignore_line", "You didn’t stash. She probably did.", "คุณไม่ซ่อน เธอน่าจะซ่อนแล้ว");
    // A stash is the player's own wish, so meeting it brings no marriage gain and the hooks are
    // replaced too.
    w["rel_if_met"] = 0;
    w["hook_th"] = "อย่าให้ใครรู้…";
    w["hook_en"] = "Don’t let anyone know…";
    set("plain_what", "Hide cash in YOUR secret bank (she has one too).", "ซ่อนเงินในบัญชีลับของคุณ (เธอก็มี)");
    set("plain_yes",
        "Move a chunk out of the visible wallet. Suspicion rises. Safer if broke later — deadly if discovered.",
        "ย้ายเงินออกจากกระเป๋าที่เห็น ความน่าสงสัยขึ้น ปลอดภัยถ้าจนภายหลัง — อันตรายถ้าถูกจับ");
    set("plain_mid", "Hide a smaller amount. Less suspicion. Still risky.", "ซ่อนน้อยลง ความน่าสงสัยน้อยลง แต่ยังเสี่ยง");
  } else {
    set("title", "She Wants Attention", "เธออยากได้ความสนใจ");
    w["summary"] = "Listen, nod, repeat the Thai line correctly.";
    w["cost_hint"] = "ego tax";
    // One line serves both languages: the Thai saying followed by its note.
    const std::string line = strf("%s — %s", nag_th.c_str(), nag.note.c_str());
    w["body"] = line;
    w["body_th"] = line;
    set("ignore_line", "Silence = guilt in this jurisdiction.", "ความเงียบ = ความผิดในเขตอำนาจนี้");
    // Matches the "+5" written by hand in the YES text below.
    w["rel_if_met"] = 5;
    set("plain_what", "Give full attention: listen, nod, repeat the line.", "ให้ความสนใจเต็มที่: ฟัง พยักหน้า พูดตาม");
    set("plain_yes", "Do the ritual right. Marriage +5. No money cost.", "ทำพิธีถูก ความสัมพันธ์ +5 ไม่เสียเงิน");
    set("plain_mid", "Half-listen / short reply. Marriage +1.", "ฟังครึ่งๆ / ตอบสั้น ความสัมพันธ์ +1");
  }
  set("plain_work", "Skip the want and earn 200–600฿. Marriage takes a small hit. Milder bad-luck bias.",
      "ข้ามความต้องการ ไปหาเงิน 200–600฿ ความสัมพันธ์ลดเล็กน้อย โชคร้ายเบากว่า");
  // Set near the top for every kind, so the fallback is not reached here. The %+d format prints
  // the sign itself: -9 shows as "Marriage -9 (about)".
  const int hit = js::i(w, "rel_if_ignored", -8);
  w["plain_no"] = strf("Hard refuse. Marriage %+d (about). Stress up. High chance of a bad event today.", hit);
  w["plain_no_th"] = strf("ปฏิเสธหนัก ความสัมพันธ์ประมาณ %+d เครียดขึ้น โอกาสเหตุการณ์แย่สูงวันนี้", hit);
  return w;
}

// Reading clears the flag, so one ignored want is reported to one caller only; a second call
// answers false until the flag is set again.
bool WifeWantManager::consume_ignore_flag() {
  const bool was = want_ignored_this_tick;
  want_ignored_this_tick = false;
  return was;
}

std::string WifeWantManager::consume_unmet_severity() {
  std::string was = std::move(unmet_severity);
  // A moved-from string is valid but its content is unspecified, so it is cleared explicitly to
  // make the next call answer an empty string.
  unmet_severity.clear();
  return was;
}

Json WifeWantManager::to_save() const {
  // Writes an empty object if current_want is not an object, which from_save then treats as no
  // want. The marks and answered_ are not written.
  return Json{{"current_want", current_want.is_object() ? current_want : Json::object()}, {"last_kind", last_kind}};
}

void WifeWantManager::from_save(const Json& entry) {
  current_want = js::obj(entry, "current_want");
  // Restored before the possible roll below, so the repeat check still works against the kind from
  // the save.
  last_kind = js::s(entry, "last_kind");
  answered_ = false;
  // Passes false so that loading does not trigger a save. want_rolled is emitted only on this
  // path; a want kept from the entry is restored without a signal.
  if (!has_want()) roll_want(false);
}

}  // namespace zt
