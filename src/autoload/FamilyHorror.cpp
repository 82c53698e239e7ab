/*
 * Keeps the running state of the family story, changes it overnight, chooses when one of its cards
 * comes up, and fills that card with current names and figures. A draw looks up a raw card by id
 * and decorates a copy; the answer later changes the same household, debts, brother and assets
 * that the next night and the next draw read. Meters for love, cash, chaos and buffalo live in the
 * deck and are written through small clamping helpers, while invasion is held here. Flags raised
 * by a night or an answer wait until a forced draw consumes them. Saving and loading go through
 * JSON, and loading starts from a full reset.
 */
#include "autoload/FamilyHorror.hpp"

#include <algorithm>

#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

// ---- pools --------------------------------------------------------------------

const std::vector<HouseholdMember>& FamilyHorror::FAMILY_POOL() {
  // The name doubles as the identity of a relative: _add_family compares names to spot someone who
  // already lives in. The third field is the Thai name used in the Thai texts, and the days start
  // at 0.
  static const std::vector<HouseholdMember> pool = {
      {"Mama", "mama", "แม่", 0},          {"Papa", "papa", "พ่อ", 0},
      {"Nong Ice", "nong", "น้องไอซ์", 0},   {"Pee Ball", "pee", "พี่บอล", 0},
      {"Auntie Daeng", "auntie", "ป้าแดง", 0}, {"Uncle Som", "uncle", "ลุงสม", 0},
      {"Cousin Bee", "cousin", "ลูกพี่บี", 0}, {"Grandma", "grandma", "ยาย", 0},
  };
  return pool;
}

const std::vector<std::string>& FamilyHorror::CREDITOR_POOL() {
  static const std::vector<std::string> pool = {"Hia Ball",    "Mama Lottery", "P’Tip LINE",
                                                "Uncle Poker", "Sister Huay",  "Captain Chip"};
  return pool;
}

const std::vector<std::string>& FamilyHorror::BROTHER_NAMES() {
  static const std::vector<std::string> names = {"Pee Arm", "Hia Beer", "Nong Golf", "P’Dan", "Brother Wit"};
  return names;
}

FamilyHorror::FamilyHorror(Services& svc) : svc_(svc) {}

// Checked at the top of the night, both draws and the answers, so in that mode they return before
// touching state or drawing a random number.
bool FamilyHorror::idle() const { return svc_.get<GameState>().play_as_wife; }
DemandDeck& FamilyHorror::deck() const { return svc_.get<DemandDeck>(); }
void FamilyHorror::gallery(const std::string& id) const { svc_.get<GameState>().gallery_unlock(id); }
// These four helpers are const because they write to the deck, not to this object. The sum is
// clamped at every call, so two changes in a row can differ from their total: love at 98 given +4
// and then -10 ends at 90, not 92.
void FamilyHorror::love(int d) const { deck().love = clamp100(deck().love + d); }
void FamilyHorror::cash(int d) const { deck().cash = clamp100(deck().cash + d); }
void FamilyHorror::chaos(int d) const { deck().chaos = clamp100(deck().chaos + d); }
void FamilyHorror::myth(int d) const { deck().buffalo = clamp100(deck().buffalo + d); }
// Invasion belongs to this layer, so this helper is not const. A drop larger than the current
// value stops at 0, as when 20 takes -25.
void FamilyHorror::invade(int d) { invasion = clamp100(invasion + d); }

// ---- state and save ----------------------------------------------------------------

void FamilyHorror::reset() {
  invasion = 0;
  household.clear();
  brother.reset();
  // Emptying the loaded record is enough to forget it: brother_save looks at brother_as_read_ only
  // when this record is not empty, and from_save fills the two together.
  brother_read_ = Json::object();
  force_brother = false;
  creditors.clear();
  gamble_owed = 0;
  force_creditor = false;
  assets = AssetHolders{};
  force_family = false;
  seen_brother_intro = false;
}

namespace {

// Shared by the save and the screen figures, so renaming a key here changes both outputs, and
// from_save must read the same key.
Json member_json(const HouseholdMember& m) {
  return Json{{"name", m.name}, {"role", m.role}, {"th", m.th}, {"days", m.days}};
}
Json creditor_json(const Creditor& c) { return Json{{"name", c.name}, {"owed", c.owed}, {"days", c.days}}; }
Json brother_json(const std::optional<Brother>& b) {
  // No brother is written as an empty object, which from_save takes to mean that there is none.
  if (!b) return Json::object();
  return Json{{"name", b->name}, {"known", b->known}, {"revealed", b->revealed}};
}
Json assets_json(const AssetHolders& a) { return Json{{"lease", a.lease}, {"bike", a.bike}, {"land", a.land}}; }

template <class T, class F>
Json list_json(const std::vector<T>& list, F f) {
  Json out = Json::array();
  for (const auto& x : list) out.push_back(f(x));
  return out;
}

}  // namespace

