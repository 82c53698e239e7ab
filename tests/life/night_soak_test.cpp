// Many seeded nights of the life managers, in the day loop's order, with
// random player actions in between: every figure stays in its range, a
// cost never lifts a wallet that is already in the red, and the state
// survives the save file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>

#include "LifeTestSupport.hpp"
#include "autoload/AirportRoamManager.hpp"
#include "autoload/BarManager.hpp"
#include "autoload/BeachBumManager.hpp"
#include "autoload/BuffaloManager.hpp"
#include "autoload/ButterflyManager.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/EconomyManager.hpp"
#include "autoload/FartManager.hpp"
#include "autoload/GamblingDebtManager.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/LandInvestmentManager.hpp"
#include "autoload/RandomEventManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/SecretManager.hpp"
#include "autoload/TwistManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeSayingsManager.hpp"
#include "autoload/WifeWantManager.hpp"

namespace zt {
namespace {

// Plays seeded runs in which each turn is one player action, one night of ticks and one range
// check, in that order. The calls that may move the wallet go through step, which compares the
// state before and after and asks for a reason when a debt shrinks. The player's choices come from
// their own generator, seeded like the game, so a failing run can be repeated. The test at the end
// drives the loop, stops at the first fatal failure and finally compares the run with a copy
// loaded from its save.
struct Soak : test::LifeRun {
  std::mt19937 pick;  // the player's choices, apart from the game's own draws
  std::string run_name;

  // The bank is reset after the mode and role flags are set, so whatever the reset reads of them
  // belongs to this run.
  Soak(uint64_t seed, const std::string& mode, bool as_wife, bool real_husband)
      : test::LifeRun(seed), pick(static_cast<unsigned>(seed)) {
    gs.current_mode = mode;
    gs.play_as_wife = as_wife;
    gs.real_husband = real_husband;
    gs.sandbox = mode == "sandbox";
    get<SecretBankManager>().reset();
    run_name = mode + (as_wife ? " as wife" : "") + (real_husband ? " real husband" : "");
  }

  // Gives 0 to n - 1, so n must be at least 1.
  int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick); }

  // One step that may move the wallet. A wallet in the red may only rise
  // through a gain the step itself names, the emergency float, a recovery
  // or the divorce settlement.
  void step(const char* what, const std::function<bool()>& gained) {
    // All of this must be taken before the action runs. The divorce state is copied into a string,
    // as a reference would follow the change and hide it.
    const int before = gs.money;
    const bool floated = gs.has_flag(EconomyManager::FLOAT_FLAG);
    const bool beach = gs.beach_bum;
    const std::string divorce_state = get<DivorceManager>().state;
    const std::size_t twists = get<TwistManager>().twists_seen.size();
    const bool gain = gained();
    // Falls, and rises from zero or above, pass unchecked. From -500, a rise is fine if the float
    // flag was set during the step, but a rise to -200 in a step that returned false, with no
    // other change, is reported.
    if (before < 0 && gs.money > before) {
      const bool explained = gain || (!floated && gs.has_flag(EconomyManager::FLOAT_FLAG)) ||
                             (beach && !gs.beach_bum) || get<DivorceManager>().state != divorce_state ||
                             get<TwistManager>().twists_seen.size() != twists;
      // A soft check, so the run goes on and later steps can report as well.
      EXPECT_TRUE(explained) << run_name << ": " << what << " raised " << before << " to " << gs.money;
    }
  }

