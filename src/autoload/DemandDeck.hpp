#pragma once
// The main story's engine. One answered card is one turn of one season:
// the deck holds the run (meters, calendar, ages, the partner and her
// rosters, the forced-card flags, hunger and minigame stakes), draws the
// next card, resolves an answer, passes the night, fires milestones and
// endings, and rides in the save file under "reigns".
//
// Files:
//   DemandDeck.cpp         run state, reset, snapshot, look and growth stage
//   DemandDeckSave.cpp     the "reigns" save entry and the record converters
//   DemandDeckWomen.cpp    names, casts, deals, generated women, sponsors
//   DemandDeckDraw.cpp     the draw chain, weights, chance card, buffalo boss
//   DemandDeckTurn.cpp     apply_choice and the per-card answer handlers
//   DemandDeckHandlers.cpp the answers of the love-life cards
//   DemandDeckPartners.cpp partner changes, exes, the picker, the bar, the
//                          partner cards' names, the ex and lonely cards
//   DemandDeckNight.cpp    night tick, calendar, ageing, milestones, endings
//   DemandDeckDress.cpp    the comedy spice of every drawn card
//   DemandDeckStakes.cpp   feeding, the season's skill check, the stakes of
//                          finished minigames, the partner's business
//   DemandDeckBeach.cpp    the solo beach chapter
//
// The family invasion (FamilyHorror), the story threads (StoryThreads) and
// the husband's wants (HusbandWantManager) are called directly. A draw
// step whose card is not there (a layer that answers an empty card) lets
// the chain go on.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoload/DeckCard.hpp"
#include "autoload/FamilyHorror.hpp"
#include "autoload/MiniGameManager.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"
#include "data/LeaveStories.hpp"

