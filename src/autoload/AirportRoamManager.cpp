/*
 * Plays the airport story: the husband leaves, the player roams from place to place, and he comes
 * back with questions. tick_day() moves it on by chance, starting the farewell while he is home
 * and otherwise adding a day that may bring gossip or his return; visit() starts the farewell
 * itself when he has not left yet. husband_away is the switch they share, and the counts of visits
 * and prospects decide how much the return costs the marriage. Farewell, visit and return change
 * GameState directly, then log, clamp, signal and autosave before they emit their own event.
 */
#include "autoload/AirportRoamManager.hpp"

#include <algorithm>

#include "autoload/ButterflyManager.hpp"
#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

// Pairs the destination shown to callers with its kind, which stays out of RoamDestination and its
// JSON and is reached through kind_of() or the payload of a visit.
struct DestRow {
  RoamDestination dest;
  const char* kind;
};

// Built once on first use and never changed, so visit() can hold references into it. The ids are
// matched as text there: a new row also needs its own branch in visit(), or it plays out as
// line_hunting. Two rows may share a kind, as supermarket and mall do.
const std::vector<DestRow>& dest_rows() {
  static const std::vector<DestRow> rows = {
      {{"arrivals", "Arrivals — Find a New One", "ขาเข้า — หาคนใหม่", "Fresh faces, fresh luggage, fresh mistakes.",
        "หน้าใหม่ กระเป๋าใหม่ ความผิดพลาดใหม่", "🧳"},
       "arrivals"},
      {{"bar", "Airport Bar / City Bar", "บาร์สนามบิน / บาร์เมือง", "One drink to forget the stairs.",
        "ดื่มสักแก้วให้ลืมบันได", "🍸"},
       "bar"},
      {{"beach", "Beach Escape", "หนีไปชายหาด", "Sand, sun and a suspiciously good tan.",
        "ทราย แดด และผิวแทนสวยจนน่าสงสัย", "🏖️"},
       "beach"},
      {{"supermarket", "Fancy Supermarket", "ซูเปอร์มาร์เก็ตหรู", "Imported cheese heals all wounds.",
        "ชีสนำเข้ารักษาได้ทุกแผลใจ", "🛒"},
       "shop"},
      {{"mall", "Air-Con Mall Odyssey", "มหากาพย์ห้างแอร์เย็น", "Cold air, warm credit card.", "แอร์เย็น บัตรเครดิตร้อน",
        "🛍️"},
       "shop"},
      {{"spa", "Spa & Soft Revenge", "สปาและการแก้แค้นนุ่ม ๆ", "Revenge, but make it aromatic.",
        "แก้แค้นแบบหอมกรุ่นกลิ่นอโรมา", "💆"},
       "spa"},
      {{"night_market", "Night Market Drift", "ลอยไปตลาดนัดกลางคืน", "Grilled squid and questionable company.",
        "ปลาหมึกย่างกับเพื่อนใหม่ที่น่าสงสัย", "🌃"},
       "market"},
      {{"temple", "Temple Merit Pit Stop", "แวะวัดทำบุญ", "A little merit to balance out the rest.",
        "ทำบุญสักหน่อยให้สมดุลกับเรื่องอื่น", "🛕"},
       "temple"},
      {{"friend_condo", "Friend’s Condo (Allegedly)", "คอนโดเพื่อน (ตามที่อ้าง)", "She has a friend. The friend has a condo.",
        "เธอมีเพื่อน เพื่อนมีคอนโด", "🏢"},
       "friend"},
      {{"line_hunting", "LINE Hunting From Grab", "ล่าไลน์จากแกร็บ", "The driver knows a guy.", "คนขับรู้จักคนคนหนึ่ง",
        "📱"},
       "line"},
  };
  return rows;
}

// visit() draws an index below 8 from this list, so that number has to change with the number of
// names.
const char* const kProspects[] = {"Hans", "Derek", "Kenji", "Olivier", "Steve", "Mateo", "Bruce", "Igor"};