  void player_action(int night) {
    // Rolls 17 and 18 reach the default, so about two nights in nineteen pass without an action.
    switch (roll(19)) {
      case 0: {
        static const char* severities[] = {"", "compromise", "soft", "hard"};
        // Writes the marks of an unmet want directly; the life card tick of the same night reads
        // and clears them.
        get<WifeWantManager>().unmet_severity = severities[roll(4)];
        get<WifeWantManager>().want_ignored_this_tick = roll(2) == 0;
        break;
      }
      case 1:
        // The comma runs the call, drops its result and returns false: this step claims no gain.
        // The steps below written the same way mean the same. The amount is -1 half the time,
        // otherwise 0 to 5999.
        step("stash", [&] { return get<SecretBankManager>().stash_for_player(roll(2) ? -1 : roll(6000)), false; });
        break;
      case 2:
        get<SecretBankManager>().note_ignored_want();
        break;
      case 3:
        step("buffalo care", [&] { return get<BuffaloManager>().care_for_buffalo(), false; });
        break;
      case 4: {
        const auto paths = get<DivorceManager>().offer_recovery_choices();
        if (!paths.empty()) {
          // An offer that is not empty must hold at least four paths, because the index runs from
          // 0 to 3.
          const std::string id = paths[static_cast<std::size_t>(roll(4))].id;
          step("divorce recovery", [&] {
            // Only the mediator is allowed to raise a debt by itself; for the other paths the rise
            // must be explained by one of the changes step looks for.
            return get<DivorceManager>().try_recovery(id).ok.value_or(false) && id == "buffalo_mediator";
          });
        }
        break;
      }
      case 5:
        step("beach recovery", [&] { return !get<BeachBumManager>().try_recovery().id.empty(); });
        break;
      case 6:
        step("life card", [&] {
          // The empty name leaves the pool to the manager, so bad cards come up too; the card
          // counts as a gain only when its own money delta is positive.
          const AppliedCard c = get<RandomEventManager>().fire_event(roll(2) ? "good" : "");
          return c.deltas.money.value_or(0) > 0;
        });
        break;
      case 7:
        get<DivorceManager>().start_proceedings("twist_divorce_papers", get<SecretBankManager>().total_secret());
        break;
      case 8:
        get<GikManager>().add_random_gik(roll(2) ? "Khun Sponsor" : "");
        break;
      case 9: {
        // A bigger swing of the wallet, to reach the red and back.
        EffectSet fx;
        // Between -6000 and 2999, so the wallet drifts down on average. It stays outside step
        // because it may lift a debt without any reason step knows.
        fx.money = roll(9000) - 6000;
        gs.apply_effects(fx, "test swing");
        break;
      }
      case 10:
        step("gold", [&] { return get<GoldManager>().give_gold(), false; });
        break;
      case 11:
        step("gamble", [&] {
          auto& bet = get<GamblingDebtManager>();
          // An open debt is paid before any new bet is made.
          return (bet.outstanding_debt > 0 ? bet.pay_debt() : bet.gamble_episode()), false;
        });
        break;
      case 12:
        step("trip help", [&] { return get<WifeAbsenceManager>().send_help(roll(2) ? 0 : roll(6000)), false; });
        break;
      case 13: {
        const auto& places = AirportRoamManager::DESTINATIONS();
        // One outing in five uses an id that is no destination, to run that path as well. The
        // others need a list of at least ten.
        const std::string id = roll(5) ? places[static_cast<std::size_t>(roll(10))].id : "nowhere";
        step("outing", [&] { return get<AirportRoamManager>().visit(id).money.value_or(0) > 0; });
        break;
      }
      case 14:
        step("land", [&] {
          auto& land = get<LandInvestmentManager>();
          // The deal lives in the temporary list of offers, which lasts until the end of this
          // statement, so invest can use it but nothing later may.
          return land.invest(land.offer_deals(1).at(0)).success;
        });
        break;
      case 15:
        step("bar", [&] { return get<BarManager>().attempt_open(), false; });
        break;
      case 16: {
        auto& rice = get<GinKhaoManager>();
        // An interruption must be answered with the same meal object that was rolled, by eating or
        // by skipping; an empty one means nobody interrupted.
        step("rice", [&] {
          rice.ask_eaten();
          const FoodInterrupt meal = rice.roll_interrupt(roll(2) ? "work" : "meet");
          if (!meal.empty()) {
            if (roll(2)) {
              rice.accept_eating(meal);
            } else {
              rice.skip_eating(meal);
            }
          }
          return false;
        });
        break;
      }
      default:
        break;
    }
    // Comes on top of the night's action, on nights 7, 14, 21 and so on.
    if (night % 7 == 0) get<SecretBankManager>().week_wife_skim(roll(5000));
  }

  // Each tick is its own step, so a failure names the manager that moved the wallet.
  void night() {
    auto is_gain = [](const EventPayload& r) { return r.gain.has_value(); };
    step("fart", [&] { return get<FartManager>().tick_day(), false; });
    step("buffalo", [&] { return is_gain(get<BuffaloManager>().tick_day()); });
    step("secret", [&] { return get<SecretManager>().tick_day(), false; });
    step("secret bank", [&] { return get<SecretBankManager>().tick_day(), false; });
    step("gik", [&] {
      const GikRecord* g = get<GikManager>().tick_day();
      // The returned record does not say whether money came in, so the newest log entry is read
      // instead. That works only after the tick has run, and the log must not be empty.
      return g && !gs.log_entries.empty() && gs.log_entries[0].title == "RICH GIK BAIL OUT";
    });
    step("butterfly", [&] { return get<ButterflyManager>().tick_day(), false; });
    step("divorce", [&] { return get<DivorceManager>().tick_day(), false; });
    step("gold", [&] { return get<GoldManager>().tick_day(), false; });
    step("rice", [&] { return get<GinKhaoManager>().tick_day(), false; });
    step("gamble", [&] { return get<GamblingDebtManager>().tick_day(), false; });
    step("saying", [&] { return get<WifeSayingsManager>().tick_day(), false; });
    step("airport", [&] { return get<AirportRoamManager>().tick_day(), false; });
    step("wife trip", [&] { return get<WifeAbsenceManager>().tick_day(), false; });
    step("life card", [&] { return get<RandomEventManager>().tick_day().deltas.money.value_or(0) > 0; });
    step("twist", [&] { return get<TwistManager>().tick_day(), false; });
    // The day moves on last, so every tick of the night sees the same day.
    gs.day += 1;
  }

