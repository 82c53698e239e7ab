/*
 * Picks a random present or meal, applies its price and a rolled reaction to the run, and answers
 * with a JSON record for display. A present goes through bestow_random_gift to either the gold
 * path or the ordinary one; a meal is handled whole in feed_without_permission. Refusals for lack
 * of money return before anything in the run changes. Successful ordinary gifts and meals end in
 * finish, which logs and saves, whereas gold writes its own log entry. Money, marriage and stress
 * live in GameState, and the rice meter and gold hunger in their own managers.
 */
#include "autoload/CareGestureManager.hpp"

#include <algorithm>

#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/UpToYouManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

// Order matters here: when gold cannot be given, the replacement is drawn from the first five
// rows, which cost 85 to 300, so a new row near the top changes that pool. The gold row has zero
// cost, zero marriage gain and empty texts because gold_gift takes its figures from GoldManager.
// Each ordinary id also becomes part of a souvenir key, so renaming one changes which souvenir is
// unlocked.
const std::vector<CareGift>& CareGestureManager::GIFTS() {
  static const std::vector<CareGift> gifts = {
      {"flowers", "Petrol-Station Flowers", "ดอกไม้ปั๊มน้ำมัน", 120, 3, "flower", "",
       "Roses from between the motor oil and the energy drinks. She smells petrol and romance.",
       "กุหลาบจากชั้นระหว่างน้ำมันเครื่องกับเครื่องดื่มชูกำลัง เธอได้กลิ่นน้ำมันและความโรแมนติก"},
      {"bubble_tea", "Emergency Bubble Tea", "ชานมไข่มุกฉุกเฉิน", 85, 4, "drink", "dessert",
       "Brown sugar, extra pearls, fifty percent sweet. You remembered the fifty. She is moved.",
       "บราวน์ชูการ์ ไข่มุกเพิ่ม หวานห้าสิบ คุณจำห้าสิบได้ เธอซึ้ง"},
      {"mango_rice", "Mango Sticky Rice Ambush", "ซุ่มข้าวเหนียวมะม่วง", 160, 5, "dessert", "dessert",
       "You appear with mango sticky rice before she can say she is on a diet. The diet loses.",
       "คุณโผล่มาพร้อมข้าวเหนียวมะม่วงก่อนเธอจะบอกว่าลดน้ำหนัก การลดน้ำหนักแพ้"},
      {"phone_topup", "Phone Top-Up Surprise", "เซอร์ไพรส์เติมเงินมือถือ", 300, 6, "phone", "",
       "Her data runs again. Her friends get your photo with a heart. You are trending locally.",
       "เน็ตเธอกลับมาวิ่ง เพื่อนเธอได้รูปคุณพร้อมหัวใจ คุณดังในหมู่บ้าน"},
      {"snack_raid", "7‑Eleven Snack Raid", "บุกขนมเซเว่น", 220, 4, "snack", "donut",
       "A basket of seaweed, sausages and a toastie. She eats the toastie first, as is law.",
       "สาหร่าย ไส้กรอก และโทสต์เต็มตะกร้า เธอกินโทสต์ก่อน ตามกฎหมาย"},
      {"perfume", "Mall Perfume (Almost Right)", "น้ำหอมห้าง (เกือบถูก)", 1800, 7, "gift", "",
       "Not her brand, but the bottle is heavy and the bag is from the right shop.",
       "ไม่ใช่ยี่ห้อของเธอ แต่ขวดหนักและถุงมาจากร้านที่ใช่"},
      {"handbag", "Handbag Of Uncertain Origin", "กระเป๋าแหล่งกำเนิดไม่ชัด", 3500, 9, "gift", "",
       "The logo is nearly the logo. She holds it so the nearly faces the wall.",
       "โลโก้เกือบเป็นโลโก้จริง เธอถือให้ด้านที่เกือบหันเข้ากำแพง"},
      {"spa_voucher", "Spa Voucher (You Don’t Come)", "บัตรกำนัลสปา (คุณไม่ไป)", 2500, 8, "gift", "",
       "A whole afternoon of massage, with her sister. Your absence is part of the gift.",
       "นวดทั้งบ่ายกับพี่สาวเธอ การที่คุณไม่ไปคือส่วนหนึ่งของของขวัญ"},
      {"helmet", "Romantic Motorcycle Helmet", "หมวกกันน็อกโรแมนติก", 900, 2, "gift", "",
       "Pink, with cat ears. Safe and cute. She wanted gold, but she wears it to the market.",
       "สีชมพู มีหูแมว ปลอดภัยและน่ารัก เธออยากได้ทอง แต่ก็ใส่ไปตลาด"},
      {"line_stickers", "Premium LINE Sticker Pack", "แพ็กสติกเกอร์ไลน์พรีเมียม", 60, 3, "phone", "",
       "Forty dancing rabbits. She replies to everything with them now, including the bills.",
       "กระต่ายเต้นสี่สิบตัว ตอนนี้เธอตอบทุกอย่างด้วยมัน รวมถึงบิลด้วย"},
      {"seafood", "Unauthorized Seafood Tower", "หอซีฟู้ดไม่ขออนุญาต", 1400, 6, "fish", "fish",
       "Prawns, crab and a lonely squid stacked on ice. Her cousins arrive within minutes.",
       "กุ้ง ปู และปลาหมึกเหงาๆ ซ้อนบนน้ำแข็ง ญาติเธอมาถึงภายในไม่กี่นาที"},
      {"gold_surprise", "Surprise Gold", "ทองเซอร์ไพรส์", 0, 0, "baht2", "", "", "", true},
  };
  return gifts;
}

