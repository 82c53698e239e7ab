// The life managers' save entries: an entry whose every key holds the wrong
// type loads as the fresh defaults (the night soak covers the round trip).
#include <gtest/gtest.h>

#include <fstream>

#include "LifeTestSupport.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/SaveManager.hpp"

namespace zt {
namespace {

// The entries that belong to the life managers.
const char* const LIFE_ENTRIES[] = {"giks",    "butterfly", "twists",    "gold",         "gin_khao", "gamble",
                                    "airport", "wife_trip", "want",      "secret_banks", "divorce",  "events_days"};

// A value of another type than `v` (and never one a reader could take).
Json wrong_type(const Json& v) {
  if (v.is_boolean()) return Json("yes");
  if (v.is_number()) return Json::array({1});
  if (v.is_string()) return Json{{"s", 1}};
  if (v.is_array()) return Json("none");
  if (v.is_object()) return Json(7);
  return Json(true);
}

Json scrambled(const Json& entry) {
  if (!entry.is_object()) return wrong_type(entry);
  Json out = Json::object();
  for (auto it = entry.begin(); it != entry.end(); ++it) out[it.key()] = wrong_type(it.value());
  return out;
}

void write_doc(Services& svc, const Json& doc) {
  std::ofstream(svc.get<SaveManager>().SAVE_PATH()) << doc.dump();
}

TEST(LifeSaves, WrongTypedKeysTakeTheirDefaults) {
  // A want of the day in every document, so no load rolls one (a roll
  // would touch the rice meter).
  const Json want = {{"current_want", {{"id", "date_1"}, {"kind", "date"}}}, {"last_kind", "date"}};
  test::TestServices fresh(7);
  Json defaults = fresh->get<SaveManager>().gather();
  defaults["want"] = want;

  // A run that has played a while, so every entry holds something.
  test::LifeRun played(7);
  played.get<GikManager>().add_random_gik("Khun Sponsor");
  const Json full = played.svc->get<SaveManager>().gather();

  for (const char* key : LIFE_ENTRIES) {
    SCOPED_TRACE(key);
    // The played entry's keys, each of the wrong type; for a list, one
    // element of the wrong shape.
    Json bad = full[key].is_array() ? Json::array({Json("not a gik"), Json(3)}) : scrambled(full[key]);
    test::TestServices svc(7);
    Json doc = defaults;
    doc[key] = bad;
    if (std::string(key) != "want") doc["want"] = want;
    write_doc(*svc, doc);
    ASSERT_TRUE(svc->get<SaveManager>().load_game());
    const Json now = svc->get<SaveManager>().gather();
    if (std::string(key) == "want") {
      // An unreadable want is rolled afresh.
      EXPECT_TRUE(now[key]["current_want"].is_object());
      EXPECT_TRUE(now[key]["last_kind"].is_string());
    } else {
      EXPECT_EQ(now[key], defaults[key]) << bad.dump();
    }
  }
}

}  // namespace
}  // namespace zt