  // A failed assertion leaves only this function, which is why the caller has to ask for fatal
  // failures afterwards.
  void check_ranges() {
    for (int stat : {gs.relationship, gs.stress, gs.drunk, gs.energy, gs.dignity, gs.reputation, gs.buffalo_health}) {
      ASSERT_GE(stat, 0) << run_name;
      ASSERT_LE(stat, 100) << run_name;
    }
    ASSERT_GE(gs.income, 0);
    ASSERT_GE(gs.expenses, 0);
    ASSERT_GE(gs.secrets_unlocked, 0);
    const SecretBankManager& b = get<SecretBankManager>();
    for (int s : {b.husband_suspicion, b.wife_suspicion}) {
      ASSERT_GE(s, 0);
      ASSERT_LE(s, 100);
    }
    ASSERT_GE(b.husband_balance, 0);
    ASSERT_GE(b.wife_balance, 0);
    const DivorceManager& d = get<DivorceManager>();
    ASSERT_TRUE(d.state == "ok" || d.state == "threat" || d.state == "proceedings" || d.state == "divorced");
    ASSERT_GE(d.alimony, 0);
    ASSERT_GE(d.days_low_rel, 0);
    ASSERT_GE(d.days_divorced, 0);
    if (gs.sandbox) {
      // The player may start proceedings in any mode, but in the sandbox they must have no effect
      // on the state.
      ASSERT_EQ(d.state, "ok");
    }
    ASSERT_GE(get<ButterflyManager>().nights_out, 0);
    ASSERT_GE(get<RandomEventManager>().days_since_event, 0);
    // The third night without a card forces one, so after a night the count can be 0, 1 or 2.
    ASSERT_LE(get<RandomEventManager>().days_since_event, 2);
    ASSERT_GE(get<GoldManager>().gold_hunger, 0);
    ASSERT_GE(get<GamblingDebtManager>().outstanding_debt, 0);
    ASSERT_GE(get<GinKhaoManager>().asks_today, 0);
    ASSERT_GE(get<AirportRoamManager>().days_away, 0);
    const WifeAbsenceManager& trip = get<WifeAbsenceManager>();
    ASSERT_GE(trip.days_left(), 0);
    if (gs.play_as_wife) {
      ASSERT_FALSE(trip.is_away());
    }
    // The length of the trip is checked only while she is away.
    if (trip.is_away()) {
      ASSERT_GE(trip.return_after, 3);
      ASSERT_LE(trip.return_after, 12);
    }
    for (const GikRecord& g : get<GikManager>().giks()) {
      ASSERT_GE(g.danger, 1);
      ASSERT_LE(g.danger, 5);
      ASSERT_FALSE(g.name.empty());
    }
  }
};

TEST(NightSoak, TwoThousandNightsKeepEveryFigureInRange) {
  struct Run {
    uint64_t seed;
    const char* mode;
    bool as_wife, real_husband;
    int nights;
  };
  // The runs cover five modes; the two role flags are set only in the runs named after them.
  for (const Run& r : {Run{1, "main_story", false, false, 2000}, Run{2, "play_as_wife", true, false, 800},
                       Run{3, "real_husband", false, true, 800}, Run{4, "up_to_you", false, false, 800},
                       Run{5, "sandbox", false, false, 2000}}) {
    Soak s(r.seed, r.mode, r.as_wife, r.real_husband);
    // The nights save often; they write nowhere (a file stands where the
    // folder would be) until the round trip at the end.
    Services& a = *s.svc;
    const std::filesystem::path home = a.data_dir();
    std::filesystem::create_directories(home);
    std::FILE* blocker = std::fopen((home / "blocker").c_str(), "wb");
    ASSERT_TRUE(blocker);
    std::fclose(blocker);
    a.set_data_dir(home / "blocker" / "save");
    for (int n = 1; n <= r.nights; ++n) {
      s.player_action(n);
      s.night();
      s.check_ranges();
      // Without this, the loop would go on playing from a state already known to be broken.
      if (::testing::Test::HasFatalFailure()) return;
    }
    // The whole of it survives the save file.
    a.set_data_dir(home);
    // With a want of the day in the save, the load has none to roll.
    a.get<WifeWantManager>().roll_want(false);
    ASSERT_TRUE(a.get<SaveManager>().save_game());
    // The twin has another seed, so a match has to come from the file and not from equal draws.
    test::TestServices twin(99);
    twin->set_data_dir(a.data_dir());
    ASSERT_TRUE(twin->get<SaveManager>().load_game());
    const Json mine = a.get<SaveManager>().gather();
    const Json theirs = twin->get<SaveManager>().gather();
    for (const char* key : {"giks", "butterfly", "secret_banks", "divorce", "events_days", "twists", "gold", "gin_khao",
                            "gamble", "airport", "wife_trip"})
      EXPECT_EQ(theirs[key], mine[key]) << r.mode << " " << key;
    // The deck, loaded after the run record, puts its own beach-bum state
    // there.
    for (auto it = mine["game"].begin(); it != mine["game"].end(); ++it) {
      if (it.key() != "beach_bum") {
        // Compared inside EXPECT_TRUE, so a mismatch prints the mode and key, not both values.
        EXPECT_TRUE(theirs["game"][it.key()] == it.value()) << r.mode << " game." << it.key();
      }
    }
  }
}

}  // namespace
}  // namespace zt