namespace zt {

class Services;
class GameState;
class Rng;
class StoryThreads;

// ---- records -----------------------------------------------------------

// A woman's sob story and traits. The deck keeps the partner's as its
// profile, absent while there is no partner.
struct WifeProfile {
  std::string sob_id;
  int sob_rating = 0;
  std::string sob_en;
  std::string sob_th;
  bool sob_funny = false;
  int need = 50;
  int drama = 50;
  int gold = 50;
  int loyalty = 50;
  bool operator==(const WifeProfile&) const = default;
};

// A generated woman: picker candidate, bar prospect or second woman, with
// the sob story and traits she brings as a partner. The second woman also
// carries `found_by` ("you" or "bar_leave") and `days`.
struct WomanRecord : WifeProfile {
  std::string name;
  std::string cast;
  int affection = 50;
  std::string deal = "medium";
  std::string deal_en;
  std::string deal_th;
  std::optional<std::string> found_by;
  std::optional<int> days;
  bool operator==(const WomanRecord&) const = default;
};

// One of the partner's sponsors.
struct SponsorRecord {
  std::string name;
  bool rich = false;
  int affection = 50;
  int days = 0;
  std::string sex = "m";
  bool operator==(const SponsorRecord&) const = default;
};

// One ex on the roster. The sob fields are there when she was the partner
// with a profile at the time she first joined the roster.
struct ExRecord {
  std::string name;
  std::string cast;
  int age = 18;
  int bitterness = 40;
  int dumped_day = 1;
  std::optional<std::string> sob_id;
  std::optional<int> sob_rating;
  std::optional<std::string> sob_en;
  std::optional<std::string> sob_th;
  bool operator==(const ExRecord&) const = default;
};

// The sponsor of the last door knock or departure. The card that shows him
// uses the event once: its answer marks it used.
struct SponsorEvent {
  std::string kind;  // "door" or "left"
  std::string name;
  std::optional<bool> overnight;
  std::optional<bool> pending;  // chosen by the card's dressing
  std::optional<bool> used;
  bool operator==(const SponsorEvent&) const = default;
};

// The partner's business.
struct Business {
  std::string type = "bar";  // "bar", "nails" or "massage"
  int heat = 2;
  int cashflow = 0;
  int days = 0;
  bool operator==(const Business&) const = default;
};

// The stake of the minigame in flight.
struct PendingMinigame {
  std::string stake;
  std::optional<bool> crisis;      // buffalo_boss
  std::optional<int> truth;        // buffalo_callout
  std::optional<std::string> type; // business stakes
  bool operator==(const PendingMinigame&) const = default;
};

// The partner's look band by age and feeding.
struct WifeLook {
  std::string id;
  std::string en;
  std::string th;
  int beauty = 0;
  int plump = 0;
  int age = 0;
  int hunger = 0;
  int feed_plump = 0;
  bool operator==(const WifeLook&) const = default;
};

// The marriage's growth stage.
struct GrowthStage {
  std::string id;
  std::string en;
  std::string th;
  bool operator==(const GrowthStage&) const = default;
};

// The snapshot the main-story screen and the stage draw from. Every record
// and list is a copy.
struct DeckMeters {
  int love = 0, cash = 0, chaos = 0, buffalo = 0;
  int day = 1;
  int month = 1;
  std::string season_en, season_th;
  int turns_to_year = 4;
  int age = 0, wife_age = 0, lifespan = 0;
  int years_left = 0;
  bool wife_away = false;
  bool beach_bum = false;
  bool solo = false;
  std::string left_wife_name;
  std::vector<ExRecord> exes;
  int ex_count = 0;
  bool between_women = false;
  std::optional<ExRecord> pending_ex;
  int threads = 0;
  std::vector<std::string> thread_labels;
  int care_streak = 0;
  GrowthStage stage;
  std::string peak_stage;
  std::string wife_name, wife_cast;
  WifeLook wife_look;
  std::optional<WomanRecord> second;
  bool dual = false;
  int dual_pressure = 0;
  std::vector<SponsorRecord> sponsors;
  int sponsor_count = 0;
  std::optional<WomanRecord> bar_prospect;
  std::vector<WomanRecord> partner_candidates;
  std::string pick_context;
  std::optional<WifeProfile> wife_profile;
  int gold_ban_left = 0;
  bool shame_eternal = false;
  int buffalo_truth = -1;
  bool buffalo_boss = false;
  int buffalo_boss_wins = 0;
  std::optional<Business> business;
  int sponsor_float_left = 0;
  std::string wife_deal;
  std::string deal_en, deal_th;
  std::string deal_note;
  int sob_rating = 0;
  std::string sob_en, sob_th;
  int hunger = 0;
  int feed_plump = 0;
  int feeds_this_season = 0;
  HorrorMeters horror;
};

// An ending of the run.
struct RunEnding {
  std::string id;  // "old_age", "caught", "love", "chaos" or "buffalo"
  std::string title, title_th;
  std::string body, body_th;
  int day = 1;
  DeckMeters meters;
};

// What an ending check answers: a hard ending, a soft result
// ("cash_float" or "beach_enter"; the run goes on), or nothing.
struct EndingCheck {
  std::optional<RunEnding> ending;
  std::string soft;  // empty unless a soft result
  std::string body, body_th;  // the float's outcome
  bool none() const { return !ending && soft.empty(); }
};

// A once-per-run milestone.
struct MilestoneRecord {
  std::string id;
  std::string kind;  // "wife_look", "birthday", "stage" or "anniversary"
  std::string title, title_th;
  std::string body, body_th;
  GrowthStage stage;
};

struct MeterDeltas {
  int love = 0, cash = 0, chaos = 0, buffalo = 0;
  bool operator==(const MeterDeltas&) const = default;
};

// What a turn answers to the screen. The optional parts are present
// exactly in the cases that carry them.
struct TurnResult {
  MeterDeltas deltas;
  std::string outcome_en, outcome_th;
  std::string react;
  std::string ask_en, ask_th;
  std::optional<MinigameSpec> minigame;
  std::optional<RunEnding> ending;
  std::optional<bool> aged;
  std::optional<MilestoneRecord> milestone;
  std::optional<DeckCard> next;
};

// What committing a woman pick answers.
struct PickResult {
  bool ok = false;
  std::string react;
  std::string outcome_en, outcome_th;
  MeterDeltas deltas;
  bool aged = false;
  std::optional<DeckCard> next;
  std::optional<bool> skip_season;  // true after a scouting pick
};

// What FEED answers. A refused feed carries only `ok` false and the two
// outcome texts.
struct FeedResult {
  bool ok = false;
  std::string outcome_en, outcome_th;
  std::string react;
  int hunger = 0;
  int feed_plump = 0;
  std::optional<MinigameSpec> minigame;  // the dinner rush, when one follows
};

// An outcome in both languages and its reaction: what settling a finished
// minigame answers (the screen copies it over the turn's result when the
// game came from an answered card) and what a beach answer turns into.
struct OutcomeRecord {
  std::string outcome_en, outcome_th;
  std::string react;
};

// A life card as the chance card reads it.
struct ChanceRow {
  std::string id, title, title_th, body, body_th;
  int money = 0, relationship = 0, stress = 0, buffalo_health = 0;
};

// Seams for tests and checks. Each hook answers nothing while unset.
struct DeckHooks {
  // Saving the game; the save file's autosave while unset.
  std::function<void()> autosave;
  // Told of every weighted pick with the chosen card's final weight (0 for
  // the fallback over the demand table); for checks only.
  std::function<void(const DeckCard& card, int weight)> pool_picked;
};

class DemandDeck {
public:
  // ---- constants ----
  static constexpr int METER_MAX = 100;
  static constexpr std::array<int, 7> ANNIVERSARY_DAYS{8, 16, 32, 64, 120, 200, 365};
  static constexpr int AGE_START_MIN = 40;
  static constexpr int AGE_START_MAX = 80;
  static constexpr int WIFE_AGE_START = 18;
  static constexpr int MONTHS_PER_TURN = 3;
  static constexpr int SEASONS_PER_YEAR = 4;
  static constexpr int GOLD_BAN_SEASONS = 16;
  static constexpr std::string_view DEAL_SHORT = "short";
  static constexpr std::string_view DEAL_MEDIUM = "medium";
  static constexpr std::string_view DEAL_LONG = "long";
  static const std::array<std::string_view, 6> WIFE_CASTS;
  static const std::array<std::string_view, 8> WIFE_NAMES;
  static const std::array<std::string_view, 8> OTHER_F;
  static const std::array<std::string_view, 7> HUSBAND_NAMES;
  static const std::array<std::string_view, 8> SPONSOR_NAMES;
  // WIFE_NAMES followed by the names of OTHER_F not already in it.
  static const std::vector<std::string_view>& women_pool();

