/*
 * Runs a daily meter of asks and the meals that cut into the player's actions. The day's counters
 * are shared by the methods, which call sync_day before using them so that yesterday's numbers do
 * not leak into today. An interruption takes two steps: roll_interrupt offers a meal without
 * charging anything, then accept_eating or skip_eating settles it. tick_day closes the day with a
 * possible meal and the penalty for missing asks. Stats are written directly, then clamped and
 * announced, and the player-driven results are logged and autosaved.
 */
#include "autoload/GinKhaoManager.hpp"

#include <algorithm>

#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

struct AskLine {
  const char* title;
  const char* title_th;
  const char* body;
  const char* body_th;
};
// ask_eaten draws its row with a literal 4, so a row added or removed here needs that number
// changed too.
const AskLine kAskLines[] = {
    {"กินข้าวยัง?", "กินข้าวยัง?", "She is holding a plate. You ask anyway. It is the law.",
     "เธอถือจานข้าวอยู่ในมือ คุณก็ยังถาม นี่คือกฎหมาย"},
    {"Have You Eaten Though?", "กินหรือยังจริง ๆ?", "She ate ten minutes ago. You ask again, for the record.",
     "เธอเพิ่งกินไปเมื่อสิบนาทีก่อน คุณถามย้ำไว้เป็นหลักฐาน"},
    {"Snack Audit", "ตรวจทานของว่าง", "You audit the snacks. The snacks have been eaten. Everyone is satisfied.",
     "คุณตรวจสอบของว่าง ของว่างถูกกินหมดแล้ว ทุกคนพอใจ"},
    {"Second Breakfast Check", "เช็กอาหารเช้าที่สอง",
     "Breakfast has happened. You ask about second breakfast, out of respect.",
     "อาหารเช้าผ่านไปแล้ว คุณถามถึงมื้อเช้าที่สองด้วยความเคารพ"},
};

}  // namespace

Json FoodInterrupt::to_json() const {
  Json j = {{"id", id},     {"title", title}, {"title_th", title_th}, {"body", body},
            {"body_th", body_th}, {"cost", cost}, {"food", food}};
  // A plain row from INTERRUPTS has no action and is not spoiled, so it is written without these
  // two keys; once roll_interrupt has filled them in, both appear.
  if (!action.empty() || spoiled) {
    j["action"] = action;
    j["spoiled"] = spoiled;
  }
  return j;
}

// Rows are filled by position, in the order the fields of FoodInterrupt are declared. The id also
// becomes part of the souvenir name that eat unlocks, so renaming one makes it a new souvenir.
// Callers that want to change a row must copy it, as roll_interrupt does.
const std::vector<FoodInterrupt>& GinKhaoManager::INTERRUPTS() {
  static const std::vector<FoodInterrupt> rows = {
      {"street_stall", "Sudden กินข้าว!", "กินข้าวทันที!",
       "A street stall appears out of nowhere and your errand becomes a plate of rice.",
       "ร้านข้างทางโผล่มาจากไหนไม่รู้ ธุระของคุณกลายเป็นข้าวหนึ่งจาน", 180, "rice", "", false},
      {"mall_food_court", "Mall Food Court Ambush", "ซุ่มโจมตีฟู้ดคอร์ท",
       "You came for a phone charger and left with three trays of food.",
       "คุณมาซื้อที่ชาร์จโทรศัพท์ แต่กลับออกไปพร้อมถาดอาหารสามถาด", 420, "burger", "", false},
      {"auntie_feeds", "Auntie Feeding Emergency", "ป้าป้อนฉุกเฉิน",
       "Auntie decides you look thin, and nothing else happens for the rest of the day.",
       "ป้าตัดสินว่าคุณดูผอม ทั้งวันที่เหลือเลยไม่มีอะไรเกิดขึ้นนอกจากกิน", 0, "dessert", "", false},
      {"seafood_detour", "Seafood Detour", "แวะซีฟู้ด", "A quick drive turns into a three-hour seafood feast by the sea.",
       "ขับรถแป๊บเดียวกลายเป็นนั่งกินซีฟู้ดริมทะเลสามชั่วโมง", 900, "fish", "", false},
      {"night_market", "Night Market Gravity", "แรงโน้มถ่วงตลาดนัด",
       "The night market pulls you in; your plans wait outside in the car park.",
       "ตลาดนัดกลางคืนดูดคุณเข้าไป ส่วนแผนการของคุณรออยู่ที่ลานจอดรถ", 350, "donut", "", false},
      {"condo_delivery", "Condo Delivery Raid", "บุกเดลิเวอรี่คอนโด",
       "Four delivery riders arrive at once. Whatever you were doing is over.",
       "ไรเดอร์สี่คนมาถึงพร้อมกัน ไม่ว่าคุณกำลังทำอะไรอยู่ก็จบแล้ว", 280, "pizza", "", false},
  };
  return rows;
}