Json FamilyHorror::brother_save() const {
  if (!brother) return Json::object();
  // A brother created in this run has no loaded record behind him, so he is written out in full.
  if (brother_read_.empty()) return brother_json(brother);
  // Start from the loaded record so that keys this class does not read survive a load and a save.
  // A field is overwritten only if it differs from what was read: a record with no "revealed" key
  // reads as false, and the key stays absent until the flag turns true.
  Json out = brother_read_;
  if (brother->name != brother_as_read_.name) out["name"] = brother->name;
  if (brother->known != brother_as_read_.known) out["known"] = brother->known;
  if (brother->revealed != brother_as_read_.revealed) out["revealed"] = brother->revealed;
  return out;
}

Json FamilyHorror::to_save() const {
  return Json{{"invasion", invasion},
              {"household", list_json(household, member_json)},
              {"brother", brother_save()},
              {"force_brother", force_brother},
              {"creditors", list_json(creditors, creditor_json)},
              {"gamble_owed", gamble_owed},
              {"force_creditor", force_creditor},
              {"assets", assets_json(assets)},
              {"force_family", force_family},
              {"seen_brother_intro", seen_brother_intro}};
}

void FamilyHorror::from_save(const Json& entry) {
  // The reset comes before the early return, so a bad or empty entry leaves a fresh state and not
  // the previous game's relatives and debts.
  reset();
  if (!entry.is_object() || entry.empty()) return;
  invasion = js::i(entry, "invasion", 0);
  gamble_owed = js::i(entry, "gamble_owed", 0);
  force_brother = js::b(entry, "force_brother", false);
  force_creditor = js::b(entry, "force_creditor", false);
  force_family = js::b(entry, "force_family", false);
  seen_brother_intro = js::b(entry, "seen_brother_intro", false);
  // A household that is not an array is ignored, and entries that are not objects are skipped one
  // by one, so one bad entry does not lose the others.
  if (const Json* h = js::field(entry, "household"); h && h->is_array())
    for (const Json& m : *h)
      if (m.is_object())
        household.push_back({js::s(m, "name"), js::s(m, "role"), js::s(m, "th"), js::i(m, "days", 0)});
  if (const Json* c = js::field(entry, "creditors"); c && c->is_array())
    for (const Json& m : *c)
      if (m.is_object()) creditors.push_back({js::s(m, "name"), js::i(m, "owed", 0), js::i(m, "days", 0)});
  if (const Json* b = js::field(entry, "brother"); b && b->is_object() && !b->empty()) {
    brother = Brother{js::s(*b, "name"), js::b(*b, "known", false), js::b(*b, "revealed", false)};
    // Keep both the raw record and the values read from it; brother_save needs the first to
    // preserve it and the second to tell what has changed since.
    brother_read_ = *b;
    brother_as_read_ = *brother;
  }
  if (const Json* a = js::field(entry, "assets"); a && a->is_object()) {
    // These fallbacks match the defaults in AssetHolders, so a missing key and a missing assets
    // object give the same holders.
    assets.lease = js::s(*a, "lease", "you");
    assets.bike = js::s(*a, "bike", "you");
    assets.land = js::s(*a, "land", "none");
  }
}

std::string FamilyHorror::household_line() const {
  std::string out;
  // The separator goes in front of a name once the text is no longer empty, which gives "Mama,
  // Papa" for two relatives and an empty string for none.
  for (const auto& m : household) out += (out.empty() ? "" : ", ") + m.name;
  return out;
}

std::string FamilyHorror::creditor_line() const {
  std::string out;
  // Two debts come out as "Hia Ball (12), Captain Chip (6)", in the order in which _pay_creditors
  // settles them.
  for (const auto& c : creditors) out += (out.empty() ? "" : ", ") + strf("%s (%d)", c.name.c_str(), c.owed);
  return out;
}

std::string FamilyHorror::asset_line() const {
  return strf("lease:%s · bike:%s · land:%s", assets.lease.c_str(), assets.bike.c_str(), assets.land.c_str());
}