// Fills in the four texts alone; ok, id, money and the other fields keep their defaults until the
// caller sets them.
EventPayload texts(const std::string& title, const std::string& title_th, std::string body, std::string body_th) {
  EventPayload r;
  r.title = title;
  r.title_th = title_th;
  r.body = std::move(body);
  r.body_th = std::move(body_th);
  return r;
}

}  // namespace

Json RoamDestination::to_json() const {
  return Json{{"id", id},       {"title", title},       {"title_th", title_th},
              {"blurb", blurb}, {"blurb_th", blurb_th}, {"emoji", emoji}};
}

// Copies the destinations out of the rows once, in the same order; later calls return the same
// list.
const std::vector<RoamDestination>& AirportRoamManager::DESTINATIONS() {
  static const std::vector<RoamDestination> list = [] {
    std::vector<RoamDestination> out;
    for (const DestRow& r : dest_rows()) out.push_back(r.dest);
    return out;
  }();
  return list;
}

// An unknown id gives an empty string, unlike visit(), which picks a random destination for it.
std::string AirportRoamManager::kind_of(const std::string& dest_id) {
  for (const DestRow& r : dest_rows())
    if (r.dest.id == dest_id) return r.kind;
  return {};
}

// Takes what the player can afford and returns the sum paid: with 500 in hand, a price of 900
// takes 500 and returns 500. At zero or in debt it takes nothing, so a negative balance is neither
// deepened nor raised.
int AirportRoamManager::spend(int amount) {
  GameState& gs = svc_.get<GameState>();
  // In the sandbox nothing is deducted, yet the full price is returned so that the texts still
  // name a cost.
  if (gs.sandbox) return amount;
  const int pay = std::clamp(amount, 0, std::max(0, gs.money));
  gs.money -= pay;
  return pay;
}

EventPayload AirportRoamManager::wave_goodbye() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  // A second farewell during the same absence changes nothing, saves nothing and emits nothing;
  // the caller can tell it by ok being false.
  if (husband_away) {
    EventPayload r = texts("Already On The Sad Stairs Timeline", "อยู่ในไทม์ไลน์บันไดเศร้าอยู่แล้ว",
                           "He’s still abroad / upstairs in spirit. Keep roaming.",
                           "เขายังอยู่ต่างประเทศ / บนบันไดในจิตวิญญาณ เที่ยวต่อได้");
    r.ok = false;
    return r;
  }
  // A new absence starts its day and visit counts at zero. The visits of the last one stay
  // readable until this point, because husband_comes_back() leaves them as they are.
  husband_away = true;
  days_away = 0;
  visits_while_away = 0;
  gs.set_flag("saddest_staircase", true);
  gs.stress += rng.randi_range(2, 8);
  // The wife's seat loses less of the marriage and wakes the butterflies; the husband's seat loses
  // more and gets a log entry of its own ahead of the shared one.
  if (gs.play_as_wife) {
    gs.relationship -= rng.randi_range(0, 3);
    svc_.get<ButterflyManager>().activate();
  } else {
    gs.relationship -= rng.randi_range(1, 6);
    gs.public_log("airport", "VISA RUN", "You climb the sad stairs. Behind you, a plot begins.",
                  "คุณปีนบันไดเศร้า ข้างหลังมีพล็อตเริ่มแล้ว");
  }
  EventPayload r = texts("Saddest Staircase In The World", "บันไดที่เศร้าที่สุดในโลก",
                         "A wave at the glass, a wave back, then the slowest walk up the saddest staircase in the "
                         "world. Now: which terminal?",
                         "โบกมือให้กันผ่านกระจก แล้วเขาก็ค่อย ๆ เดินขึ้นบันไดที่เศร้าที่สุดในโลกทีละขั้น ทีนี้: จะไปเทอร์มินัลไหนดี?");
  r.ok = true;
  r.id = "saddest_staircase";
  gs.public_log("airport", r.title, r.body, r.body_th);
  gs.gallery_unlock("saddest_staircase");
  // The changes above are not limited where they are made, so the clamp has to come before
  // listeners and the save see the stats.
  gs.clamp_stats();
  gs.stats_changed.emit();
  svc_.get<SaveManager>().autosave();
  farewell_started.emit(r);
  return r;
}

