/*
 * Picks what the wife says and packs it as Json records for bubbles, want texts and report cards.
 * A request by want kind goes through draw_nag, which takes a comedy one-liner or a line from the
 * nag table; nag_for_want wraps the words and ensure_voice fills in a missing voice. The bubble
 * functions choose between a trip excuse, the want's own hook, a nag and idle comedy, reading the
 * current want and the absence state from the other managers at call time. Random choices use the
 * shared Services generator, so adding, dropping or reordering a draw shifts the results of later
 * ones.
 */
#include "autoload/WifeSayingsManager.hpp"

#include "autoload/GameState.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "data/ComedyBeats.hpp"
#include "data/PhraseVoices.hpp"
#include "data/WifeSayings.hpp"

namespace zt {

namespace {

// Shared by nag_for_want and nag_words_for_want, so the record and the bare words carry the same
// note.
const char* const NAG_NOTE = "About today’s demand.";

// Text made only of blanks comes back empty, which lets callers treat it as missing. The npos test
// has to come first, because substr would throw on that start position. For "  hi " the bounds are
// a = 2 and b = 3, giving a length of 2.
std::string trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

}  // namespace

// Built once on the first call and kept for the whole run, so the pointers handed out by nags_for
// stay valid. Two keys are relied on by name: "attention" is the fallback that draw_nag
// dereferences without a check, and "ghost" supplies the lines for when she is away. No list may
// be empty, since draw_nag indexes into whichever it finds. Adding a key also makes bubble answer
// that tag with a nag.
const std::vector<std::pair<std::string, std::vector<NagLine>>>& WifeSayingsManager::WANT_NAGS() {
  static const std::vector<std::pair<std::string, std::vector<NagLine>>> table = {
      {"gold",
       {{"อยากได้สร้อยทอง", "I want a gold chain."},
        {"เพื่อนมีทองทุกคนเลย", "All my friends have gold."},
        {"แหวนวงนี้สวยจัง", "This ring is so pretty."},
        {"ใส่ทองแล้วสวยขึ้นนะ", "I look prettier in gold."},
        {"ทองบาทเดียวเอง ไม่เยอะหรอก", "Just one baht of gold. It’s not much."},
        {"วันนี้ร้านทองลดราคานะ", "The gold shop has a sale today."}}},
      {"food",
       {{"กินข้าวยัง?", "Have you eaten yet?"},
        {"กินข้าวหรือยังคะ?", "Did you eat yet, na?"},
        {"หิวแล้ว หิวมาก", "I’m hungry. Very hungry."},
        {"อยากกินซีฟู้ด", "I want seafood."},
        {"ส้มตำเผ็ดๆ สักจาน", "One plate of spicy somtam."},
        {"ถามหน่อยสิ ว่ากินข้าวยัง", "Ask me if I’ve eaten, go on."},
        {"วันนี้ยังไม่ได้ถามสักครั้งเลย", "You haven’t asked even once today."}}},
      {"gamble",
       {{"ขอทุนคืนนี้หน่อย รอบนี้ได้แน่", "A stake for tonight? This round’s a sure win."},
        {"หนี้พนันนิดเดียว ช่วยจ่ายหน่อย", "The gambling debt is tiny. Help pay it."},
        {"เจ้ามือบอกว่าพรุ่งนี้ต้องจ่าย", "The bookie says pay by tomorrow."},
        {"เล่นไพ่กับเพื่อน ขอห้าพันนะ", "Cards with friends. Five thousand, na."}}},
      {"date",
       {{"ไปเดินห้างกันนะ วันนี้มีโปร", "Let’s go to the mall, there’s a promo."},
        {"ไม่เคยพาไปไหนเลย", "You never take me anywhere."},
        {"คืนนี้เดทกันนะ คุณจ่าย", "Date night tonight. You pay."},
        {"อยากใช้เวลากับคุณ… ที่ห้าง", "I want time with you… at the mall."}}},
      {"land",
       {{"ที่ดินติดถนนใหญ่ ถูกมากเลย", "Land by the big road, so cheap."},
        {"ใส่ชื่อฉันในโฉนดนะ", "Put my name on the deed."},
        {"ป้าบอกว่าแปลงนี้ราคาจะขึ้น", "Auntie says this plot will go up."},
        {"ซื้อที่ดินไว้ให้ลูกเรานะ", "Buy land for our future kids."}}},
      {"buffalo",
       {{"ไปให้อาหารควายสิ", "Go feed the buffalo."},
        {"ควายป่วย ชาวบ้านมองอยู่นะ", "The buffalo’s sick. The village is watching."},
        {"พาควายไปอาบน้ำหน่อย", "Take the buffalo for a bath."},
        {"ควายผอมลง ใครจะรับผิดชอบ", "The buffalo’s thinner. Whose fault is that?"}}},
      {"attention",
       {{"มานี่หน่อย", "Come here a sec."},
        {"พูดอีกทีสิ", "Say it again."},
        {"รักคุณนะ", "I love you."},
        {"ฟังฉันพูดอยู่หรือเปล่า?", "Are you even listening to me?"},
        {"มองหน้าฉันสิ", "Look at my face."},
        {"ตอบแชทฉันด้วย", "Answer my chat."},
        {"กอดหน่อย", "Give me a hug."},
        {"วางโทรศัพท์ลงก่อน", "Put the phone down first."}}},
      {"sponsor",
       {{"เขาเป็นแค่สปอนเซอร์ใจดี", "He’s just a kind sponsor."},
        {"อย่าหึงสิ เขาแค่ช่วยเฉยๆ", "Don’t be jealous, he only helps."},
        {"มีสปอนเซอร์เป็นเรื่องปกติ", "Having a sponsor is normal."},
        {"คนที่หน้าประตูเป็นลูกพี่ลูกน้องฉันเอง", "The man at the door is just my cousin."},
        {"เพื่อนเก่าทักมาเฉยๆ", "An old friend just messaged."},
        {"ตกใจอะไร? แค่สปอนเซอร์", "Why so shocked? Just a sponsor."},
        {"เขาแค่ทักว่าสวัสดี", "He just said hi."},
        {"จีพีเอสผิด ฉันไม่ได้ไปโรงแรม", "The GPS is wrong. I wasn’t at a hotel."},
        {"สปอนเซอร์หายไปแล้ว งั้นคุณจ่ายแทนนะ", "The sponsor's gone, so now you pay."},
        {"สปอนเซอร์จ่ายค่าทำเล็บให้", "The sponsor paid for my nails."},
        {"ไม่เป็นไร ผู้ชายมีอีกเยอะ", "Never mind. There are plenty more men."},
        {"เมียเขาไม่รู้หรอก", "His wife doesn’t know."},
        {"สปอนเซอร์คนนี้ขี้เหนียว", "This sponsor is stingy."},
        {"บล็อกเขาแล้ว จริงๆ", "I blocked him. Really."},
        {"สปอนเซอร์ไม่ใช่แฟน อย่าคิดมาก", "A sponsor isn’t a boyfriend. Don’t overthink."},
        {"เขาให้เงิน คุณให้ความรัก ยุติธรรมดี", "He gives money, you give love. That’s fair."}}},
      {"airport",
       {{"ไปส่งที่สนามบินแล้วโบกมือเศร้าๆ นะ", "See me off and wave sadly, na."},
        {"ต้องไปทำวีซ่าอีกแล้ว", "Another visa run again."},
        {"บันไดเครื่องบินเศร้าจังเลย", "The plane stairs are so sad."},
        {"ไม่ต้องร้องไห้นะ เดี๋ยวก็กลับ", "Don’t cry, I’ll be back soon."}}},
      {"stash",
       {{"เก็บเงินไว้ที่ลับๆ บ้างนะ", "Keep some cash somewhere secret."},
        {"แยกบัญชีกันดีกว่า", "Better to split the accounts."},
        {"อย่าบอกใครว่ามีเงินเก็บ", "Don’t tell anyone about the savings."},
        {"เงินสำรองต้องมีไว้ เผื่อฉุกเฉิน", "Keep a reserve, just in case."}}},
      {"ghost",
       {{"ยุ่งอยู่ เดี๋ยวโทรกลับ", "Busy, I’ll call back."},
        {"สัญญาณไม่ดี", "Bad signal."},
        {"อยู่กับแม่ๆ", "With Mum, with Mum."},
        {"โอเค จุ๊บๆ", "Okay, kiss kiss."}}},
  };
  return table;
}

// Gives nullptr for an unknown kind, which bubble uses as a test of whether a tag is a nag topic.
// The pointer refers to the static table and is not the caller's to free.
const std::vector<NagLine>* WifeSayingsManager::nags_for(const std::string& kind) {
  for (const auto& [k, lines] : WANT_NAGS())
    if (k == kind) return &lines;
  return nullptr;
}

// An empty result means the kind has no comedy, as with "land" or "ghost"; draw_nag then goes
// straight to the plain lines.
std::string WifeSayingsManager::comedy_theme(const std::string& kind) {
  if (kind == "food") return "rice";
  if (kind == "gold" || kind == "gamble") return "money";
  if (kind == "attention" || kind == "date") return "ego";
  if (kind == "sponsor") return "shrug";
  return {};
}

// Tries the sources from most to least specific: the trimmed Thai text together with the line's
// own voice, then the saying's id, then a default by kind. The result is written back even when
// the line already had a voice, because resolve gets the old one as input and decides.
void WifeSayingsManager::ensure_voice(Json& line) {
  const std::string own = js::s(line, "voice");
  std::string voice = PhraseVoices::resolve(trimmed(js::s(line, "th")), own);
  const std::string id = js::s(line, "id");
  // Ids starting with "nag_" are made up from the want kind in nag_for_want and name no saying, so
  // they skip this lookup. Comparing rfind at position 0 is a starts-with test.
  if (voice.empty() && !id.empty() && id.rfind("nag_", 0) != 0) voice = PhraseVoices::saying_voice(id);
  if (voice.empty()) {
    const std::string kind = js::s(line, "kind");
    // Last resort, so the line never leaves without a voice: a "land" nag that matched nothing
    // above gets "voice_please".
    voice = kind == "food" ? "voice_eat_yet" : kind == "gold" ? "voice_money" : kind == "sponsor" ? "voice_sponsor"
                                                                                                  : "voice_please";
  }
  line["voice"] = voice;
}

// Can still return an empty string when nothing was asked and the current want has no kind;
// draw_nag copes by using the attention lines.
std::string WifeSayingsManager::want_kind_or(const std::string& asked) {
  return asked.empty() ? js::s(svc_.get<WifeWantManager>().current_want, "kind") : asked;
}

// Shared by nag_for_want and nag_words_for_want so that both draw by the same odds. The 0.75 roll
// is made only for kinds that have a theme: "gold" uses up a roll there, while "land" goes
// directly to the index draw.
WifeSayingsManager::NagDraw WifeSayingsManager::draw_nag(const std::string& kind) {
  Rng& rng = svc_.rng();
  const std::string theme = comedy_theme(kind);
  if (!theme.empty() && rng.randf() < 0.75) {
    ComedyLine c = ComedyBeats::pick(rng, theme);
    return {std::move(c.th), std::move(c.en), std::move(c.voice), true};
  }
  const std::vector<NagLine>* lines = nags_for(kind);
  // An unknown or empty kind borrows the attention lines, which keeps the dereference below valid.
  if (!lines) lines = nags_for("attention");
  const NagLine& n = (*lines)[static_cast<std::size_t>(rng.pick_index(lines->size()))];
  return {n.th, n.en, {}, false};
}

// The record keeps the kind that was asked for even if the words were borrowed: "mood" yields
// attention words under the id "nag_mood".
Json WifeSayingsManager::nag_for_want(const std::string& asked) {
  const std::string kind = want_kind_or(asked);
  NagDraw d = draw_nag(kind);
  Json line = Json::object();
  line["th"] = std::move(d.th);
  line["en"] = std::move(d.en);
  line["id"] = "nag_" + kind;
  line["kind"] = kind;
  line["note"] = NAG_NOTE;
  line["tags"] = Json::array({kind, "want"});
  // A comedy line already names the clip recorded for it, so its voice is taken as is. A plain nag
  // is resolved last, because ensure_voice reads the th, id and kind set above.
  if (d.comedy) line["voice"] = std::move(d.voice);
  else ensure_voice(line);
  return line;
}

// Drops the voice that draw_nag may have returned, since the caller wants only text.
WifeSayingsManager::NagWords WifeSayingsManager::nag_words_for_want(const std::string& asked) {
  NagDraw d = draw_nag(want_kind_or(asked));
  return {std::move(d.th), std::move(d.en), NAG_NOTE};
}

Json WifeSayingsManager::comedy_line(const std::string& theme) {
  return to_json(ComedyBeats::pick(svc_.rng(), theme));
}

// A player in the wife's role is never treated as away, whatever the trip flag says, so her
// bubbles keep following the want.
bool WifeSayingsManager::wife_away() {
  return svc_.get<WifeAbsenceManager>().is_away() && !svc_.get<GameState>().play_as_wife;
}

Json WifeSayingsManager::idle_comedy() {
  static const char* const themes[] = {"money", "ego", "rice", "salary"};
  // The bound must match the number of themes above.
  const std::string theme = themes[svc_.rng().below(4)];
  Json line = comedy_line(theme);
  line["id"] = "idle_comedy";
  line["note"] = "Idle farm comedy.";
  return line;
}

// The order of the tests sets the priority. Being away beats even a want passed in by the caller,
// then a missing want gives idle comedy, then a want without hook text falls back to a nag. The
// want's own hook is reached last.
Json WifeSayingsManager::bubble_for_want(const Json& given) {
  Json want = given.is_object() && !given.empty() ? given : svc_.get<WifeWantManager>().current_want;
  if (wife_away()) return nag_for_want("ghost");
  if (!want.is_object() || want.empty()) return idle_comedy();
  std::string kind = js::s(want, "kind");
  const std::string nag_kind = kind.empty() ? "attention" : kind;
  const std::string th = trimmed(js::s(want, "hook_th")), en = trimmed(js::s(want, "hook_en"));
  if (th.empty() && en.empty()) return nag_for_want(nag_kind);
  // Even with a hook at hand, about a third of the bubbles are nags, for variety on the same want.
  if (svc_.rng().randf() < 0.35) return nag_for_want(nag_kind);
  const std::string id = js::s(want, "id");
  // If one language is missing, the other fills its place, so neither text is blank here; the test
  // above has ruled out both being empty.
  Json line = {{"th", th.empty() ? en : th},
               {"en", en.empty() ? th : en},
               {"id", id.empty() ? "want" : id},
               {"kind", kind},
               {"tags", Json::array({kind, "want"})},
               {"note", js::s(want, "summary")}};
  ensure_voice(line);
  return line;
}

// Nag topics are checked before saying tags. A tag known to neither list gives the bubble for the
// current want instead of being passed on to pick.
Json WifeSayingsManager::bubble(const std::string& tag) {
  if (tag.empty()) return bubble_for_want();
  if (nags_for(tag)) return nag_for_want(tag);
  static const char* const sayings[] = {"mood", "trap",    "care",    "love", "vanity", "money", "line",
                                        "control", "jealous", "shop", "roast",  "drink", "gik"};
  for (const char* s : sayings)
    if (tag == s) return pick(tag);
  return bubble_for_want();
}

Json WifeSayingsManager::pick(const std::string& tag) {
  Json line = WifeSayings::pick(svc_.rng(), tag).to_json();
  ensure_voice(line);
  return line;
}

// Turns a spoken line into a card. The Thai words serve as the title in both languages, and the
// single note closes both bodies, so "Say it again." becomes that sentence, a blank line and the
// note. Voice and kind are not carried over. A missing id becomes "saying", and tags of the wrong
// type become an empty array.
Json WifeSayingsManager::format_card(const Json& line) {
  const std::string th = js::s(line, "th"), en = js::s(line, "en"), note = js::s(line, "note");
  const std::string id = js::s(line, "id");
  const Json tags = line.is_object() && line.contains("tags") && line["tags"].is_array() ? line["tags"] : Json::array();
  return Json{{"id", id.empty() ? "saying" : id},
              {"title", th},
              {"title_th", th},
              {"body", en + "\n\n" + note},
              {"body_th", th + "\n\n" + note},
              {"th", th},
              {"en", en},
              {"note", note},
              {"tags", tags}};
}

std::string WifeSayingsManager::tag_for_want(const std::string& kind) { return kind.empty() ? "attention" : kind; }

// The action id plays no part: the tag follows the current want alone.
std::string WifeSayingsManager::tag_for_action(const std::string&) {
  return tag_for_want(js::s(svc_.get<WifeWantManager>().current_want, "kind"));
}

// With a want open the tag is fixed and no random number is drawn; otherwise one of nine is
// picked, and the bound must match the list.
std::string WifeSayingsManager::idle_chatter_tag() {
  const WifeWantManager& want = svc_.get<WifeWantManager>();
  if (want.has_want()) return tag_for_want(js::s(want.current_want, "kind"));
  static const char* const tags[] = {"mood", "trap", "line", "money", "love", "control", "care", "food", "jealous"};
  return tags[svc_.rng().below(9)];
}

// The chance is rolled before the want is looked at, so each call uses that draw even when there
// is nothing to nag about. About 14 nights in 100 pass it. Trip wants ("ghost") get no repeat nag.
Json WifeSayingsManager::tick_day() {
  if (svc_.rng().randf() > 0.14) return Json::object();
  const WifeWantManager& want = svc_.get<WifeWantManager>();
  const std::string kind = js::s(want.current_want, "kind");
  if (!want.has_want() || kind == "ghost") return Json::object();
  Json card = format_card(nag_for_want(kind));
  // Replaces only the note field. The body was already joined by format_card, so the logged text
  // ends with the nag's own note.
  card["note"] = "She is still on today’s demand.";
  svc_.get<GameState>().public_log("saying", js::s(card, "title"), js::s(card, "body"), js::s(card, "body_th"));
  return card;
}

}  // namespace zt