// Rows carry no marriage value, since the effect of a meal is rolled in feed_without_permission.
// The food key doubles as the picture key in the answer, and the id ends up in the souvenir key.
const std::vector<CareFeed>& CareGestureManager::FEEDS() {
  static const std::vector<CareFeed> feeds = {
      {"force_rice", "Force-Fed Rice", "ป้อนข้าวฝืนใจ", 150, "rice",
       "You spoon rice toward her before she can say she already ate.",
       "คุณตักข้าวป้อนก่อนเธอจะทันบอกว่ากินแล้ว"},
      {"force_somtam", "Somtam Without Negotiations", "ส้มตำไร้การเจรจา", 180, "rice",
       "Somtam lands on the table, spice level chosen without a committee.",
       "ส้มตำวางบนโต๊ะ ระดับเผ็ดเลือกเองโดยไม่ประชุม"},
      {"force_noodles", "Boat Noodles Ambush", "ซุ่มก๋วยเตี๋ยวเรือ", 120, "rice",
       "Six tiny bowls of boat noodles appear. She counts them as one.",
       "ก๋วยเตี๋ยวเรือถ้วยจิ๋วหกถ้วยโผล่มา เธอนับเป็นหนึ่ง"},
      {"force_dessert", "Dessert First Diplomacy", "การทูตของหวานก่อน", 200, "dessert",
       "Coconut ice cream before dinner. Rules are broken. Tension melts.",
       "ไอติมกะทิก่อนข้าวเย็น กฎถูกทำลาย ความตึงละลาย"},
      {"force_grill", "Grill Meat Intervention", "แทรกแซงด้วยเนื้อย่าง", 450, "fish",
       "You fire up the moo kratha and grill for her. The smoke signals peace.",
       "คุณจุดหมูกระทะย่างให้เธอ ควันส่งสัญญาณสันติภาพ"},
      {"force_delivery", "GrabFood Without Asking", "แกร็บฟู้ดไม่ถาม", 320, "pizza",
       "A rider brings pizza she never ordered. She eats it while saying she didn’t want it.",
       "ไรเดอร์เอาพิซซ่าที่เธอไม่ได้สั่งมา เธอกินไปบอกไปว่าไม่ได้อยากกิน"},
  };
  return feeds;
}

// Playing as the wife never counts as her being away, whatever the absence manager reports.
bool CareGestureManager::wife_away() {
  return svc_.get<WifeAbsenceManager>().is_away() && !svc_.get<GameState>().play_as_wife;
}

// Has to be the last step of a gesture: the autosave should find the money, stats, flags and
// souvenirs already changed. The texts are read back from the answer, so the log repeats what the
// player is shown, with the English title only.
void CareGestureManager::finish(const Json& answer, const char* log_kind) {
  svc_.get<GameState>().public_log(log_kind, js::s(answer, "title"), js::s(answer, "body"), js::s(answer, "body_th"));
  svc_.get<SaveManager>().autosave();
}

