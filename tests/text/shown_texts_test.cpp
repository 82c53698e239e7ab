// Every text the game shows must be drawable by some face: no character
// may come out as a missing-glyph box. New tables of shown texts get added
// to the list below.
#include <gtest/gtest.h>

#include "autoload/DeckCatalog.hpp"
#include "autoload/AirportRoamManager.hpp"
#include "autoload/BarManager.hpp"
#include "autoload/BeachBumManager.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/FartManager.hpp"
#include "autoload/GamblingDebtManager.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/LandInvestmentManager.hpp"
#include "autoload/SecretManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/TrophyService.hpp"
#include "autoload/UpToYouManager.hpp"
#include "core/Json.hpp"
#include "data/Backgrounds.hpp"
#include "data/PhraseVoices.hpp"
#include "data/RandomEvents.hpp"
#include "data/SobStories.hpp"
#include "data/Twists.hpp"
#include "data/VoiceLines.hpp"
#include "autoload/CareGestureManager.hpp"
#include "autoload/WifeSayingsManager.hpp"
#include "data/WifeSayings.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/TextEngine.hpp"
#include "text/TextTestSupport.hpp"

namespace zt::platform {
namespace {

// Walks a JSON value depth first and appends the strings it holds to `out`. Object keys are not
// collected, and numbers, booleans and nulls are skipped, so a row can be passed in whole.
void strings_of(const Json& j, std::vector<std::string>& out) {
  if (j.is_string()) out.push_back(j.get<std::string>());
  else if (j.is_object() || j.is_array())
    for (const auto& v : j) strings_of(v, out);
}

// Gathers the tables into one flat list; repeated texts stay in. Rows that go through strings_of
// bring along any string their JSON holds, ids included. The other rows are listed field by field,
// so a new text field in one of those structs is not checked until it is added here.
std::vector<std::string> game_texts() {
  std::vector<std::string> t;
  for (const auto& b : Backgrounds::all()) strings_of(to_json(b), t);
  for (const auto& [id, line] : VoiceLines::all()) {
    t.push_back(line.th);
    t.push_back(line.en);
  }
  // The list holds pointers, so the tables are not copied; this needs functions that return
  // references to lasting tables.
  for (const auto* rows : {&PhraseVoices::event_rows(), &PhraseVoices::nag_rows(), &PhraseVoices::saying_rows()})
    for (const PhraseRow& r : *rows) {
      t.push_back(r.th);
      t.push_back(r.en);
    }
  for (const auto& r : SobStories::all()) {
    t.push_back(r.en);
    t.push_back(r.th);
  }
  // Ratings run from 1 to 5, both ends included, which makes ten labels.
  for (int i = 1; i <= 5; ++i) {
    t.push_back(SobStories::rating_label_en(i));
    t.push_back(SobStories::rating_label_th(i));
  }
  // Here the braced list holds the row lists themselves, and they live until the loop ends.
  for (const auto& rows : {RandomEvents::good(), RandomEvents::bad()})
    for (const RandomEventRow& r : rows) {
      t.push_back(r.title);
      t.push_back(r.title_th);
      t.push_back(r.body);
      t.push_back(r.body_th);
    }
  for (const DeckCard& c : DeckCatalog::all_cards()) strings_of(to_json(c), t);
  for (const auto& v : UpToYouManager::verdicts()) strings_of(v.to_json(), t);
  for (const TrophyDef& d : TrophyService::defs()) {
    t.push_back(d.title);
    t.push_back(d.title_th);
    t.push_back(d.body);
  }
  for (const auto* names : {&GikManager::names_m(), &GikManager::names_f()}) t.insert(t.end(), names->begin(), names->end());
  // The life managers' tables.
  for (const char* ctx : FartManager::CONTEXTS)
    for (int severity = 1; severity <= 3; ++severity) {
      // Three severities in two languages give six texts for a context.
      t.push_back(FartManager::body_en(ctx, severity));
      t.push_back(FartManager::body_th(ctx, severity));
    }
  for (const auto* rows : {&SecretManager::men_secrets(), &SecretManager::women_secrets()})
    for (const SecretRow& r : *rows) t.insert(t.end(), {r.title, r.title_th, r.body, r.body_th});
  for (const auto* paths : {&BeachBumManager::recovery_paths(), &DivorceManager::recovery_paths()})
    for (const RecoveryOption& o : *paths) t.insert(t.end(), {o.label, o.label_th});
  // A twist's variants carry their own texts: one with two variants adds 4 + 2 * 4 = 12.
  for (const TwistRow& r : Twists::all()) {
    t.insert(t.end(), {r.title, r.title_th, r.body, r.body_th});
    for (const TwistVariant& v : r.variants) t.insert(t.end(), {v.title, v.title_th, v.body, v.body_th});
  }
  for (const RoamDestination& d : AirportRoamManager::DESTINATIONS()) strings_of(d.to_json(), t);
  for (const TripExcuse& e : WifeAbsenceManager::EXCUSES())
    t.insert(t.end(), {e.title, e.title_th, e.leave, e.leave_th, e.ghost, e.ghost_th});
  for (const ReturnLoot& l : WifeAbsenceManager::RETURNS()) t.insert(t.end(), {l.title, l.title_th, l.body, l.body_th});
  for (const GoldGift& g : GoldManager::GIFTS()) strings_of(g.to_json(), t);
  for (const GamblingVenue& v : GamblingDebtManager::VENUES()) strings_of(v.to_json(), t);
  for (const LandDeal& d : LandInvestmentManager::DEALS()) t.insert(t.end(), {d.title, d.title_th, d.body, d.body_th});
  for (const auto* rows : {&BarManager::FAILURES(), &BarManager::RARE_WINS()})
    for (const BarOutcome& o : *rows) t.insert(t.end(), {o.title, o.title_th, o.body, o.body_th});
  for (const FoodInterrupt& m : GinKhaoManager::INTERRUPTS()) strings_of(m.to_json(), t);
  for (const SayingRow& r : WifeSayings::all()) t.insert(t.end(), {r.th, r.en, r.note});
  // The kind is just the key of the group; the nag lines under it are what gets checked.
  for (const auto& [kind, lines] : WifeSayingsManager::WANT_NAGS())
    for (const NagLine& n : lines) t.insert(t.end(), {n.th, n.en});
  for (const CareGift& g : CareGestureManager::GIFTS()) t.insert(t.end(), {g.title, g.title_th, g.body, g.body_th});
  for (const CareFeed& f : CareGestureManager::FEEDS()) t.insert(t.end(), {f.title, f.title_th, f.body, f.body_th});
  return t;
}

// Asks the engine about the characters of the gathered texts, without drawing anything. It uses
// the game's own font folder, so a face missing there shows up as characters in the report.
TEST(ShownTexts, EveryCharacterOfTheGameTablesCanBeDrawn) {
  TextEngine engine(test::game_font_dir());
  const std::vector<std::string> texts = game_texts();
  // An empty list would give an empty report and pass, so a floor on the count catches tables that
  // came back empty.
  ASSERT_GT(texts.size(), 300u);
  const std::vector<std::string> report = test::undrawable_report(engine, texts);
  // Joined into one message, so a single failing run names all the characters to deal with.
  std::string all;
  for (const std::string& r : report) all += r + "\n";
  EXPECT_TRUE(report.empty()) << all;
}

// Covers symbols and emoji sequences that the tables may not contain, then proves with characters
// no face holds that an empty report means something.
TEST(ShownTexts, SymbolsAndEmojiComeFromTheFallbackFaces) {
  TextEngine engine(test::game_font_dir());
  // The kinds of symbol the screens use, beside Latin and Thai.
  const std::vector<std::string> texts = {
      "กำลังยุ่งนะ ❤\uFE0F", "Busy na ❤\uFE0F", "Game failed to load — tap SKIP / CONTINUE",
      "WIN → +500฿ ★★★", "▶ PLAY ⏸ ⏹", "⚠ ควายป่วย!", "✔ ✗ ✓ ☐ ☑", "「ขอเงิน」 … 『ทอง』",
      "🐃💰🍚❤️😂🙏🏻👍 🇹🇭", "1️⃣ #️⃣", "↑ ↓ ← → ⇒ ⬆", "♥ ♦ ♣ ♠ ☀ ☂ ☕ ⚡",
  };
  // The corner brackets and ⇒ are in no face: the screens pass such texts
  // through safe_text, as here.
  std::vector<std::string> shown;
  // For instance ⇒ becomes => here, which plain Latin glyphs can draw.
  for (const std::string& t : texts) shown.push_back(Fonts::safe_text(t));
  // Comparing with an empty list, not calling empty(), makes a failure print the offending
  // entries.
  EXPECT_EQ(test::undrawable_report(engine, shown), std::vector<std::string>{});
  // The check itself does find what no face holds.
  const std::vector<std::string> report = test::undrawable_report(engine, {"ok \u0378 \U000F0000 \x01"});
  // Entries follow the order of the characters in the text; the letters and spaces add none. The
  // code is padded to at least four digits, so 1 reads U+0001 while F0000 keeps its five.
  EXPECT_EQ(report, (std::vector<std::string>{"U+0378 in \"ok \u0378 \U000F0000 \x01\"",
                                              "U+F0000 in \"ok \u0378 \U000F0000 \x01\"",
                                              "U+0001 in \"ok \u0378 \U000F0000 \x01\""}));
  // A line break and a zero-width space count as drawable though they show no ink, unlike the
  // control character U+0001 above. Without this, texts with several lines would fill the report.
  EXPECT_TRUE(engine.can_draw(U'\n'));
  EXPECT_TRUE(engine.can_draw(0x200B));
}

}  // namespace
}  // namespace zt::platform