HorrorMeters FamilyHorror::meters_extra() const {
  HorrorMeters m;
  m.invasion = invasion;
  m.household = household;
  m.household_count = household_count();
  m.household_line = household_line();
  m.brother = brother;
  m.creditors = creditors;
  m.gamble_owed = gamble_owed;
  m.assets = assets;
  m.asset_line = asset_line();
  return m;
}

Json to_json(const HorrorMeters& m) {
  return Json{{"invasion", m.invasion},
              {"household", list_json(m.household, member_json)},
              {"household_count", m.household_count},
              {"household_line", m.household_line},
              {"brother", brother_json(m.brother)},
              {"creditors", list_json(m.creditors, creditor_json)},
              {"gamble_owed", m.gamble_owed},
              {"assets", assets_json(m.assets)},
              {"asset_line", m.asset_line}};
}

// ---- state operations ----------------------------------------------------------------

HouseholdMember FamilyHorror::_add_family(std::optional<HouseholdMember> member) {
  Rng& r = svc_.rng();
  const auto& pool = FAMILY_POOL();
  // The pool size is the bound for the random index, so entries can be added to the pool without a
  // change here.
  auto any = [&] { return pool[static_cast<std::size_t>(r.below(static_cast<int>(pool.size())))]; };
  HouseholdMember m = member ? *member : any();
  for (const auto& h : household)
    if (h.name == m.name) m = any();
  // A newcomer starts at day 0, whatever the passed member held.
  m.days = 0;
  // Arrivals go to the back and the longest resident leaves from the front once the limit is
  // passed: a ninth relative pushes out the first of eight. Other code relies on this order, with
  // the newest at the back.
  household.push_back(m);
  while (household.size() > MAX_HOUSEHOLD) household.erase(household.begin());
  // The count is taken after the newcomer is in and the list is trimmed. The first relative adds
  // 14 + 2 * 1 = 16, and an arrival in a full home of eight adds 14 + 2 * 8 = 30.
  invade(14 + 2 * household_count());
  gallery("family_invasion");
  return m;
}

Brother& FamilyHorror::_ensure_brother() {
  if (!brother) {
    // Drop any loaded record before making a new brother, or brother_save would build his entry on
    // someone else's data.
    brother_read_ = Json::object();
    const auto& names = BROTHER_NAMES();
    brother = Brother{names[static_cast<std::size_t>(svc_.rng().below(static_cast<int>(names.size())))], false, false};
  }
  // The caller gets the stored brother himself, so writes through this reference change the saved
  // state.
  return *brother;
}

Creditor FamilyHorror::_add_creditor(int amount) {
  const auto& pool = CREDITOR_POOL();
  const std::string name = pool[static_cast<std::size_t>(svc_.rng().below(static_cast<int>(pool.size())))];
  // The total rises before the search because both outcomes below add the same amount to one
  // creditor's debt. Keep gamble_owed in step with the single debts whenever one of them changes.
  gamble_owed += amount;
  for (auto& c : creditors)
    if (c.name == name) {
      // A creditor drawn twice is owed more instead of being listed twice: 12 and then 14 leaves
      // one entry of 26. The result is a copy holding the new balance.
      c.owed += amount;
      return c;
    }
  creditors.push_back({name, amount, 0});
  gallery("gambling_creditor");
  return creditors.back();
}

int FamilyHorror::_pay_creditors(int amount) {
  int paid = 0;
  // Works from the front until the money runs out. Paying 12 against debts of 10 and 6 clears and
  // removes the first, leaves the second at 4 and returns 12. An amount of 0 or less pays nothing.
  for (auto it = creditors.begin(); it != creditors.end() && amount > 0;) {
    const int part = std::min(it->owed, amount);
    it->owed -= part;
    amount -= part;
    paid += part;
    gamble_owed = std::max(0, gamble_owed - part);
    // Erasing hands back the next valid iterator; advancing the old one after an erase would be
    // undefined behaviour.
    it = it->owed <= 0 ? creditors.erase(it) : it + 1;
  }
  return paid;
}

// ---- the night -----------------------------------------------------------------------