Json CareGestureManager::bestow_random_gift() {
  Rng& rng = svc_.rng();
  const CareGift& g = GIFTS()[static_cast<std::size_t>(rng.pick_index(GIFTS().size()))];
  if (g.is_gold) {
    // A null answer means that no gold was handed over. The player still gets a gift, and that
    // cheaper one can itself be refused if the wallet is short.
    Json gold = gold_gift();
    if (!gold.is_null()) return gold;
    return ordinary_gift(GIFTS()[static_cast<std::size_t>(rng.below(5))]);
  }
  return ordinary_gift(g);
}

// Leaves the purchase to GoldManager and only turns its result into an answer, so no price is
// deducted here. Two results must be kept apart: without ok there is no gift and the answer is
// null, while ok without success is a gift that was given but is shown with a bad tone.
Json CareGestureManager::gold_gift() {
  const GoldResult r = svc_.get<GoldManager>().give_gold();
  if (!r.ok) return Json();
  // The piece may come back without a title, id or picture; each has a fallback so the answer
  // never shows a blank.
  const std::string title = r.gift.title.empty() ? "Gold" : r.gift.title;
  const std::string title_th = r.gift.title_th.empty() ? "ทอง" : r.gift.title_th;
  std::string body = strf("You bestowed gold without being asked. %s (−%d฿). Gold hunger cools. Her demand is only half-heard.",
                          r.body.c_str(), r.cost);
  std::string body_th =
      strf("คุณมอบทองโดยไม่ถูกขอ %s (−%d฿) ความอยากทองลด คำขอได้ยินครึ่งเดียว", r.body_th.c_str(), r.cost);
  if (wife_away()) {
    body += "\n\nShe’s away — you LINE a photo of the gold. She replies: 😍 then goes offline.";
    body_th += "\n\nเธอไม่อยู่ — คุณส่งรูปทองในไลน์ เธอตอบ 😍 แล้วออฟไลน์";
  }
  // The id stays the same for any piece of gold, and gift_id tells which one it was.
  Json a = {{"ok", true},
            {"id", "gold_surprise"},
            {"gift_id", r.gift.id.empty() ? "gold" : r.gift.id},
            {"title", strf("SURPRISE GIFT: %s", title.c_str())},
            {"title_th", strf("ของขวัญเซอร์ไพรส์: %s", title_th.c_str())},
            {"body", body},
            {"body_th", body_th},
            {"cost", r.cost},
            {"react", "gold_gift"},
            {"art", r.gift.art.empty() ? "baht2" : r.gift.art},
            {"tone", r.success ? "good" : "bad"}};
  svc_.get<GameState>().gallery_unlock("care_gift_gold");
  svc_.get<GameState>().public_log("gift", js::s(a, "title"), body, body_th);
  return a;
}

