#include "data/PhraseVoices.hpp"

#include "core/Utf8.hpp"
#include "data/VoiceLines.hpp"

namespace zt {

namespace {

// Thai lines spoken in the event scenes and break-up beats.
const std::vector<PhraseRow>& event_table() {
  static const std::vector<PhraseRow> rows = {
      {"คุ้มมากกก", "voice_ea_11ee9dde", "So worth itttt"},
      {"อ้าว… กลิ่นอะไร?", "voice_ea_656ba110", "Wait… what’s that smell?"},
      {"zovrek!!!", "voice_ea_b5b31f09", "ZOVREK!!!"},
      {"ที่วัดนะ!!!", "voice_ea_d671dd19", "At the TEMPLE?!"},
      {"วันนี้ดวงดีนะ…", "voice_ea_7100ff49", "Lucky day…?"},
      {"โอนเข้าทองได้เลย!", "voice_ea_4c7ed968", "Transfer it toward gold!"},
      {"กลับมาหาเงินได้!", "voice_ea_9f792fd1", "You’re earning again!"},
      {"อย่า… อย่าไปชายหาด", "voice_ea_e4c6bffe", "Don’t… don’t beach-bum"},
      {"zovrekทิ้งงาน!!!", "voice_ea_eec728eb", "Zovrek quit his life!!!"},
      {"พัทยานะ… ระวังตัว", "voice_ea_f748e917", "Pattaya… take care"},
      {"ทำไมต้องกระโดด!!!", "voice_ea_e75bb011", "Why jump?!!!"},
      {"ขึ้นระเบียงสิ…", "voice_ea_c7706ace", "Come to the balcony…"},
      {"บายๆ นะรัก", "voice_ea_3129f15f", "Bye bye, love"},
      {"คุยกับใคร?", "voice_ea_62bdcf95", "Who are you chatting with?"},
      {"ไม่ใช่กิ๊กนะ แค่เพื่อน", "voice_ea_cc6f782a", "Not a gik — just a friend."},
      {"เพิ่งมาไทยเหรอ?", "voice_ea_353b784b", "Just arrive in Thailand?"},
      {"มีอะไรซ่อนไหม?", "voice_ea_0c200de5", "Hiding something?"},
      {"กลับบ้านได้แล้ว", "voice_ea_b0a8df6b", "Time to go home."},
      {"สู้ๆ นะ… กินข้าวด้วย", "voice_ea_7c382ee4", "Fighting! …and eat rice."},
      {"เงินเดือนเข้ายัง?", "voice_ea_92d97fc8", "Salary landed yet?"},
      {"ช่วงนี้บ้านยุ่ง", "voice_ea_55dc8ae3", "The house is chaotic lately."},
      {"เล่นอะไรอยู่น่ะ?", "voice_ea_8f1a4b6e", "What are you playing with?"},
      {"งั้นโอนทองให้หนูได้ไหม", "voice_ea_57e14964", "So… gold transfer for me?"},
      {"สวัสดีค่า~", "voice_ea_dd6cea04", "Sawadee ka~"},
      {"สวยไหมชุดบาร์นี้?", "voice_ea_ccaf7f64", "Cute bar outfit?"},
      {"ก็เพราะคุณนี่แหละ", "voice_ea_93eb9dfa", "It’s because of you."},
      {"ซิลิโคนใหม่ สวยขึ้นไหม?", "voice_ea_8b2eef56", "New silicone — prettier?"},
      {"ซื้อที่ไว้ก่อน อนาคต", "voice_ea_d8a31e60", "Buy land first — for the future."},
      {"ใส่ชื่อหนูนะ ง่ายกว่า", "voice_ea_142ce68c", "Put it in my name — easier."},
      {"อนาคตของเรา~", "voice_ea_fbb92aca", "Our future~"},
      {"ไม่เป็นไร… ลองใหม่", "voice_ea_ec9c97b1", "It’s fine… try again"},
      {"ไม่กินหรอก… งั้นซื้อสองอย่าง", "voice_ea_caef7eac", "I won’t eat… okay buy two."},
      {"ไม่คุย", "voice_ea_28332b5c", "Not talking."},
      {"ลืมอะไรหรือเปล่า?", "voice_ea_5de73298", "Did you forget something?"},
      {"ชนะแล้วนะ… ของหนู", "voice_ea_6aa07d90", "I won… and it’s mine."},
      {"ตั้งใจเล่นนิดเดียวเอง", "voice_ea_7bd5b021", "I only meant to play a little."},
      {"ใช้หนี้ให้หน่อยนะรัก", "voice_ea_997f8521", "Help pay the debt, love."},
      {"รักนะจุ๊บๆ", "voice_ea_cdb22d12", "Love you, mwah."},
      {"ขึ้นใจเธอ", "voice_ea_72e5b190", "Up to you."},
      {"ไม่ได้ว่าอะไร", "voice_ea_305d6b31", "I’m not saying anything."},
      {"อืม… ก็ได้นะ", "voice_ea_e3289722", "Mm… okay then."},
      {"แอปธนาคารนี่อะไร?", "voice_ea_5d2b08ee", "What’s this bank app?"},
      {"มีบัญชีอีกใบใช่ไหม?", "voice_ea_4778973a", "You have another account, right?"},
      {"โอนออกทำไมเมื่อคืน?", "voice_ea_22d8cfaf", "Why transfer out last night?"},
      {"เซ็นตรงนี้", "voice_ea_78cb41c1", "Sign here."},
      {"อยากหย่าไหม?", "voice_ea_f7188f73", "Want a divorce?"},
      {"ค่าเลี้ยงดูโอนทุกสัปดาห์", "voice_ea_a19b61ef", "Alimony every week."},
      {"ทนายฉันพร้อมแล้ว", "voice_ea_0e5385fe", "My lawyer is ready."},
      {"บ้ายบายนะ…", "voice_ea_dad2ee22", "Bye bye…"},
      {"บ้ายบายนะ… ระวังตัวด้วย", "voice_ea_5548a32f", "Bye bye… take care."},
      {"เริ่มใหม่ได้ไหม?", "voice_ea_a58123f2", "Fresh start?"},
      {"ดิวตี้ฟรีมีของดี", "voice_ea_ec4b4bf3", "Duty-free has nice things."},
      {"ชื่อพวกนั้น…", "voice_ea_8d0f24dd", "Those names…"},
      {"ครอบครัวสำคัญนะ", "voice_ea_6db0c489", "Family is important, na."},
      {"เพื่อนเก่าค่ะ… โผล่มาเฉยๆ", "voice_ea_4fbda89b", "Old friend… just appeared, na."},
      {"สปอนเซอร์หนีแล้ว ใครจ่ายค่าเล็บ?!", "voice_ea_a91347f5", "Sponsor fled — who pays for nails?!"},
  };
  return rows;
}

// The wife's want nags that are neither a wife clip's line nor a saying.
const std::vector<PhraseRow>& nag_table() {
  static const std::vector<PhraseRow> rows = {
      {"ไปให้อาหารควายสิ", "voice_nag_08cca17a", "Go feed the buffalo."},
  };
  return rows;
}

// The wife's sayings that have a clip of their own ("voice_say_<id>").
const std::vector<PhraseRow>& saying_table() {
  static const std::vector<PhraseRow> rows = {};
  return rows;
}

PhraseVoices::Table g_phrases;
PhraseVoices::Table g_captions;
int g_phrase_builds = 0;
int g_caption_builds = 0;

}  // namespace

const PhraseVoices::Table& PhraseVoices::th_to_voice() {
  if (g_phrases.empty()) {
    ++g_phrase_builds;
    // Wife clips first, then sayings, then event and nag lines: a phrase
    // that two speakers share keeps the first id it got.
    const auto& ids = VoiceLines::ids();
    for (int i = 0; i < VoiceLines::WIFE_COUNT; ++i)
      g_phrases.emplace(VoiceLines::get_line(ids[static_cast<std::size_t>(i)]).th,
                        ids[static_cast<std::size_t>(i)]);
    for (const auto* family : {&saying_table(), &event_table(), &nag_table()})
      for (const PhraseRow& r : *family) g_phrases.emplace(r.th, r.id);
  }
  return g_phrases;
}

const PhraseVoices::Table& PhraseVoices::voice_en() {
  if (g_captions.empty()) {
    ++g_caption_builds;
    for (const auto* family : {&event_table(), &nag_table(), &saying_table()})
      for (const PhraseRow& r : *family) g_captions.emplace(r.id, r.en);
  }
  return g_captions;
}

std::string PhraseVoices::resolve(std::string_view th, std::string_view preferred) {
  if (!preferred.empty() && preferred.substr(0, 6) == "voice_") return std::string(preferred);
  std::string key = utf8::trim(th);
  if (key.empty()) return std::string(preferred);
  const Table& t = th_to_voice();
  auto it = t.find(key);
  if (it != t.end()) return it->second;
  return std::string(preferred);
}

std::string PhraseVoices::saying_voice(std::string_view saying_id) {
  if (saying_id.empty()) return {};
  return "voice_say_" + std::string(saying_id);
}

std::string PhraseVoices::caption_en(std::string_view voice_id) {
  const Table& t = voice_en();
  auto it = t.find(std::string(voice_id));
  return it == t.end() ? std::string() : it->second;
}

const std::vector<PhraseRow>& PhraseVoices::event_rows() { return event_table(); }
const std::vector<PhraseRow>& PhraseVoices::nag_rows() { return nag_table(); }
const std::vector<PhraseRow>& PhraseVoices::saying_rows() { return saying_table(); }
int PhraseVoices::phrase_builds() { return g_phrase_builds; }
int PhraseVoices::caption_builds() { return g_caption_builds; }

}  // namespace zt
