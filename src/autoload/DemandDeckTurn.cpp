// One answered card: scaling, the care streak, the layers, the card's own
// handler, the twist, the mirror into the run record, both ending checks
// around the night, the milestone, the next draw, trophies and the save.
#include <algorithm>
#include <initializer_list>

#include "autoload/DemandDeck.hpp"
#include "autoload/HusbandWantManager.hpp"
#include "autoload/StoryThreads.hpp"
#include "autoload/DemandDeckTurn.hpp"
#include "autoload/GameState.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"

namespace zt {

using deck_turn::spec;
using deck_turn::stake;

namespace {

bool in(std::string_view id, std::initializer_list<std::string_view> ids) {
  for (auto x : ids)
    if (x == id) return true;
  return false;
}

// substr clamps its length, so a string shorter than the prefix simply compares unequal and
// nothing throws.
bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Lists the cards whose "yes" is not counted as care: apply_choice leaves the streak where it was
// for them and passes tended = false to the night. Besides the named ids this covers two whole
// packs and every id that begins with "thread_".
bool never_tended(const DeckCard& card) {
  if (in(card.id, {"bar_night", "her_bar_night", "balance_two", "choose_one", "sponsor_ok", "sponsor_reckoning",
                   "sponsor_surprise", "sponsor_leaves", "look_crisis", "man_want"}))
    return true;
  if (card.pack == "horror" || card.pack == "man_want") return true;
  return starts_with(card.id, "thread_");
}

struct BusinessName {
  std::string_view type, en, th;
};
constexpr std::array<BusinessName, 3> kBusinessNames{{
    {"bar", "bar", "บาร์"},
    {"nails", "nail salon", "ร้านทำเล็บ"},
    {"massage", "massage shop", "ร้านนวด"},
}};

// An unknown type falls back to the first row, the bar, so the returned reference points into the
// static table in every case.
const BusinessName& business_name(std::string_view type) {
  for (const auto& b : kBusinessNames)
    if (b.type == type) return b;
  return kBusinessNames[0];
}

}  // namespace

// ---- the per-card handlers ---------------------------------------------------
// Tried in a fixed order; the first whose condition matches runs. The
// cards of the partner's love life are settled in DemandDeckHandlers.cpp.

void DemandDeck::_run_handler(Turn& t) {
  const std::string& id = t.card_id;
  const std::string& a = t.choice_id;
  // apply_choice clears card_id when the family layer has settled the card, and this return then
  // keeps a second handler from running on it.
  if (id.empty()) return;
  GameState& g = gs();

  if (id == "trip_leave") {
    // Both "yes" and "work" start the trip; with "no" nothing changes here. The length is drawn
    // once, and each trip_ghost card then uses up one day of it.
    if (a == "yes" || a == "work") {
      wife_away = true;
      away_days = 0;
      away_left = rng().randi_range(3, 5);
    }
    return;
  }
  if (id == "trip_ghost") {
    away_days += 1;
    // Counts down to zero and ends the absence there. With away_left at 3, three of these cards
    // give 2, 1 and 0, and the third clears wife_away.
    away_left = std::max(0, away_left - 1);
    if (away_left == 0) wife_away = false;
    return;
  }
  if (id == "trip_return") {
    wife_away = false;
    away_left = 0;
    away_days = 0;
    return;
  }
  // A true result means the card is settled, so the partner handlers take precedence over every
  // branch below but come after the trip cards.
  if (_run_partner_handler(t)) return;
  if (id == "man_want" || t.card.pack == "man_want") {
    svc_.get<HusbandWantManager>().resolve_choice(a);
    if (a == "yes") t.react = "recover";
    else if (a == "work") t.react = "work";
    else if (a == "no") t.react = "bad";
    return;
  }
  if (id == "look_crisis") {
    // The meter changes in this branch come on top of the card's own scaled deltas, which
    // apply_choice has already added. They do not show up in TurnResult::deltas, which holds only
    // the scaled choice.
    const WifeLook look = wife_look();
    if (a == "yes") {
      add_cash(-12);
      add_love(8);
      add_chaos(-6);
      t.react = "gold_gift";
      t.outcome_en = strf("Clinic voucher and praise. She glows: still officially “%s”.", look.en.c_str());
      t.outcome_th = strf("บัตรกำนัลคลินิกพร้อมคำชม เธอเปล่งประกาย ยังเป็น “%s” อย่างเป็นทางการ", look.th.c_str());
    } else if (a == "work") {
      add_cash(8);
      add_love(-6);
      add_chaos(8);
      t.outcome_en = strf("You dodge and go earn. She is %d, plumpness %d, and she is writing it all down.",
                          wife_age, look.plump);
      t.outcome_th = strf("คุณหลบไปหาเงิน เธออายุ %d ความอวบ %d และเธอจดทุกอย่างไว้แล้ว", wife_age, look.plump);
    } else if (a == "no") {
      add_love(-14);
      add_chaos(18);
      t.react = "bad";  // the card's own NO outcome stands
    }
    return;
  }
  if (id == "land_plot") {
    // Only "yes" rolls, with one chance in four to win. The story beat is sent for every answer,
    // so a refusal reports land_ok as false just as a lost deal does.
    bool land_ok = false;
    if (a == "yes") {
      if (rng().chance(0.25)) {
        land_ok = true;
        t.react = "land_win";
        add_love(3);
        add_buffalo(3);
      } else {
        t.react = "land_fail";
        add_chaos(4);
      }
    }
    threads().on_beat("land_plot", a, Json{{"land_ok", land_ok}});
    return;
  }
  if (id == "broke_scare") {
    if (a == "work") {
      add_cash(4);
      add_chaos(-3);
      t.react = "recover";
      t.outcome_en = "Recovery shift: you grind, the cash crawls back, and the beach is deferred.";
      t.outcome_th = "กะกู้ชีพ: คุณทำงานหนัก เงินค่อยๆ กลับมา ชายหาดขอเลื่อนไปก่อน";
    }
    return;
  }
  if (id == "food_ask") {
    if (a == "yes") {
      // Hunger drops first, because the test below reads the new value. From 60 a roll of 42
      // leaves 18, which is within the limit of 20, so even the first meal of the season raises
      // feed_plump. Otherwise it takes a second one.
      hunger = std::max(0, hunger - rng().randi_range(30, 45));
      feeds_this_season += 1;
      seasons_unfed = 0;
      if (feeds_this_season >= 2 || hunger <= 20) {
        feed_plump = std::min(60, feed_plump + rng().randi_range(5, 10));
        t.outcome_en += " The plump meter notices.";
        t.outcome_th += " มิเตอร์ความอวบสังเกตเห็นแล้ว";
      }
      // A minigame is set up in two halves that carry the same stake id: pending_mg stays with the
      // deck, while t.mg travels to the caller in the result. Change one and the other has to
      // follow; apply_choice drops both if the run ends.
      pending_mg = stake("dinner_rush");
      t.mg = spec("plates", "DINNER — Spinning plates", "Feed loop skill check.", "dinner_rush");
    } else if (a == "no") {
      hunger = std::min(100, hunger + 12);
    }
    return;
  }
  if (id == "open_a_bar") {
    // Reset on any answer, so a refusal restarts the count as well.
    turns_since_business_pitch = 0;
    if (a == "no") {
      add_chaos(-2);
      add_buffalo(2);
      t.react = "recover";
    } else if (a == "yes" || a == "work") {
      // "yes" is a bar for certain; "work" rolls between massage (45%) and nails (55%). The type
      // then drives the started business, the stake, the shift's minigame and the wording, so all
      // of them must use this one value.
      const std::string type = a == "yes" ? "bar" : (rng().chance(0.45) ? "massage" : "nails");
      _start_business(type);
      PendingMinigame p = stake("business_setup");
      p.type = type;
      pending_mg = p;
      MinigameSpec s = spec(_minigame_for_business(type),
                            strf("%s — Soft open", utf8::capitalize(type).c_str()),
                            "Win the shift. Cash and chaos are real.", "business_setup");
      s.ctx.type = type;
      t.mg = s;
      t.react = type == "massage" ? "saying" : "bar_win";
      const BusinessName& n = business_name(type);
      // The table holds string_views, which need not end in a null character; the temporary
      // std::string supplies the C string that the format call needs.
      t.outcome_en = strf("Deposit paid: the %s is born. The soft-open shift starts now.", std::string(n.en).c_str());
      t.outcome_th = strf("จ่ายมัดจำแล้ว %sเกิดแล้ว กะซอฟต์โอเพนเริ่มเดี๋ยวนี้", std::string(n.th).c_str());
      threads().on_beat("open_a_bar", a, Json{{"business", true}, {"type", type}});
    }
    return;
  }
  if (id == "temple_fart" || id == "visa_fart") {
    threads().on_beat(id, a, Json::object());
    if (!t.outcome_en.empty()) t.outcome_en = strf("%s — reputation thread started.", t.outcome_en.c_str());
    return;
  }
  if (starts_with(id, "chance_")) {
    const std::string title = t.card.en.empty() ? std::string("Chance") : t.card.en;
    const std::string kind = t.card.react.find("good") != std::string::npos ? "good" : "bad";
    // cash_d is the card's printed cash value, taken before the curse scaling in apply_choice, so
    // it can differ from what the player really received.
    threads().on_beat(id, a, Json{{"title", title}, {"kind", kind}, {"cash_d", t.choice.cash}});
    return;
  }
  if (starts_with(id, "thread_")) {
    ThreadOutcome o = threads().resolve(id, a);
    // Each field of the outcome is optional, and one that is absent leaves the text or reaction of
    // the choice in place. A stake is taken over only together with a minigame.
    if (o.outcome_en) t.outcome_en = *o.outcome_en;
    if (o.outcome_th) t.outcome_th = *o.outcome_th;
    if (o.react) t.react = *o.react;
    if (o.minigame && !o.minigame->empty()) {
      t.mg = *o.minigame;
      if (o.stake) pending_mg = *o.stake;
    }
    return;
  }
  if (id == "buffalo_boss") {
    // Set before the answer is looked at, so all three answers start the cooldown.
    buffalo_boss_cooldown = 6;
    if (a == "yes") {
      buffalo_boss_crisis = false;
      buffalo_asks_funded += 1;
      t.react = "buffalo_boss";
      g.gallery_unlock("buffalo_boss_worship");
    } else if (a == "work") {
      PendingMinigame p = stake("buffalo_boss");
      // "work" does not clear the crisis flag; it copies it into the stake, so the fight's
      // settlement knows whether a crisis was running. Only "yes" ends the crisis in this branch.
      p.crisis = buffalo_boss_crisis;
      pending_mg = p;
      t.mg = spec("buffalo_boss", "BUFFALO BOSS — Judgment",
                  "It watched every scene. Read the move: BELIEVE / DODGE / PAY.", "buffalo_boss");
      t.react = "buffalo_boss";
    } else if (a == "no") {
      t.react = "bad";
      if (buffalo_boss_crisis) buffalo = 0;
    }
    return;
  }
  if (in(id, {"buffalo_care", "buffalo_medicine", "buffalo_visit"})) {
    if (a == "yes") {
      buffalo_asks_funded += 1;
      // The count is not reset here, so the third funded request and each one after it try to
      // queue the boss.
      if (buffalo_asks_funded >= 3) _maybe_queue_buffalo_boss(false);
    } else if (a == "no") {
      PendingMinigame p = stake("buffalo_callout");
      p.truth = buffalo_truth;
      pending_mg = p;
      MinigameSpec s = spec("investigate", "CALL OUT — Buffalo truth",
                            "Pick the true clue. Wrong call-out can shame you forever.", "buffalo_callout");
      s.ctx.prompt = "Which clue is the truth?";
      s.ctx.clues = std::vector<std::string>{"Vet receipt from last week", "Buffalo Instagram — rented prop?",
                                             "Auntie swears the buffalo is fine"};
      t.mg = s;
      t.react = "secret";
      _maybe_queue_buffalo_boss(buffalo <= 25);
    }
    return;
  }
}

// ---- the mirror --------------------------------------------------------------

void DemandDeck::_mirror_into_game_state() {
  // Copies one way, from the deck to GameState, and overwrites what stood there. Deck cash is a
  // small unit worth 80 of the shared money, so cash 50 becomes 4000. clamp_stats comes last to
  // bring the copied values into range.
  GameState& g = gs();
  g.day = day;
  g.relationship = love;
  g.money = cash * 80;
  g.stress = chaos;
  g.buffalo_health = buffalo;
  g.beach_bum = beach_bum;
  g.clamp_stats();
}

// ---- the turn ----------------------------------------------------------------

std::optional<TurnResult> DemandDeck::apply_choice(const std::string& choice_id) {
  // Plays one answer from start to finish. With the run over or no card on the table it returns
  // nullopt before anything has changed.
  if (run_over || last_card.empty()) return std::nullopt;
  GameState& g = gs();

  Turn t;
  t.card = last_card;
  t.card_id = t.card.id;
  t.choice_id = choice_id;
  // An unknown answer takes the effects of the card's first choice, but choice_id keeps the given
  // text, so the tests for "yes", "work" and "no" further down do not match it.
  if (auto c = find_choice(t.card, choice_id))
    t.choice = *c;
  else if (!t.card.choices.empty())
    t.choice = t.card.choices.front();

  // Stage and streak are read before any meter moves: the milestone check needs the old stage to
  // see growth, and the love damping must use the streak as it stood before this answer.
  const std::string stage_before = growth_stage().id;
  const int streak_before = care_streak;

  MeterDeltas d{t.choice.love, t.choice.cash, t.choice.chaos, t.choice.buffalo};

  // Scaling: the up-to-you curse turns gains into losses, a long care
  // streak damps love, high chaos damps chaos.
  if (g.current_mode == "up_to_you") {
    // A gain becomes a loss of half its size, but at least 2: +10 turns into -5 and +1 into -2.
    // Losses stay as they are. Love is then no longer positive, so the streak damping below does
    // not touch it.
    if (d.love > 0) d.love = -std::max(2, d.love / 2);
    if (d.cash > 0) d.cash = -std::max(2, d.cash / 2);
  }
  // The two cuts stack. At a streak of 4 to 7 a gain of 40 becomes 22; from 8 on it is halved
  // again to 11. The first floor is 1 but the second is 0, so a long streak can swallow a small
  // gain entirely.
  if (d.love > 0 && streak_before >= 4) d.love = std::max(1, mul_cut(d.love, 0.55));
  if (d.love > 0 && streak_before >= 8) d.love = std::max(0, mul_cut(d.love, 0.5));
  if (d.chaos > 0 && chaos >= 70) {
    // Uses the chaos level before this card. From 88 both cuts apply and leave about a quarter,
    // yet the floor of 1 means a rise is never lost completely.
    d.chaos = std::max(1, mul_cut(d.chaos, 0.55));
    if (chaos >= 88) d.chaos = std::max(1, mul_cut(d.chaos, 0.45));
  }

  if (t.card.pack == "horror") {
    // Horror cards have their printed numbers wiped, so the meters stay put here and the result
    // reports zero deltas.
    d = MeterDeltas{};
  } else {
    add_love(d.love);
    add_cash(d.cash);
    add_chaos(d.chaos);
    add_buffalo(d.buffalo);
  }

  // "yes" on a card that never_tended names leaves the streak unchanged, "work" costs one step and
  // "no" drops it to zero. The same flag tells the overnight tick whether she was cared for.
  const bool tended = choice_id == "yes" && !never_tended(t.card);
  if (tended)
    care_streak += 1;
  else if (choice_id == "no")
    care_streak = 0;
  else if (choice_id == "work")
    care_streak = std::max(0, care_streak - 1);

  t.outcome_en = t.choice.outcome_en;
  t.outcome_th = t.choice.outcome_th;
  t.react = !t.choice.react.empty() ? t.choice.react : (!t.card.react.empty() ? t.card.react : "saying");

  {
    // The family layer goes first. Clearing card_id on a handled card switches off _run_handler
    // and also the checks by id for the twist and the beach below.
    HorrorOutcome h = family().apply(t.card_id, choice_id);
    if (h.handled) {
      if (h.outcome_en) t.outcome_en = *h.outcome_en;
      if (h.outcome_th) t.outcome_th = *h.outcome_th;
      if (h.react) t.react = *h.react;
      t.card_id.clear();
    }
  }

  _run_handler(t);

  // Reads the reaction after the handlers, since they may have set or replaced "bad". The roll
  // stands last, so a random number is used up only when the other conditions hold.
  if (t.react == "bad" && (chaos >= 80 || t.card_id == "balance_two") && rng().chance(0.42)) {
    t.react = "twist";
    t.outcome_en = strf("%s — then a twist ruins the next chapter.", t.outcome_en.c_str());
    t.outcome_th = strf("%s — แล้วทวิสต์พังบทถัดไป", t.outcome_th.c_str());
    threads().on_beat(t.card_id, choice_id, Json{{"twist", true}});
  }

  if (beach_bum && in(t.card_id, {"party_boat", "amazon_affiliate", "mum_bailout", "beach_grind"})) {
    const OutcomeRecord o = _apply_beach_choice(t.card_id, choice_id, t.outcome_en, t.outcome_th, t.react);
    t.outcome_en = o.outcome_en;
    t.outcome_th = o.outcome_th;
    t.react = o.react;
  }

  // Must run before the ending checks and the signal, so that GameState already agrees with the
  // deck when they read it.
  _mirror_into_game_state();
  meters_changed.emit();

  TurnResult r;
  r.deltas = d;
  r.outcome_en = t.outcome_en;
  r.outcome_th = t.outcome_th;
  r.react = t.react;
  r.ask_en = t.card.en;
  r.ask_th = t.card.th;
  r.minigame = t.mg;

  EndingCheck first = check_ending();
  if (first.ending) {
    r.ending = first.ending;
    // A run that ends here must not leave a minigame behind, neither in the result nor in the
    // deck. The day does not advance and no card is drawn.
    r.minigame.reset();
    pending_mg.reset();
    return r;
  }

  day += 1;
  // The mirror ran before the day moved on, so the new day is copied by itself before the night
  // starts.
  g.day = day;
  r.aged = _overnight_tick(tended);

  // The night can move the meters again, hence a second check. An ending found here skips the next
  // card but still reaches the trophies and the save.
  EndingCheck second_check = check_ending();
  if (second_check.ending) {
    r.ending = second_check.ending;
    r.minigame.reset();
    pending_mg.reset();
  } else {
    // A soft result is no ending: it changes the mode or the text, and the run goes on to the next
    // card.
    if (second_check.soft == "beach_enter") {
      _activate_beach_bum();
      r.react = "beach_leave";
      r.outcome_en =
          "Broke again. She walks out and down the saddest staircase in town. What is left: party-boat tickets, "
          "affiliate links and a bailout from Mum.";
      r.outcome_th = "ถังแตกอีกแล้ว เธอเดินลงบันไดที่เศร้าที่สุดในเมืองไป ที่เหลืออยู่คือ ตั๋วเรือปาร์ตี้ "
                     "ลิงก์แอฟฟิลิเอต และเงินช่วยจากแม่";
    } else if (second_check.soft == "cash_float") {
      r.react = "work";
      r.outcome_en = second_check.body.empty() ? std::string("Emergency float landed. Keep working.") : second_check.body;
      r.outcome_th = second_check.body_th.empty() ? std::string("เงินฉุกเฉินเข้า ทำงานต่อ") : second_check.body_th;
    }
    // The check itself runs in every case; its result is dropped while beach_bum is set, which the
    // branch above may have done just now.
    if (auto m = _check_milestone(stage_before); m && !beach_bum) r.milestone = std::move(m);
    DeckCard next = draw_card();
    r.next = std::move(next);
  }

  // The trophy service is optional here: find gives a pointer that may be null, and the turn works
  // without it.
  if (TrophyService* trophies = svc_.find<TrophyService>()) {
    if (choice_id == "work") trophies->note_work_earn();
    trophies->note_reigns_tick();
  }

  _save();
  return r;
}

}  // namespace zt