// Any difference from the run's day renews the counters, a smaller day number included. A second
// call on the same day changes nothing, so callers may repeat it freely.
void GinKhaoManager::sync_day() {
  const int today = svc_.get<GameState>().day;
  if (last_ask_day == today) return;
  asks_today = 0;
  meals_today = 0;
  skips_today = 0;
  food_want_today = false;
  last_ask_day = today;
}

// The flag spares the player tonight's quota penalty in tick_day. Syncing comes first because a
// later sync on a new day would wipe the flag just set.
void GinKhaoManager::mark_food_want() {
  sync_day();
  food_want_today = true;
}

// Not const, since reading the meter on a new day first renews it. The count may pass the target,
// for example 6/5, and still reads as full.
RiceMeterLine GinKhaoManager::meter_line() {
  sync_day();
  const std::string text = strf("กินข้าวยัง? %d/%d", asks_today, DAILY_ASK_TARGET);
  return {text, text, asks_today, DAILY_ASK_TARGET, asks_today >= DAILY_ASK_TARGET};
}

// Shares skips_today with skip_eating, so the number mixes refused asks and refused meals.
void GinKhaoManager::note_skipped_ask() {
  sync_day();
  skips_today += 1;
  svc_.get<GameState>().stress += svc_.rng().randi_range(1, 4);
}

EventPayload GinKhaoManager::ask_eaten() {
  GameState& gs = svc_.get<GameState>();
  sync_day();
  asks_today += 1;
  const AskLine& line = kAskLines[svc_.rng().below(4)];
  std::string body = line.body, body_th = line.body_th;
  // Asks beyond the target are still counted and logged but earn nothing.
  if (asks_today <= DAILY_ASK_TARGET) gs.relationship += 1;
  // The equality pays the bonus once, on the ask that reaches the target. Five plain asks give
  // 1+1+1+1+5 = 9 before clamping. If a meal or the ad brought the meter to 5, the next ask is
  // number 6 and the bonus is not paid.
  if (asks_today == DAILY_ASK_TARGET) {
    gs.relationship += 4;
    body += " Meter full. The ancestors nod.";
    body_th += " ครบมิเตอร์ บรรพบุรุษพยักหน้า";
  }
  gs.clamp_stats();
  gs.stats_changed.emit();
  gs.public_log("food", line.title, strf("Ask #%d/%d — %s", asks_today, DAILY_ASK_TARGET, body.c_str()),
                strf("ถามครั้งที่ %d/%d — %s", asks_today, DAILY_ASK_TARGET, body_th.c_str()));
  EventPayload r;
  r.ok = true;
  r.asks = asks_today;
  r.target = DAILY_ASK_TARGET;
  r.title = line.title;
  r.title_th = line.title_th;
  r.body = strf("Ask #%d of %d today. %s", asks_today, DAILY_ASK_TARGET, body.c_str());
  r.body_th = strf("ถามครั้งที่ %d จาก %d วันนี้ %s", asks_today, DAILY_ASK_TARGET, body_th.c_str());
  asked.emit(asks_today);
  svc_.get<SaveManager>().autosave();
  return r;
}

// Sets the meter to full in one go for a flat +2, in place of the rewards that ask_eaten pays per
// ask. With the meter full, tick_day has no quota penalty left to apply, and roll_interrupt
// becomes less likely to hit.
EventPayload GinKhaoManager::fill_asks_from_ad() {
  GameState& gs = svc_.get<GameState>();
  sync_day();
  const int before = asks_today;
  asks_today = DAILY_ASK_TARGET;
  gs.relationship += 2;
  gs.clamp_stats();
  gs.stats_changed.emit();
  EventPayload r;
  r.ok = true;
  r.asks = asks_today;
  r.target = DAILY_ASK_TARGET;
  r.title = "Speedrun กินข้าวยัง?";
  r.title_th = "สปีดรัน กินข้าวยัง?";
  r.body = strf("Ad ritual complete. Meter %d → %d/%d. She is briefly impressed.", before, asks_today,
                DAILY_ASK_TARGET);
  r.body_th = strf("พิธีโฆษณาครบ มิเตอร์ %d → %d/%d เธอประทับใจชั่วคราว", before, asks_today, DAILY_ASK_TARGET);
  gs.public_log("food", r.title, r.body, r.body_th);
  asked.emit(asks_today);
  svc_.get<SaveManager>().autosave();
  return r;
}