EventPayload AirportRoamManager::visit(const std::string& dest_id) {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  // The farewell logs, saves and emits its own event before the visit goes on, and its payload is
  // dropped. It also zeroes the visit count, so it must run before the increment below; this visit
  // then counts as the first.
  if (!husband_away) wave_goodbye();
  const auto& rows = dest_rows();
  auto it = std::find_if(rows.begin(), rows.end(), [&](const DestRow& r) { return r.dest.id == dest_id; });
  // An unknown id falls back to a random row. From here on the code uses the id of that row, so
  // the payload names the place visited and not the one asked for.
  const DestRow& row = it != rows.end() ? *it : rows[static_cast<std::size_t>(rng.pick_index(rows.size()))];
  const RoamDestination& d = row.dest;
  visits_while_away += 1;

  GikManager& giks = svc_.get<GikManager>();
  ButterflyManager& butterfly = svc_.get<ButterflyManager>();
  EventPayload r;
  // The change reported in the payload: positive for the gift at arrivals, negative where a branch
  // stores its cost.
  int money = 0;
  if (d.id == "arrivals") {
    const bool rich = rng.chance(0.3);
    if (rich) {
      money = rng.randi_range(2000, 8000);
      gs.money += money;
    } else {
      spend(rng.randi_range(200, 900));
    }
    new_prospects += 1;
    const std::string name = kProspects[rng.below(8)];
    giks.add_random_gik();
    gs.secrets_unlocked += 1;
    gs.gallery_unlock("arrivals_prospect");
    const std::string en = rich ? strf("He is rich-adjacent. (+%d฿ ‘welcome help’)", money)
                                : std::string("He is hopeful and has a neck pillow.");
    const std::string th = rich ? strf("เขาดูมีเงินอยู่บ้าง (+%d฿ 'ค่าช่วยต้อนรับ')", money)
                                : std::string("เขามีความหวังและหมอนรองคอ");
    r = texts(d.title, d.title_th,
              strf("Arrivals board spins. You lock eyes with %s. %s He does not know about the staircase "
                   "choreography.",
                   name.c_str(), en.c_str()),
              strf("ป้ายขาเข้าหมุนติ้ว คุณสบตากับ %s %s เขาไม่รู้เรื่องท่าเต้นบนบันไดเลย", name.c_str(), th.c_str()));
    r.prospect = name;
  } else if (d.id == "bar") {
    // The cost is what spend() returned, not the price drawn, so the text and the payload agree
    // with the purse: with 300 left and a draw of 2000, both speak of 300.
    const int cost = spend(rng.randi_range(600, 3500));
    gs.drunk += rng.randi_range(10, 30);
    gs.relationship -= rng.randi_range(2, 8);
    if (rng.chance(0.45)) giks.add_random_gik();
    butterfly.activate();
    money = -cost;
    r = texts(d.title, d.title_th,
              strf("Bar lights forgive nothing and remember everything. Spent %d฿. Someone saved your LINE.", cost),
              strf("ไฟบาร์ไม่ให้อภัยอะไรและจำได้ทุกอย่าง จ่ายไป %d฿ มีคนเซฟไลน์คุณไว้แล้ว", cost));
  } else if (d.id == "beach") {
    const int cost = spend(rng.randi_range(1000, 5000));
    gs.stress -= rng.randi_range(5, 15);
    gs.relationship -= rng.randi_range(3, 10);
    butterfly.activate();
    gs.set_flag("beach_while_away", true);
    money = -cost;
    r = texts(d.title, d.title_th,
              strf("Beach therapy costs %d฿. Your ‘waiting for visa news’ selfie has better lighting than grief.",
                   cost),
              strf("บำบัดริมหาดหมดไป %d฿ เซลฟี่ 'รอข่าววีซ่า' ของคุณแสงสวยกว่าความเศร้า", cost));
  } else if (d.id == "supermarket" || d.id == "mall") {
    // Both shops share this branch and differ in price range and wording. The marriage may go
    // either way, since the draw runs from -2 to 4.
    const bool mall = d.id == "mall";
    const int cost = spend(mall ? rng.randi_range(1500, 9000) : rng.randi_range(800, 4500));
    const char* reason = mall ? "mall therapy" : "grief groceries";
    gs.relationship += rng.randi_range(-2, 4);
    money = -cost;
    r = texts(d.title, d.title_th,
              strf("%s: %d฿ of %s. His card / your cart. The staircase would understand.", d.title.c_str(), cost,
                   reason),
              strf("%s: %d฿ ไปกับ %s บัตรเขา / รถเข็นคุณ บันไดคงเข้าใจ", d.title_th.c_str(), cost, reason));
  } else if (d.id == "spa") {
    const int cost = spend(rng.randi_range(1200, 6000));
    gs.stress = std::max(0, gs.stress - rng.randi_range(10, 25));
    gs.relationship -= rng.randi_range(1, 6);
    money = -cost;
    r = texts(d.title, d.title_th, strf("Spa receipt: %d฿. Pores cleared. Conscience steamed. Optional.", cost),
              strf("ใบเสร็จสปา: %d฿ รูขุมขนสะอาด จิตสำนึกอบไอน้ำ แล้วแต่สะดวก", cost));
  } else if (d.id == "night_market") {
    const int cost = spend(rng.randi_range(400, 2200));
    gs.drunk += rng.randi_range(0, 10);
    // The prospect and the new gik hang on one draw, so they come together or not at all.
    if (rng.chance(0.35)) {
      new_prospects += 1;
      giks.add_random_gik();
    }
    money = -cost;
    r = texts(d.title, d.title_th, strf("Night market takes %d฿ and gives you grilled evidence.", cost),
              strf("ตลาดนัดกลางคืนเอาไป %d฿ แล้วให้หลักฐานย่าง ๆ กลับมา", cost));
  } else if (d.id == "temple") {
    const int cost = spend(rng.randi_range(100, 800));
    gs.relationship += rng.randi_range(1, 5);
    gs.stress = std::max(0, gs.stress - 5);
    money = -cost;
    r = texts(d.title, d.title_th, strf("Merit made (%d฿). Karma politely looks away from Arrivals plans.", cost),
              strf("ทำบุญแล้ว (%d฿) กรรมเบือนหน้าหนีแผนขาเข้าอย่างสุภาพ", cost));
  } else if (d.id == "friend_condo") {
    const int cost = spend(rng.randi_range(300, 2500));
    gs.secrets_unlocked += 1;
    if (rng.chance(0.4)) butterfly.activate();
    money = -cost;
    r = texts(d.title, d.title_th, strf("Friend’s condo story costs %d฿ in Grab and grape gossip.", cost),
              strf("เรื่องคอนโดเพื่อนหมดค่าแกร็บกับค่าเม้าท์มอยไป %d฿", cost));
  } else {  // line_hunting
    // The last branch takes each row whose id is not tested above, which today is line_hunting
    // alone.
    new_prospects += 1;
    giks.add_random_gik();
    gs.secrets_unlocked += 1;
    const int cost = spend(rng.randi_range(150, 600));
    money = -cost;
    r = texts(d.title, d.title_th, strf("Grab backseat diplomacy. New chat. New pet name. Traffic fee %d฿.", cost),
              strf("การทูตเบาะหลังแกร็บ แชทใหม่ ชื่อเล่นใหม่ ค่ารถติด %d฿", cost));
  }
  // These fields are set after the branches because each branch assigns r as a whole; set earlier,
  // they would be overwritten.
  r.ok = true;
  r.id = d.id;
  r.kind = row.kind;
  r.money = money;
  r.destination = d.to_json();
  r.visits = visits_while_away;
  gs.public_log("airport", r.title, r.body, r.body_th);
  gs.clamp_stats();
  gs.stats_changed.emit();
  // Runs before the autosave, so what it changes in the game is saved along with the visit.
  svc_.get<EconomyManager>().after_money_change();
  svc_.get<SaveManager>().autosave();
  destination_resolved.emit(r);
  return r;
}