  explicit DemandDeck(Services& svc);

  // ---- run variables (declaration order; values at program start) ----
  int day = 1;
  int month = 1;
  int age = 55;
  int wife_age = 18;
  int lifespan = 92;
  bool just_had_birthday = false;  // not saved
  int love = 60;
  int cash = 55;
  int chaos = 20;
  int buffalo = 65;
  bool wife_away = false;
  int away_days = 0;
  int away_left = 0;
  bool run_over = false;
  DeckCard last_card;  // the card on show; saved by id
  bool endless = true;
  int care_streak = 0;
  std::vector<std::string> seen_milestones;
  std::string peak_stage = "tending";
  std::string wife_name = "Nong Ploy";
  std::string wife_cast = "ploy";
  std::optional<WomanRecord> second;
  int dual_pressure = 0;
  int chaos_strikes = 0;
  std::vector<SponsorRecord> sponsors;
  std::optional<WomanRecord> bar_prospect;
  std::vector<WomanRecord> partner_candidates;
  std::string pick_context;
  std::string force_woman_pick;
  std::optional<WifeProfile> wife_profile;
  std::optional<LeaveRecord> last_leave;  // not saved
  bool force_reckoning = false;
  bool force_bar = false;
  std::string pending_sponsor_event;  // "", "left" or "door"
  std::optional<SponsorEvent> last_sponsor_event;
  bool beach_bum = false;
  int broke_floats = 0;
  bool solo = false;
  std::string left_wife_name;
  std::vector<ExRecord> exes;
  bool between_women = false;
  std::optional<ExRecord> pending_ex;
  int buffalo_truth = -1;
  int gold_ban_left = 0;
  bool shame_eternal = false;
  bool force_buffalo_boss = false;
  int buffalo_boss_cooldown = 0;
  int buffalo_boss_wins = 0;
  bool buffalo_boss_crisis = false;
  int buffalo_asks_funded = 0;
  std::optional<Business> business;
  int sponsor_float_left = 0;
  std::optional<PendingMinigame> pending_mg;
  int hunger = 35;
  int feed_plump = 0;
  int feeds_this_season = 0;
  int seasons_unfed = 0;
  int turns_since_mg = 0;
  bool loop_opener_pending = true;
  int turns_since_business_pitch = 6;
  std::vector<std::string> recent_minigames;
  std::string wife_deal = "medium";

  // Announced after every operation that changes what the snapshot shows.
  Signal<> meters_changed;

  DeckHooks hooks;

