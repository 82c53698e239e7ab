// The deck's save entry "reigns" and the JSON of its records. Loading never
// throws: a missing key takes its load value, a value of the wrong type
// the key's default, and the month, hunger, plumpness, cast and deal are
// repaired on the way in.
#include <algorithm>

#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/StoryThreads.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

// A record value: absent when the key is missing, not a record, or empty.
const Json* rec(const Json& j, const char* key) {
  const Json* v = js::field(j, key);
  // opt_rec writes an unset optional as {}, so the empty test is what brings it back unset.
  // Without it a saved "second" of {} would load as a woman with no name, affection 50 and a
  // "medium" deal.
  if (!v || !v->is_object() || v->empty()) return nullptr;
  return v;
}

// Runs from over the array at key and keeps its order. Entries that are not objects are dropped,
// and a key that holds no array gives an empty list. An empty object is kept here, unlike in rec:
// [{"name":"A"}, 3, {}] gives two records, the second all defaults.
template <class T, class F>
std::vector<T> list_of(const Json& j, const char* key, F from) {
  std::vector<T> out;
  const Json* v = js::field(j, key);
  if (!v || !v->is_array()) return out;
  for (const auto& e : *v)
    if (e.is_object()) out.push_back(from(e));
  return out;
}

template <class T>
Json opt_rec(const std::optional<T>& v) {
  return v ? to_json(*v) : Json::object();
}

template <class T>
Json list_json(const std::vector<T>& v) {
  // Starting from an array makes an empty vector come out as []; a default Json would stay null.
  Json a = Json::array();
  for (const auto& e : v) a.push_back(to_json(e));
  return a;
}

}  // namespace

// ---- records ---------------------------------------------------------------

Json to_json(const WifeProfile& p) {
  return {{"sob_id", p.sob_id},       {"sob_rating", p.sob_rating}, {"sob_en", p.sob_en}, {"sob_th", p.sob_th},
          {"sob_funny", p.sob_funny}, {"need", p.need},             {"drama", p.drama},   {"gold", p.gold},
          {"loyalty", p.loyalty}};
}

// Missing traits load as 50, the middle of the 0 to 100 that keep_profile allows. Nothing is
// limited here: a need of 900 passes through and is cut to 100 only when from_save calls
// keep_loaded_in_reach after its field reads.
WifeProfile profile_from_json(const Json& j) {
  WifeProfile p;
  p.sob_id = js::s(j, "sob_id");
  p.sob_rating = js::i(j, "sob_rating", 0);
  p.sob_en = js::s(j, "sob_en");
  p.sob_th = js::s(j, "sob_th");
  p.sob_funny = js::b(j, "sob_funny", false);
  p.need = js::i(j, "need", 50);
  p.drama = js::i(j, "drama", 50);
  p.gold = js::i(j, "gold", 50);
  p.loyalty = js::i(j, "loyalty", 50);
  return p;
}

Json to_json(const WomanRecord& w) {
  // The cast picks the WifeProfile overload. Passing w as it is would choose this function again
  // and recurse without end.
  Json j = to_json(static_cast<const WifeProfile&>(w));
  j["name"] = w.name;
  j["cast"] = w.cast;
  j["affection"] = w.affection;
  j["deal"] = w.deal;
  j["deal_en"] = w.deal_en;
  j["deal_th"] = w.deal_th;
  // found_by and days are left out when unset, so the opt_ readers in woman_from_json can tell
  // "not set" from an empty name or 0 days.
  if (w.found_by) j["found_by"] = *w.found_by;
  if (w.days) j["days"] = *w.days;
  return j;
}

WomanRecord woman_from_json(const Json& j) {
  WomanRecord w;
  static_cast<WifeProfile&>(w) = profile_from_json(j);
  w.name = js::s(j, "name");
  w.cast = js::s(j, "cast");
  w.affection = js::i(j, "affection", 50);
  w.deal = js::s(j, "deal", "medium");
  w.deal_en = js::s(j, "deal_en");
  w.deal_th = js::s(j, "deal_th");
  w.found_by = js::opt_s(j, "found_by");
  w.days = js::opt_i(j, "days");
  return w;
}