// One day of the story. An empty payload means that nothing happened; otherwise it is the
// farewell, the gossip or the return.
EventPayload AirportRoamManager::tick_day() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  // The day of the farewell is not counted: the function returns before days_away goes up.
  if (!husband_away) return rng.chance(0.06) ? wave_goodbye() : EventPayload{};
  days_away += 1;
  // Gossip ends the day here, so he cannot come back on a day that brings it.
  if (rng.chance(0.25)) {
    gs.stress += rng.randi_range(1, 5);
    gs.clamp_stats();
    EventPayload r = texts("While He Was Away…", "ขณะที่เขาไม่อยู่…",
                           "Village chat invents three versions. At least one involves Arrivals.",
                           "แชทหมู่บ้านแต่งสามเวอร์ชัน อย่างน้อยหนึ่งมีขาเข้า");
    r.id = "away_gossip";
    gs.public_log("airport", r.title, r.body, r.body_th);
    return r;
  }
  // The threshold is drawn anew each day, so he never returns on the first two days, and from the
  // sixth on the first test holds whatever is drawn. The chance on such a day is 0.75 (no gossip)
  // times 0.4, or 0.30.
  if (days_away >= rng.randi_range(3, 6) && rng.chance(0.4)) return husband_comes_back();
  return {};
}