void FamilyHorror::overnight() {
  if (idle()) return;
  Rng& r = svc_.rng();
  for (auto& m : household) m.days += 1;
  const int n = household_count();
  if (n > 0) {
    // The count is the one at the start of the night. Three relatives mean invasion +6, cash -3
    // and chaos +3; with six the invasion gains 9 while cash stops at -4 and chaos at +3.
    invade(3 + n);
    cash(-std::min(4, n));
    chaos(std::min(3, n));
    if (invasion >= 70 && r.chance(0.25)) force_family = true;
  } else if (invasion > 0) {
    // With nobody living in, invasion fades by 4 a night down to 0.
    invasion = std::max(0, invasion - 4);
  }
  for (auto& c : creditors) {
    // One unit of interest per creditor is added to both the debt and the total, so three
    // creditors raise gamble_owed by 3.
    c.days += 1;
    c.owed += 1;
    gamble_owed += 1;
  }
  if (!creditors.empty() && r.chance(0.22)) force_creditor = true;
  // The chance is rolled before the holder is checked, so reordering these conditions would change
  // how many random numbers a night uses. A bike that has already left your hands stays with its
  // holder.
  if (invasion >= 55 && r.chance(0.12) && assets.bike == "you") {
    assets.bike = deck().wife_name;
    chaos(4);
  }
  if (invasion >= 80 && r.chance(0.1) && assets.lease == "you") assets.lease = deck().wife_name;
}

// ---- the draws -----------------------------------------------------------------------

DeckCard FamilyHorror::forced_card() {
  if (idle()) return {};
  // At most one flag is used per call, and the others wait for later calls in this order: brother,
  // creditor, family. This one needs no further condition because decorating the card creates a
  // brother if there is none.
  if (force_brother) {
    force_brother = false;
    return _decorate(_card("brother_reckoning"));
  }
  // With no creditors left the flag stays set and takes effect once a new debt appears. The family
  // flag below waits for a relative in the same way.
  if (force_creditor && !creditors.empty()) {
    force_creditor = false;
    return _decorate(_card("creditor_door"));
  }
  if (force_family && !household.empty()) {
    force_family = false;
    return _decorate(_card("family_colony"));
  }
  return {};
}

DeckCard FamilyHorror::maybe_draw(int day) {
  if (idle() || day < 3) return {};
  Rng& r = svc_.rng();
  auto one_of = [&](std::initializer_list<const char*> ids) {
    // Picks one of the ids with equal weight; the weight stored in the card plays no part here.
    const auto i = static_cast<std::size_t>(r.below(static_cast<int>(ids.size())));
    return _decorate(_card(*(ids.begin() + i)));
  };
  // One roll serves the next two tests, which exclude each other by household. A roll of 0.12
  // gives no card in an empty home but draws a household card when someone lives in. The later
  // tests roll for themselves, and each is reached only if the earlier ones failed, so their order
  // affects the real odds.
  const double roll = r.randf();
  if (household.empty() && day >= 4 && roll < 0.11) return _decorate(_card("family_visit"));
  if (!household.empty() && roll < 0.14) return one_of({"family_more", "family_colony", "family_evict", "fridge_war"});
  // The flag is set by the answer and not by the draw, so an introduction that was drawn but not
  // answered can come up again.
  if (!seen_brother_intro && day >= 5 && r.chance(0.1)) return _decorate(_card("brother_intro"));
  // This card stays possible until an answered reckoning marks the brother as revealed.
  if (seen_brother_intro && !(brother && brother->revealed) && r.chance(0.1)) return _decorate(_card("brother_paper"));
  if (gamble_owed >= 8 && r.chance(0.12)) return _decorate(_card("creditor_door"));
  if (r.chance(0.09)) return _decorate(_card("gamble_family"));
  if (day >= 4 && r.chance(0.1)) return one_of({"asset_lease", "asset_bike", "school_ghost", "merit_envelope"});
  return {};
}

// ---- decoration ----------------------------------------------------------------------