FoodInterrupt GinKhaoManager::roll_interrupt(const std::string& action_id) {
  const GameState& gs = svc_.get<GameState>();
  sync_day();
  // Additions come before the factors, so the factors shrink the whole sum. Playing as the wife at
  // work gives 0.28 + 0.08 + 0.06 = 0.42; three meals cut that to 0.189, and a full meter on top
  // to about 0.066.
  double chance = INTERRUPT_CHANCE;
  if (gs.play_as_wife) chance += 0.08;
  if (action_id == "work") chance += 0.06;
  if (meals_today >= 3) chance *= 0.45;
  if (asks_today >= DAILY_ASK_TARGET) chance *= 0.35;
  Rng& rng = svc_.rng();
  // A miss returns a meal with no id and no title, which FoodInterrupt::empty() recognises.
  if (!(rng.randf() < chance)) return {};
  FoodInterrupt meal = INTERRUPTS()[static_cast<std::size_t>(rng.pick_index(INTERRUPTS().size()))];
  meal.action = action_id;
  meal.spoiled = true;
  interrupt_rolled.emit(meal);
  return meal;
}

// Shared by accept_eating and the random meal of tick_day, so both have the same cost, stat
// changes, log line and souvenir.
EventPayload GinKhaoManager::eat(const FoodInterrupt& meal) {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  sync_day();
  meals_today += 1;
  // A meal counts as one ask towards the quota, but without the relationship reward and bonus of
  // ask_eaten.
  asks_today = std::min(DAILY_ASK_TARGET, asks_today + 1);
  const int cost = meal.cost;
  // Eating along takes what the wallet holds and leaves an overdraft alone.
  if (cost > 0 && !gs.sandbox) gs.money -= affordable_part(gs.money, cost);
  gs.relationship += rng.randi_range(2, 6);
  gs.stress += rng.randi_range(1, 4);
  gs.clamp_stats();
  gs.stats_changed.emit();
  // The wallet was written directly, so the money hook that apply_effects would have run has to be
  // called here.
  svc_.get<EconomyManager>().after_money_change();

  EventPayload r;
  r.ok = true;
  r.ate = true;
  r.spoiled = true;
  r.cost = cost;
  r.food = meal.food.empty() ? "rice" : meal.food;
  r.title = meal.title.empty() ? "กินข้าว" : meal.title;
  r.title_th = meal.title_th.empty() ? "กินข้าว" : meal.title_th;
  r.body = strf("%s Action spoiled. You ate anyway (\u2212%d฿).", meal.body.c_str(), cost);
  r.body_th = strf("%s แอคชันพัง คุณกินอยู่ดี (\u2212%d฿)", meal.body_th.c_str(), cost);
  gs.public_log("food", r.title, r.body, r.body_th);
  gs.gallery_unlock("gin_khao_" + (meal.id.empty() ? std::string("x") : meal.id));
  eating_resolved.emit(r);
  svc_.get<SaveManager>().autosave();
  return r;
}

EventPayload GinKhaoManager::accept_eating(const FoodInterrupt& meal) { return eat(meal); }

// Unlike eat, this costs no money and does not move the ask meter, but it takes 8 to 18
// relationship and adds 5 to 12 stress.
EventPayload GinKhaoManager::skip_eating(const FoodInterrupt& meal) {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  sync_day();
  skips_today += 1;
  const int hit = -rng.randi_range(8, 18);
  gs.relationship += hit;
  gs.stress += rng.randi_range(5, 12);
  gs.clamp_stats();
  gs.stats_changed.emit();
  EventPayload r;
  r.ok = true;
  r.ate = false;
  r.spoiled = false;
  r.skipped = true;
  r.title = "Skipped กินข้าว";
  r.title_th = "ข้ามกินข้าว";
  r.body = strf("You skip eating. She files this under Crimes Against Care (%+d❤).", hit);
  r.body_th = strf("คุณข้ามกินข้าว เธอบันทึกเป็นอาชญากรรมต่อความห่วงใย (%+d❤)", hit);
  // Called without a meal, the payload carries an empty object instead of a row of blank fields.
  r.interrupt = meal.empty() ? Json::object() : meal.to_json();
  gs.public_log("food", r.title, r.body, r.body_th);
  eating_resolved.emit(r);
  svc_.get<SaveManager>().autosave();
  return r;
}