Json CareGestureManager::ordinary_gift(const CareGift& g) {
  auto& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  const int cost = g.cost;
  // Checked before the first random draw of this method, so a refusal changes no stats and is
  // neither logged nor saved. A wallet equal to the price passes, and sandbox runs skip the check.
  if (!gs.sandbox && gs.money < cost)
    return Json{{"ok", false},
                {"id", "gift_broke"},
                {"title", "Gift Shop Laughs"},
                {"title_th", "ร้านของขวัญหัวเราะ"},
                {"body", strf("You wanted to bestow %s (~%d฿). Wallet said no. Marriage noticed the empty hands.",
                              g.title.empty() ? "a gift" : g.title.c_str(), cost)},
                {"body_th", strf("คุณอยากมอบ%s (~%d฿) กระเป๋าบอกไม่ไหว แต่งงานเห็นมือเปล่า",
                                 g.title_th.empty() ? "ของขวัญ" : g.title_th.c_str(), cost)},
                {"cost", cost},
                {"react", "bad"},
                {"tone", "bad"},
                {"art", "shock"}};
  // In sandbox runs the wallet stays as it is, but the texts below still quote the price.
  if (!gs.sandbox) gs.money -= cost;
  int gain = g.rel;
  std::string tone = "good", twist, twist_th;
  // One draw decides the reaction: below 0.18 the gift backfires, from there to 0.35 it is
  // lukewarm, and the remaining 65 % earn the full value. An active up-to-you spell forces the
  // backfire whatever was drawn.
  const double roll = rng.randf();
  if (svc_.get<UpToYouManager>().active() || roll < 0.18) {
    // A backfire costs half the gift's value, rounded down, but at least 2: the handbag (9) gives
    // -4 and the helmet (2) gives -2.
    gain = -std::max(2, g.rel / 2);
    tone = "bad";
    twist = " Wrong vibe. Wrong timing. She says ‘up to you’ like a curse.";
    twist_th = " อารมณ์ผิด จังหวะผิด เธอพูด ‘ขึ้นใจ’ เหมือนคำสาป";
  } else if (roll < 0.35) {
    // Lukewarm takes 2 off the value but keeps at least 1, so the handbag gives 7 and the helmet
    // 1.
    gain = std::max(1, g.rel - 2);
    tone = "neutral";
    twist = " She likes it… 60%. The other 40% wanted gold.";
    twist_th = " เธอชอบ… 60% อีก 40% อยากได้ทอง";
  } else if (g.rel >= 6) {
    auto& gold = svc_.get<GoldManager>();
    gold.gold_hunger = std::max(0, gold.gold_hunger - 1);
  }
  gs.relationship += gain;
  // Stress falls by 1 to 4 even when the gift backfires.
  gs.stress = std::max(0, gs.stress - rng.randi_range(1, 4));
  // An edible gift is reported to the rice meter whatever her reaction was; an empty food key
  // marks the gifts that skip this.
  if (!g.food.empty()) svc_.get<GinKhaoManager>().ask_eaten();
  svc_.get<EconomyManager>().after_money_change();
  gs.clamp_stats();
  gs.stats_changed.emit();
  gs.gallery_unlock("care_gift_" + g.id);
  gs.set_flag("bestowed_gift");
  std::string body = strf("%s (−%d฿ · marriage %+d).%s", g.body.c_str(), cost, gain, twist.c_str());
  std::string body_th = strf("%s (−%d฿ · ความสัมพันธ์ %+d)%s", g.body_th.c_str(), cost, gain, twist_th.c_str());
  if (wife_away()) {
    body += "\n\nShe’s away — gift waits on the table / Grab-tracked to ‘family house’.";
    body_th += "\n\nเธอไม่อยู่ — ของรอบนโต๊ะ / แกร็บตามไป ‘บ้านครอบครัว’";
  }
  // A lukewarm gift still has a gain of at least 1, so it shares the happy reaction with a full
  // success, and tone is what tells the two apart. The half-heard sentence is added after the away
  // note, so it closes the text in both cases.
  Json a = {{"ok", true},
            {"id", g.id},
            {"gift_id", g.id},
            {"title", strf("SURPRISE GIFT: %s", g.title.c_str())},
            {"title_th", strf("ของขวัญเซอร์ไพรส์: %s", g.title_th.c_str())},
            {"body", body + " Her demand is only half-heard (soft unmet)."},
            {"body_th", body_th + " คำขอได้ยินครึ่งเดียว (ไม่ครบแบบเบา)"},
            {"cost", cost},
            {"react", gain > 0 ? "gold_gift" : "bad"},
            {"art", g.art},
            {"tone", tone},
            {"food", g.food}};
  finish(a, "gift");
  return a;
}

