/*
 * Builds the dialogue shown when a partner leaves and stamps it onto a copy of the leave record.
 * The reason string selects the beats, the names are formatted into some of them, and the myth
 * value selects the closing buffalo beat. Long titles and the later aftermath line are looked up
 * separately from the same reason strings. An unknown reason gets a generic answer everywhere, so
 * a misspelt one shows up as "SHE LEFT" and not as an error.
 */
#include "data/LeaveStories.hpp"

#include "core/Format.hpp"
#include "core/Utf8.hpp"

namespace zt {

namespace {

// Takes the Thai text before the English, both as plain strings, so a swapped pair compiles
// unnoticed. title and buffalo stay unset here; the story code fills them in on the first and the
// last beat.
LeaveBeat beat(std::string who, std::string caption, std::string th, std::string en) {
  LeaveBeat b;
  b.who = std::move(who);
  b.float_caption = std::move(caption);
  b.th = std::move(th);
  b.en = std::move(en);
  return b;
}

// The wife's shrug that there are others; the same words as her
// "mai pen rai" clip, so the beat is voiced by it.
LeaveBeat plenty_more(std::string caption) {
  return beat("wife", std::move(caption), "ไม่เป็นไร ผู้ชายมีอีกเยอะ", "Never mind. There are plenty more men.");
}

struct TitleRow {
  std::string_view reason, title;
};
// Keys have to match the reason strings tested in _beats_for, which sets its own short titles:
// "dump" is "DUMPED" on the first beat and "DUMPED — BAGS EDITION" here. A reason added there but
// not here would get its beats and still be titled "SHE LEFT".
constexpr TitleRow kTitles[] = {
    {"dump", "DUMPED — BAGS EDITION"},
    {"bar_upgrade", "BAR UPGRADE — STAIRCASE DLC"},
    {"switch", "SWITCHED — NEW SAVE FILE"},
    {"broke", "BROKE — SADDEST STAIRCASE"},
    {"kerb", "KERB SERVICE — SPONSORS EVICTED"},
    {"love", "LOVE = 0 — AUNTIE’S HOUSE"},
    {"ex_swap", "EX RETURNS — HISTORY LOADED"},
};

}  // namespace

LeaveBeat LeaveStories::_buffalo_coda(int myth) {
  LeaveBeat b;
  // Tested from the top down, so each limit belongs to the higher band: 70 is solid, 69 and 35 are
  // fuzzy, 34 is a ghost. The default myth of 50 gives the fuzzy line. Values outside the usual
  // range need no clamping, as they land in the first or last band.
  if (myth >= 70)
    b = beat("wife", "MYTH: SOLID", "ขนาดควายยังร้องไห้เลยนะ เขาว่ากันงั้น",
             "Even the buffalo is crying. Allegedly.");
  else if (myth >= 35)
    b = beat("zovrek", "MYTH: FUZZY", "แล้วควายหายไปไหนล่ะ", "Wait… where did the buffalo go?");
  else
    b = beat("zovrek", "MYTH: GHOST", "หรือว่าควายไม่เคยมีอยู่จริง", "Was the buffalo ever even real?");
  // Set after the branches because each of them replaces the whole beat, which would drop a mark
  // made earlier.
  b.buffalo = true;
  return b;
}

std::vector<LeaveBeat> LeaveStories::_beats_for(std::string_view reason, const std::string& her,
                                                const std::string& him_new, int myth) {
  // Borrows the buffer of him_new for the format calls, so it is valid only while that string
  // lives unchanged, which covers this whole call.
  const char* n = him_new.c_str();
  std::vector<LeaveBeat> out;
  std::string title;
  if (reason == "dump") {
    title = "DUMPED";
    out = {beat("zovrek", "BAGS BY THE DOOR", "จบกันแค่นี้ คราวนี้เอาจริง", "It's over. For real this time."),
           beat("wife", "STICKER LOADING", "อ้าว… โอเค", "Oh… okay?"),
           plenty_more("EX ROSTER +1"),
           beat("wife", "11 MINUTES", "กระเป๋าฉันเก็บไว้ครึ่งนึงแล้วล่ะ", "My bags were already half packed.")};
  } else if (reason == "bar_upgrade") {
    title = "BAR NIGHT";
    out = {beat("wife", "PROSPECT SMILES", "บาร์อีกแล้วเหรอ?!", "The bar? AGAIN?!"),
           beat("zovrek", "UPGRADE PATH", "ผมจะไปกับคนใหม่", strf("I'm leaving with %s.", n)),
           beat("wife", "SADDEST STAIRCASE", "บ๊ายบาย อย่าลืมฉันนะ", "Bye-bye. Remember me."),
           beat("wife", "NEW CAST", strf("สวัสดีค่า %s เองค่ะ เพิ่งมาถึงเลย!", n),
                strf("Hiii, I'm %s! Just arrived!", n))};
  } else if (reason == "switch") {
    title = "CHOOSE ONE";
    out = {beat("zovrek", "SWITCH", "ผมเลือกแล้ว และไม่ใช่คุณ", "I've chosen. And it isn't you."),
           beat("wife", "MONSOON FACE", strf("ทำไมต้องเป็น %s?!", n), strf("Why %s?!", n)),
           beat("wife", "GROUP CHAT", "เดี๋ยวป้ารู้แน่", "Auntie is going to hear about this."),
           beat("wife", "NEW SAVE", strf("หวัดดีที่รัก %s เองนะ", n), strf("Hi, darling. It's %s.", n))};
  } else if (reason == "broke") {
    title = "BROKE";
    // Only Latin letters change case: "Nok" gives the caption "NOK LEFT", while a name in Thai
    // script appears as it was written.
    std::string caps = utf8::to_upper(her);
    out = {beat("wife", "WALLET = 0", "ไม่มีเงินแล้วเหรอ", "No money left?"),
           beat("wife", "SADDEST STAIRCASE", "บ๊ายบาย หมดเงินก็หมดกัน", "Bye-bye. No more money, no more me."),
           beat("zovrek", "SOLO BEACH", "งั้นผมหาเองก็ได้", "Fine. I'll earn it myself."),
           plenty_more(strf("%s LEFT", caps.c_str()))};
  } else if (reason == "kerb") {
    title = "KERB";
    out = {beat("zovrek", "BAGS + ROSTER", "ออกไป พาสปอนเซอร์ไปด้วย", "Out. And take the sponsors with you."),
           beat("wife", "STOMP", "ใจร้ายที่สุด!!!", "How could you!!!"),
           plenty_more("SHE’LL BE FINE"),
           beat("wife", "BAR REPLACEMENT", strf("%s จากบาร์ค่ะ ยิ้มรอแล้ว", n),
                strf("%s, from the bar. Already smiling.", n))};
  } else if (reason == "love") {
    title = "LOVE EMPTY";
    out = {beat("wife", "11 MINUTES", "ฉันไปอยู่บ้านป้าละ", "I'm going to Auntie's."),
           beat("wife", "INVENTORY", "ทองไปกับฉันนะ", "The gold comes with me."),
           plenty_more("LINE STICKER")};
  } else if (reason == "ex_swap") {
    title = "EX RETURNS";
    out = {beat("wife", "HISTORY LOADED", strf("%s กลับมาแล้วจ้า", her.c_str()),
                strf("%s is back, baby.", her.c_str())),
           beat("zovrek", "BITTERNESS", "เอ่อ…", "Uhh…"),
           beat("wife", "ARRIVALS", "รอบนี้จะดีกว่าเดิม สัญญา", "This time will be better. Promise.")};
  } else {
    title = "SHE LEFT";
    out = {beat("wife", "GONE", "บ๊ายบาย", "Bye-bye.")};
  }
  // front() needs at least one beat, and each branch above, the unknown reason included, supplies
  // one. A new branch has to do the same.
  out.front().title = title;
  out.push_back(_buffalo_coda(myth));
  return out;
}

LeaveRecord LeaveStories::stamp(const LeaveRecord& record, const std::string& reason, int myth) {
  LeaveRecord out = record;
  out.reason = reason;
  // The substitute names go into the dialogue only; old_name and new_name in the returned record
  // stay empty if they were empty.
  const std::string her = out.old_name.empty() ? std::string("Her") : out.old_name;
  const std::string newcomer = out.new_name.empty() ? std::string("Someone New") : out.new_name;
  out.story_beats = _beats_for(reason, her, newcomer, myth);
  // This is the short title carried by the first beat, not the long one that title_for returns.
  out.story_title = out.story_beats->empty() ? std::string("SHE LEFT") : out.story_beats->front().title;
  return out;
}

std::string LeaveStories::title_for(std::string_view reason) {
  for (const auto& r : kTitles)
    if (r.reason == reason) return std::string(r.title);
  return "SHE LEFT";
}

// Here the English text comes first and the Thai second, following LeaveLine, which is the reverse
// of beat(). "love" and "ex_swap" have no line of their own and share the last one with unknown
// reasons. An empty name is not replaced as it is in stamp, so the caller passes a real one.
LeaveLine LeaveStories::echo_setup(const std::string& her, std::string_view reason) {
  const char* h = her.c_str();
  if (reason == "dump")
    return {strf("%s posted the staircase photo captioned “learning to love myself”. Auntie shared it.", h),
            strf("%s โพสต์รูปบันไดพร้อมแคปชัน “กำลังเรียนรู้ที่จะรักตัวเอง” แล้วป้าก็กดแชร์", h)};
  if (reason == "bar_upgrade" || reason == "switch" || reason == "kerb")
    return {strf("%s's friends made a sticker pack about you. The buffalo has a cameo.", h),
            strf("เพื่อน ๆ ของ %s ทำสติกเกอร์ชุดใหม่เกี่ยวกับคุณ มีควายมารับเชิญด้วย", h)};
  if (reason == "broke")
    return {strf("%s tagged you in a story about manifesting abundance. Your wallet felt it.", h),
            strf("%s แท็กคุณในสตอรี่เรื่องดึงดูดความร่ำรวย กระเป๋าตังค์คุณสะดุ้งเลย", h)};
  return {strf("%s is still a storyline. Chat stickers never expire.", h),
          strf("%s ยังเป็นเนื้อเรื่องอยู่ สติกเกอร์ในแชทไม่มีวันหมดอายุ", h)};
}

}  // namespace zt
