// The draw: the priority chain of forced and situational cards, the
// weighted pick from one table, the dressing of every card on its way to
// the screen, the chance card, the buffalo call-out and the buffalo boss.
#include <algorithm>
#include <initializer_list>

#include "autoload/ComfortBuffs.hpp"
#include "autoload/DeckCatalog.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/HusbandWantManager.hpp"
#include "autoload/StoryThreads.hpp"
#include "autoload/GameState.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "data/RandomEvents.hpp"

namespace zt {

namespace {

// Exact, case-sensitive match of a card id against a short list. The weight rules depend on it, so
// a card renamed in the catalogue silently loses its rules here.
bool in(std::string_view id, std::initializer_list<std::string_view> ids) {
  for (auto x : ids)
    if (x == id) return true;
  return false;
}

// These ids share one hidden truth: _set_last rolls buffalo_truth for them and turns their refusal
// into a call-out. weight_of repeats the ids in its own lists, so a new lie card must be added
// there too.
bool is_lie_card(std::string_view id) { return in(id, {"buffalo_care", "buffalo_medicine", "buffalo_visit"}); }

// What the weight rules read of the run.
struct WeightContext {
  // Stays false, like block_money, when no ComfortBuffs service is registered.
  bool soft = false;
  bool block_money = false;
  bool shame = false;
  int day = 1;
  bool business = false;
  // A view into the deck's wife_deal, so the context must not outlive that string or a change to
  // it.
  std::string_view deal;
  bool gold_ban = false;
};

// Turns a catalogue weight into the weight for this draw. Rules stack in order and halving
// truncates, so moving a line changes results. A gold_chain of base 4 becomes 6; a short deal
// halves it to 3, a long one lifts it to 8, and a money block or gold ban then makes it 0.
int weight_of(const DeckCard& c, const WeightContext& k) {
  const std::string_view id = c.id;
  int w = c.weight;
  if (in(id, {"buffalo_care", "buffalo_medicine", "buffalo_visit", "gold_chain", "gamble_float", "up_to_you"})) w += 2;
  if (in(id, {"food_ask", "line_speed"})) w += 1;
  if (id == "bar_night") w += 1;
  if (k.soft && in(id, {"up_to_you", "phone_check", "share_loc", "temple_fart", "visa_fart", "gik_rumour"}))
    w = std::max(0, w / 2);
  if (k.soft && in(id, {"food_ask", "attention", "line_speed"})) w += 2;
  if (k.shame && is_lie_card(id)) w += 1;
  // The floor of 1 keeps the card possible in the first three days, yet a short deal below can
  // still halve that 1 to 0.
  if (k.day <= 3 && id == "land_plot") w = std::max(1, w / 3);
  // No later rule adds weight to this id, so the zero holds while a business exists.
  if (k.business && id == "open_a_bar") w = 0;
  if (!k.business && k.day >= 3 && id == "open_a_bar") w += 3;
  if (k.deal == "short") {
    if (in(id, {"bar_night", "her_bar_night", "food_ask", "line_speed", "bored_out", "nails_hair"})) w += 2;
    if (in(id, {"land_plot", "gold_chain", "temple_fart", "visa_fart"})) w = std::max(0, w / 2);
  } else if (k.deal == "long") {
    if (in(id, {"gold_chain", "land_plot", "salary_day", "buffalo_care", "buffalo_medicine", "buffalo_visit"})) w += 2;
    if (in(id, {"bar_night", "bored_out"})) w = std::max(0, w - 1);
  } else {
    // Any other deal text, the empty one included, lands here.
    if (in(id, {"her_bar_night", "sponsor_ok", "date_mall", "line_speed"})) w += 1;
  }
  if (k.block_money &&
      in(id, {"gold_chain", "salary_day", "nails_hair", "gamble_float", "storm_bill", "date_mall", "bored_out"}))
    w = 0;
  // The zeroing rules stand after the deal bonuses; placed earlier, a long deal would give
  // gold_chain 2 back.
  if (k.gold_ban && in(id, {"gold_chain", "salary_day", "nails_hair"})) w = 0;
  // _pick_weighted subtracts these weights one by one and relies on none being negative.
  return std::max(0, w);
}

}  // namespace

// ---- catalogue access ------------------------------------------------------

DeckCard DemandDeck::_card_by_id(std::string_view id) const { return DeckCatalog::find(id, wife_name); }

// The last away turn, or a count already at zero, brings the return card; a higher count brings
// the ghost card.
DeckCard DemandDeck::_draw_absence() const { return _card_by_id(away_left <= 1 ? "trip_return" : "trip_ghost"); }

DeckCard DemandDeck::_enrich_card(const DeckCard& card) const {
  EnrichContext ctx;
  ctx.play_as_wife = paw();
  ctx.wife_name = wife_name;
  ctx.wife_age = wife_age;
  return enrich_card(card, ctx);
}

std::vector<DeckCard> DemandDeck::_partner_cards() const { return DeckCatalog::partner_cards(); }

std::vector<DeckCard> DemandDeck::_look_cards() const { return DeckCatalog::look_cards(); }

std::vector<DeckCard> DemandDeck::_farm_man_cards() const { return DeckCatalog::farm_cards(wife_name); }

std::vector<DeckCard> DemandDeck::_all_cards() const { return DeckCatalog::all_cards(wife_name); }

// ---- weights and the weighted pick -----------------------------------------

std::vector<int> DemandDeck::_pool_weights(const std::vector<DeckCard>& table) const {
  // Returns one weight per row in table order; _pick_weighted uses the same index for both
  // vectors.
  WeightContext k;
  if (ComfortBuffs* buffs = svc_.find<ComfortBuffs>()) {
    k.soft = buffs->soft_asks();
    k.block_money = buffs->blocks_money_asks();
  }
  k.shame = shame_eternal;
  k.day = day;
  k.business = business.has_value();
  k.deal = wife_deal;
  k.gold_ban = gold_ban_left > 0;
  std::vector<int> w;
  w.reserve(table.size());
  for (const auto& c : table) w.push_back(weight_of(c, k));
  return w;
}

// Draws one card in proportion to its weight and reports the pick to the hook, if one is set.
DeckCard DemandDeck::_pick_weighted(const std::vector<DeckCard>& table) {
  const std::vector<int> w = _pool_weights(table);
  int64_t total = 0;
  for (int x : w) total += x;
  if (total <= 0) {
    // Reached when the table is empty or its rules have zeroed every row. The demand table then
    // serves as an even draw without weights, and the hook is told weight 0.
    const auto& demand = DeckCatalog::demand_cards();
    if (demand.empty()) return {};
    const DeckCard& c = demand[rng().randi() % demand.size()];
    if (hooks.pool_picked) hooks.pool_picked(c, 0);
    return c;
  }
  // Walks the weights with r in 0 to total - 1. For weights 2, 0, 3, r = 1 picks the first row; r
  // = 2 drops to 0, passes the second row because 0 < 0 fails, and picks the third. A row of
  // weight 0 thus cannot win.
  int64_t r = static_cast<int64_t>(rng().randi() % static_cast<uint64_t>(total));
  std::size_t i = 0;
  for (; i + 1 < table.size(); ++i) {
    if (r < w[i]) break;
    r -= w[i];
  }
  if (hooks.pool_picked) hooks.pool_picked(table[i], w[i]);
  return table[i];
}

// ---- dressing and storing --------------------------------------------------

DeckCard DemandDeck::_set_last(const DeckCard& card) {
  // Stores the card as last_card and returns the same dressed copy. An empty card is stored too,
  // but skips the remaining steps.
  last_card = _enrich_card(_decorate_partner_card(card));
  if (last_card.empty()) return last_card;
  if (last_card.pack != "man_want" && last_card.id != "man_want") last_card = _spice_comedy_ask(last_card);
  if (is_lie_card(last_card.id)) {
    // A negative value means not rolled yet. The first lie card fixes it, 1 with a chance of 42%,
    // and later lie cards keep it while it stays at 0 or 1.
    if (buffalo_truth < 0) buffalo_truth = rng().chance(0.42) ? 1 : 0;
    // Runs after the comedy step so that the call-out wording is the one that stands.
    last_card = _decorate_buffalo_callout(last_card);
  }
  return last_card;
}

DeckCard DemandDeck::_decorate_buffalo_callout(const DeckCard& card) const {
  DeckCard out = card;
  for (auto& c : out.choices) {
    // Only texts and reaction change. The id stays "no" and the meter numbers stay as they were,
    // so the answer still arrives as a refusal.
    if (c.id != "no") continue;
    c.label_en = "CALL OUT — Investigate";
    c.label_th = "จับได้ — สอบสวน";
    c.outcome_en = "You challenge the buffalo story. Receipts are demanded and an investigation begins.";
    c.outcome_th = "คุณท้าทายเรื่องเล่าของควาย ขอดูใบเสร็จ แล้วการสอบสวนก็เริ่มขึ้น";
    c.react = "secret";
  }
  return out;
}

// ---- the chance card -------------------------------------------------------

MeterDeltas DemandDeck::life_card_deltas(int money, int relationship, int stress, int buffalo_health) {
  // Scales a row's large figures down to meter steps. Dividing by a double lets nearest round the
  // true quotient: money 2000 gives 5, and 10000 gives 25, cut to 18. The limits are uneven:
  // stress can add 18 chaos but remove only 8.
  MeterDeltas d;
  d.cash = std::clamp(nearest(money / 400.0), -18, 18);
  // A small sum would round away to nothing: 100 / 400 is 0.25, nearest 0, so it becomes 4, and
  // -100 becomes -4. Zero money stays 0.
  if (d.cash == 0 && money != 0) d.cash = money > 0 ? 4 : -4;
  d.love = std::clamp(nearest(relationship / 2.0), -12, 12);
  d.chaos = std::clamp(nearest(stress / 2.0), -8, 18);
  d.buffalo = std::clamp(nearest(buffalo_health / 3.0), -8, 10);
  return d;
}

// Builds the three answers from one set of deltas: yes takes them in full, while work and no bend
// them within fixed limits.
DeckCard DemandDeck::_chance_card_from_row(const ChanceRow& row, bool good) {
  DeckCard c;
  c.id = "chance_" + (row.id.empty() ? std::string("x") : row.id);
  c.pack = "chance";
  c.weight = 0;
  c.react = good ? "card_good" : "card_bad";
  c.en = row.title.empty() ? std::string("Chance Card") : row.title;
  c.th = row.title_th.empty() ? std::string("การ์ดโชค") : row.title_th;
  c.setup_en = row.body;
  c.setup_th = row.body_th;
  const MeterDeltas d = life_card_deltas(row.money, row.relationship, row.stress, row.buffalo_health);
  const int abs_cash = d.cash < 0 ? -d.cash : d.cash;
  // choice takes its numbers as love, cash, chaos, buffalo, a different order from the money-first
  // parameters of life_card_deltas.
  c.choices.push_back(choice("yes", "YES — Take it", "ทำตาม — รับ", d.love, d.cash, d.chaos, d.buffalo, c.react,
                             row.body, row.body_th));
  // Work pays even on a costly row, because it uses the size of the cash change: money -4000 gives
  // -10, and work earns max(2, 10 / 2) = 5. Buffalo is left alone.
  c.choices.push_back(choice("work", "WORK through it", "ทำงานฝ่ามัน", std::max(-4, d.love - 2),
                             std::max(2, abs_cash / 2), std::max(0, d.chaos - 2), 0, "work",
                             "You work your way past the card. Fate files an objection.",
                             "คุณทำงานฝ่าการ์ดใบนี้ไปได้ แต่โชคชะตายื่นคำคัดค้าน"));
  // Ignoring costs at least 2 love and adds at least 4 chaos, even on a good row.
  c.choices.push_back(choice("no", "NO — Ignore", "ไม่ — เมิน", std::min(-2, d.love), 0, std::max(4, d.chaos + 2), 0,
                             good ? "saying" : "bad",
                             "You ignore chance. Chance does not return the favour.",
                             "คุณเมินโชค แต่โชคไม่ยอมเมินคุณกลับ"));
  return c;
}

DeckCard DemandDeck::_make_chance_card() {
  const bool good = rng().chance(0.45);
  ChanceRow row;
  const RandomEventRow r = RandomEvents::pick(svc_, good ? "good" : "bad");
  row.id = r.id;
  row.title = r.title;
  row.title_th = r.title_th;
  row.body = r.body;
  row.body_th = r.body_th;
  // Meters the row leaves unset count as 0 and so cause no change on the yes answer.
  row.money = r.money.value_or(0);
  row.relationship = r.relationship.value_or(0);
  row.stress = r.stress.value_or(0);
  row.buffalo_health = r.buffalo_health.value_or(0);
  return _chance_card_from_row(row, good);
}

// ---- the buffalo boss ------------------------------------------------------

void DemandDeck::_maybe_queue_buffalo_boss(bool critical) {
  // Sets a flag only; draw_card shows the card later. These guards also hold for a critical call,
  // which skips just the buffalo thresholds below.
  if (paw() || beach_bum || solo || between_women || run_over) return;
  if (force_buffalo_boss || buffalo_boss_cooldown > 0) return;
  if (critical || buffalo <= 18) {
    force_buffalo_boss = true;
    return;
  }
  // A middling myth that he has funded at least three times queues the boss with a chance of 28%
  // per call.
  if (day >= 5 && buffalo_asks_funded >= 3 && buffalo <= 55) {
    if (rng().chance(0.28)) force_buffalo_boss = true;
    return;
  }
  // A thriving myth draws the boss too, until the first win over it.
  if (day >= 10 && buffalo >= 78 && buffalo_boss_wins == 0) {
    if (rng().chance(0.14)) force_buffalo_boss = true;
  }
}

DeckCard DemandDeck::_make_buffalo_boss_card() const {
  DeckCard c;
  c.id = "buffalo_boss";
  c.pack = "boss";
  c.weight = 0;
  c.react = "buffalo_boss";
  c.en = "The buffalo that has watched the whole game steps forward. It is the BOSS now.";
  c.th = "ควายที่เฝ้าดูมาทั้งเกมก้าวออกมาแล้ว ตอนนี้มันคือบอส";
  // The crisis flag changes the setup text alone; the answers and their numbers are the same.
  if (buffalo_boss_crisis) {
    c.setup_en = "The myth is dying and this is the last chance. Worship it, fight it, or deny it.";
    c.setup_th = "ตำนานกำลังจะตาย นี่คือโอกาสสุดท้าย จะกราบ จะสู้ หรือจะปฏิเสธ";
  } else {
    c.setup_en = "The buffalo has watched every scene, and now it wants a decision. Worship it, fight it, or deny it.";
    c.setup_th = "ควายดูมาทุกฉากแล้ว ตอนนี้มันต้องการคำตอบ จะกราบ จะสู้ หรือจะปฏิเสธ";
  }
  c.choices.push_back(choice("yes", "WORSHIP — Pay the myth", "กราบ — จ่ายตำนาน", 2, -10, -6, 18, "buffalo_boss",
                             "You pay the boss. The buffalo calms down; your wallet empties.",
                             "คุณจ่ายบอส ควายสงบลง ส่วนกระเป๋าตังค์โล่งเลย"));
  // Apart from 4 chaos this answer moves no meter on the card itself.
  c.choices.push_back(choice("work", "FIGHT — Face the boss", "สู้ — เจอบอส", 0, 0, 4, 0, "buffalo_boss",
                             "The boss fight is about to start. Read the buffalo, or be read.",
                             "ศึกบอสกำลังจะเริ่ม อ่านใจควายให้ออก ก่อนมันจะอ่านใจคุณ"));
  c.choices.push_back(choice("no", "DENY — It isn’t real", "ปฏิเสธ — ไม่จริง", -4, 0, 12, -22, "bad",
                             "You deny the buffalo to its face. It keeps watching, and the myth bleeds.",
                             "คุณปฏิเสธควายต่อหน้ามัน มันยังจ้องอยู่ และตำนานก็เลือดไหล"));
  return c;
}

// ---- the priority chain ----------------------------------------------------

DeckCard DemandDeck::draw_card() {
  // Tries the sources from most to least urgent and returns the first card found, so the order of
  // the blocks is the priority. Flags for cards lower down stay set until a later draw reaches
  // them. Most cards leave through _set_last; woman pickers are returned as they are.
  if (run_over) return {};
  const bool as_wife = paw();
  Rng& r = rng();

  // A step whose card does not exist (a layer or table not there) lets the
  // chain go on.
  DeckCard card;
  // Overwrites card only on success. Where it follows a chance roll, that roll is spent even if
  // the card turns out missing.
  auto hit = [&](DeckCard c) {
    if (c.empty()) return false;
    card = std::move(c);
    return true;
  };
  const bool single = solo || between_women;

  // 2. A queued woman picker.
  if (!force_woman_pick.empty() && !as_wife) {
    // Copied first because the member is cleared before the picker opens; a picker that comes back
    // empty is therefore not retried at each draw.
    const std::string context = force_woman_pick;
    force_woman_pick.clear();
    if (hit(open_woman_select(context, 3))) return card;
  }
  // 3. The beach.
  if (beach_bum && hit(_draw_beach_card())) return _set_last(card);
  // 4. A forced bar visit.
  if (force_bar && !as_wife) {
    // Cleared whether or not a picker opens, while play as wife leaves the request waiting.
    force_bar = false;
    if (hit(open_woman_select(single ? "bar_meet" : "bar_scout", 3))) return card;
  }
  // 5. Single: an ex comes back, or the between-women draw; one of them
  // always answers.
  if (single) {
    if (!exes.empty() && r.chance(0.55))
      card = _make_ex_returns_card();
    else
      card = _draw_between_card();
    // The between draw can itself return a woman picker, which skips the dressing like the pickers
    // above.
    return card.id == "pick_woman" ? card : _set_last(card);
  }
  // 6. An ex rings while he has a partner (never with only herself on the
  // roster).
  if (!as_wife && !exes.empty() && day >= 3 && r.chance(0.12) && hit(_make_ex_returns_card()))
    return _set_last(card);
  // 7. She is away.
  if (wife_away && hit(_draw_absence())) return _set_last(card);
  // 8-11. Queued cards.
  if (force_buffalo_boss && !as_wife) {
    // Without this reset the boss card would come back at each draw that gets this far.
    force_buffalo_boss = false;
    return _set_last(_make_buffalo_boss_card());
  }
  // Callers clear their flag before calling, so a missing card is logged once and dropped instead
  // of blocking the chain.
  auto queued = [&](const char* id, const char* what) {
    if (hit(_card_by_id(id))) return true;
    svc_.log().warn(strf("Deck: the %s card \"%s\" is missing; the queued card is dropped", what, id));
    return false;
  };
  if (force_reckoning && !as_wife) {
    force_reckoning = false;
    if (queued("sponsor_reckoning", "reckoning")) return _set_last(card);
  }
  if (pending_sponsor_event == "left" && !as_wife) {
    pending_sponsor_event.clear();
    if (queued("sponsor_leaves", "sponsor event")) return _set_last(card);
  }
  if (pending_sponsor_event == "door" && !as_wife) {
    pending_sponsor_event.clear();
    if (queued("sponsor_surprise", "sponsor event")) return _set_last(card);
  }
  // 12. The business pitch.
  if (!as_wife && !business && day >= 3 &&
      (turns_since_business_pitch >= 8 || (turns_since_business_pitch >= 5 && r.chance(0.38)))) {
    if (hit(_card_by_id("open_a_bar"))) {
      // Reset only when the card exists. From 5 turns the pitch has a 38% chance per draw, and
      // from 8 it needs no roll.
      turns_since_business_pitch = 0;
      return _set_last(card);
    }
  }
  // 13-15. The husband's wants and the layers' forced cards.
  if (HusbandWantManager& wants = svc_.get<HusbandWantManager>(); wants.should_surface() && hit(wants.make_card()))
    return _set_last(card);
  if (hit(family().forced_card())) return _set_last(card);
  if (hit(threads().forced_card())) return _set_last(card);
  // 16. Two women.
  if (has_second()) {
    // A failed first roll falls into the branches below. At pressure 55 or more that makes 55%
    // choose_one, then 22.5% balance_two, then about 5.6% choose_one again; below 55 it is 50%
    // balance_two and 12.5% choose_one. The rest goes on down the chain.
    if (dual_pressure >= 55 && r.chance(0.55)) {
      if (hit(_card_by_id("choose_one"))) return _set_last(card);
    } else if (r.chance(0.5)) {
      if (hit(_card_by_id("balance_two"))) return _set_last(card);
    } else if (r.chance(0.25)) {
      if (hit(_card_by_id("choose_one"))) return _set_last(card);
    }
  }
  // 17-20. Her nights out and her sponsors.
  if (day >= 3 && r.chance(sponsors.size() >= 3 ? 0.08 : 0.14) && hit(_card_by_id("her_bar_night")))
    return _set_last(card);
  if (day >= 2 && r.chance(0.1) && hit(_card_by_id("sponsor_surprise"))) return _set_last(card);
  if (!sponsors.empty() && r.chance(0.09) && hit(_card_by_id("sponsor_leaves"))) return _set_last(card);
  if (!sponsors.empty() && r.chance(0.12) && hit(_card_by_id("sponsor_ok"))) return _set_last(card);
  // 21. Her figure.
  if (wife_look().plump >= 35 && r.chance(0.16) && hit(_card_by_id("look_crisis"))) return _set_last(card);
  // 22. A trip.
  if (day >= 6 && r.chance(0.08) && hit(_card_by_id("trip_leave"))) return _set_last(card);
  // 23. Chance.
  if (day >= 2 && r.chance(0.1)) return _set_last(_make_chance_card());
  // 24-25. The layers' random draws.
  if (hit(family().maybe_draw(day))) return _set_last(card);
  if (hit(threads().maybe_draw(day))) return _set_last(card);
  // 26. Play as wife: farm the partner.
  if (as_wife) {
    std::vector<DeckCard> farm = _farm_man_cards();
    if (!farm.empty() && r.chance(0.42)) return _set_last(farm[static_cast<std::size_t>(r.below(static_cast<int>(farm.size())))]);
  }
  // 27-30. Hunger, the myth, low love.
  if (hunger >= 65 && r.chance(0.72) && hit(_card_by_id("food_ask"))) return _set_last(card);
  // At hunger 65 or more this is a second try after the 72% roll fails: 0.72 + 0.28 × 0.28 is
  // about 80% in all.
  if (hunger >= 45 && r.chance(0.28) && hit(_card_by_id("food_ask"))) return _set_last(card);
  if (buffalo < 40 && r.chance(0.5)) {
    // The nested rolls give 34% medicine and 33% each for visit and care.
    const char* id = r.chance(0.34) ? "buffalo_medicine" : (r.chance(0.5) ? "buffalo_visit" : "buffalo_care");
    if (hit(_card_by_id(id))) return _set_last(card);
  }
  if (love < 35 && r.chance(0.3) && hit(_card_by_id(r.chance(0.55) ? "food_ask" : "attention")))
    return _set_last(card);

  // 31. The table.
  bool soft = false;
  if (ComfortBuffs* buffs = svc_.find<ComfortBuffs>()) soft = buffs->soft_asks();
  const std::vector<DeckCard>* table = &DeckCatalog::demand_cards();
  // While asks are soft, the draw keeps to the demand table; the chaos and money tables are not
  // considered.
  if (soft) {
    if (love < 50 && r.chance(0.35) && hit(_card_by_id(r.chance(0.5) ? "food_ask" : "attention")))
      return _set_last(card);
  } else if (chaos >= 75 && r.chance(0.35)) {
    table = &DeckCatalog::chaos_cards();
  } else if (day >= 3 && r.chance(0.18)) {
    // Also reached when the 35% roll above fails, so from day 3 chaos of 75 or more gives 0.35 +
    // 0.65 × 0.18, about 47%.
    table = &DeckCatalog::chaos_cards();
  } else if (cash <= 22 && r.chance(0.3)) {
    table = &DeckCatalog::money_pressure_cards();
  }
  // 32. Sometimes the partner table joins. Without a second woman the two
  // cards about her stay out.
  std::vector<DeckCard> joined;
  if (day >= 2 && !has_second() && r.chance(0.12)) {
    // Copies the chosen table, since the catalogue's own must not grow. joined is declared outside
    // this block because table points at it until the final pick.
    joined = *table;
    for (auto& c : _partner_cards())
      if (c.id != "balance_two" && c.id != "choose_one") joined.push_back(std::move(c));
    table = &joined;
  }
  // 33. The weighted pick.
  return _set_last(_pick_weighted(*table));
}

}  // namespace zt