EventPayload AirportRoamManager::husband_comes_back() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  // With the husband at home there is nothing to end, and the empty payload reads as a day without
  // an event.
  if (!husband_away) return {};
  husband_away = false;
  // One draw weighs all the visits alike. Four visits, a draw of 3 and two prospects give 4 * 3 +
  // 2 * 4 = 20, which the marriage loses in full; ten visits at 5 with two prospects give 58, and
  // the cap below makes it 40.
  const int suspicion = visits_while_away * rng.randi_range(2, 5) + new_prospects * 4;
  gs.relationship -= std::min(40, suspicion);
  gs.stress += rng.randi_range(5, 15);
  EventPayload r = texts(
      "He’s Back From The Stairs", "เขากลับจากบันไดแล้ว",
      strf("Hug. Questions. Your phone feels heavier. Visits logged: %d. New prospects: %d.", visits_while_away,
           new_prospects),
      strf("กอด คำถาม มือถือคุณหนักขึ้น บันทึกการเที่ยว: %d เป้าหมายใหม่: %d", visits_while_away, new_prospects));
  r.id = "husband_returns";
  r.visits = visits_while_away;
  r.prospects = new_prospects;
  // However many prospects there are, the return adds a single gik.
  if (new_prospects > 0) svc_.get<GikManager>().add_random_gik();
  gs.public_log("airport", r.title, r.body, r.body_th);
  gs.gallery_unlock("stairs_return");
  gs.clamp_stats();
  gs.stats_changed.emit();
  // Zeroed before the autosave, so the save does not hold a husband at home with days away.
  days_away = 0;
  svc_.get<SaveManager>().autosave();
  husband_returned.emit(r);
  return r;
}

// Clears new_prospects as well, which a farewell and a return leave as it is. It neither signals
// nor saves; that is up to the caller.
void AirportRoamManager::reset() {
  husband_away = false;
  days_away = 0;
  visits_while_away = 0;
  new_prospects = 0;
}

Json AirportRoamManager::to_save() const {
  // The kept keys go in first, so the live values written after them win.
  Json d = kept_.base();
  d["husband_away"] = husband_away;
  d["days_away"] = days_away;
  d["visits_while_away"] = visits_while_away;
  d["new_prospects"] = new_prospects;
  return d;
}

void AirportRoamManager::from_save(const Json& d) {
  // The list names the same four keys that to_save() writes, and the two have to stay in step.
  kept_.take(d, {"husband_away", "days_away", "visits_while_away", "new_prospects"});
  husband_away = js::b(d, "husband_away", false);
  days_away = js::ranged(d, "days_away", 0, 0, kSaneCount);
  visits_while_away = js::ranged(d, "visits_while_away", 0, 0, kSaneCount);
  new_prospects = js::ranged(d, "new_prospects", 0, 0, kSaneCount);
}

}  // namespace zt
