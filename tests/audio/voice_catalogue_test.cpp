/*
 * Checks the MD5 helper against known digests, then the two tables that tie clips to words:
 * VoiceLines, from clip id to Thai and English text, and PhraseVoices, from Thai text back to a
 * clip id. The helper shown_lines() gathers the pairs of text and id that the phrase table must
 * hold, and one test compares the table with them in both directions. The digest matters here
 * because event and nag ids end in the first eight hex digits of their phrase's MD5, so a change
 * of wording changes the id. The last test checks that both phrase tables are built once and stay
 * at the same address.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/Md5.hpp"
#include "core/Utf8.hpp"
#include "data/PhraseVoices.hpp"
#include "data/VoiceLines.hpp"

using namespace zt;

namespace {

// Decodes to code points first, because a Thai character takes three bytes in UTF-8 and no single
// byte could be compared with the Thai block. One hit is enough, so mixed text counts as Thai.
bool has_thai(std::string_view s) {
  for (char32_t c : utf8::codepoints(s))
    if (c >= 0x0E00 && c <= 0x0E7F) return true;
  // An empty string ends here too, so a missing Thai text fails the has_thai check in the
  // catalogue test.
  return false;
}

// Every Thai line that the speakers built so far show with a clip of the
// phrase table, and the voice id it must resolve to.
std::vector<std::pair<std::string, std::string>> shown_lines() {
  std::vector<std::pair<std::string, std::string>> out;
  const auto& ids = VoiceLines::ids();
  // Relies on the wife's clips filling the first WIFE_COUNT places of ids(). The husband's clips
  // follow them and are left out, since they have no row in the phrase table.
  for (int i = 0; i < VoiceLines::WIFE_COUNT; ++i)
    out.emplace_back(VoiceLines::get_line(ids[static_cast<std::size_t>(i)]).th, ids[static_cast<std::size_t>(i)]);
  // Copies each row's text and id, so the result holds no pointers into the tables.
  for (const auto* family : {&PhraseVoices::event_rows(), &PhraseVoices::nag_rows(), &PhraseVoices::saying_rows()})
    for (const PhraseRow& r : *family) out.emplace_back(r.th, r.id);
  return out;
}

}  // namespace

TEST(Md5, KnownDigests) {
  // The lengths probe the 64-byte block of MD5. A message is followed by one marker byte and an
  // eight-byte length: 55 + 1 + 8 = 64 just fits one block, 56 + 1 + 8 = 65 does not. The eighty
  // digits fill one block with message bytes and run on into the next.
  struct Case {
    const char* in;
    const char* hex;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      // 55 and 56 bytes: the padding spills into a second block at 56.
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "ef1772b6dff9a122358552954ad0df65"},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "3b0c8ac703f828b04c6c197006d17218"},
  };
  for (const Case& c : cases) EXPECT_EQ(md5_hex(c.in), c.hex) << c.in;
}

TEST(VoiceLines, HoldsExactlyTheStockClipsInOrder) {
  const std::vector<std::string> wife = {
      "voice_oh_no", "voice_yay", "voice_uh_oh", "voice_money", "voice_buffalo", "voice_secret",
      "voice_fart_react", "voice_twist", "voice_beach", "voice_recover", "voice_wife_spend", "voice_temple",
      "voice_family", "voice_crypto", "voice_gik", "voice_sawadee", "voice_handsome", "voice_drink",
      "voice_miss_you", "voice_angry", "voice_please", "voice_bye_bye", "voice_new_girl", "voice_eat_yet",
      "voice_up_to_you", "voice_kerb", "voice_cut_money", "voice_read_names", "voice_monsoon", "voice_year",
      "voice_line_me", "voice_transfer", "voice_short_time", "voice_love_long", "voice_no_money",
      "voice_take_care", "voice_zovrek", "voice_vip", "voice_dance", "voice_jealous", "voice_sponsor",
      "voice_sponsor_door", "voice_sponsor_gone", "voice_soju", "voice_morning", "voice_hotel",
      "voice_mai_pen_rai", "voice_next_zovrek", "voice_farm_him", "voice_salary_day", "voice_nails_crisis",
      "voice_football_mad", "voice_bar_fight", "voice_cute_dumb", "voice_dump_soft", "voice_ex_back",
      "voice_rice_then_pay", "voice_feed_zovrek", "voice_hungry_pay", "voice_somtum_pay", "voice_salary_love",
      "voice_friday_today", "voice_pay_then_ball", "voice_account_smile", "voice_fight_fine",
      "voice_bruise_gold", "voice_bar_hero_pay", "voice_fight_wallet", "voice_handsome_pay", "voice_best_payer",
      "voice_massage_wallet", "voice_hug_pay", "voice_love_pay", "voice_gold_wait", "voice_money_heart",
      "voice_sad_gold", "voice_ball_after_pay", "voice_team_wallet"};
  const std::vector<std::string> man = {
      "voice_man_football", "voice_man_bar", "voice_man_fight", "voice_man_soju", "voice_man_broke",
      "voice_man_temple", "voice_man_love", "voice_man_work", "voice_man_second_half",
      "voice_man_after_whistle", "voice_man_boys_night", "voice_man_maybe_bit", "voice_man_self_defence",
      "voice_man_face_fine", "voice_man_last_one", "voice_man_pay_later", "voice_man_not_me", "voice_man_nap",
      "voice_man_five_min", "voice_man_motorbike", "voice_man_ride", "voice_man_quiet", "voice_man_not_money",
      "voice_man_massage", "voice_man_shoulders", "voice_man_wifi", "voice_man_clips"};
  std::vector<std::string> want = wife;
  // The order is part of the contract: the wife's 78 ids come first, then the husband's 27, which
  // makes the 105 counted below. shown_lines() would pick up wrong clips if a husband's id were
  // put among hers.
  want.insert(want.end(), man.begin(), man.end());
  EXPECT_EQ(VoiceLines::ids(), want);
  EXPECT_EQ(VoiceLines::all().size(), 105u);

  // A set's insert reports false in its second member when the value is already there. Thai lines
  // must differ because the phrase table finds a clip by its Thai text, and two clips with the
  // same words could not be told apart.
  std::set<std::string> thai, english;
  for (const auto& [id, line] : VoiceLines::all()) {
    EXPECT_TRUE(has_thai(line.th)) << id;
    // Together with the check above it, this catches a row whose two languages have been swapped.
    EXPECT_FALSE(has_thai(line.en)) << id;
    // Lookups trim the text they are given, so a stored line with blanks at its ends would not
    // match its own trimmed form.
    EXPECT_EQ(utf8::trim(line.th), line.th) << id;
    EXPECT_EQ(utf8::trim(line.en), line.en) << id;
    EXPECT_TRUE(utf8::valid(line.th)) << id;
    EXPECT_TRUE(thai.insert(line.th).second) << "Thai line twice: " << id;
    EXPECT_TRUE(english.insert(line.en).second) << "English line twice: " << id;
  }
  EXPECT_EQ(VoiceLines::get_line("voice_yay"), (VoiceLine{"เย้! รักคุณที่สุด!", "Yay! I love you most!"}));
}

// A short id gets "voice_" put in front: "yay" is looked up as "voice_yay".
TEST(VoiceLines, GetLinePutsThePrefixInFrontAndAnswersEmptyForOtherIds) {
  EXPECT_EQ(VoiceLines::get_line("yay"), VoiceLines::get_line("voice_yay"));
  EXPECT_EQ(VoiceLines::get_line("man_wifi"), VoiceLines::get_line("voice_man_wifi"));
  // An id that already has the prefix is taken as it is, so "voice_voice_yay" finds nothing, and
  // letter case counts. Ids of the event, nag and saying families belong to PhraseVoices and give
  // an empty line here.
  for (const char* id : {"", "voice_", "voice_ea_11ee9dde", "voice_nag_08cca17a", "voice_say_gin_khao", "cheer",
                         "voice_voice_yay", "VOICE_YAY"})
    EXPECT_EQ(VoiceLines::get_line(id), VoiceLine{}) << id;
}

TEST(PhraseVoices, EveryShownLineResolvesToExactlyOneRow) {
  const auto& table = PhraseVoices::th_to_voice();
  std::map<std::string, int> phrase_count, id_count;
  // Counting phrases and ids separately shows which side is doubled: one phrase with two ids, or
  // one id given to two phrases.
  for (const auto& [th, id] : shown_lines()) {
    ++phrase_count[th];
    ++id_count[id];
    EXPECT_EQ(PhraseVoices::resolve(th), id) << th;
  }
  for (const auto& [th, n] : phrase_count) EXPECT_EQ(n, 1) << "phrase twice: " << th;
  for (const auto& [id, n] : id_count) EXPECT_EQ(n, 1) << "id twice: " << id;
  // Nothing else is in the table, and no husband clip has a row.
  EXPECT_EQ(table.size(), phrase_count.size());
  // With equal sizes and every shown line resolved above, the table can hold no extra phrase.
  // Calling rfind with position 0 looks at the start of the string alone, so npos means "does not
  // begin with".
  for (const auto& [th, id] : table) {
    EXPECT_EQ(id.rfind("voice_man_", 0), std::string::npos) << id;
    EXPECT_EQ(utf8::trim(th), th) << id;
  }
}

TEST(PhraseVoices, EventAndNagIdsAreTheDigestOfTheirPhrase) {
  struct Family {
    const std::vector<PhraseRow>* rows;
    std::string prefix;
  } families[] = {{&PhraseVoices::event_rows(), "voice_ea_"}, {&PhraseVoices::nag_rows(), "voice_nag_"}};
  for (const Family& f : families)
    for (const PhraseRow& r : *f.rows) {
      // Anyone who edits a phrase must give the row a new id as well. For example, the phrase
      // whose digest begins 11ee9dde has the id "voice_ea_11ee9dde".
      EXPECT_EQ(r.id, f.prefix + md5_hex(r.th).substr(0, 8)) << r.th;
      EXPECT_EQ(PhraseVoices::caption_en(r.id), r.en);
      EXPECT_FALSE(utf8::trim(r.en).empty()) << r.id;
    }
  // Sayings have readable ids instead of digests, so the family prefix is what can be checked.
  for (const PhraseRow& r : PhraseVoices::saying_rows()) {
    EXPECT_EQ(r.id.rfind("voice_say_", 0), 0u) << r.id;
    EXPECT_EQ(PhraseVoices::caption_en(r.id), r.en);
  }
  // The two ids written out by hand in the design.
  EXPECT_EQ(PhraseVoices::resolve("คุ้มมากกก"), "voice_ea_11ee9dde");
  EXPECT_EQ(PhraseVoices::caption_en("voice_ea_11ee9dde"), "So worth itttt");
  EXPECT_EQ(PhraseVoices::resolve("ไปให้อาหารควายสิ"), "voice_nag_08cca17a");
  // Wife clips never get a caption row here: VoiceLines captions them.
  EXPECT_EQ(PhraseVoices::voice_en().size(), PhraseVoices::event_rows().size() + PhraseVoices::nag_rows().size() +
                                                 PhraseVoices::saying_rows().size());
}

TEST(PhraseVoices, ResolveCases) {
  // Taken from the catalogue, so these cases follow the stored wording of the line.
  const std::string yay = VoiceLines::get_line("voice_yay").th;
  struct Case {
    std::string th;
    std::string preferred;
    std::string want;
  } cases[] = {
      {"", "voice_yay", "voice_yay"},
      {"", "", ""},
      {"   \t ", "yay", "yay"},
      {yay, "", "voice_yay"},
      {yay, "yay", "voice_yay"},
      {yay, "voice_oh_no", "voice_oh_no"},  // a caller's id wins
      {"  " + yay + "\n", "", "voice_yay"},
      {"\t" + yay + "\r\n ", "x", "voice_yay"},
      {"เย้!  รักคุณที่สุด!", "", ""},            // inner blanks differ
      {"เย้! รักคุณที่สุดค่ะ!", "", ""},          // an extra particle
      {"อุ๊ย... งานเข้าแล้ว", "", ""},           // three dots for the ellipsis
      {"อุ๊ย… งานเข้าแล้ว", "", "voice_uh_oh"},
      {VoiceLines::get_line("voice_man_wifi").th, "", ""},  // husband clips have no row
      {VoiceLines::get_line("voice_man_wifi").th, "man_wifi", "man_wifi"},
      {"สวัสดีค่ะ คุณมาลี", "sawadee", "sawadee"},  // a line with a name in it
  };
  // The rows show an order of precedence. The full id "voice_oh_no" beats the phrase's own row,
  // while "x" gives way to it. When the text has no row, the preferred id comes back unchanged,
  // short form included: "man_wifi" stays "man_wifi".
  for (const Case& c : cases) EXPECT_EQ(PhraseVoices::resolve(c.th, c.preferred), c.want) << c.th << "|" << c.preferred;
}

TEST(PhraseVoices, SayingVoiceAndCaptionLookups) {
  // Empty stays empty instead of becoming the bare prefix "voice_say_".
  EXPECT_EQ(PhraseVoices::saying_voice(""), "");
  EXPECT_EQ(PhraseVoices::saying_voice("gin_khao"), "voice_say_gin_khao");
  EXPECT_EQ(PhraseVoices::saying_voice("rak"), "voice_say_rak");
  EXPECT_EQ(PhraseVoices::saying_voice("gold_3"), "voice_say_gold_3");
  // Caption lookup adds no prefix, so "ea_11ee9dde" finds nothing although the full id has a
  // caption. "voice_say_rak" has none either, which shows that saying_voice builds an id without
  // promising a caption for it.
  for (const char* id : {"voice_yay", "yay", "", "ea_11ee9dde", "voice_say_rak"})
    EXPECT_EQ(PhraseVoices::caption_en(id), "") << id;
}

TEST(PhraseVoices, EachTableIsBuiltOnceAndKept) {
  // The addresses are kept so that a rebuild or a move shows up after the two lookups below, both
  // of which use keys that are not expected to match.
  const auto* phrases = &PhraseVoices::th_to_voice();
  const auto* captions = &PhraseVoices::voice_en();
  PhraseVoices::resolve("อะไร");
  PhraseVoices::caption_en("voice_nothing");
  EXPECT_EQ(&PhraseVoices::th_to_voice(), phrases);
  EXPECT_EQ(&PhraseVoices::voice_en(), captions);
  // The count stays at one whether this test runs alone or after others in the same process,
  // because its own first lines already ask for both tables.
  EXPECT_EQ(PhraseVoices::phrase_builds(), 1);
  EXPECT_EQ(PhraseVoices::caption_builds(), 1);
}