  // ---- run state and save ----
  void reset_run(const std::string& mode = "main_story");
  Json to_save() const;
  void from_save(const Json& entry);

  // ---- snapshot, look and stage ----
  DeckMeters meters() const;
  WifeLook wife_look() const;
  GrowthStage growth_stage() const;
  static int _stage_rank(std::string_view stage_id);
  bool has_second() const;
  int sponsor_count() const { return static_cast<int>(sponsors.size()); }
  static std::string_view season_en(int month);
  static std::string_view season_th(int month);
  int turns_to_year() const;

  // ---- deals, names, casts, women ----
  static std::string_view deal_label_en(std::string_view deal);
  static std::string_view deal_label_th(std::string_view deal);
  static std::string_view deal_blurb_en(std::string_view deal);
  std::string deal_tempo_note_en(std::string_view deal = {}) const;
  static bool is_cast(std::string_view cast);
  static bool is_deal(std::string_view deal);
  static std::string _cast_for_name(std::string_view name);
  std::string _pick_primary_name();
  std::string _pick_female_name(const std::vector<std::string>& exclude = {});
  std::string _pick_cast_excluding(std::string_view avoid = {});
  std::string _roll_deal();
  WomanRecord _make_woman(const std::vector<std::string>& exclude_names = {}, std::string_view exclude_cast = {});
  WomanRecord _roll_bar_prospect();
  static WifeProfile _profile_from_woman(const WomanRecord& w);
  void _apply_woman_as_primary(const WomanRecord& w, bool set_love = true);

  // ---- sponsors and the second woman ----
  std::string _pick_sponsor_name();
  // `name`, when given, names him instead of the sponsor-name pick (the man
  // a door-knock card showed), and his casual-partner record with him.
  SponsorRecord _add_sponsor(bool pay_out = true, const std::string& name = {});
  std::optional<SponsorRecord> _remove_random_sponsor();
  std::string _sponsor_names_line() const;
  void _dump_second();
  WomanRecord _spawn_second(const std::string& found_by, const WomanRecord& prospect);
  void _switch_to_second();

  // ---- exes and partner changes ----
  void _push_ex(const std::string& name, const std::string& cast, int age = 18, int bitterness = 40);
  // Never the partner on show; nothing when nobody else is on the roster.
  std::optional<ExRecord> _pick_ex();
  void _take_ex_back(const ExRecord& ex);
  std::optional<LeaveRecord> _dump_current(const std::string& reason = "dump");
  std::optional<LeaveRecord> _leave_for_bar_prospect();
  std::optional<LeaveRecord> _kick_to_kerb();
  void _finalize_leave(const std::string& reason);
  // The DUMP button: the dump card, now on show, or an empty card.
  DeckCard go_dump();

  // ---- the woman picker and the bar ----
  // The picker card, now on show, or an empty card (play as wife).
  DeckCard open_woman_select(const std::string& context = "bar_meet", int count = 3);
  PickResult commit_woman_pick(int index);
  // The BAR button: the card now on show, or an empty card.
  DeckCard go_to_bar();

  // ---- partner cards, exes back, between women ----
  // A copy of the card with the run's names; other ids come back unchanged.
  DeckCard _decorate_partner_card(const DeckCard& card);
  DeckCard _make_ex_returns_card();
  DeckCard _draw_between_card();
  // The lonely card, its YES by whether the ex roster is empty.
  DeckCard _lonely_card() const;

  // ---- the draw ----
  // The next card, already stored as the card on show; empty when the run
  // is over (the card on show then stays).
  DeckCard draw_card();
  DeckCard _set_last(const DeckCard& card);
  DeckCard _make_chance_card();
  static DeckCard _chance_card_from_row(const ChanceRow& row, bool good);
  DeckCard _decorate_buffalo_callout(const DeckCard& card) const;
  void _maybe_queue_buffalo_boss(bool critical);
  DeckCard _make_buffalo_boss_card() const;
  DeckCard _card_by_id(std::string_view id) const;
  DeckCard _draw_absence() const;
  DeckCard _enrich_card(const DeckCard& card) const;
  std::vector<DeckCard> _partner_cards() const;
  std::vector<DeckCard> _look_cards() const;
  std::vector<DeckCard> _farm_man_cards() const;
  std::vector<DeckCard> _all_cards() const;
  // The final weight of every card of a table under the weight rules.
  std::vector<int> _pool_weights(const std::vector<DeckCard>& table) const;
  // Cards from the chosen table by weight (the empty-pool fallback is the
  // demand table, every card once).
  DeckCard _pick_weighted(const std::vector<DeckCard>& table);

