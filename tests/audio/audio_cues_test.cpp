/*
 * Checks which effects, stings, beds and voices AudioBus sounds for story events, deck cards,
 * endings and the love and chaos meters. A test calls start() to give the bus a recording backend,
 * triggers a cue, and then compares what reached the backend (rec) with the voice ids the bus
 * announced (spoken). These two can differ, because a muted event still announces its voice.
 * Delayed second voices come from the bus clock, which run() moves forward frame by frame, so
 * start() has to come before any cue or run(). Random picks are pinned by scripting the shared rng
 * just before the call that draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "autoload/AudioBus.hpp"
#include "autoload/AudioCues.hpp"
#include "autoload/DeckCard.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "audio/RecordingAudioBackend.hpp"
#include "core/Rng.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using zt::test::RecordingAudioBackend;
using Strings = std::vector<std::string>;

namespace {

// Shared set-up for the cue tests. The voice listener is connected once in the constructor, while
// start() may run many times in one test, so a loop over table rows gets a fresh recorder without
// each voice being noted twice.
struct CueFixture : ::testing::Test {
  test::TestServices ts;
  AudioBus& bus = ts->get<AudioBus>();
  // Non-owning: the bus owns the backend. It is null until start() and points at a new recorder
  // after each start(), so a pointer or reference kept from an earlier start() must not be used.
  RecordingAudioBackend* rec = nullptr;
  // Ids in the order the bus announced them through voice_played. A muted event adds to this list
  // too, so use rec->ids("voice") to ask whether a voice really reached the backend.
  Strings spoken;
  Listener listening;

  CueFixture() {
    bus.voice_played.connect(listening, [this](std::string id) { spoken.push_back(id); });
  }
  // Every asset there, less the given ones (relative to assets/audio/).
  void start(const Strings& without = {}, const Strings& with = {}) {
    // Starts from the full asset set, then removes `without`, then adds `with`. The order lets a
    // test take away one format of a bed and put another in its place.
    auto be = std::make_unique<RecordingAudioBackend>();
    test::add_every_asset(*be);
    for (const auto& f : without) be->remove(f);
    for (const auto& f : with) be->add(f);
    // Must be read before the std::move below, which leaves `be` null.
    rec = be.get();
    bus.set_asset_root(RecordingAudioBackend::ROOT);
    bus.set_backend(std::move(be));
    // Clears only the fixture's own list. State held in services, such as play_as_wife, wife_deal
    // or bus.muted, is not touched here, so tests that depend on it set it themselves.
    spoken.clear();
  }
  void run(double seconds, double dt = 1.0 / 60) {
    // Rounds to the nearest whole frame, since a quotient such as 1.1 / (1/60) can land just under
    // 66 and truncation would lose a frame. Short times are therefore not exact: 0.64 s is 38
    // frames and 0.02 s is one.
    int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) bus.update(dt);
  }
  // An absent voice (nullopt) and an empty one are different inputs here. Both must end up as "not
  // pinned", which the pinned voice test checks with an explicit "".
  DeckCard card(std::string id, std::string pack = "", std::optional<std::string> voice = std::nullopt) {
    DeckCard c;
    c.id = std::move(id);
    c.pack = std::move(pack);
    c.voice = std::move(voice);
    return c;
  }
};

// Used where a row allows several voices and the draw is not scripted, so only membership can be
// checked, not the exact id.
bool in(const Strings& options, const std::string& s) { return std::find(options.begin(), options.end(), s) != options.end(); }

}  // namespace

// The event cue table, row by row, with every asset present.
TEST_F(CueFixture, EventCuesSoundAsTabled) {
  // One event kind and everything it may sound. An empty sting, bed or voice list is a claim as
  // well: the test then requires that nothing of that sort was played.
  struct Row {
    std::string kind;
    Strings effects;
    std::string sting, bed;
    Strings voices;  // one of
    Strings then;    // one of, 1.15 s later
  } rows[] = {
      {"temple", {"temple_bell", "fart_squeak"}, "", "", {"voice_temple"}, {}},
      {"good", {"coins", "cheer"}, "happy_sting", "", {"voice_yay"}, {}},
      {"card_good", {"coins", "cheer"}, "happy_sting", "", {"voice_yay"}, {}},
      {"recover", {"coins", "cheer"}, "happy_sting", "", {"voice_recover"}, {}},
      {"bad", {"ui_error", "cash_drop"}, "fail_sting", "", {"voice_oh_no"}, {}},
      {"card_bad", {"ui_error", "cash_drop"}, "fail_sting", "", {"voice_oh_no"}, {}},
      {"spending", {"ui_error", "cash_drop"}, "fail_sting", "", {"voice_oh_no"}, {}},
      {"twist", {"dramatic", "ui_glitch"}, "", "", {"voice_twist"}, {}},
      {"buffalo", {"buffalo"}, "", "", {"voice_buffalo"}, {}},
      {"beach", {"fail", "water_splash"}, "", "", {"voice_beach"}, {}},
      {"secret", {"secret", "ui_question"}, "", "", {"voice_secret"}, {}},
      {"butterfly", {"secret", "ui_question"}, "", "", {"voice_secret"}, {}},
      {"gik", {"phone_notify"}, "", "", {"voice_gik"}, {}},
      {"drink", {"glass_clink"}, "", "", {"voice_drink"}, {}},
      {"work", {"ui_pluck"}, "", "", {}, {}},
      {"family", {"tuk_tuk"}, "", "", {"voice_family"}, {}},
      {"crypto", {"coins"}, "", "", {"voice_crypto"}, {}},
      {"bar_fail", {"fail", "slapstick"}, "", "bar_night", {"voice_oh_no"}, {}},
      {"bar_win", {"cheer", "kiss_comedy"}, "", "bar_night", {"voice_sawadee"},
       {"voice_handsome", "voice_love_long", "voice_take_care"}},
      {"leave_wife", {"whoosh_comic", "crowd_laugh_big"}, "", "bar_night", {"voice_bye_bye"}, {"voice_new_girl"}},
      {"gold_gift", {"shop_ding", "cash_register"}, "", "", {"voice_money"}, {}},
      {"gold_demand", {"ui_question"}, "", "", {"voice_please"}, {}},
      {"land_win", {"cheer", "coins"}, "", "", {"voice_yay"}, {}},
      {"land_fail", {"fail"}, "", "", {"voice_oh_no"}, {}},
      {"food_ask", {"ui_pluck"}, "", "", {"voice_eat_yet"}, {}},
      {"food_spoil", {"ui_glass"}, "", "", {"voice_family"}, {}},
      {"food_skip", {"fail"}, "", "", {"voice_angry"}, {}},
      {"gamble_debt", {"fail"}, "", "", {"voice_oh_no"}, {}},
      {"gamble_win", {"coins"}, "", "", {"voice_yay"}, {}},
      {"gamble_pay", {"coins", "shop_ding"}, "", "", {"voice_money"}, {}},
      {"up_to_you", {"fail", "ui_question"}, "", "", {"voice_up_to_you"}, {}},
      {"up_to_you_ok", {"cheer"}, "", "", {"voice_up_to_you"}, {"voice_yay"}},
      {"punish_kerb", {"dramatic", "whoosh_comic"}, "", "", {"voice_kerb"}, {"voice_bye_bye"}},
      {"punish_cut", {"cash_drop"}, "", "", {"voice_cut_money"}, {"voice_sponsor"}},
      {"punish_scene", {"dramatic", "crowd_laugh_big"}, "", "", {"voice_read_names"}, {"voice_family"}},
      {"sponsor_door", {"dramatic"}, "", "", {"voice_sponsor_door"}, {"voice_sponsor"}},
      {"sponsor_gone", {"dramatic"}, "", "", {"voice_sponsor_gone"}, {"voice_no_money"}},
      {"family_move", {"tuk_tuk"}, "", "", {"voice_family"}, {"voice_please"}},
      {"brother_intro", {"secret"}, "", "", {"voice_gik"}, {"voice_buffalo"}},
      {"asset_steal", {"cash_register"}, "", "", {"voice_transfer"}, {"voice_money"}},
      {"saying", {"ui_pluck"}, "", "", {"voice_miss_you", "voice_family", "voice_uh_oh", "voice_please"}, {}},
      {"airport", {"dramatic"}, "", "", {"voice_bye_bye"}, {}},
      {"staircase", {"dramatic"}, "", "", {"voice_bye_bye"}, {}},
      {"arrivals", {"cheer"}, "", "", {"voice_yay"}, {}},
      {"airport_roam", {"secret"}, "", "", {"voice_secret"}, {}},
      {"secret_bank", {"secret", "twist"}, "", "", {"voice_twist"}, {}},
      {"secret_bank_near", {"secret"}, "", "", {"voice_uh_oh"}, {}},
      {"divorce", {"twist", "fail"}, "", "", {"voice_angry"}, {}},
      {"divorce_threat", {"twist", "fail"}, "", "", {"voice_angry"}, {}},
      {"divorce_final", {"twist", "fail"}, "", "", {"voice_angry"}, {}},
      // Kinds without a row sound their reaction row: the default, `day` only.
      {"buffalo_boss", {"day"}, "", "", {}, {}},
      {"widow_shrug", {"day"}, "", "", {}, {}},
      {"beach_leave", {"day"}, "", "", {}, {}},
      {"monsoon", {"day"}, "", "", {}, {}},
      {"fail", {"day"}, "", "", {}, {}},
      {"", {"day"}, "", "", {}, {}},
  };
  // Collects the kinds that have a row of their own. Those that fall back to `day` get nothing
  // from event_cue and stay out, which is what makes the count at the end meaningful.
  std::set<std::string> tabled;
  for (const Row& r : rows) {
    start();
    bus.play_event_audio(r.kind);
    // Compares whole lists, so a wrong order or an extra effect fails as well as a missing one.
    EXPECT_EQ(rec->ids("effect"), r.effects) << r.kind;
    EXPECT_EQ(rec->ids("sting"), r.sting.empty() ? Strings{} : Strings{r.sting}) << r.kind;
    EXPECT_EQ(rec->ids("music"), r.bed.empty() ? Strings{} : Strings{r.bed}) << r.kind;
    if (r.voices.empty()) {
      EXPECT_TRUE(spoken.empty()) << r.kind;
    } else {
      // An ASSERT, because spoken[0] is read next and must exist.
      ASSERT_EQ(spoken.size(), 1u) << r.kind;
      EXPECT_TRUE(in(r.voices, spoken[0])) << r.kind << " said " << spoken[0];
    }
    // The two runs bracket the 1.15 s delay. 1.1 s is 66 frames, when the follow-up must still be
    // waiting; 0.1 s adds 6 more, reaching 1.2 s, when it must have been spoken.
    run(1.1);
    EXPECT_EQ(spoken.size(), r.voices.size() ? 1u : 0u) << r.kind;
    run(0.1);
    if (r.then.empty()) {
      EXPECT_EQ(spoken.size(), r.voices.size() ? 1u : 0u) << r.kind;
    } else {
      ASSERT_EQ(spoken.size(), 2u) << r.kind;
      EXPECT_TRUE(in(r.then, spoken[1])) << r.kind << " then " << spoken[1];
    }
    if (audio_cues::event_cue(r.kind)) tabled.insert(r.kind);
  }
  // 43 rows over 51 kinds, every one of them checked above.
  std::size_t kinds = 0;
  // One table row can serve several kinds, so rows and kinds are counted apart. A kind added to
  // the table without a line in this test changes these totals and fails here.
  for (const auto& row : audio_cues::event_table()) kinds += row.kinds.size();
  EXPECT_EQ(audio_cues::event_table().size(), 43u);
  EXPECT_EQ(kinds, 51u);
  EXPECT_EQ(tabled.size(), 50u);  // all but fart, whose coin toss has its own test
}

TEST_F(CueFixture, EventEffectChoicesFollowTheCoinAndTheAssets) {
  // Two ways an effect can vary. With all assets present, `fart` follows the coin: 0.2 gives
  // fart_big and 0.7 gives fart. The other cases remove one file and expect a substitute, for
  // example coins in place of cash_register, with the remaining effects of the row unchanged.
  struct Case {
    std::string kind;
    Strings without;
    double coin;  // the draw of an even-chance effect
    Strings effects;
  } cases[] = {
      {"fart", {}, 0.2, {"fart_big"}},
      {"fart", {}, 0.7, {"fart"}},
      {"gik", {"sfx/phone_notify.wav"}, 0, {"phone_buzz"}},
      {"drink", {"sfx/glass_clink.wav"}, 0, {"ui_glass"}},
      {"leave_wife", {"sfx/crowd_laugh_big.wav"}, 0, {"whoosh_comic", "crowd_laugh"}},
      {"punish_scene", {"sfx/crowd_laugh_big.wav"}, 0, {"dramatic", "crowd_laugh"}},
      {"gold_gift", {"sfx/cash_register.wav"}, 0, {"shop_ding", "coins"}},
      {"asset_steal", {"sfx/cash_register.wav"}, 0, {"coins"}},
  };
  for (const Case& c : cases) {
    start(c.without);
    // Scripted after start() and right before the cue, so the next float drawn is this one.
    ts->rng().script_floats({c.coin});
    bus.play_event_audio(c.kind);
    EXPECT_EQ(rec->ids("effect"), c.effects) << c.kind << " " << c.coin;
  }
  // The cheer of the good row sounds at pitch 1.05.
  start();
  bus.play_event_audio("good");
  // Index 1 is the cheer because the good row plays coins first. Reordering that row's effects
  // breaks this line too.
  EXPECT_DOUBLE_EQ(rec->plays[1].pitch, 1.05);
  EXPECT_EQ(spoken, Strings{"voice_yay"});
}

TEST_F(CueFixture, MutedEventStillCaptionsItsVoiceButSchedulesNoFollowUp) {
  start();
  // Muting stops the sound but not the caption, so a player without sound can still read what was
  // said.
  bus.muted = true;
  bus.play_event_audio("sponsor_gone");
  EXPECT_TRUE(rec->plays.empty());
  EXPECT_EQ(spoken, Strings{"voice_sponsor_gone"});
  EXPECT_EQ(bus.subtitles().caption(), "The sponsor's gone, so now you pay.");
  // Sound is turned on again before the wait, and 2 s is well past the 1.15 s delay. Silence now
  // means that voice_no_money was not queued at all, rather than held back by the mute.
  bus.muted = false;
  run(2.0);
  EXPECT_EQ(spoken, Strings{"voice_sponsor_gone"});
}

TEST_F(CueFixture, BarWinSwitchesTheBedUntilTheStoryBedIsSetAgain) {
  start();
  bus.set_music_for_meters(60, 10);
  EXPECT_EQ(bus.current_music(), "gameplay_bed");
  bus.play_event_audio("bar_win");
  EXPECT_EQ(bus.current_music(), "bar_night");
  // The work row names no bed, so it must leave bar_night playing instead of stopping it or going
  // back.
  bus.play_event_audio("work");
  EXPECT_EQ(bus.current_music(), "bar_night");
  // The meters are the same as in the first call. The bus therefore has to look at the bed now
  // playing; skipping the call because the meters had not changed would leave bar_night on.
  bus.set_music_for_meters(60, 10);
  EXPECT_EQ(bus.current_music(), "gameplay_bed");
}

TEST_F(CueFixture, FollowUpsCountFromTheCallAndTheLaterCutsTheEarlier) {
  start();
  // Queues a voice directly, without an event. Each call keeps its own 1.15 s deadline, so the
  // second call below neither replaces nor delays the first.
  bus.await_voice_then("voice_yay");
  run(0.5);
  bus.await_voice_then("voice_oh_no");
  // 38 frames, which makes 68 since the first call, or about 1.133 s: just short of the deadline,
  // so nothing may be spoken yet.
  run(0.64);
  EXPECT_TRUE(spoken.empty());
  run(0.02);  // 1.16 s after the first
  EXPECT_EQ(spoken, Strings{"voice_yay"});
  // 29 frames, so the second call is now 38 + 1 + 29 = 68 frames old and still waiting. The next
  // run adds 2 frames and takes it to 70, about 1.167 s.
  run(0.48);
  EXPECT_EQ(spoken, Strings{"voice_yay"});
  run(0.03);
  EXPECT_EQ(spoken, (Strings{"voice_yay", "voice_oh_no"}));
  // Confirms that both voices reached the backend and were not just announced.
  EXPECT_EQ(rec->ids("voice"), (Strings{"voice_yay", "voice_oh_no"}));
  EXPECT_EQ(bus.subtitles().caption(), "Oh no! Oh my god!");
  // Empty ids and muted calls schedule nothing.
  bus.await_voice_then("");
  // Mute counts at the moment of the call: it is lifted again before the wait, and the voice still
  // must not come.
  bus.muted = true;
  bus.await_voice_then("voice_yay");
  bus.muted = false;
  run(2.0);
  EXPECT_EQ(spoken.size(), 2u);
}

TEST_F(CueFixture, FollowUpsUseTheGameTimerWhenOneIsGiven) {
  start();
  std::vector<std::pair<double, std::function<void()>>> timers;
  // Keeps the callback instead of running it, so the test decides when the delay is over.
  bus.set_game_timer([&](double s, std::function<void()> fire) { timers.emplace_back(s, std::move(fire)); });
  bus.play_event_audio("sponsor_gone");
  ASSERT_EQ(timers.size(), 1u);
  EXPECT_DOUBLE_EQ(timers[0].first, 1.15);
  // With a game timer set, follow-ups no longer run on the bus clock. Two seconds of updates must
  // not bring out the second voice; firing the stored callback does.
  run(2.0);
  EXPECT_EQ(spoken, Strings{"voice_sponsor_gone"});
  timers[0].second();
  EXPECT_EQ(spoken, (Strings{"voice_sponsor_gone", "voice_no_money"}));
}

// The card ask table: every row and the pack fallback.
TEST_F(CueFixture, CardAskCuesSoundAsTabled) {
  // A group of card ids that share one cue. `as_wife` is the single voice that replaces the list
  // when the player is the wife; empty means both roles draw from the same voices.
  struct Row {
    Strings ids;
    Strings voices;
    std::string effect;
    std::string as_wife;
  } rows[] = {
      {{"food_ask"}, {"voice_eat_yet"}, "", ""},
      {{"gold_chain", "look_crisis"}, {"voice_money"}, "", ""},
      {{"attention", "line_speed"}, {"voice_line_me", "voice_miss_you", "voice_please"}, "", ""},
      {{"date_mall"}, {"voice_take_care"}, "", ""},
      {{"buffalo_care", "buffalo_medicine", "buffalo_visit"}, {"voice_buffalo"}, "", ""},
      {{"gamble_float"}, {"voice_no_money"}, "", ""},
      {{"up_to_you"}, {"voice_up_to_you"}, "", ""},
      {{"land_plot"}, {"voice_transfer"}, "", ""},
      {{"temple_fart"}, {"voice_temple"}, "", ""},
      {{"auntie_call"}, {"voice_family"}, "", ""},
      {{"gik_rumour", "her_bar_night", "sponsor_ok"}, {"voice_gik", "voice_jealous", "voice_sponsor"}, "", ""},
      {{"sponsor_surprise"}, {"voice_sponsor_door", "voice_sponsor", "voice_uh_oh"}, "dramatic", ""},
      {{"sponsor_leaves"}, {"voice_sponsor_gone", "voice_no_money", "voice_oh_no"}, "", ""},
      {{"sponsor_reckoning"}, {"voice_angry", "voice_sponsor", "voice_secret"}, "dramatic", ""},
      {{"dump_her"}, {"voice_dump_soft", "voice_kerb", "voice_angry"}, "dramatic", ""},
      {{"ex_returns", "call_ex", "between_lonely"}, {"voice_ex_back", "voice_uh_oh", "voice_new_girl"}, "", ""},
      {{"open_a_bar"}, {"voice_soju", "voice_vip", "voice_drink"}, "glass_clink", ""},
      {{"visa_fart"}, {"voice_fart_react", "voice_temple", "voice_uh_oh"}, "", ""},
      {{"man_football"}, {"voice_football_mad"}, "", "voice_man_football"},
      {{"man_bar_night"}, {"voice_bar_fight"}, "", "voice_man_bar"},
      {{"man_bar_fight"}, {"voice_bar_fight"}, "", "voice_man_fight"},
      {{"man_soju"}, {"voice_soju"}, "", "voice_man_soju"},
      {{"man_salary_farm", "farm_gold_trip", "farm_feed_him"},
       {"voice_farm_him", "voice_salary_day", "voice_money"}, "", ""},
      {{"man_phone", "man_temple_fart"}, {"voice_secret"}, "", "voice_man_temple"},
      {{"family_visit", "family_more", "family_colony", "family_evict", "fridge_war"},
       {"voice_family", "voice_please", "voice_eat_yet"}, "", ""},
      {{"brother_intro", "brother_paper", "brother_reckoning"},
       {"voice_gik", "voice_secret", "voice_twist"}, "dramatic", ""},
      {{"gamble_family", "creditor_door"}, {"voice_no_money", "voice_oh_no", "voice_money"}, "", ""},
      {{"asset_lease", "asset_bike"}, {"voice_transfer", "voice_money", "voice_please"}, "", ""},
      {{"school_ghost", "merit_envelope"}, {"voice_family", "voice_please", "voice_temple"}, "", ""},
      {{"birthday_trap", "phone_check", "share_loc"}, {"voice_uh_oh", "voice_secret", "voice_please"}, "", ""},
      {{"nails_hair", "bored_out", "salary_day"}, {"voice_money", "voice_take_care", "voice_please"}, "", ""},
      {{"storm_bill"}, {"voice_monsoon"}, "", ""},
      {{"broke_scare"}, {"voice_beach"}, "", ""},
      {{"trip_leave"}, {"voice_bye_bye"}, "", ""},
      {{"trip_ghost"}, {"voice_morning"}, "", ""},
      {{"trip_return"}, {"voice_yay"}, "", ""},
      {{"bar_night"}, {"voice_sawadee", "voice_handsome", "voice_short_time", "voice_soju", "voice_vip"},
       "glass_clink", ""},
      {{"balance_two", "choose_one"}, {"voice_jealous", "voice_secret", "voice_uh_oh"}, "", ""},
  };
  // Guards against a table row added without a matching one here; the id total at the end does the
  // same for ids dropped from this list.
  EXPECT_EQ(audio_cues::card_table().size(), 38u);
  std::size_t ids = 0;
  for (const Row& r : rows) {
    for (const std::string& id : r.ids) {
      ++ids;
      for (bool wife : {false, true}) {
        start();
        ts->get<GameState>().play_as_wife = wife;
        // Every voice of the row comes up across draws.
        std::set<std::string> heard;
        // Scripts the draws 0 to n-1 and gathers the results in a set. For `attention` the draws
        // 0, 1 and 2 must bring up three different voices, whichever index belongs to which.
        for (std::size_t draw = 0; draw < r.voices.size(); ++draw) {
          // start() runs once for all the draws, so the previous draw's records are cleared by
          // hand.
          rec->plays.clear();
          spoken.clear();
          // A number is scripted only when there is a choice to make. With one voice nothing is
          // drawn, and a leftover number would fail the script_empty() check below, which also
          // proves that the draw was used.
          if (r.voices.size() > 1) ts->rng().script_ints({static_cast<int>(draw)});
          // The pack is a decoy. An id missing from the table would speak from the chaos pack's
          // voices instead of its own row, and the comparison of voices would show it.
          bus.play_card_ask_audio(card(id, "chaos"));
          EXPECT_TRUE(ts->rng().script_empty()) << id;
          // ui_open comes first for each card, and the row's own effect, if it has one, follows
          // it.
          Strings want_fx = {"ui_open"};
          if (!r.effect.empty()) want_fx.push_back(r.effect);
          EXPECT_EQ(rec->ids("effect"), want_fx) << id;
          ASSERT_EQ(spoken.size(), 1u) << id;
          heard.insert(spoken[0]);
        }
        if (wife && !r.as_wife.empty()) {
          EXPECT_EQ(heard, std::set<std::string>{r.as_wife}) << id;
        } else {
          EXPECT_EQ(heard, std::set<std::string>(r.voices.begin(), r.voices.end())) << id;
        }
      }
    }
  }
  EXPECT_EQ(ids, 63u);
}

TEST_F(CueFixture, CardsOutsideTheTableSpeakByPackAndAPinnedVoiceAlwaysWins) {
  // Voices by pack for an id the table does not know. An empty pack gives the same seven voices as
  // `demand`.
  struct Case {
    std::string pack;
    Strings voices;
  } packs[] = {
      {"partner", {"voice_handsome", "voice_dance", "voice_hotel", "voice_love_long"}},
      {"lie", {"voice_buffalo"}},
      {"chaos", {"voice_angry", "voice_oh_no", "voice_uh_oh"}},
      {"absence", {"voice_miss_you", "voice_line_me", "voice_morning"}},
      {"demand", {"voice_eat_yet", "voice_please", "voice_zovrek", "voice_take_care", "voice_transfer",
                  "voice_love_long", "voice_uh_oh"}},
      {"", {"voice_eat_yet", "voice_please", "voice_zovrek", "voice_take_care", "voice_transfer",
            "voice_love_long", "voice_uh_oh"}},
  };
  for (const Case& c : packs) {
    start();
    std::set<std::string> heard;
    for (std::size_t draw = 0; draw < c.voices.size(); ++draw) {
      spoken.clear();
      // As in the card table test, a pack with a single voice, such as `lie`, makes no draw.
      if (c.voices.size() > 1) ts->rng().script_ints({static_cast<int>(draw)});
      bus.play_card_ask_audio(card("some_new_card", c.pack));
      ASSERT_EQ(spoken.size(), 1u);
      heard.insert(spoken[0]);
    }
    EXPECT_EQ(heard, std::set<std::string>(c.voices.begin(), c.voices.end())) << c.pack;
  }
  // A voice the deck pinned on the card wins over id and pack; no extra effect.
  for (const char* id : {"bar_night", "man_soju", "anything"}) {
    start();
    // The pinned voice competes with a row that has five voices (bar_night), a row with a
    // role-dependent voice (man_soju) and the plain pack voice, voice_buffalo. bar_night would
    // normally add glass_clink, so hearing only ui_open shows that the row's effect is dropped as
    // well.
    bus.play_card_ask_audio(card(id, "lie", "voice_yay"));
    EXPECT_EQ(rec->ids("effect"), Strings{"ui_open"}) << id;
    EXPECT_EQ(spoken, Strings{"voice_yay"}) << id;
  }
  // An empty pinned voice does not count.
  start();
  bus.play_card_ask_audio(card("food_ask", "", ""));
  EXPECT_EQ(spoken, Strings{"voice_eat_yet"});
  // Without ui_open the card effect itself sounds.
  start({"sfx/ui_open.wav"});
  bus.play_card_ask_audio(card("food_ask"));
  EXPECT_EQ(rec->ids("effect"), Strings{"card"});
}

TEST_F(CueFixture, MutedOrEmptyCardSoundsNothingAndShowsNoCaption) {
  start();
  // Cards differ from events here: a muted card shows no caption either.
  bus.muted = true;
  bus.play_card_ask_audio(card("food_ask"));
  // Sound is back on for the second call, so its silence comes from the empty card and not from
  // the mute.
  bus.muted = false;
  bus.play_card_ask_audio(DeckCard{});
  EXPECT_TRUE(rec->plays.empty());
  EXPECT_TRUE(spoken.empty());
  EXPECT_FALSE(bus.subtitles().visible());
}

// The role matters for old_age: the wife hears voice_mai_pen_rai and later voice_next_zovrek, the
// other role just voice_year. `love` is listed for both roles to show that it stays the same, and
// an empty id sounds like `broke`.
TEST_F(CueFixture, EndingCuesSoundAsTabled) {
  struct Row {
    std::string id;
    bool wife;
    Strings effects;
    std::string sting;
    std::string voice;
    std::string bed;
    std::string then;
  } rows[] = {
      {"chaos", false, {"rain_soft"}, "fail_sting", "voice_monsoon", "tension_bed", ""},
      {"love", false, {}, "fail_sting", "voice_bye_bye", "", ""},
      {"love", true, {}, "fail_sting", "voice_bye_bye", "", ""},
      {"buffalo", false, {"buffalo"}, "", "voice_twist", "", ""},
      {"old_age", true, {"dramatic"}, "", "voice_mai_pen_rai", "", "voice_next_zovrek"},
      {"old_age", false, {"dramatic"}, "", "voice_year", "", ""},
      {"caught", false, {"dramatic"}, "", "voice_secret", "", ""},
      {"broke", false, {"fail"}, "", "voice_oh_no", "", ""},
      {"", true, {"fail"}, "", "voice_oh_no", "", ""},
  };
  for (const Row& r : rows) {
    start();
    // Set on each pass, because GameState keeps the role from the row before.
    ts->get<GameState>().play_as_wife = r.wife;
    bus.play_ending_audio(r.id);
    EXPECT_EQ(rec->ids("effect"), r.effects) << r.id;
    EXPECT_EQ(rec->ids("sting"), r.sting.empty() ? Strings{} : Strings{r.sting}) << r.id;
    EXPECT_EQ(rec->ids("music"), r.bed.empty() ? Strings{} : Strings{r.bed}) << r.id;
    EXPECT_EQ(spoken, Strings{r.voice}) << r.id;
    // 72 frames, past the 1.15 s delay. The exact list below then also proves that endings without
    // a follow-up stay at one voice.
    run(1.2);
    EXPECT_EQ(spoken, r.then.empty() ? Strings{r.voice} : (Strings{r.voice, r.then})) << r.id;
  }
}

TEST_F(CueFixture, StoryMusicTakesTheFirstMatchingRow) {
  const std::string soju = "music/thai_soju.ogg", temple = "music/thai_temple.ogg", market = "music/thai_market.ogg";
  // The cases walk down the order of the rows. The bar wins even at chaos 90, then chaos from 75
  // gives tension_bed, then a long deal gives thai_temple, then love below 45 gives thai_market,
  // and gameplay_bed is what remains. The pairs 74/75 and 44/45 pin the limits. A missing file
  // moves the choice on: without thai_temple, a long deal gives thai_market at love 30 but
  // gameplay_bed at love 50.
  struct Case {
    int love, chaos;
    bool at_bar;
    std::string deal;
    Strings without;
    std::string bed;
  } cases[] = {
      {50, 10, true, "medium", {}, "thai_soju"},
      {50, 90, true, "long", {soju}, "bar_night"},
      {50, 75, false, "long", {}, "tension_bed"},
      {10, 100, false, "short", {}, "tension_bed"},
      {50, 74, false, "long", {}, "thai_temple"},
      {30, 74, false, "long", {temple}, "thai_market"},
      {50, 74, false, "long", {temple}, "gameplay_bed"},
      {44, 74, false, "medium", {}, "thai_market"},
      {44, 74, false, "medium", {market}, "gameplay_bed"},
      {45, 74, false, "medium", {}, "gameplay_bed"},
      {0, 0, false, "short", {temple, market}, "gameplay_bed"},
  };
  for (const Case& c : cases) {
    start(c.without);
    // The deal is not an argument of set_music_for_meters; the bus takes it from DemandDeck, so it
    // has to be set before the call.
    ts->get<DemandDeck>().wife_deal = c.deal;
    bus.set_music_for_meters(c.love, c.chaos, c.at_bar);
    EXPECT_EQ(bus.current_music(), c.bed) << c.love << "/" << c.chaos << " bar " << c.at_bar << " " << c.deal;
  }
  // Any of the three formats counts as the bed being there.
  start({temple}, {"music/thai_temple.mp3"});
  // Needed again because start() swaps just the backend, and DemandDeck still holds "short" from
  // the last case.
  ts->get<DemandDeck>().wife_deal = "long";
  bus.set_music_for_meters(50, 10);
  EXPECT_EQ(bus.current_music(), "thai_temple");
  // Frequent calls start a new bed only when the row changes.
  bus.set_music_for_meters(60, 20);
  bus.set_music_for_meters(70, 30);
  // Three calls with chaos at 10, 20 and 30 all pick the same row, so the backend must have been
  // asked to start music once. Restarting on each call would make the bed begin again whenever a
  // meter moves.
  EXPECT_EQ(rec->ids("music"), Strings{"thai_temple"});
  // A bed without an asset leaves the previous one playing.
  rec->remove("music/tension_bed.ogg");
  // Chaos 80 asks for tension_bed, whose file was just removed, so the music must carry on rather
  // than fall silent.
  bus.set_music_for_meters(50, 80);
  EXPECT_EQ(bus.current_music(), "thai_temple");
}