Json to_json(const SponsorRecord& s) {
  return {{"name", s.name}, {"rich", s.rich}, {"affection", s.affection}, {"days", s.days}, {"sex", s.sex}};
}

SponsorRecord sponsor_from_json(const Json& j) {
  SponsorRecord s;
  s.name = js::s(j, "name");
  s.rich = js::b(j, "rich", false);
  s.affection = js::i(j, "affection", 50);
  s.days = js::i(j, "days", 0);
  s.sex = js::s(j, "sex", "m");
  return s;
}

Json to_json(const ExRecord& e) {
  Json j = {{"name", e.name},
            {"cast", e.cast},
            {"age", e.age},
            {"bitterness", e.bitterness},
            {"dumped_day", e.dumped_day}};
  // An ex may have no sob data, so these four keys appear only when set, whereas a WifeProfile
  // writes them in every case.
  if (e.sob_id) j["sob_id"] = *e.sob_id;
  if (e.sob_rating) j["sob_rating"] = *e.sob_rating;
  if (e.sob_en) j["sob_en"] = *e.sob_en;
  if (e.sob_th) j["sob_th"] = *e.sob_th;
  return j;
}

ExRecord ex_from_json(const Json& j) {
  ExRecord e;
  e.name = js::s(j, "name");
  e.cast = js::s(j, "cast");
  e.age = js::i(j, "age", 18);
  e.bitterness = js::i(j, "bitterness", 40);
  e.dumped_day = js::i(j, "dumped_day", 1);
  e.sob_id = js::opt_s(j, "sob_id");
  e.sob_rating = js::opt_i(j, "sob_rating");
  e.sob_en = js::opt_s(j, "sob_en");
  e.sob_th = js::opt_s(j, "sob_th");
  return e;
}

Json to_json(const SponsorEvent& e) {
  Json j = {{"kind", e.kind}, {"name", e.name}};
  // Each flag has three states, unset, false and true; writing false for an unset one would lose
  // the first.
  if (e.overnight) j["overnight"] = *e.overnight;
  if (e.pending) j["pending"] = *e.pending;
  if (e.used) j["used"] = *e.used;
  return j;
}

SponsorEvent sponsor_event_from_json(const Json& j) {
  SponsorEvent e;
  e.kind = js::s(j, "kind");
  e.name = js::s(j, "name");
  e.overnight = js::opt_b(j, "overnight");
  e.pending = js::opt_b(j, "pending");
  e.used = js::opt_b(j, "used");
  return e;
}

Json to_json(const Business& b) {
  return {{"type", b.type}, {"heat", b.heat}, {"cashflow", b.cashflow}, {"days", b.days}};
}

Business business_from_json(const Json& j) {
  Business b;
  b.type = js::s(j, "type", "bar");
  b.heat = js::i(j, "heat", 2);
  b.cashflow = js::i(j, "cashflow", 0);
  b.days = js::i(j, "days", 0);
  return b;
}

Json to_json(const PendingMinigame& p) {
  // stake is written even when empty, so a pending minigame never serialises to {}, which rec
  // would read back as none pending.
  Json j = {{"stake", p.stake}};
  // Left out when unset, because apply_minigame_result takes an unset crisis or truth as the sign
  // to use the deck's own buffalo_boss_crisis or buffalo_truth. A written false or 0 would
  // override the deck.
  if (p.crisis) j["crisis"] = *p.crisis;
  if (p.truth) j["truth"] = *p.truth;
  if (p.type) j["type"] = *p.type;
  return j;
}

PendingMinigame pending_minigame_from_json(const Json& j) {
  PendingMinigame p;
  p.stake = js::s(j, "stake");
  p.crisis = js::opt_b(j, "crisis");
  p.truth = js::opt_i(j, "truth");
  p.type = js::opt_s(j, "type");
  return p;
}

