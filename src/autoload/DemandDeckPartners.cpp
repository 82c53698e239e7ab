// The partner's comings and goings: the second woman, the ex roster, every
// change of partner (dump, switch, leaving for the bar woman, the kerb, an
// ex taken back) with its break-up story, the woman picker and the bar, the
// names on the partner cards, and the ex and between-women cards.
#include <algorithm>

#include "autoload/DeckCatalog.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/StoryThreads.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "data/LeaveStories.hpp"
#include "data/SobStories.hpp"

namespace zt {

namespace {

// _push_ex keeps the roster to this size by erasing from the front, so the entry added longest ago
// goes first, however bitter she is. An ex who is dumped again keeps her old place in that queue.
constexpr std::size_t MAX_EXES = 8;

// The pointer returned may point into s, so use it only while that string is alive and unchanged,
// as the strf calls here do.
const char* or_default(const std::string& s, const char* fallback) { return s.empty() ? fallback : s.c_str(); }

// Fields not set here keep their LeaveRecord defaults. solo has three states: a dump passes true,
// a new or returning partner passes false, and the woman-to-woman switches leave it unset.
LeaveRecord leave_of(std::string old_name, std::string old_cast, std::string new_name, std::string new_cast,
                     std::optional<bool> solo = std::nullopt) {
  LeaveRecord r;
  r.old_name = std::move(old_name);
  r.old_cast = std::move(old_cast);
  r.new_name = std::move(new_name);
  r.new_cast = std::move(new_cast);
  r.solo = solo;
  return r;
}

// The head of a card the deck builds in code: weight 0, so it is reached
// only by the step that builds it.
DeckCard built_card(std::string id, std::string pack, std::string react, std::string en, std::string th) {
  DeckCard c;
  c.id = std::move(id);
  c.pack = std::move(pack);
  c.weight = 0;
  c.react = std::move(react);
  c.en = std::move(en);
  c.th = std::move(th);
  return c;
}

}  // namespace

// ---- the second woman ---------------------------------------------------------

WomanRecord DemandDeck::_spawn_second(const std::string& found_by, const WomanRecord& prospect) {
  // The prospect may come with a blank, unknown or clashing cast and deal, so each is normalised
  // in turn: the name first, because the fallback cast is derived from it, then the cast, then the
  // deal, whose labels are looked up last.
  WomanRecord s = prospect;
  s.name = utf8::trim(prospect.name);
  s.cast = utf8::to_lower(utf8::trim(prospect.cast));
  if (!is_cast(s.cast)) s.cast = _cast_for_name(s.name);
  // Partner and second woman must not share a cast, so a clash is resolved by picking again with
  // the partner's cast excluded.
  if (s.cast == wife_cast) s.cast = _pick_cast_excluding(wife_cast);
  s.deal = is_deal(prospect.deal) ? prospect.deal : _roll_deal();
  s.deal_en = deal_label_en(s.deal);
  s.deal_th = deal_label_th(s.deal);
  s.found_by = found_by;
  // The pressure set next starts at 8 for a first second woman. A replacement inherits the running
  // value with a floor of 15, so 10 becomes 15 and 40 stays 40.
  s.days = 0;
  // A second woman already kept is replaced without joining the exes.
  dual_pressure = has_second() ? std::max(dual_pressure, 15) : 8;
  // Stored only after the pressure is worked out, since has_second() there has to describe the
  // state before this woman arrives.
  second = s;
  GameState& g = gs();
  g.gallery_unlock("bar_meet");
  g.set_flag("dual_life", true);
  return s;
}

// Promotes the second woman to partner and files the old partner as an ex. The order matters: the
// roster entry is made while the old partner's fields still stand, then they are overwritten, and
// the second slot is emptied only after the new partner is in place.
void DemandDeck::_switch_to_second() {
  if (!has_second()) return;
  // A copy, because second is dumped further down while these values are still being used.
  const WomanRecord next = *second;
  const std::string old_name = wife_name, old_cast = wife_cast;
  const int old_age = wife_age;
  // Has to run before wife_name and wife_profile change: _push_ex copies the sob story only when
  // the name it is given is still the current partner's.
  if (!old_name.empty()) _push_ex(old_name, old_cast, old_age, 45);

  wife_name = next.name;
  wife_cast = is_cast(next.cast) ? next.cast : _cast_for_name(wife_name);
  wife_age = WIFE_AGE_START;
  wife_deal = is_deal(next.deal) ? next.deal : std::string(DEAL_MEDIUM);
  // Her affection carries over within limits: 10 starts at 30, 50 stays 50 and 95 starts at 72.
  // The long deal's extra 6 comes after this clamp.
  love = std::clamp(next.affection, 30, 72);
  wife_profile = _profile_from_woman(next);
  care_streak = 0;
  add_chaos(12);
  // The deal sets the price of moving. Short costs 12 cash and brings the chaos added to 16 in
  // total, long costs 18 but warms her, and anything else is charged as medium at 8.
  if (wife_deal == DEAL_SHORT) {
    add_cash(-12);
    add_chaos(4);
  } else if (wife_deal == DEAL_LONG) {
    add_cash(-18);
    add_love(6);
  } else {
    add_cash(-8);
  }
  add_buffalo(-4);
  // The sponsors belonged to the woman being left, and any bar prospect is dropped along with
  // them, so the new partner starts with neither.
  sponsors.clear();
  bar_prospect.reset();
  solo = false;
  between_women = false;

  LeaveRecord leave = leave_of(old_name, old_cast, wife_name, wife_cast);
  leave.deal = wife_deal;
  // _finalize_leave stamps whatever last_leave holds, so the record has to be stored before that
  // call.
  last_leave = leave;
  _dump_second();
  _finalize_leave("switch");

  GameState& g = gs();
  g.gallery_unlock("switch_partner");
  g.gallery_unlock("deal_" + wife_deal);
  const std::string deal_en(deal_label_en(wife_deal));
  g.public_log("switch", strf("NEW PARTNER — %s", deal_en.c_str()),
               strf("You left %s (%s, %d) for %s (%s, %d). The buffalo is confused; the papers are pending.",
                    or_default(old_name, "…"), or_default(old_cast, "?"), old_age, wife_name.c_str(),
                    wife_cast.c_str(), wife_age),
               strf("ทิ้ง %s ไปอยู่กับ %s อายุ %d → %d ควายงงไปหมด เอกสารยังค้างอยู่", or_default(old_name, "…"),
                    wife_name.c_str(), old_age, wife_age));
}

// ---- the ex roster ------------------------------------------------------------

void DemandDeck::_push_ex(const std::string& name_in, const std::string& cast, int age_at, int bitterness) {
  // Names are the roster's key, so the trimmed form is used for both lookup and storage. A blank
  // name is ignored.
  const std::string name = utf8::trim(name_in);
  if (name.empty()) return;
  for (auto& e : exes) {
    if (e.name != name) continue;
    // A repeat break-up updates the entry instead of adding a second one. The bitterness argument
    // is not used here: she gets 15 on top of her own, capped at 100, so 50 becomes 65 and 90
    // becomes 100.
    e.bitterness = std::min(100, e.bitterness + 15);
    if (is_cast(cast)) e.cast = cast;
    e.age = age_at;
    e.dumped_day = day;
    return;
  }
  ExRecord e;
  e.name = name;
  e.cast = is_cast(cast) ? cast : _cast_for_name(name);
  e.age = age_at;
  e.bitterness = bitterness;
  e.dumped_day = day;
  // Only the current partner has a profile to copy from. Callers therefore push her before
  // clearing or replacing wife_name and wife_profile, or her story would not be there when she
  // comes back.
  if (name == wife_name && wife_profile) {
    e.sob_id = wife_profile->sob_id;
    e.sob_rating = wife_profile->sob_rating;
    e.sob_en = wife_profile->sob_en;
    e.sob_th = wife_profile->sob_th;
  }
  // Adding and then trimming can move or erase entries, so a reference into exes must not be used
  // after calling this method.
  exes.push_back(std::move(e));
  while (exes.size() > MAX_EXES) exes.erase(exes.begin());
  gs().gallery_unlock("ex_roster");
}

// A weighted draw over the roster. The first pass gives each ex a weight and sums them, and the
// second walks the list, subtracting weights from the roll until it lands inside one.
std::optional<ExRecord> DemandDeck::_pick_ex() {
  // The partner on show stays on the roster while she is back, but she is
  // never offered to herself.
  const bool skip_partner = has_partner();
  std::vector<int> weights(exes.size(), 0);
  int total = 0;
  for (std::size_t i = 0; i < exes.size(); ++i) {
    const ExRecord& e = exes[i];
    if (skip_partner && e.name == wife_name) continue;
    // Bitterness and a recent break-up both make a return likelier. An ex at 50 dumped three days
    // ago weighs 8 + 5 + 6 = 19, and the same ex after ten days weighs 13.
    weights[i] = std::max(1, 8 + e.bitterness / 10 + (day - e.dumped_day <= 6 ? 6 : 0));
    total += weights[i];
  }
  // Reached with an empty roster, or when its only entry is the partner now on show. It also keeps
  // a zero range away from the random roll.
  if (total <= 0) return std::nullopt;
  int roll = rng().below(total);
  // With weights 19 and 13, a roll of 20 is past the first, drops to 1 and picks the second. A
  // skipped partner has weight 0, so no roll can land on her.
  for (std::size_t i = 0; i < exes.size(); ++i) {
    if (roll < weights[i]) return exes[i];
    roll -= weights[i];
  }
  return std::nullopt;
}

// Makes an ex the partner again. Whoever is there now goes to the roster first, then name, age,
// love and story are restored, and every state that belongs to single life, a second woman or a
// trip is reset.
void DemandDeck::_take_ex_back(const ExRecord& ex_in) {
  // A copy: the record may be a roster entry, and the roster changes below.
  const ExRecord ex = ex_in;
  if (has_partner()) _push_ex(wife_name, wife_cast, wife_age, 55);
  wife_name = ex.name;
  wife_cast = is_cast(ex.cast) ? ex.cast : _cast_for_name(wife_name);
  wife_age = ex.age;
  // Grudges cost love, but the start is capped at 70. Bitterness 30 gives 75, cut to 70; 60 gives
  // 65; 100 gives 52.
  love = std::min(70, 85 - ex.bitterness / 3);
  // The roster keeps only the sob story, so the other profile stats are left at their WifeProfile
  // defaults here.
  if (ex.sob_id) {
    WifeProfile p;
    p.sob_id = *ex.sob_id;
    p.sob_rating = ex.sob_rating.value_or(0);
    p.sob_en = ex.sob_en.value_or("");
    p.sob_th = ex.sob_th.value_or("");
    wife_profile = p;
  } else if (!wife_profile || wife_profile->sob_id.empty()) {
    // With no story on her entry and no usable one in the current profile, a new one is rolled.
    // Its rating is held to 1 to 5 and the stats get fixed values.
    const SobStoryRow sob = SobStories::roll(rng());
    WifeProfile p;
    p.sob_id = sob.id;
    p.sob_rating = std::clamp(sob.rating, 1, 5);
    p.sob_en = sob.en;
    p.sob_th = sob.th;
    p.sob_funny = sob.funny;
    p.need = 55;
    p.drama = 60;
    p.gold = 50;
    p.loyalty = 40;
    wife_profile = p;
  }
  care_streak = 0;
  solo = false;
  between_women = false;
  beach_bum = false;
  // The beach flag lives both in the deck and in the game state, so the two are cleared together
  // to stay in step.
  gs().beach_bum = false;
  pending_ex.reset();
  sponsors.clear();
  second.reset();
  dual_pressure = 0;
  // She is home, so no trip is running any more.
  wife_away = false;
  away_left = 0;
  away_days = 0;

  last_leave = leave_of(left_wife_name.empty() ? std::string("…") : left_wife_name, "", wife_name, wife_cast, false);
  // The reason ex_swap stamps the record but makes _finalize_leave stop before it starts an
  // aftermath thread.
  _finalize_leave("ex_swap");

  // She keeps her place on the roster while she is the partner, which is why _pick_ex has to skip
  // her. Being taken back softens her by 25 with a floor of 10: 50 becomes 25 and 30 becomes 10.
  for (auto& e : exes)
    if (e.name == wife_name) {
      e.bitterness = std::max(10, e.bitterness - 25);
      break;
    }
  GameState& g = gs();
  g.gallery_unlock("ex_returns");
  g.public_log("ex", "EX RETURNS",
               strf("%s is back. History loaded. The buffalo has filed a complaint.", wife_name.c_str()),
               strf("%s กลับมาแล้ว ประวัติเก่าโหลดครบ ควายยื่นเรื่องร้องเรียนแล้ว", wife_name.c_str()));
}

// ---- partner changes -----------------------------------------------------------

std::optional<LeaveRecord> DemandDeck::_dump_current(const std::string& reason) {
  // With nobody to dump, nothing changes and the caller gets an empty optional.
  if (wife_name.empty() || solo) return std::nullopt;
  const std::string her = wife_name;
  // Comes before the name and profile are cleared below, so the roster entry can still take her
  // cast, age and sob story.
  _push_ex(her, wife_cast, wife_age, 50);
  // commit_woman_pick and _take_ex_back read this later as the old name in their leave records,
  // when wife_name no longer holds it.
  left_wife_name = her;

  last_leave = leave_of(her, wife_cast, "", "", true);

  wife_name.clear();
  wife_profile.reset();
  love = 0;
  care_streak = 0;
  sponsors.clear();
  // The second woman goes too, and without an ex entry: a dump leaves the man with no one.
  second.reset();
  dual_pressure = 0;
  bar_prospect.reset();
  force_reckoning = false;
  wife_away = false;
  away_left = 0;
  away_days = 0;
  // The two flags go up together. Either one stops go_dump from offering another dump, and both
  // send go_to_bar to the picker that finds a new partner at once.
  solo = true;
  between_women = true;
  _finalize_leave(reason);

  GameState& g = gs();
  g.set_flag("wife_left_temp", true);
  g.gallery_unlock("dumped_her");
  // Counted after the push, so the total in the log already includes her.
  const int n = static_cast<int>(exes.size());
  g.public_log("dump", "DUMPED",
               strf("You dumped %s (%s). Bags by the door, chat stickers flying. Exes on the roster: %d.", her.c_str(),
                    reason.c_str(), n),
               strf("คุณทิ้ง %s แล้ว (%s) กระเป๋าวางหน้าประตู สติกเกอร์ปลิวว่อนแชท แฟนเก่าในทำเนียบ: %d", her.c_str(),
                    reason.c_str(), n));
  // The trophy service is optional: when none is registered the dump goes ahead without being
  // counted.
  if (TrophyService* trophies = svc_.find<TrophyService>()) trophies->note_dump();
  meters_changed.emit();
  return last_leave;
}

// Only shows the dump_her card and makes it the last card; the partner is still there afterwards.
// An empty card means a dump makes no sense now: the run is over, there is no partner to leave, or
// paw() is on.
DeckCard DemandDeck::go_dump() {
  if (run_over || beach_bum || between_women || solo || wife_name.empty() || paw()) return {};
  DeckCard card = _enrich_card(_card_by_id("dump_her"));
  if (card.empty()) return {};
  // Written after _enrich_card so that these lines replace any setup text it has put on the card.
  card.setup_en = "Her bags are already by the door. She would join the ex roster — and exes come back.";
  card.setup_th = "กระเป๋าเธอวางรออยู่หน้าประตูแล้ว เธอจะไปอยู่ในทำเนียบแฟนเก่า และแฟนเก่ามักจะกลับมา";
  card = _spice_comedy_ask(card);
  // The voice comes from a second shrug of hers, not always the one shown.
  const DeckCard other = _spice_comedy_ask(card);
  card.voice = other.voice;
  last_card = card;
  meters_changed.emit();
  _save();
  return card;
}

// Reuses the ordinary switch: the prospect is made the second woman for a moment and then
// promoted, so exes, costs and resets are handled in one place.
std::optional<LeaveRecord> DemandDeck::_leave_for_bar_prospect() {
  // Taken by value because _switch_to_second resets bar_prospect. If there is none, a woman is
  // rolled on the spot.
  const WomanRecord prospect = bar_prospect ? *bar_prospect : _roll_bar_prospect();
  const std::string old_name = wife_name, old_cast = wife_cast;
  _spawn_second("bar_leave", prospect);
  _switch_to_second();
  // The switch has already stamped a record of its own. It is rebuilt from the names saved above
  // and stamped again, so last_leave ends up with the reason bar_upgrade.
  last_leave = leave_of(old_name, old_cast, wife_name, wife_cast);
  _finalize_leave("bar_upgrade");
  return last_leave;
}

// Wraps the bar departure with its own costs and story. The leave record is taken back from that
// call, given the sponsor roster and stamped once more as kerb.
std::optional<LeaveRecord> DemandDeck::_kick_to_kerb() {
  GameState& g = gs();
  // Read before the sponsors are cleared, since the names would be gone afterwards and the leave
  // record needs them.
  const std::string roster = _sponsor_names_line();
  sponsors.clear();
  g.set_flag("has_sponsors", false);
  if (!bar_prospect) bar_prospect = _roll_bar_prospect();
  LeaveRecord leave = _leave_for_bar_prospect().value_or(LeaveRecord{});
  leave.roster = roster;
  last_leave = leave;
  _finalize_leave("kerb");

  // A narrower band than the switch uses, applied after it: a love of 30 rises to 32 and one of 78
  // falls to 70.
  love = std::clamp(love, 32, 70);
  add_chaos(18);
  add_cash(8);
  add_buffalo(-4);
  care_streak = 0;
  force_bar = false;
  g.gallery_unlock("kick_to_kerb");
  g.public_log("kerb", "KICKED TO KERB",
               strf("Bags by the door, sponsors cleared. %s moves in.", wife_name.c_str()),
               strf("กระเป๋าวางหน้าประตู สปอนเซอร์เคลียร์หมด %s ย้ายเข้ามาแทน", wife_name.c_str()));
  return last_leave;
}

// The last step of each partner change. It stamps last_leave with the reason and the buffalo
// count, then starts the aftermath thread. Callers set last_leave first; an unset one is stamped
// as a blank record.
void DemandDeck::_finalize_leave(const std::string& reason) {
  last_leave = LeaveStories::stamp(last_leave.value_or(LeaveRecord{}), reason, buffalo);
  if (paw() || reason == "ex_swap") return;
  const std::string& old = last_leave->old_name;
  // Some callers use an ellipsis where no old name is known, so it counts as missing and the story
  // says "Her" instead.
  const std::string her = (old.empty() || old == "…") ? std::string("Her") : old;
  const LeaveLine setup = LeaveStories::echo_setup(her, reason);
  const Json payload{{"her", her}, {"reason", reason}, {"setup_en", setup.en}, {"setup_th", setup.th}};
  threads().start("leave_echo", "thread_leave_echo", payload, 1, strf("Aftermath: %s", her.c_str()),
                  strf("ผลพวง: %s", her.c_str()));
}

// ---- the woman picker and the bar ------------------------------------------------

DeckCard DemandDeck::open_woman_select(const std::string& context, int count) {
  // Deals a hand of candidates and remembers why. The choice is made later by commit_woman_pick,
  // which depends on partner_candidates and pick_context staying as they are set here.
  if (paw()) return {};
  // The hand is kept between two and four women whatever is asked for: 1 gives 2 and 9 gives 4.
  const int n = std::clamp(count, 2, 4);
  partner_candidates.clear();
  const bool partnered = has_partner() && !beach_bum;
  std::vector<std::string> exclude;
  if (partnered) exclude.push_back(wife_name);
  for (int i = 0; i < n; ++i) {
    WomanRecord w = _make_woman(exclude, partnered ? std::string_view(wife_cast) : std::string_view());
    // Each new name joins the exclusions, so later candidates are made with the partner and the
    // earlier ones ruled out.
    exclude.push_back(w.name);
    partner_candidates.push_back(std::move(w));
  }
  pick_context = context;

  DeckCard card = built_card("pick_woman", "partner", "arrivals", "Next chapter. Who will it be?",
                             "บทต่อไป จะเป็นใครดีนะ");
  card.setup_en = "Every woman comes with a sob story rated 1 to 5, a deal and her stats. Choose carefully.";
  card.setup_th = "ผู้หญิงทุกคนมีเรื่องเศร้าให้คะแนน 1 ถึง 5 มีดีล และมีค่าสถานะ เลือกดี ๆ นะ";
  card.note = "The sob rating fuels drama. Loyalty is a rumour until proven.";
  card.pick_context = context;
  // Built in the same order as partner_candidates, because the index the player picks on the card
  // is used directly on that vector.
  std::vector<Json> list;
  for (const auto& w : partner_candidates) list.push_back(to_json(w));
  card.candidates = std::move(list);
  last_card = card;
  meters_changed.emit();
  return card;
}

// Passes one turn after a new partner is chosen: calendar, birthdays, overnight threads and then
// the next card.
void DemandDeck::_pick_season(PickResult& r) {
  just_had_birthday = false;
  month += MONTHS_PER_TURN;
  while (month > 12) month -= 12;
  // Tested before day moves on, so the birthday falls at the end of a year's fourth season: day 4
  // gives a remainder of 3. Both partners age together.
  if ((day - 1) % SEASONS_PER_YEAR == 3) {
    age += 1;
    wife_age += 1;
    just_had_birthday = true;
    r.aged = true;
  }
  day += 1;
  turns_since_mg += 1;
  threads().overnight();
  // The check comes after the overnight threads, so a run that is over by then gets no next card.
  if (!run_over) {
    draw_card();
    r.next = last_card;
  }
}

// Settles the hand dealt by open_woman_select. The stored context decides whether the woman
// becomes only a bar prospect or the partner straight away.
PickResult DemandDeck::commit_woman_pick(int index) {
  PickResult r;
  // A bad index returns the default result and leaves the hand in place, so another choice can
  // still be made.
  if (index < 0 || index >= static_cast<int>(partner_candidates.size())) return r;
  const WomanRecord w = partner_candidates[static_cast<std::size_t>(index)];
  const std::string context = pick_context;
  // The woman and the context were copied above, so the hand can be emptied here. A second commit
  // of the same pick then fails the range check.
  partner_candidates.clear();
  pick_context.clear();
  r.ok = true;
  r.react = "arrivals";

  if (context == "bar_scout") {
    // Set before the bar_night card is fetched, because _decorate_partner_card rolls a random
    // woman when no prospect is stored.
    bar_prospect = w;
    r.next = _set_last(_card_by_id("bar_night"));
    r.react = "saying";
    // Scouting takes no turn: the calendar stands still while the player decides on the bar_night
    // card.
    r.skip_season = true;
    const std::string label_en = SobStories::rating_label_en(w.sob_rating);
    const std::string label_th = SobStories::rating_label_th(w.sob_rating);
    r.outcome_en = strf("You spot %s across the bar: %s, %s.", w.name.c_str(), label_en.c_str(),
                        std::string(deal_label_en(w.deal)).c_str());
    r.outcome_th = strf("คุณเห็น %s อยู่อีกฝั่งของบาร์: %s, %s", w.name.c_str(), label_th.c_str(),
                        std::string(deal_label_th(w.deal)).c_str());
    meters_changed.emit();
    _save();
    return r;
  }

  if (beach_bum) _exit_beach_bum("bar");
  _apply_woman_as_primary(w, true);
  last_leave = leave_of(left_wife_name, "", wife_name, wife_cast, false);
  bar_prospect.reset();
  const WifeProfile p = wife_profile.value_or(WifeProfile{});
  const std::string label_en = SobStories::rating_label_en(p.sob_rating);
  const std::string label_th = SobStories::rating_label_th(p.sob_rating);
  r.outcome_en = strf("You're with %s now. %s: %s", wife_name.c_str(), label_en.c_str(), p.sob_en.c_str());
  r.outcome_th = strf("ตอนนี้คุณอยู่กับ %s แล้ว %s: %s", wife_name.c_str(), label_th.c_str(), p.sob_th.c_str());
  // Integer division, so drama counts in steps of 25: 24 adds no chaos, 60 adds 2 and 100 adds 4.
  add_chaos(p.drama / 25);
  _pick_season(r);
  meters_changed.emit();
  _save();
  return r;
}

// Opens one of three evenings: the bar_night card when paw() is on, a rare dream card for a man
// with a partner, or the woman picker. Each clears the old prospect, adds 1 chaos and ends the
// care streak.
DeckCard DemandDeck::go_to_bar() {
  if (run_over) return {};
  // A partner who is away blocks the bar, unless the man is a beach bum or between women.
  if (wife_away && !beach_bum && !between_women) return {};
  const bool as_wife = paw();
  if (!as_wife && !beach_bum && !between_women && rng().chance(0.12)) {
    DeckCard dream = _card_by_id("open_a_bar");
    // If the catalogue has no such card, the visit carries on as an ordinary night.
    if (!dream.empty()) {
      bar_prospect.reset();
      add_chaos(1);
      care_streak = 0;
      last_card = _enrich_card(dream);
      meters_changed.emit();
      _save();
      return last_card;
    }
  }
  bar_prospect.reset();
  add_chaos(1);
  care_streak = 0;
  DeckCard card;
  if (as_wife) {
    card = _set_last(_card_by_id("bar_night"));
    // The picker emits this signal itself, so only this branch has to.
    meters_changed.emit();
  } else {
    // A man without a partner meets someone who moves in at once. One with a partner only scouts,
    // and the woman he picks becomes the prospect.
    const bool meet = beach_bum || between_women || solo || wife_name.empty();
    card = open_woman_select(meet ? "bar_meet" : "bar_scout", 3);
  }
  _save();
  return card;
}

// ---- the names on the partner cards ------------------------------------------------

DeckCard DemandDeck::_decorate_partner_card(const DeckCard& in) {
  // Fills live names and numbers into a copy of the card, chosen by id; cards with other ids come
  // back unchanged. It is more than formatting, though: it can roll and store a bar prospect or a
  // sponsor event.
  DeckCard c = in;
  const std::string& id = c.id;
  const std::string other = has_second() ? second->name : std::string("???");
  const int n = sponsor_count();
  const std::string names = sponsors.empty() ? std::string("…") : _sponsor_names_line();
  const char* her = wife_name.c_str();
  // True for an event of this kind that has not been marked as used. An unset mark counts as
  // unused.
  auto fresh_event = [&](std::string_view kind) {
    return last_sponsor_event && last_sponsor_event->kind == kind && !last_sponsor_event->used.value_or(false);
  };
  // Needs at least one sponsor, so both uses test for an empty list first.
  auto any_sponsor_name = [&] {
    const SponsorRecord& s = sponsors[static_cast<std::size_t>(rng().below(static_cast<int>(sponsors.size())))];
    return s.name.empty() ? std::string("?") : s.name;
  };

  if (id == "bar_night" && paw()) {
    c.en = "Off to the bar for another sponsor. It's expected.";
    c.th = "ไปบาร์หาสปอนเซอร์เพิ่มอีกคน เป็นเรื่องปกติ";
  } else if (id == "bar_night") {
    // The rolled woman is stored, not just shown, so that _leave_for_bar_prospect takes the same
    // one the card named.
    if (!bar_prospect) bar_prospect = _roll_bar_prospect();
    const WomanRecord& p = *bar_prospect;
    const std::string pn = p.name.empty() ? std::string("someone") : p.name;
    const std::string deal = is_deal(p.deal) ? p.deal : std::string(DEAL_MEDIUM);
    const std::string d_en(deal_label_en(deal)), d_th(deal_label_th(deal));
    const std::string my_en(deal_label_en(wife_deal)), my_th(deal_label_th(wife_deal));
    // A rating of 0 or less is treated as unset and shown as 3.
    const int rating = p.sob_rating > 0 ? p.sob_rating : 3;
    c.en = strf("At the bar, %s offers %s. Leave %s?", pn.c_str(), d_en.c_str(), her);
    c.th = strf("ที่บาร์ %s เสนอดีล %s", pn.c_str(), d_th.c_str());
    c.setup_en = strf("%s · Aff %d · Need %d Drama %d Gold %d Loyalty %d", d_en.c_str(), p.affection, p.need,
                      p.drama, p.gold, p.loyalty) +
                 "\n" + SobStories::rating_label_en(rating) + "\n" + p.sob_en + "\n" +
                 strf("You are on %s with %s.", my_en.c_str(), her);
    c.setup_th = d_th + " · " + SobStories::rating_label_th(rating) + "\n" + p.sob_th + "\n" +
                 strf("ตอนนี้คุณอยู่กับ %s แบบ %s", her, my_th.c_str());
    c.note = "SHORT = tips and drinks · MEDIUM = a regular · LONG = marriage and gold. Sob 1–5 is drama fuel.";
    c.voice = deal == DEAL_SHORT ? "voice_short_time" : (deal == DEAL_LONG ? "voice_love_long" : "voice_handsome");
    // The labels go by position: keep both, leave, go home. A card with fewer than three choices
    // keeps its own labels.
    if (c.choices.size() >= 3) {
      c.choices[0].label_en = strf("CHAT %s (%s) — keep both", pn.c_str(), d_en.c_str());
      c.choices[0].label_th = strf("คุย %s (%s) — เก็บทั้งคู่", pn.c_str(), d_th.c_str());
      c.choices[1].label_en = strf("LEAVE %s — take %s %s", her, pn.c_str(), d_en.c_str());
      c.choices[1].label_th = strf("ทิ้ง %s — ไปกับ %s %s", her, pn.c_str(), d_th.c_str());
      c.choices[2].label_en = strf("Go home loyal (%s)", my_en.c_str());
      c.choices[2].label_th = strf("กลับบ้านซื่อ (%s)", my_th.c_str());
    }
  } else if (id == "her_bar_night") {
    c.en = strf("%s has a bar night. She has %d sponsors now, and more are expected.", her, n);
    c.th = strf("%s จะไปบาร์คืนนี้ ตอนนี้มีสปอนเซอร์ %d คน และคงมีเพิ่มอีก", her, n);
  } else if (id == "sponsor_ok") {
    c.en = strf("%d sponsors. Surely that's normal?", n);
    c.th = strf("สปอนเซอร์ %d คน ก็ปกตินี่นา ใช่ไหม", n);
  } else if (id == "sponsor_surprise") {
    std::string knocker;
    // A waiting door event supplies the name, so card and event agree. Otherwise one of her own
    // sponsors knocks 55% of the time, if she has any, and a freshly picked name does the rest;
    // the new event is then stored.
    if (fresh_event("door")) {
      knocker = last_sponsor_event->name;
    } else {
      knocker = (!sponsors.empty() && rng().chance(0.55)) ? any_sponsor_name() : _pick_sponsor_name();
      last_sponsor_event = SponsorEvent{"door", knocker, std::nullopt, true, std::nullopt};
    }
    c.en = strf("%s, a sponsor, is at the door. She swears there was no appointment.", knocker.c_str());
    c.th = strf("%s สปอนเซอร์มายืนหน้าประตู เธอสาบานว่าไม่ได้นัดไว้", knocker.c_str());
  } else if (id == "sponsor_leaves") {
    // The card's text is left alone here. This only makes sure an event with a sponsor's name
    // exists, and with no sponsors none is made.
    if (!fresh_event("left") && !sponsors.empty())
      last_sponsor_event = SponsorEvent{"left", any_sponsor_name(), std::nullopt, true, std::nullopt};
  } else if (id == "sponsor_reckoning") {
    if (n == 1)
      c.en = strf("You dug up her sponsors: %s — 1 man paying her. Punish, or walk?", names.c_str());
    else
      c.en = strf("You dug up her sponsors: %s — %d men paying her. Punish, or walk?", names.c_str(), n);
    c.th = strf("คุณขุดเจอสปอนเซอร์ของเธอ: %s — ผู้ชาย %d คนที่จ่ายเงินให้เธอ จะลงโทษ หรือจะเดินจากไป", names.c_str(), n);
    c.setup_en = "Thai nicknames like Golf, Beer and Bass are men. Screenshots, chats and hotel receipts are on the "
                 "table. Your move.";
    c.setup_th = "ชื่อเล่นอย่างกอล์ฟ เบียร์ เบส คือผู้ชาย แคปหน้าจอ แชท ใบเสร็จโรงแรม วางอยู่บนโต๊ะหมดแล้ว ตาคุณแล้ว";
    c.note = "Sponsors are not your girlfriends. Your digging unlocked this reckoning.";
  } else if (id == "balance_two") {
    c.en = strf("Can you balance %s and %s? Her sponsors don't count.", her, other.c_str());
    c.th = strf("จะบาลานซ์ %s กับ %s ไหวไหม สปอนเซอร์ของเธอไม่นับนะ", her, other.c_str());
  } else if (id == "choose_one") {
    c.en = strf("Stay with %s, switch to %s, or keep both?", her, other.c_str());
    c.th = strf("จะอยู่กับ %s เปลี่ยนไปหา %s หรือเก็บไว้ทั้งคู่", her, other.c_str());
  }
  return c;
}

// ---- exes back and the single man's cards -------------------------------------------

DeckCard DemandDeck::_make_ex_returns_card() {
  const std::optional<ExRecord> ex = _pick_ex();
  // Nobody to offer: a single man gets the rest of the between-women draw,
  // a partnered one no card at all.
  if (!ex) return has_partner() ? DeckCard{} : _between_card(false);
  // Remembers which ex the card offers, so the answer can be applied to her and not to a new draw.
  pending_ex = ex;
  const bool partnered = has_partner();
  const std::string name = ex->name.empty() ? std::string("Ex") : ex->name;
  const std::string cast = ex->cast.empty() ? std::string("ploy") : ex->cast;
  const char* nm = name.c_str();

  // A man between women gets the card as call_ex with a question; otherwise it is ex_returns with
  // a plain announcement.
  const bool calling = !partnered && between_women;
  DeckCard c = built_card(calling ? "call_ex" : "ex_returns", "ex", "arrivals",
                          calling ? strf("%s wants you back. A single chapter, or not?", nm) : strf("%s is back.", nm),
                          strf("%s กลับมาแล้ว", nm));
  c.setup_en = strf("An old girlfriend at the door. Bitterness %d, cast %s. History loaded.", ex->bitterness,
                    cast.c_str());
  c.setup_th = strf("แฟนเก่ายืนอยู่หน้าประตู ความแค้น %d ลุค %s ประวัติเก่าโหลดครบ", ex->bitterness, cast.c_str());
  c.note = "Exes return. Dumping is not deleting.";
  // The same three answer ids mean different things in each case. For a man with a partner, no
  // means leaving her for the ex; for a single man it means staying single.
  if (partnered) {
    c.choices = {
        choice("yes", strf("YES — Take %s back", nm), strf("ทำตาม — รับ %s กลับ", nm), 4, -4, 6, 0, "arrivals",
               strf("%s is back, and so is the drama.", nm), strf("%s กลับมาแล้ว ดราม่าก็กลับมาด้วย", nm)),
        choice("work", "WORK — Keep current / ghost", "ทำงาน — เก็บคนปัจจุบัน / โกสต์", -6, 8, 8, 0, "secret",
               strf("You leave %s on read.", nm), strf("คุณอ่าน %s แล้วไม่ตอบ", nm)),
        choice("no", strf("DUMP current for %s", nm), strf("ทิ้งคนปัจจุบันเพื่อ %s", nm), 2, -6, 10, -2,
               "staircase", strf("Out with the current one, in with %s.", nm),
               strf("คนปัจจุบันออกไป %s เข้ามาแทน", nm)),
    };
  } else {
    c.choices = {
        choice("yes", "YES — Take her back", "ทำตาม — รับกลับ", 6, -2, -2, 0, "arrivals",
               strf("%s moves back in like she never left.", nm), strf("%s ย้ายกลับมาเหมือนไม่เคยไปไหน", nm)),
        choice("work", "WORK — Bar instead", "ทำงาน — ไปบาร์แทน", 0, 6, 2, 0, "work",
               "You would rather try the bar. She saw that.", "คุณเลือกไปบาร์ดีกว่า เธอเห็นนะ"),
        choice("no", "NO — Stay single", "ไม่ — โสดต่อ", 0, 0, 2, 0, "beach",
               "You stay single. The ex roster grows more dangerous.", "คุณโสดต่อ ทำเนียบแฟนเก่ายิ่งน่ากลัวขึ้น"),
    };
  }
  return c;
}

DeckCard DemandDeck::_lonely_card() const {
  const int n = static_cast<int>(exes.size());
  DeckCard c = built_card("between_lonely", "ex", "saying", "Single now. What next?", "ตอนนี้โสดแล้ว จะเอายังไงต่อ");
  c.setup_en = strf("An empty condo. %d exes on the roster. Two ways out: the bar, or calling an old girlfriend.", n);
  c.setup_th = strf("คอนโดว่างเปล่า แฟนเก่าในทำเนียบ %d คน ทางออกมีสองทาง ไปบาร์ หรือโทรหาแฟนเก่า", n);
  c.note = "Dumping unlocks the ex comedy: they come back.";
  // Both branches add a yes answer, so the card has three choices even with an empty roster. Only
  // the meaning changes, from calling an ex to daydreaming.
  if (n > 0)
    c.choices.push_back(choice("yes", "YES — Call an ex", "ทำตาม — โทรหาอดีต", 2, -2, 2, 0, "arrivals",
                               "You scroll to an old name and press call.", "คุณเลื่อนหาชื่อเก่าแล้วกดโทร"));
  else
    c.choices.push_back(choice("yes", "YES — Daydream", "ทำตาม — ฝันกลางวัน", 0, 0, 1, 0, "saying",
                               "You daydream about someone who does not exist yet.",
                               "คุณนั่งฝันถึงใครสักคนที่ยังไม่มีตัวตน"));
  c.choices.push_back(choice("work", "WORK — Go to BAR", "ทำงาน — ไปบาร์", 0, 4, 2, 0, "work",
                             "You head for the bar lights.", "คุณมุ่งหน้าไปหาแสงไฟบาร์"));
  c.choices.push_back(choice("no", "NO — Stay single", "ไม่ — โสดต่อ", 0, 2, 0, 2, "beach",
                             "Another single night. The buffalo approves, for once.",
                             "อีกคืนที่โสด ควายเห็นด้วยเป็นครั้งแรก"));
  return c;
}

// Tries the ex card, then the picker, then falls back on the lonely card. With exes on the roster
// and paw() off, the odds are 40%, 27% (45% of the remaining 60) and 33%. Without the ex step they
// are 45% and 55%.
DeckCard DemandDeck::_between_card(bool may_offer_ex) {
  if (may_offer_ex && !exes.empty() && rng().chance(0.4)) {
    // _make_ex_returns_card may call back into this method, but it passes false, so the ex step is
    // skipped and the two cannot loop.
    DeckCard ex = _make_ex_returns_card();
    if (!ex.empty()) return ex;
  }
  if (!paw() && rng().chance(0.45)) {
    DeckCard pick = open_woman_select("bar_meet", 3);
    if (!pick.empty()) return pick;
  }
  return _lonely_card();
}

// The way in for a normal draw, with exes allowed.
DeckCard DemandDeck::_draw_between_card() { return _between_card(true); }

}  // namespace zt
