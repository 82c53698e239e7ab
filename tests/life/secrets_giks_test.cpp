// Secrets coming out, butterfly nights and the giks' drama.
#include <gtest/gtest.h>

#include "LifeTestSupport.hpp"
#include "autoload/ButterflyManager.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/SecretManager.hpp"
#include "core/Format.hpp"

namespace zt {
namespace {

// Both accounts start at the same known sum, so any figure above 1000 shows which one a secret has
// fed.
struct Secrets : test::LifeRun {
  SecretManager& sm = get<SecretManager>();
  ButterflyManager& bf = get<ButterflyManager>();
  GikManager& giks = get<GikManager>();
  SecretBankManager& banks = get<SecretBankManager>();
  Secrets() {
    banks.husband_balance = 1000;
    banks.wife_balance = 1000;
  }
};

TEST(Secrets, EachSecretStartsItsOwnThing) {
  struct Case {
    bool as_wife;
    int row;
    const char* id;
    bool butterfly, gik;
    bool his_seed, her_seed;
  };
  // The row indexes the list of the side being played, so the same number gives a different secret
  // for husband and wife. Both lists share one layout: row 0 brings a gik, row 1 the butterfly
  // mode, rows 2 and 3 feed that side's account.
  for (const Case& c : {Case{false, 0, "gik_line", false, true, false, false},
                        Case{false, 1, "butterfly_path", true, false, false, false},
                        Case{false, 2, "fake_meeting", false, false, true, false},
                        Case{false, 3, "husband_secret_account", false, false, true, false},
                        Case{true, 0, "gik_roster", false, true, false, false},
                        Case{true, 1, "butterfly_mode", true, false, false, false},
                        Case{true, 2, "gold_plan", false, false, false, true},
                        Case{true, 3, "wife_secret_account", false, false, false, true}}) {
    Secrets s;
    s.gs.play_as_wife = c.as_wife;
    // A draw equal to the chance still hits here, unlike the wife's repeat nag, where the edge
    // misses; 0.1201 below is the first side of a miss.
    s.rng.script_floats({0.12});  // the night's 12 %, at its edge
    s.rng.script_ints({c.row});
    const EventPayload rec = s.sm.tick_day();
    SCOPED_TRACE(c.id);
    EXPECT_EQ(rec.id, c.id);
    EXPECT_FALSE(rec.title_th.empty());
    EXPECT_EQ(s.gs.secrets_unlocked, 1);
    EXPECT_EQ(s.gs.gallery_unlocks.front(), std::string("secret_") + c.id);
    EXPECT_EQ(s.gs.butterfly_active, c.butterfly);
    EXPECT_EQ(s.giks.giks().size(), c.gik ? 1u : 0u);
    EXPECT_EQ(s.banks.husband_balance > 1000, c.his_seed);
    EXPECT_EQ(s.banks.wife_balance > 1000, c.her_seed);
  }
  Secrets s;
  s.rng.script_floats({0.1201});
  EXPECT_TRUE(s.sm.tick_day().empty());
}

TEST(Secrets, TheSameSecretTwiceCountsAgainButItsSouvenirAndTheModeDoNot) {
  Secrets s;
  s.rng.script_ints({1, 1});
  s.sm.unlock_random();
  // The count is set by hand as a marker: a second activation that started the mode afresh would
  // wipe it.
  s.bf.nights_out = 3;
  const auto souvenirs = s.gs.gallery_unlocks.size();
  s.sm.unlock_random();
  EXPECT_EQ(s.gs.secrets_unlocked, 2);
  EXPECT_EQ(s.gs.gallery_unlocks.size(), souvenirs);
  EXPECT_EQ(s.bf.nights_out, 3);  // a second activation does nothing
  int secret_entries = 0, mode_entries = 0;
  // The secret is counted by kind and the mode by title, because unlocking this secret for the
  // first time logs an entry for each.
  for (const LogEntry& e : s.gs.log_entries) {
    secret_entries += e.kind == "secret";
    mode_entries += e.title == "BUTTERFLY MODE";
  }
  EXPECT_EQ(secret_entries, 2);
  EXPECT_EQ(mode_entries, 1);
}

TEST(Butterfly, NightsOutDrainTheWalletAndTheFifthMayForceATwist) {
  struct Case {
    bool as_wife;
    int draw;  // the size of the night's bill
    int delta;
  };
  // A draw of 0 or 99999 is pulled to the nearer end of the bill's range, so the pairs give the
  // smallest and largest bill for each side.
  for (const Case& c : {Case{false, 0, -300}, Case{false, 99999, -2000}, Case{true, 0, -800}, Case{true, 99999, -3500}}) {
    Secrets s;
    s.gs.play_as_wife = c.as_wife;
    s.gs.sandbox = true;  // the money hook stays out of it
    EXPECT_TRUE(s.bf.tick_day().empty());  // off: no draw at all
    s.bf.activate();
    // Newest entries come first, so the activation's own entry is already second by now. Playing
    // as the wife, both language fields hold the Thai text.
    EXPECT_EQ(s.gs.log_entries[1].body, c.as_wife ? s.gs.log_entries[1].body_th
                                                  : "Wings equipped. Consequences pending. Do not tell the buffalo.");
    s.rng.script_floats({0.35});
    // The ints are read in this order: the bill, the points off the relationship, the rise in
    // drunkenness.
    s.rng.script_ints({c.draw, 12, 20});
    const EventPayload rec = s.bf.tick_day();
    EXPECT_EQ(rec.money_delta, c.delta);
    // The payload has no other keys, since the night's text goes to the log instead.
    EXPECT_EQ(rec.to_json(), Json({{"money_delta", c.delta}}));
    EXPECT_EQ(s.gs.money, 5000 + c.delta);
    EXPECT_EQ(s.gs.relationship, 48);
    EXPECT_EQ(s.gs.drunk, 20);
    EXPECT_EQ(s.gs.secrets_unlocked, 1);
    const LogEntry& night = s.gs.log_entries[0];
    EXPECT_EQ(night.title, c.as_wife ? "คืนผีเสื้อ" : "BUTTERFLY NIGHT");
    EXPECT_NE(night.body.find(strf("%+d฿", c.delta)), std::string::npos);
    EXPECT_EQ(night.body_th, strf("คืนผีเสื้อ กระเป๋าเงิน %+d฿ โทรศัพท์ใครบางคนได้หัวใจปริศนา", c.delta));
  }
  // The twist's draw comes from the fifth night out on, never before.
  Secrets s;
  s.bf.activate();
  for (int night = 1; night <= 6; ++night) {
    s.rng.script_floats({0.0, 0.99});  // the night, then the twist's 30 %
    s.bf.tick_day();
    EXPECT_EQ(s.rng.script_empty(), night >= 5) << night;
    // Before the fifth night the 0.99 is left over. It is drained here, or the next night would
    // read it as its own chance and stay at home.
    if (!s.rng.script_empty()) s.rng.randf();
  }
  s.rng.script_floats({0.3501});
  EXPECT_TRUE(s.bf.tick_day().empty());
  // The evening that missed its draw is not counted as a night out.
  EXPECT_EQ(s.bf.nights_out, 6);
}

TEST(Giks, DramaOrARichGiksBailOut) {
  struct Case {
    bool rich, beach;
    int money;
    double bail_draw;
    bool bailed, recovered;
  };
  // A bail-out needs a rich gik and a beach bum together, and then a draw below 0.5. From 0 the
  // gift of 3000 ends the beach life and 7000 more follows, 10000 in all. From -5000 it leaves
  // -2000, so he stays on the beach and gets no extra.
  for (const Case& c : {Case{false, false, 5000, 0.0, false, false}, Case{true, false, 5000, 0.0, false, false},
                        Case{true, true, 0, 0.49, true, true}, Case{true, true, 0, 0.5, false, false},
                        Case{true, true, -5000, 0.0, true, false}}) {
    Secrets s;
    GikRecord& g = s.giks.add_random_gik("Hia Tong");
    g.rich = c.rich;
    s.gs.beach_bum = c.beach;
    s.gs.money = c.money;
    s.gs.relationship = 50;
    s.gs.stress = 20;
    std::vector<double> draws = {0.18, c.bail_draw};
    s.rng.script_floats(draws);
    // The first int picks the gik. The second is either the gift or the loss to the relationship,
    // 50 - 20 = 30, and the third is the stress, 20 + 15 = 35.
    s.rng.script_ints({0, c.bailed ? 3000 : 20, 15});
    const GikRecord* acted = s.giks.tick_day();
    SCOPED_TRACE(c.money);
    // Addresses are compared, so tick_day must return the record on the roster itself, not a copy.
    ASSERT_EQ(acted, &g);
    if (c.bailed) {
      EXPECT_EQ(s.gs.beach_bum, !c.recovered);
      EXPECT_EQ(s.gs.money, c.money + 3000 + (c.recovered ? 7000 : 0));
    } else {
      EXPECT_EQ(s.gs.relationship, 30);
      EXPECT_EQ(s.gs.stress, 35);
      const LogEntry& e = s.gs.log_entries[0];
      EXPECT_EQ(e.title, "GIK DRAMA");
      EXPECT_EQ(e.body, "Hia Tong causes chaos. Relationship -20. Secrets are stupid.");
    }
  }
  Secrets s;
  EXPECT_EQ(s.giks.tick_day(), nullptr);  // nobody on the roster: no draw
  EXPECT_TRUE(s.rng.script_empty());
  s.giks.add_random_gik();
  s.rng.script_floats({0.1801});
  EXPECT_EQ(s.giks.tick_day(), nullptr);
}

}  // namespace
}  // namespace zt