Json to_json(const LeaveBeat& b) {
  // The caption goes out under the key "float", a reserved word that no C++ field can be called.
  Json j = {{"title", b.title}, {"who", b.who}, {"th", b.th}, {"en", b.en}, {"float", b.float_caption}};
  if (b.buffalo) j["buffalo"] = *b.buffalo;
  return j;
}

Json to_json(const LeaveRecord& r) {
  Json j = {{"old_name", r.old_name}, {"old_cast", r.old_cast}, {"new_name", r.new_name}, {"new_cast", r.new_cast}};
  if (r.solo) j["solo"] = *r.solo;
  if (r.deal) j["deal"] = *r.deal;
  if (r.roster) j["roster"] = *r.roster;
  if (r.reason) j["reason"] = *r.reason;
  if (r.story_beats) j["story_beats"] = list_json(*r.story_beats);
  if (r.story_title) j["story_title"] = *r.story_title;
  return j;
}

Json to_json(const WifeLook& l) {
  return {{"id", l.id},         {"en", l.en},   {"th", l.th},         {"beauty", l.beauty},
          {"plump", l.plump},   {"age", l.age}, {"hunger", l.hunger}, {"feed_plump", l.feed_plump}};
}

Json to_json(const GrowthStage& g) { return {{"id", g.id}, {"en", g.en}, {"th", g.th}}; }

Json to_json(const DeckMeters& m) {
  // Many keys are spelt as in to_save, yet this is not the save entry: it lacks pending_mg,
  // recent_minigames and last_card_id, among others, and adds keys such as ex_count and years_left
  // that from_save does not read. A field that must survive a load has to go into to_save and
  // from_save as well.
  Json j = Json::object();
  j["love"] = m.love;
  j["cash"] = m.cash;
  j["chaos"] = m.chaos;
  j["buffalo"] = m.buffalo;
  j["day"] = m.day;
  j["month"] = m.month;
  j["season_en"] = m.season_en;
  j["season_th"] = m.season_th;
  j["turns_to_year"] = m.turns_to_year;
  j["age"] = m.age;
  j["wife_age"] = m.wife_age;
  j["lifespan"] = m.lifespan;
  j["years_left"] = m.years_left;
  j["wife_away"] = m.wife_away;
  j["beach_bum"] = m.beach_bum;
  j["solo"] = m.solo;
  j["left_wife_name"] = m.left_wife_name;
  j["exes"] = list_json(m.exes);
  j["ex_count"] = m.ex_count;
  j["between_women"] = m.between_women;
  j["pending_ex"] = opt_rec(m.pending_ex);
  j["threads"] = m.threads;
  j["thread_labels"] = m.thread_labels;
  j["care_streak"] = m.care_streak;
  j["stage"] = to_json(m.stage);
  j["peak_stage"] = m.peak_stage;
  j["wife_name"] = m.wife_name;
  j["wife_cast"] = m.wife_cast;
  j["wife_look"] = to_json(m.wife_look);
  j["second"] = opt_rec(m.second);
  j["dual"] = m.dual;
  j["dual_pressure"] = m.dual_pressure;
  j["sponsors"] = list_json(m.sponsors);
  j["sponsor_count"] = m.sponsor_count;
  j["bar_prospect"] = opt_rec(m.bar_prospect);
  j["partner_candidates"] = list_json(m.partner_candidates);
  j["pick_context"] = m.pick_context;
  j["wife_profile"] = opt_rec(m.wife_profile);
  j["gold_ban_left"] = m.gold_ban_left;
  j["shame_eternal"] = m.shame_eternal;
  j["buffalo_truth"] = m.buffalo_truth;
  j["buffalo_boss"] = m.buffalo_boss;
  j["buffalo_boss_wins"] = m.buffalo_boss_wins;
  j["business"] = opt_rec(m.business);
  j["sponsor_float_left"] = m.sponsor_float_left;
  j["wife_deal"] = m.wife_deal;
  j["deal_en"] = m.deal_en;
  j["deal_th"] = m.deal_th;
  j["deal_note"] = m.deal_note;
  j["sob_rating"] = m.sob_rating;
  j["sob_en"] = m.sob_en;
  j["sob_th"] = m.sob_th;
  j["hunger"] = m.hunger;
  j["feed_plump"] = m.feed_plump;
  j["feeds_this_season"] = m.feeds_this_season;
  // Under "horror" the save holds family().to_save() instead, so the two objects need not have the
  // same shape.
  j["horror"] = to_json(m.horror);
  return j;
}

