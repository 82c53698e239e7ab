// The text joiner and the build switches.
#include <gtest/gtest.h>

#include "autoload/DevMode.hpp"
#include "autoload/LocaleManager.hpp"
#include "support/TestServices.hpp"

namespace zt {
namespace {

// Both texts are trimmed, an empty one is dropped, and the rest are joined English first. The join
// is skipped when one text contains the other and also has a line break. "Hello there" contains
// "Hello" but has no break, so both are shown.
TEST(LocaleManager, JoinRules) {
  struct Case {
    const char* en;
    const char* th;
    const char* want;
  };
  const Case cases[] = {
      {"", "", ""},
      {"  \n", " \t", ""},
      {"", "ใช่", "ใช่"},
      {"Yes", "", "Yes"},
      {"  Yes \n", "Yes", "Yes"},                      // equal once trimmed
      {"Hello", "สวัสดี", "Hello\nสวัสดี"},
      {" Hello ", "\tสวัสดี\n", "Hello\nสวัสดี"},
      {"Hello\nสวัสดี", "สวัสดี", "Hello\nสวัสดี"},      // English already carries the Thai line
      {"Hello", "สวัสดี\nHello", "สวัสดี\nHello"},      // Thai already carries the English
      {"Hello\nWorld", "สวัสดี", "Hello\nWorld\nสวัสดี"},  // a line break alone is not enough
      {"Hello there", "Hello", "Hello there\nHello"},  // containing without a line break is not enough
  };
  for (const auto& c : cases) {
    // The first text is made a std::string because two plain character pointers cannot be added.
    SCOPED_TRACE(std::string(c.en) + " | " + c.th);
    EXPECT_EQ(LocaleManager::t(c.en, c.th), c.want);
  }
}

// Without key names pick reads "title" and "title_th". Numbers are turned into text first, so 42
// on both sides counts as equal and shows once. JSON that is not an object gives "" like an object
// without the keys.
TEST(LocaleManager, PickAndBody) {
  EXPECT_EQ(LocaleManager::pick(Json{{"title", "Gold"}}), "Gold");
  EXPECT_EQ(LocaleManager::pick(Json{{"title", "Gold"}, {"title_th", "ทอง"}}), "Gold\nทอง");
  EXPECT_EQ(LocaleManager::pick(Json{{"title_th", "ทอง"}}), "ทอง");
  EXPECT_EQ(LocaleManager::pick(Json::object()), "");
  EXPECT_EQ(LocaleManager::pick(Json{{"n", 42}, {"n_th", 42}}, "n", "n_th"), "42");
  EXPECT_EQ(LocaleManager::pick(Json{{"label_en", "Go"}, {"label_th", "ไป"}}, "label_en", "label_th"), "Go\nไป");
  EXPECT_EQ(LocaleManager::body(Json{{"body", "Rice"}, {"body_th", "ข้าว"}}), "Rice\nข้าว");
  EXPECT_EQ(LocaleManager::body(Json{{"body", "Rice"}}), "Rice");
  EXPECT_EQ(LocaleManager::pick(Json::array()), "");
}

TEST(LocaleManager, LocaleStaysBoth) {
  test::TestServices svc;
  auto& lm = svc->get<LocaleManager>();
  std::vector<std::string> got;
  Listener l;
  lm.locale_changed.connect(l, [&](const std::string& c) { got.push_back(c); });
  // Asking for "th" and toggling both leave the locale at "both", yet each still announces it, so
  // listeners get two signals without a change.
  lm.set_locale("th", true);
  lm.toggle();
  EXPECT_EQ(lm.locale(), "both");
  EXPECT_EQ(got, (std::vector<std::string>{"both", "both"}));
}

// std::nullopt means no page at all, the desktop, while "" is a page without a query; with the
// switch on the first gives Thai and the second English. Keys and values match in either case, a
// leading "?" is allowed, and "classic" is another word for "sandbox".
TEST(DevMode, PageQueryAndCaptionsUnderBothSwitchSettings) {
  struct Case {
    bool production;
    std::optional<std::string> query;
    bool want_en;
    const char* want_mode;
  };
  const Case cases[] = {
      // this build: English captions whatever the page says
      {false, std::nullopt, true, ""},
      {false, "thai=1", true, ""},
      {false, "mode=sandbox&prod=1", true, "sandbox"},
      {false, "?MODE=Classic", true, "sandbox"},
      {false, "mode=main", true, ""},
      // with the switch on: Thai on the desktop, English on the web unless asked
      {true, std::nullopt, false, ""},
      {true, "", true, ""},
      {true, "x=1&THAI=1", false, ""},
      {true, "prod=1&mode=classic", false, "sandbox"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query.value_or("<no page>") + (c.production ? " (production)" : ""));
    // Services and DevMode are built anew for each row, so a mode left pending by one query cannot
    // show up in the next.
    test::TestServices svc;
    DevMode dm(*svc, c.production);
    dm.start(c.query);
    EXPECT_EQ(dm.speech_en, c.want_en);
    EXPECT_EQ(dm.spoken_caption_en(), c.production ? c.want_en : true);
    EXPECT_EQ(dm.show_speech_en(), dm.spoken_caption_en());
    EXPECT_EQ(dm.pending_web_mode, c.want_mode);
  }
}

// A bare "--query" gives "" and not nullopt, which start() takes as a page without a query. In the
// joined form only the first "=" after the flag separates, so "--query=thai=1" keeps "thai=1"
// whole.
TEST(DevMode, QueryComesFromTheStartUpArguments) {
  using V = std::vector<std::string>;
  EXPECT_EQ(DevMode::query_from_args(V{"game", "--query", "mode=sandbox&thai=1"}), "mode=sandbox&thai=1");
  EXPECT_EQ(DevMode::query_from_args(V{"game", "--query=thai=1"}), "thai=1");
  EXPECT_EQ(DevMode::query_from_args(V{"game", "--query"}), "");
  EXPECT_EQ(DevMode::query_from_args(V{"game", "--fullscreen"}), std::nullopt);
}

TEST(DevMode, CaptionKey) {
  test::TestServices svc;
  std::vector<bool> got;
  Listener l;

  DevMode off(*svc, false);
  off.speech_en_changed.connect(l, [&](bool on) { got.push_back(on); });
  // With the switch off a press is accepted and announced but the captions stay on, hence true
  // twice in the list. The repeat is refused and adds no third entry.
  EXPECT_TRUE(off.on_caption_key());
  EXPECT_TRUE(off.on_caption_key());
  EXPECT_FALSE(off.on_caption_key(true));  // automatic repeats are left alone
  EXPECT_EQ(got, (std::vector<bool>{true, true}));
  EXPECT_TRUE(off.is_developer());
  EXPECT_TRUE(off.free_store_purchases());

  got.clear();
  DevMode on(*svc, true);
  on.speech_en_changed.connect(l, [&](bool v) { got.push_back(v); });
  // start() sets Thai without a signal, since the list below holds just the two presses: the first
  // turns English on, the second off again.
  on.start(std::nullopt);  // desktop: Thai first
  on.on_caption_key();
  on.on_caption_key();
  EXPECT_EQ(got, (std::vector<bool>{true, false}));
  EXPECT_FALSE(on.spoken_caption_en());
}

}  // namespace
}  // namespace zt