// Judges the day that gs.day holds at the time of the call. If the day had already moved on,
// sync_day would zero the asks and the penalty would be counted from an empty meter.
std::vector<EventPayload> GinKhaoManager::tick_day() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  sync_day();
  // While she is away the husband side gets neither a random meal nor a penalty; playing as the
  // wife, the night runs as usual.
  if (svc_.get<WifeAbsenceManager>().is_away() && !gs.play_as_wife) return {};
  std::vector<EventPayload> out;
  if (rng.chance(0.22)) {
    const FoodInterrupt& meal = INTERRUPTS()[static_cast<std::size_t>(rng.pick_index(INTERRUPTS().size()))];
    // eat already applies the effects, logs and saves, so the entry built from it below is only
    // reported to the caller. It has to run before the quota check, because the meal adds an ask.
    const EventPayload ate = eat(meal);
    EventPayload r;
    r.id = "random_eating";
    r.title = "Random Eating Spoils The Day";
    r.title_th = "การกินสุ่มทำพังวัน";
    r.body = "Nobody asked. Food happened anyway. " + ate.body;
    r.body_th = "ไม่มีใครขอ อาหารเกิดอยู่ดี " + ate.body_th;
    r.food = ate.food;
    out.push_back(std::move(r));
  }
  if (asks_today < DAILY_ASK_TARGET && !food_want_today) {
    // Two points for each missing ask: with 2 asks the penalty is -6, but a random meal just
    // before raises the count to 3 and makes it -4.
    const int penalty = -2 * (DAILY_ASK_TARGET - asks_today);
    gs.relationship += penalty;
    gs.clamp_stats();
    gs.stats_changed.emit();
    EventPayload r;
    r.id = "ask_quota_fail";
    r.title = "Not Enough กินข้าวยัง?";
    r.title_th = "ถามกินข้าวยังไม่ครบ";
    r.body = strf("You only asked %d/%d times. She noticed. (%+d❤) Tip: YES on a food day fills the meter.",
                  asks_today, DAILY_ASK_TARGET, penalty);
    r.body_th = strf("คุณถามแค่ %d/%d ครั้ง เธอสังเกต (%+d❤) ทิป: กดทำเต็มวันข้าวจะเต็มมิเตอร์", asks_today,
                     DAILY_ASK_TARGET, penalty);
    r.food = "rice";
    gs.public_log("food", r.title, r.body, r.body_th);
    out.push_back(std::move(r));
  }
  return out;
}

void GinKhaoManager::reset() {
  asks_today = 0;
  meals_today = 0;
  skips_today = 0;
  // -1 matches no day of a run, which starts at day 1, so the next sync_day stamps the current
  // day.
  last_ask_day = -1;
  food_want_today = false;
}

Json GinKhaoManager::to_save() const {
  Json d = kept_.base();
  d["asks_today"] = asks_today;
  d["meals_today"] = meals_today;
  d["skips_today"] = skips_today;
  d["last_ask_day"] = last_ask_day;
  d["food_want_today"] = food_want_today;
  return d;
}

// The list must name the same keys that to_save writes, so that `kept_` holds just the foreign
// ones; a new field belongs in both places. No sync happens here: counters saved today stay valid,
// and older ones are renewed by the next call that syncs.
void GinKhaoManager::from_save(const Json& d) {
  kept_.take(d, {"asks_today", "meals_today", "skips_today", "last_ask_day", "food_want_today"});
  asks_today = js::ranged(d, "asks_today", 0, 0, kSaneCount);
  meals_today = js::ranged(d, "meals_today", 0, 0, kSaneCount);
  skips_today = js::ranged(d, "skips_today", 0, 0, kSaneCount);
  last_ask_day = js::ranged(d, "last_ask_day", -1, -1, kSaneCount);
  food_want_today = js::b(d, "food_want_today", false);
}

}  // namespace zt