Json to_json(const RunEnding& e) {
  return {{"id", e.id},     {"title", e.title}, {"title_th", e.title_th},    {"body", e.body},
          {"body_th", e.body_th}, {"day", e.day}, {"meters", to_json(e.meters)}};
}

Json to_json(const MilestoneRecord& m) {
  return {{"id", m.id},     {"kind", m.kind},       {"title", m.title},        {"title_th", m.title_th},
          {"body", m.body}, {"body_th", m.body_th}, {"stage", to_json(m.stage)}};
}

Json to_json(const TurnResult& r) {
  Json j = Json::object();
  j["deltas"] = {{"love", r.deltas.love}, {"cash", r.deltas.cash}, {"chaos", r.deltas.chaos}, {"buffalo", r.deltas.buffalo}};
  j["outcome_en"] = r.outcome_en;
  j["outcome_th"] = r.outcome_th;
  j["react"] = r.react;
  j["ask_en"] = r.ask_en;
  j["ask_th"] = r.ask_th;
  // From here a key is present only if the turn produced that part, so a reader must test for it;
  // a successful FeedResult instead writes {} when there is no minigame.
  if (r.minigame) j["minigame"] = to_json(*r.minigame);
  if (r.ending) j["ending"] = to_json(*r.ending);
  if (r.aged) j["aged"] = *r.aged;
  if (r.milestone) j["milestone"] = to_json(*r.milestone);
  if (r.next) j["next"] = to_json(*r.next);
  return j;
}

Json to_json(const FeedResult& r) {
  Json j{{"ok", r.ok}, {"outcome_en", r.outcome_en}, {"outcome_th", r.outcome_th}};
  // A refused feeding carries only ok and the two texts. feed_wife returns before it fills the
  // other fields, so writing them would pass off unfilled numbers as meters.
  if (!r.ok) return j;
  j["react"] = r.react;
  j["hunger"] = r.hunger;
  j["feed_plump"] = r.feed_plump;
  j["minigame"] = r.minigame ? to_json(*r.minigame) : Json::object();
  return j;
}

Json to_json(const OutcomeRecord& r) {
  return Json{{"outcome_en", r.outcome_en}, {"outcome_th", r.outcome_th}, {"react", r.react}};
}

// ---- the save entry --------------------------------------------------------

