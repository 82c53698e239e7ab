/*
 * Decides when the husband's own want interrupts the deck, builds its card and applies the answer.
 * should_surface() may roll a want from the kind table into current, make_card() turns that record
 * into a card, and resolve_choice() takes the chosen id, clears the record and restarts the wait.
 * overnight_tick() advances the wait and works off a sulk, whose costs go straight to the
 * DemandDeck meters. Two counters tie these together: turns_since_surface opens the chance of a
 * new want, and sulk_left raises it.
 */
#include "autoload/HusbandWantManager.hpp"

#include <algorithm>

#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "data/ComedyBeats.hpp"

namespace zt {

namespace {

// One row of the want table. The theme names the pool the spoken line is drawn from and may differ
// from the kind: "beer" draws from "bar". The weights add up to 18, with 3 each for football and
// beer and 2 for the others.
struct WantKind {
  const char* kind;
  int weight;
  const char* theme;
  int yes_love, yes_cash, yes_chaos;
  const char *yes_en, *yes_th, *no_en, *no_th;
};

constexpr const char* kBeerYesEn = "One drink becomes a legend. His liver files a complaint.";
constexpr const char* kBeerYesTh = "ดื่มแก้วเดียวกลายเป็นตำนาน ตับยื่นเรื่องร้องเรียนแล้ว";
constexpr const char* kBeerNoEn = "A dry night. He sighs at the fridge like it owes him money.";
constexpr const char* kBeerNoTh = "คืนนี้แห้งสนิท เขาถอนหายใจใส่ตู้เย็นเหมือนมันติดเงินเขาอยู่";

// Every want starts from yes 2 / -3 / -2 and no -3 / +4; the rows hold the
// result for each kind.
constexpr WantKind kKinds[] = {
    {"football", 3, "football", 2, -2, -2, "A war over the TV volume. He barely survives half-time.",
     "สงครามแย่งรีโมตเร่งเสียงทีวี เขารอดครึ่งแรกมาแบบหืดขึ้นคอ",
     "No match tonight. He refreshes the score as if it were air.", "คืนนี้อดดูบอล เขากดรีเฟรชผลบอลเหมือนมันคืออากาศหายใจ"},
    {"beer", 3, "bar", 2, -5, 1, kBeerYesEn, kBeerYesTh, kBeerNoEn, kBeerNoTh},
    {"soju", 2, "soju", 2, -5, 1, kBeerYesEn, kBeerYesTh, kBeerNoEn, kBeerNoTh},
    {"nap", 2, "nap", 1, 0, -2, "He sleeps straight through a household crisis. Bliss.",
     "เขาหลับยาวผ่านวิกฤตในบ้านไปทั้งเรื่อง สุขที่สุด", "Woken up: useless, and loud about it.",
     "โดนปลุกขึ้นมา ทำอะไรไม่ได้สักอย่าง แต่บ่นเสียงดังมาก"},
    {"motorbike", 2, "motorbike", 2, -6, 2, "A louder toy. The whole village hears his midlife.",
     "ได้ของเล่นเสียงดังกว่าเดิม ทั้งหมู่บ้านได้ยินวิกฤตวัยกลางคนของเขา",
     "No bike. He stares at a ride app like a caged buffalo.", "อดได้มอเตอร์ไซค์ เขานั่งจ้องแอปเรียกรถเหมือนควายในคอก"},
    {"quiet", 2, "quiet", 2, 0, -2, "He claims five minutes of silence, then opens social media anyway.",
     "เขาขอเงียบห้านาที แล้วก็เปิดโซเชียลอยู่ดี", "No quiet. He invents a brand-new opinion about traffic.",
     "ไม่ได้อยู่เงียบ ๆ เขาเลยคิดความเห็นใหม่เรื่องรถติดขึ้นมาหนึ่งเรื่อง"},
    {"massage", 2, "massage", 2, -4, -2, "A back rub, bought and paid for. The dishes still wait.",
     "ซื้อบริการนวดหลังเรียบร้อย แต่จานก็ยังรอล้างอยู่ดี", "No massage. His shoulders become a lecture.",
     "อดนวด ไหล่ของเขากลายเป็นหัวข้อบรรยายยาวเหยียด"},
    {"wifi", 2, "wifi", 2, -3, -2, "The router reboot ritual. Three useless apps reinstalled.",
     "พิธีรีบูตเราเตอร์ แล้วลงแอปไร้ประโยชน์ใหม่อีกสามตัว",
     "No Wi-Fi. He blames the local internet, personally.", "ไม่มีไวไฟ เขาโทษอินเทอร์เน็ตแถวบ้านแบบเจาะจงตัวบุคคล"},
};

const WantKind* find_kind(const std::string& kind) {
  for (const WantKind& k : kKinds)
    if (kind == k.kind) return &k;
  return nullptr;
}

Json line_json(const ComedyLine& l) { return Json{{"th", l.th}, {"en", l.en}, {"voice", l.voice}}; }

// A want read from a save may lack a key or hold another type, so both readers fall back instead
// of throwing.
int int_of(const Json& want, const char* key, int fallback) {
  const auto it = want.find(key);
  return it != want.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string str_of(const Json& want, const char* key, const std::string& fallback = {}) {
  const auto it = want.find(key);
  return it != want.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

const std::vector<std::string>& HusbandWantManager::kinds() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> v;
    for (const WantKind& k : kKinds) v.emplace_back(k.kind);
    return v;
  }();
  return list;
}

Rng& HusbandWantManager::rng() const { return svc_->rng(); }

// Without services it counts as closed, and that test comes first because the others go through
// svc_.
bool HusbandWantManager::closed() const {
  if (!svc_) return true;
  if (svc_->get<GameState>().play_as_wife) return true;
  const DemandDeck& d = svc_->get<DemandDeck>();
  return d.run_over || d.beach_bum || d.solo || d.wife_away || d.between_women;
}

// Copies the effects and texts into the record, so a saved want keeps what it was rolled with even
// if the table changes later. An unknown kind becomes the first row, football.
Json HusbandWantManager::build_want(const std::string& kind_in, Rng& rng) {
  const WantKind* k = find_kind(kind_in);
  if (!k) k = &kKinds[0];
  const ComedyLine line = ComedyBeats::pick(rng, k->theme, "zovrek");
  return Json{{"kind", k->kind},       {"theme", k->theme},         {"line", line_json(line)},
              {"th", line.th},         {"en", line.en},             {"summary_en", line.en},
              {"yes_love", k->yes_love}, {"yes_cash", k->yes_cash}, {"yes_chaos", k->yes_chaos},
              {"no_love", -3},         {"no_chaos", 4},             {"yes_en", k->yes_en},
              {"yes_th", k->yes_th},   {"no_en", k->no_en},         {"no_th", k->no_th}};
}

// Needs services, since rng() goes through them, and replaces any pending want.
const Json& HusbandWantManager::roll_want() {
  Rng& r = rng();
  std::vector<int> weights;
  for (const WantKind& k : kKinds) weights.push_back(k.weight);
  std::string kind = kKinds[r.weighted_index(weights)].kind;
  // A repeat is drawn again 65 times in 100, from the full table, so the same kind can still come
  // up twice running. last_kind is compared before it is overwritten below.
  if (kind == last_kind && r.chance(0.65)) kind = kKinds[r.weighted_index(weights)].kind;
  last_kind = kind;
  current = build_want(kind, r);
  return current;
}

bool HusbandWantManager::should_surface() {
  if (closed()) return false;
  // A pending want keeps surfacing until it is answered, with no new draw. A closed deck hides it
  // but does not drop it.
  if (has_want()) return true;
  if (turns_since_surface < 3) return false;
  // The chance is 0.22 at 3 or 4 turns and 0.38 from 5 on; a sulk lifts these to 0.30 and 0.46.
  double p = turns_since_surface >= 5 ? 0.38 : 0.22;
  if (sulk_left > 0) p += 0.08;
  if (!rng().chance(p)) return false;
  roll_want();
  return true;
}

// Reads the pending record, not the table, so the effects shown are those stored with the want.
// The ids "yes", "work" and "no" are what resolve_choice() tests for.
DeckCard HusbandWantManager::make_card() {
  if (!has_want()) roll_want();
  const Json& w = current;
  ComedyLine line;
  const auto it = w.find("line");
  if (it != w.end() && it->is_object()) {
    // The stored line is used again, so a want that is shown twice says the same thing. Only a
    // record without a line gets a fresh one.
    line = comedy_line_from_json(*it);
  } else {
    line = ComedyBeats::pick(rng(), str_of(w, "theme", "bar"), "zovrek");
  }
  DeckCard c;
  c.id = "man_want";
  c.pack = "man_want";
  c.weight = 0;
  c.react = "saying";
  c.th = line.th;
  c.en = line.en;
  c.voice = line.voice;
  c.man_line = line;
  c.man_speaks_first = true;
  c.setup_en = "You want something stupid, for yourself, right now. Take it, bury it in work, or sulk.";
  c.setup_th = "คุณอยากได้อะไรโง่ ๆ เพื่อตัวเองเดี๋ยวนี้เลย จะเอา จะเอางานกลบ หรือจะงอน";
  c.note = "You rarely speak up in this marriage. This is one of those times.";
  // YES and NO take their numbers from the record, in the order love, cash, chaos: a beer gives 2,
  // -5, 1 for YES and -3, 0, 4 for NO. WORK is the same for every kind.
  c.choices = {
      choice("yes", "YES — Get what I want", "เอา — ตามใจตัวเอง", int_of(w, "yes_love", 2), int_of(w, "yes_cash", -3),
             int_of(w, "yes_chaos", -2), 0, "recover", str_of(w, "yes_en", "You treat yourself. Briefly."),
             str_of(w, "yes_th", "คุณตามใจตัวเอง แป๊บเดียว")),
      choice("work", "WORK — Distract myself", "ทำงาน — เบี่ยงตัวเอง", -1, 3, 1, 0, "work",
             "The urge is buried in overtime. The wallet nods; the mood sulks.",
             "ความอยากถูกฝังไว้ใต้งานล่วงเวลา กระเป๋าตังค์พยักหน้า แต่อารมณ์งอนไปแล้ว"),
      choice("no", "NO — Sulk instead", "ไม่เอา — บ่นแทน", int_of(w, "no_love", -3), 0, int_of(w, "no_chaos", 4), 0,
             "bad", str_of(w, "no_en", "You say no to yourself and sulk about it."),
             str_of(w, "no_th", "คุณปฏิเสธตัวเอง แล้วก็งอนเรื่องนี้")),
  };
  return c;
}

void HusbandWantManager::resolve_choice(const std::string& choice_id) {
  if (choice_id == "no") {
    // A second refusal does not stack: with 1 night left the sulk goes back to 2, not to 3.
    sulk_left = std::max(sulk_left, 2);
  } else if (choice_id == "yes") {
    sulk_left = 0;
    // Read before current is cleared below; last_kind stands in when no want is pending. A beer
    // unlocks "man_want_beer".
    const std::string kind = has_want() ? str_of(current, "kind", last_kind) : last_kind;
    if (svc_ && !kind.empty()) svc_->get<GameState>().gallery_unlock("man_want_" + kind);
  } else {
    // WORK, and any id not named above, takes one night off a running sulk.
    sulk_left = std::max(0, sulk_left - 1);
  }
  current = Json::object();
  // Three nights must now pass before should_surface() rolls again.
  turns_since_surface = 0;
}

void HusbandWantManager::overnight_tick() {
  // The cap matches the upper bound from_save() uses for this counter.
  turns_since_surface = std::min(turns_since_surface + 1, kSaneCount);
  if (sulk_left <= 0) return;
  // The sulk runs down before the wife check, so it still passes while she is played but costs
  // nothing. A fresh sulk of 2 means two nights of +1 chaos, each with a 35 in 100 chance of -1
  // love.
  sulk_left -= 1;
  if (!svc_ || svc_->get<GameState>().play_as_wife) return;
  DemandDeck& d = svc_->get<DemandDeck>();
  d.chaos = std::min(DemandDeck::METER_MAX, d.chaos + 1);
  if (rng().chance(0.35)) d.love = std::max(0, d.love - 1);
}

void HusbandWantManager::reset() {
  current = Json::object();
  // Starting at 2 lets the first want come after a single night, when the counter reaches 3.
  turns_since_surface = 2;
  last_kind.clear();
  sulk_left = 0;
}

Json HusbandWantManager::to_save() const {
  // The kept keys go in first so that the current values are written over them.
  Json d = kept_.base();
  d["current"] = current.is_object() ? current : Json::object();
  d["turns_since_surface"] = turns_since_surface;
  d["last_kind"] = last_kind;
  d["sulk_left"] = sulk_left;
  return d;
}

void HusbandWantManager::from_save(const Json& d) {
  // The names listed here must be the ones to_save() writes: a listed name that is not written
  // there would vanish from the save.
  kept_.take(d, {"current", "turns_since_surface", "last_kind", "sulk_left"});
  current = js::obj(d, "current");
  turns_since_surface = js::ranged(d, "turns_since_surface", 2, 0, kSaneCount);
  last_kind = js::s(d, "last_kind");
  sulk_left = js::ranged(d, "sulk_left", 0, 0, kSaneCount);
}

// Draws from the generator it is given and leaves the pending want alone. While quiet it draws
// nothing at all.
ComedyLine HusbandWantManager::maybe_mumble_line(Rng& rng, bool quiet) const {
  static constexpr const char* kThemes[] = {"football", "bar", "soju", "broke", "love", "nap", "wifi", "quiet"};
  if (quiet || !rng.chance(0.14)) return {};
  // The 8 is the length of kThemes and has to change with it.
  return ComedyBeats::pick(rng, kThemes[rng.below(8)], "zovrek");
}

}  // namespace zt