  // ---- feeding, the season's skill check, minigame stakes, business ----
  FeedResult feed_wife();
  bool should_mix_minigame() const;
  // The skill check's game, now recorded as the stake in flight.
  MinigameSpec pop_mixed_minigame();
  // Settles the stake in flight (or the result's own) by the result's tier.
  OutcomeRecord apply_minigame_result(const MinigameResult& result);
  void _start_business(const std::string& type);
  void _clear_business();
  static std::string _minigame_for_business(const std::string& type);

  // ---- dressing ----
  // A dressed copy: the wife's spoken ask, a punch line and, now and then,
  // the husband's mumble, by the card's comedy theme; a card without a
  // theme comes back as it was.
  DeckCard _spice_comedy_ask(const DeckCard& card);

  // ---- the beach-bum chapter ----
  std::vector<DeckCard> _beach_cards() const;
  void _activate_beach_bum();
  DeckCard _draw_beach_card();
  // Answers the beach answer's outcome and reaction (other cards pass
  // through unchanged).
  OutcomeRecord _apply_beach_choice(const std::string& card_id, const std::string& choice_id,
                                         const std::string& outcome_en, const std::string& outcome_th,
                                         const std::string& react);
  void _exit_beach_bum(const std::string& reason);

  // ---- the turn ----
  // Answers nothing when the run is over or no card is on show.
  std::optional<TurnResult> apply_choice(const std::string& choice_id);

  // ---- night, milestones, endings ----
  bool _overnight_tick(bool tended);
  bool _advance_calendar();
  void _age_one_year();
  std::optional<MilestoneRecord> _check_milestone(const std::string& stage_before);
  bool _grant_emergency_float();
  EndingCheck check_ending();
  RunEnding _end(const std::string& id, const std::string& title, const std::string& title_th,
                 const std::string& body, const std::string& body_th);

  // Rounds a quotient to the nearest whole number, halves away from zero.
  static int nearest(double v);
  // The four meter changes of a life card (money in baht, stat points) as
  // the chance card maps them.
  static MeterDeltas life_card_deltas(int money, int relationship, int stress, int buffalo_health);

private:
  struct Turn;  // the working values of one answer
  WomanRecord _generate_woman(std::optional<std::string> fixed_name, const std::vector<std::string>& exclude_names,
                              std::string_view exclude_cast);
  void _run_handler(Turn& t);
  bool _run_partner_handler(Turn& t);
  DeckCard _between_card(bool may_offer_ex);
  void _pick_season(PickResult& r);
  void _mirror_into_game_state();
  void _save();
  GameState& gs() const;
  FamilyHorror& family() const;
  StoryThreads& threads() const;
  Rng& rng() const;
  bool paw() const;
  bool has_partner() const;
  bool seen(const std::string& id) const;
  void add_love(int d);
  void add_cash(int d);
  void add_chaos(int d);
  void add_buffalo(int d);

  Services& svc_;
};

// ---- JSON of the records ------------------------------------------------

Json to_json(const WomanRecord& w);
WomanRecord woman_from_json(const Json& j);
Json to_json(const WifeProfile& p);
WifeProfile profile_from_json(const Json& j);
Json to_json(const SponsorRecord& s);
SponsorRecord sponsor_from_json(const Json& j);
Json to_json(const ExRecord& e);
ExRecord ex_from_json(const Json& j);
Json to_json(const SponsorEvent& e);
SponsorEvent sponsor_event_from_json(const Json& j);
Json to_json(const Business& b);
Business business_from_json(const Json& j);
Json to_json(const PendingMinigame& p);
PendingMinigame pending_minigame_from_json(const Json& j);
Json to_json(const LeaveBeat& b);
Json to_json(const LeaveRecord& r);
Json to_json(const WifeLook& l);
Json to_json(const GrowthStage& g);
Json to_json(const DeckMeters& m);
Json to_json(const RunEnding& e);
Json to_json(const MilestoneRecord& m);
Json to_json(const TurnResult& r);
// A refused feed writes only "ok", "outcome_en" and "outcome_th"; a feed
// that no game follows writes an empty "minigame" record.
Json to_json(const FeedResult& r);
Json to_json(const OutcomeRecord& r);

}  // namespace zt