Json DemandDeck::to_save() const {
  // Each key here is read under the same name in from_save; one renamed on one side only would
  // quietly load as its default. Values go out as they stand, since the limits are applied on
  // loading.
  Json j = Json::object();
  j["day"] = day;
  j["month"] = month;
  j["age"] = age;
  j["wife_age"] = wife_age;
  j["lifespan"] = lifespan;
  j["love"] = love;
  j["cash"] = cash;
  j["chaos"] = chaos;
  j["buffalo"] = buffalo;
  j["wife_away"] = wife_away;
  j["away_days"] = away_days;
  j["away_left"] = away_left;
  j["run_over"] = run_over;
  j["endless"] = endless;
  j["care_streak"] = care_streak;
  j["seen_milestones"] = seen_milestones;
  j["peak_stage"] = peak_stage;
  j["wife_name"] = wife_name;
  j["wife_cast"] = wife_cast;
  j["second"] = opt_rec(second);
  j["dual_pressure"] = dual_pressure;
  j["chaos_strikes"] = chaos_strikes;
  j["sponsors"] = list_json(sponsors);
  j["bar_prospect"] = opt_rec(bar_prospect);
  j["partner_candidates"] = list_json(partner_candidates);
  j["pick_context"] = pick_context;
  j["force_woman_pick"] = force_woman_pick;
  j["wife_profile"] = opt_rec(wife_profile);
  j["force_reckoning"] = force_reckoning;
  j["force_bar"] = force_bar;
  j["pending_sponsor_event"] = pending_sponsor_event;
  j["last_sponsor_event"] = opt_rec(last_sponsor_event);
  j["beach_bum"] = beach_bum;
  j["broke_floats"] = broke_floats;
  j["solo"] = solo;
  j["left_wife_name"] = left_wife_name;
  j["exes"] = list_json(exes);
  j["between_women"] = between_women;
  j["pending_ex"] = opt_rec(pending_ex);
  j["buffalo_truth"] = buffalo_truth;
  j["gold_ban_left"] = gold_ban_left;
  j["shame_eternal"] = shame_eternal;
  j["force_buffalo_boss"] = force_buffalo_boss;
  j["buffalo_boss_cooldown"] = buffalo_boss_cooldown;
  j["buffalo_boss_wins"] = buffalo_boss_wins;
  j["buffalo_boss_crisis"] = buffalo_boss_crisis;
  j["buffalo_asks_funded"] = buffalo_asks_funded;
  j["business"] = opt_rec(business);
  j["sponsor_float_left"] = sponsor_float_left;
  // A minigame can still be unsettled when the deck is saved. Keeping its record lets a result
  // that comes after a load find the stake.
  j["pending_mg"] = opt_rec(pending_mg);
  j["hunger"] = hunger;
  j["feed_plump"] = feed_plump;
  j["feeds_this_season"] = feeds_this_season;
  j["seasons_unfed"] = seasons_unfed;
  j["turns_since_mg"] = turns_since_mg;
  j["loop_opener_pending"] = loop_opener_pending;
  j["turns_since_business_pitch"] = turns_since_business_pitch;
  j["recent_minigames"] = recent_minigames;
  j["wife_deal"] = wife_deal;
  j["horror"] = family().to_save();
  j["threads"] = threads().to_save();
  j["last_card_id"] = last_card.id;
  return j;
}

// ---- numbers read back from a save ------------------------------------------
// Kept within what play can reach, so the sums of the next turns cannot
// overflow whatever the file held: the meters as every write keeps them,
// ages, days, money and counters within wide bounds.
namespace {
void keep_in_reach(int& v, int lo, int hi) { v = std::clamp(v, lo, hi); }
void keep_count(int& v) { keep_in_reach(v, 0, kSaneCount); }
void keep_profile(WifeProfile& p) {
  keep_in_reach(p.sob_rating, -kSaneCount, kSaneCount);
  // The list holds pointers because a loop over the ints themselves would limit copies and leave
  // the fields alone.
  for (int* t : {&p.need, &p.drama, &p.gold, &p.loyalty}) keep_in_reach(*t, 0, 100);
}
void keep_woman(WomanRecord& w) {
  keep_profile(w);
  keep_in_reach(w.affection, 0, 100);
  if (w.days) keep_count(*w.days);
}
// Expects a deck whose fields are all read. month, hunger and feed_plump are not listed here
// because from_save limits them as it reads them. A new number in the save entry needs a line in
// one of the two places.
void keep_loaded_in_reach(DemandDeck& d) {
  keep_in_reach(d.day, 1, kSaneCount);
  for (int* a : {&d.age, &d.wife_age, &d.lifespan}) keep_in_reach(*a, 0, kSaneAge);
  for (int* m : {&d.love, &d.cash, &d.chaos, &d.buffalo}) keep_in_reach(*m, 0, 100);
  for (int* c : {&d.away_days, &d.away_left, &d.care_streak, &d.dual_pressure, &d.chaos_strikes, &d.broke_floats,
                 &d.gold_ban_left, &d.buffalo_boss_cooldown, &d.buffalo_boss_wins, &d.buffalo_asks_funded,
                 &d.sponsor_float_left, &d.feeds_this_season, &d.seasons_unfed, &d.turns_since_mg,
                 &d.turns_since_business_pitch})
    keep_count(*c);
  // -1 stands for not yet decided, 0 for a fake and 1 for a buffalo that really is sick. A saved 7
  // becomes 1 and a saved -5 becomes -1, so the callout meets one of its three cases.
  keep_in_reach(d.buffalo_truth, -1, 1);
  if (d.second) keep_woman(*d.second);
  if (d.bar_prospect) keep_woman(*d.bar_prospect);
  for (auto& w : d.partner_candidates) keep_woman(w);
  if (d.wife_profile) keep_profile(*d.wife_profile);
  for (auto& sp : d.sponsors) {
    keep_in_reach(sp.affection, 0, 100);
    keep_count(sp.days);
  }
  for (auto& ex : d.exes) {
    keep_in_reach(ex.age, 0, kSaneAge);
    keep_in_reach(ex.bitterness, 0, 100);
    keep_in_reach(ex.dumped_day, 1, kSaneCount);
    if (ex.sob_rating) keep_in_reach(*ex.sob_rating, -kSaneCount, kSaneCount);
  }
  if (d.pending_ex) keep_in_reach(d.pending_ex->bitterness, 0, 100);
  if (d.business) {
    keep_in_reach(d.business->heat, 0, kSaneCount);
    keep_in_reach(d.business->cashflow, -kSaneMoney, kSaneMoney);
    keep_count(d.business->days);
  }
}
}  // namespace