// Serves a random meal in one of three ways: sent after her when she is away, refused when the
// wallet is short, or eaten at home with a rolled verdict. Only the last one involves the rice
// meter, a souvenir and the flag.
Json CareGestureManager::feed_without_permission() {
  auto& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  const CareFeed& f = FEEDS()[static_cast<std::size_t>(rng.pick_index(FEEDS().size()))];
  const int cost = f.cost;
  const std::string food = f.food.empty() ? "rice" : f.food;
  // Tested before the wallet check, so a meal for an absent wife is never refused. The price is
  // deducted only if the wallet covers it; marriage rises by 0 to 3 and stress by 1 to 3 either
  // way.
  if (wife_away()) {
    if (!gs.sandbox && gs.money >= cost) {
      gs.money -= cost;
      svc_.get<EconomyManager>().after_money_change();
    }
    gs.relationship += rng.randi_range(0, 3);
    gs.stress += rng.randi_range(1, 3);
    gs.clamp_stats();
    gs.stats_changed.emit();
    Json a = {{"ok", true},
              {"id", "feed_away"},
              {"title", "FED HER (Remote)"},
              {"title_th", "ป้อนข้าว (ระยะไกล)"},
              {"body", strf("She’s gone — you still GrabFood to her last pin (−%d฿). Someone eats it. Possibly her. "
                            "Possibly auntie.",
                            cost)},
              {"body_th", strf("เธอไม่อยู่ — คุณยังแกร็บฟู้ดไปหมุดล่าสุด (−%d฿) มีคนกิน อาจเป็นเธอ อาจเป็นป้า", cost)},
              {"cost", cost},
              {"react", "food_ask"},
              {"food", food},
              {"art", food},
              {"tone", "neutral"}};
    finish(a, "food");
    return a;
  }
  // From here on she is at home, and being short of money ends the gesture with nothing changed.
  if (!gs.sandbox && gs.money < cost)
    return Json{{"ok", false},
                {"id", "feed_broke"},
                {"title", "Cannot Force-Feed"},
                {"title_th", "ป้อนไม่ได้"},
                {"body", strf("Romance requires ~%d฿ of food. You have vibes only.", cost)},
                {"body_th", strf("โรแมนซ์ต้องการอาหาร ~%d฿ คุณมีแต่บรรยากาศ", cost)},
                {"cost", cost},
                {"react", "bad"},
                {"tone", "bad"},
                {"art", "shock"}};
  auto& rice = svc_.get<GinKhaoManager>();
  // The meal is repacked as the kind of interruption GinKhaoManager handles when she asks to eat,
  // so an unasked meal takes the same accept_eating route. The price travels in meal.cost and is
  // not deducted in this method.
  FoodInterrupt meal;
  meal.id = f.id;
  meal.title = f.title;
  meal.title_th = f.title_th;
  meal.body = f.body;
  meal.body_th = f.body_th;
  meal.cost = cost;
  meal.food = food;
  const EventPayload ate = rice.accept_eating(meal);
  int bonus = 0;
  std::string tone, verdict, verdict_th;
  // Below 0.22, or during an up-to-you spell, the meal costs 3 to 8 marriage; up to 0.45 it adds 0
  // to 2; the remaining 55 % add 2 to 5. This comes on top of whatever accept_eating did.
  const double roll = rng.randf();
  if (svc_.get<UpToYouManager>().active() || roll < 0.22) {
    bonus = -rng.randi_range(3, 8);
    tone = "bad";
    verdict = " She wasn’t hungry. You look controlling. Marriage notices.";
    verdict_th = " เธอไม่หิว คุณดูควบคุม แต่งงานสังเกต";
  } else if (roll < 0.45) {
    bonus = rng.randi_range(0, 2);
    tone = "neutral";
    verdict = " She eats. She also says she ‘already ate’. Both are true somehow.";
    verdict_th = " เธอกิน และบอกว่า ‘กินแล้ว’ ทั้งคู่จริงแปลก ๆ";
  } else {
    bonus = rng.randi_range(2, 5);
    tone = "good";
    verdict = " Unauthorized feeding succeeds. She is oddly pleased.";
    verdict_th = " การป้อนโดยไม่ขออนุญาตสำเร็จ เธอแปลกใจว่าชอบ";
  }
  gs.relationship += bonus;
  // Must run before the answer is built, because its text prints asks_today and would otherwise
  // show the meter as it stood before this call.
  rice.ask_eaten();
  gs.clamp_stats();
  gs.stats_changed.emit();
  gs.gallery_unlock("care_feed_" + f.id);
  gs.set_flag("fed_without_permission");
  const int target = GinKhaoManager::DAILY_ASK_TARGET;
  // Only a bad verdict changes the reaction picture; neutral and good share one. The record
  // returned by accept_eating is nested under ate, so its own effects reach the caller too.
  Json a = {{"ok", true},
            {"id", f.id},
            {"title", "FEED WITHOUT PERMISSION"},
            {"title_th", "ป้อนข้าวโดยไม่ขออนุญาต"},
            {"body", strf("%s (−%d฿).%s Meter %d/%d. Demand half-heard.", f.body.c_str(), cost, verdict.c_str(),
                          rice.asks_today, target)},
            {"body_th", strf("%s (−%d฿)%s มิเตอร์ %d/%d คำขอได้ยินครึ่งเดียว", f.body_th.c_str(), cost, verdict_th.c_str(),
                             rice.asks_today, target)},
            {"cost", cost},
            {"react", tone == "bad" ? "food_spoil" : "food_ask"},
            {"food", food},
            {"art", food},
            {"tone", tone},
            {"ate", ate.to_json()}};
  finish(a, "food");
  return a;
}

}  // namespace zt