DeckCard FamilyHorror::_decorate(const DeckCard& in) {
  // Work on a copy so that the caller's card keeps its plain text. An empty card passes straight
  // through, which lets callers decorate a failed lookup.
  DeckCard c = in;
  if (c.empty()) return c;
  const std::string& id = c.id;
  const int n = household_count();
  auto setup = [&c](std::string en, std::string th) {
    c.setup_en = std::move(en);
    c.setup_th = std::move(th);
  };
  if (id == "family_visit") {
    setup("The village calls: a short stay, they say. The luggage says otherwise.",
          "โทรศัพท์จากหมู่บ้าน บอกว่ามาพักแป๊บเดียว แต่กระเป๋าเดินทางบอกคนละเรื่อง");
  } else if (id == "family_more") {
    const std::string line = household_line();
    c.en = strf("One more is coming to join %s (%d living in).", line.c_str(), n);
    c.th = strf("จะมาเพิ่มอีกคน มาอยู่กับ %s", line.c_str());
    setup(strf("Yet another arrival, yet another mattress. Invasion: %d%%.", invasion),
          "มาอีกคนแล้ว ต้องหาที่นอนเพิ่มอีกผืน");
  } else if (id == "family_colony") {
    c.en = strf("Your home is a village now: %d relatives, invasion %d%%.", n, invasion);
    c.th = strf("บ้านคุณกลายเป็นหมู่บ้านแล้ว ญาติ %d คน", n);
    setup("They have taken the kitchen and your desk. The fan is family property now.",
          "พวกเขายึดครัวกับโต๊ะทำงานคุณไปแล้ว พัดลมก็เป็นสมบัติของครอบครัวแล้ว");
  } else if (id == "family_evict") {
    setup("You want the relatives out. The temperature in the room drops ten degrees.",
          "คุณอยากให้ญาติกลับบ้าน อุณหภูมิในห้องลดลงทันทีสิบองศา");
  } else if (id == "fridge_war") {
    setup("Fermented jars have taken the fridge. Your yoghurt is missing, presumed eaten.",
          "โหลปลาร้ายึดตู้เย็นไปแล้ว โยเกิร์ตของคุณหายไป คาดว่าถูกกินแล้ว");
  } else if (id == "brother_intro") {
    // Decorating can change state: the brother is created here if needed, so the name on the card
    // is the one that apply finds later.
    const std::string& b = _ensure_brother().name;
    c.en = strf("Meet my brother, %s.", b.c_str());
    c.th = strf("นี่พี่ชายฉัน %s", b.c_str());
    setup(strf("%s lounges on your sofa as if he owned a share of it.", b.c_str()),
          strf("%s นอนเอกเขนกบนโซฟาคุณ เหมือนเป็นเจ้าของหุ้นอยู่ด้วย", b.c_str()));
  } else if (id == "brother_paper") {
    const std::string& b = _ensure_brother().name;
    c.en = strf("An old paper turns up. Whose name is next to hers — %s?", b.c_str());
    c.th = strf("เอกสารเก่าโผล่มา ชื่อใครอยู่ข้างชื่อเธอ %s เหรอ", b.c_str());
    setup(strf("A drawer gives up a certificate, a temple photo and %s's signature.", b.c_str()),
          strf("ลิ้นชักคายทะเบียน รูปถ่ายที่วัด และลายเซ็นของ %s ออกมา", b.c_str()));
  } else if (id == "brother_reckoning") {
    const std::string& b = _ensure_brother().name;
    c.en = strf("Is %s her brother — or her husband on paper?", b.c_str());
    c.th = strf("%s เป็นพี่ชายเธอ หรือเป็นสามีตามกฎหมายกันแน่", b.c_str());
    setup(strf("The evidence about %s is on the table. The village has already decided.", b.c_str()),
          strf("หลักฐานเรื่อง %s วางอยู่บนโต๊ะ หมู่บ้านตัดสินไปแล้ว", b.c_str()));
  } else if (id == "gamble_family") {
    setup("Family night: cards on the mat, lottery tickets in every hand.",
          "คืนครอบครัว ไพ่วางบนเสื่อ ลอตเตอรี่อยู่ในมือทุกคน");
  } else if (id == "creditor_door") {
    const std::string line = creditor_line();
    const std::string& wife = deck().wife_name;
    c.en = strf("Gambling debt at the door: %s.", line.c_str());
    c.th = strf("หนี้พนันมาถึงหน้าประตู: %s", line.c_str());
    setup(strf("An unsmiling visitor asks for %s by name.", wife.c_str()),
          strf("แขกหน้าบึ้งถามหา %s แบบเรียกชื่อเต็ม", wife.c_str()));
  } else if (id == "asset_lease") {
    setup("The condo lease is up for renewal, and she wants her name on it.",
          "สัญญาเช่าคอนโดถึงเวลาต่อ และเธออยากให้ใส่ชื่อเธอ");
  } else if (id == "asset_bike") {
    setup("A young sibling needs a motorbike. Petrol, insurance and fines to follow.",
          "น้องอยากได้มอเตอร์ไซค์ ค่าน้ำมัน ประกัน และค่าปรับจะตามมา");
  } else if (id == "school_ghost") {
    setup("School fees for a child you have somehow never quite met.",
          "ค่าเทอมของเด็กคนหนึ่งที่คุณยังไม่เคยได้เจอตัวจริงสักที");
  } else if (id == "merit_envelope") {
    setup("A merit ceremony in the village. The envelope's thickness ranks the giver.",
          "งานบุญที่หมู่บ้าน ความหนาของซองจัดอันดับคนให้");
  }
  // An id without a branch above keeps its own text unchanged.
  return c;
}

}  // namespace zt