void DemandDeck::from_save(const Json& entry) {
  // Static, so the reference j can bind to it for the whole function. An entry that is not an
  // object then reads as one with no keys and yields a deck of load values.
  static const Json kEmpty = Json::object();
  const Json& j = entry.is_object() ? entry : kEmpty;
  using js::b;
  using js::i;
  using js::s;

  day = i(j, "day", 1);
  month = std::clamp(i(j, "month", 1), 1, 12);
  // Tested first rather than passed as a default: an argument is evaluated on every call, so a
  // default of randi_range would use up a random number even when the save holds an age. lifespan
  // below works the same way.
  if (auto v = js::opt_i(j, "age"))
    age = *v;
  else
    age = rng().randi_range(AGE_START_MIN, AGE_START_MAX);
  wife_age = i(j, "wife_age", WIFE_AGE_START);
  if (auto v = js::opt_i(j, "lifespan"))
    lifespan = *v;
  else
    lifespan = rng().randi_range(86, 98);
  love = i(j, "love", 60);
  cash = i(j, "cash", 55);
  chaos = i(j, "chaos", 20);
  buffalo = i(j, "buffalo", 65);
  wife_away = b(j, "wife_away", false);
  away_days = i(j, "away_days", 0);
  away_left = i(j, "away_left", 0);
  run_over = b(j, "run_over", false);
  endless = b(j, "endless", true);
  care_streak = i(j, "care_streak", 0);
  seen_milestones = js::strings(j, "seen_milestones");
  peak_stage = s(j, "peak_stage", "tending");
  if (auto v = js::opt_s(j, "wife_name"))
    wife_name = *v;
  else
    wife_name = _pick_primary_name();
  {
    // Comes after the name because the fallback looks the cast up by wife_name. A saved cast that
    // is_cast rejects is treated like a missing one.
    auto v = js::opt_s(j, "wife_cast");
    wife_cast = v && is_cast(*v) ? *v : _cast_for_name(wife_name);
  }
  // Loading can run on a deck already in play. rec gives null for an absent record, so without the
  // reset the earlier game's second would stay. The same holds for each optional record below;
  // lists and plain fields are simply overwritten.
  second.reset();
  if (const Json* r = rec(j, "second")) second = woman_from_json(*r);
  dual_pressure = i(j, "dual_pressure", 0);
  chaos_strikes = i(j, "chaos_strikes", 0);
  sponsors = list_of<SponsorRecord>(j, "sponsors", sponsor_from_json);
  bar_prospect.reset();
  if (const Json* r = rec(j, "bar_prospect")) bar_prospect = woman_from_json(*r);
  partner_candidates = list_of<WomanRecord>(j, "partner_candidates", woman_from_json);
  pick_context = s(j, "pick_context");
  force_woman_pick = s(j, "force_woman_pick");
  wife_profile.reset();
  if (const Json* r = rec(j, "wife_profile")) wife_profile = profile_from_json(*r);
  force_reckoning = b(j, "force_reckoning", false);
  force_bar = b(j, "force_bar", false);
  pending_sponsor_event = s(j, "pending_sponsor_event");
  last_sponsor_event.reset();
  if (const Json* r = rec(j, "last_sponsor_event")) last_sponsor_event = sponsor_event_from_json(*r);
  beach_bum = b(j, "beach_bum", false);
  broke_floats = i(j, "broke_floats", 0);
  solo = b(j, "solo", false);
  left_wife_name = s(j, "left_wife_name");
  exes = list_of<ExRecord>(j, "exes", ex_from_json);
  between_women = b(j, "between_women", false);
  pending_ex.reset();
  if (const Json* r = rec(j, "pending_ex")) pending_ex = ex_from_json(*r);
  buffalo_truth = i(j, "buffalo_truth", -1);
  gold_ban_left = i(j, "gold_ban_left", 0);
  shame_eternal = b(j, "shame_eternal", false);
  force_buffalo_boss = b(j, "force_buffalo_boss", false);
  buffalo_boss_cooldown = i(j, "buffalo_boss_cooldown", 0);
  buffalo_boss_wins = i(j, "buffalo_boss_wins", 0);
  buffalo_boss_crisis = b(j, "buffalo_boss_crisis", false);
  buffalo_asks_funded = i(j, "buffalo_asks_funded", 0);
  business.reset();
  if (const Json* r = rec(j, "business")) business = business_from_json(*r);
  sponsor_float_left = i(j, "sponsor_float_left", 0);
  pending_mg.reset();
  if (const Json* r = rec(j, "pending_mg")) pending_mg = pending_minigame_from_json(*r);
  // Hunger is held to 0 to 100 and feed_plump to 60, the same ceiling feed_wife and a lost dinner
  // rush apply.
  hunger = std::clamp(i(j, "hunger", 35), 0, 100);
  feed_plump = std::clamp(i(j, "feed_plump", 0), 0, 60);
  feeds_this_season = i(j, "feeds_this_season", 0);
  seasons_unfed = i(j, "seasons_unfed", 0);
  // 99 counts as long overdue: with a run in progress and no minigame busy, should_mix_minigame
  // says yes at once.
  turns_since_mg = i(j, "turns_since_mg", 99);
  loop_opener_pending = b(j, "loop_opener_pending", true);
  turns_since_business_pitch = i(j, "turns_since_business_pitch", 6);
  recent_minigames = js::strings(j, "recent_minigames");
  {
    auto v = js::opt_s(j, "wife_deal");
    wife_deal = v && is_deal(*v) ? *v : std::string(DEAL_MEDIUM);
  }

  // Has to follow the last number read above and come before the draw at the end, so that a new
  // card is drawn from limited values. Moving a read below this line would let it skip the limits.
  keep_loaded_in_reach(*this);
  // GameState holds its own copy of this flag, which would otherwise keep its value from before
  // the load.
  gs().beach_bum = beach_bum;

  family().from_save(js::obj(j, "horror"));
  threads().from_save(js::obj(j, "threads"));

  // The old card is dropped first, so a save without an id cannot keep it. An id for which
  // _card_by_id gives an empty card ends the same way, in draw_card.
  last_card = DeckCard{};
  const std::string card_id = s(j, "last_card_id");
  if (!card_id.empty()) last_card = _card_by_id(card_id);
  if (last_card.empty()) draw_card();
}

}  // namespace zt
