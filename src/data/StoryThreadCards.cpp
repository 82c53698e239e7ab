/*
 * Builds the cards that bring a storyline back, and the line that follows each answer, from
 * constant tables and sentence templates. An id is looked up in kCards, which gives a BodyId; that
 * value then selects the buttons and numbers in kBodies, the texts in texts_for() and the replies
 * in outcome(). card() joins the first two into a DeckCard whose choices are called yes, work and
 * no, and outcome() expects one of those words back. Nothing is remembered between the two calls,
 * so a card and its reply agree only when both get a matching fill.
 */
#include "data/StoryThreadCards.hpp"

#include <algorithm>

#include "core/Format.hpp"
#include "core/Utf8.hpp"

namespace zt {

namespace {

// One answer button. The four numbers are signed and told apart only by position, so two swapped
// values still compile. The yes row of kFartEcho reads love 2, cash -4, chaos -3, buffalo 1.
struct ChoiceRow {
  const char* label_en;
  const char* label_th;
  int love, cash, chaos, buffalo;
  const char* react;
};

// The part of a card that does not depend on the fill. Its sentences live in texts_for() and
// outcome(), so a change to what a body is about has to be made in all three places.
struct Body {
  const char* pack;
  // The field name fixes the answer word, whatever the label says: kBusinessShift and
  // kBusinessCheck show BOOKS under work and RETIRE under no.
  ChoiceRow yes, work, no;
};

// Bodies in card order; the two shared ones appear once.
enum BodyId {
  // Values count up from 0 and are used as indexes into kBodies: kBarCollector is 4, which is the
  // fifth row, the one that begins with "Pay the ghost".
  kFartEcho,
  kFartBlacklist,
  kLandFollow,
  kLandTrouble,
  kBarCollector,
  kBarSoftOpen,
  kChanceEcho,
  kTwist,
  kLeaveEcho,
  kBuffaloShame,
  kSponsorFloat,
  kBusinessShift,
  kBusinessCheck,
  kBusinessDebt,
};

// Rows must stand in BodyId order. If a row moved without its enumerator, the cards behind it
// would get another body's buttons while their texts stayed right, because the texts are chosen by
// enumerator name in a switch and not by position.
constexpr Body kBodies[] = {
    {"fart",
     {"YES — Apologize tour", "ทำตาม — ทัวร์ขอโทษ", 2, -4, -3, 1, "recover"},
     {"WORK — Hide", "ทำงาน — ซ่อน", -2, 6, 2, 0, "work"},
     {"NO — Deny", "ไม่ — ปฏิเสธ", -4, 0, 6, -2, "temple"}},
    {"fart",
     {"YES — Donate + apologize", "ทำตาม — บริจาค+ขอโทษ", 3, -10, -4, 2, "recover"},
     {"WORK", "ทำงาน", -2, 8, 3, 0, "work"},
     {"NO — Laugh it off", "ไม่ — หัวเราะทิ้ง", -6, 0, 8, -4, "bad"}},
    {"land",
     {"YES — Share / collect", "ทำตาม — แบ่ง/เก็บ", 4, 6, -2, 2, "land_win"},
     {"WORK", "ทำงาน", -2, 6, 2, 0, "work"},
     {"NO — Refuse auntie", "ไม่ — ไม่ให้ป้า", -5, 0, 6, -2, "family"}},
    {"land",
     {"YES — Throw more baht", "ทำตาม — โยนบาทเพิ่ม", 5, -12, 2, 1, "land_fail"},
     {"WORK — Delay", "ทำงาน — ผัด", -2, 8, 3, 0, "work"},
     {"NO — Walk away", "ไม่ — เดินหนี", -8, 2, 6, -3, "bad"}},
    {"bar",
     {"YES — Pay the ghost", "ทำตาม — จ่ายผี", 1, -14, -3, 0, "bar_fail"},
     {"WORK — Hide", "ทำงาน — ซ่อน", -2, 10, 4, 0, "work"},
     {"NO — Refuse", "ไม่ — ปฏิเสธ", -4, 0, 8, 0, "bad"}},
    {"bar",
     {"YES — Fund repairs", "ทำตาม — จ่ายซ่อม", 3, -8, 2, 0, "bar_win"},
     {"WORK — Earn stock", "ทำงาน — หาเงินสต็อก", -2, 6, 4, 0, "work"},
     {"NO — Sell the dream", "ไม่ — ขายฝัน", 1, 4, -2, 0, "recover"}},
    {"chance",
     {"YES — Face the sequel", "ทำตาม — รับภาคต่อ", 1, -2, 2, 0, "card_bad"},
     {"WORK through it", "ทำงานฝ่ามัน", -2, 7, 1, 0, "work"},
     {"NO — Ignore again", "ไม่ — เมินอีก", -3, 0, 6, 0, "bad"}},
    {"twist",
     {"YES — Accept the twist", "ทำตาม — ยอมรับทวิสต์", -4, -4, 6, -2, "twist"},
     {"WORK — Delay fate", "ทำงาน — ผัดชะตา", -2, 8, 3, 0, "work"},
     {"NO — Deny reality", "ไม่ — ปฏิเสธความจริง", -6, 0, 10, -6, "twist"}},
    {"ex",
     {"YES — Open the stickers", "ทำตาม — เปิดสติกเกอร์", -2, 0, 4, -2, "saying"},
     {"WORK — Mute & grind", "ทำงาน — ปิดเสียงแล้วบด", -1, 6, 2, 0, "work"},
     {"NO — Block auntie", "ไม่ — บล็อกป้า", 0, 0, -3, 2, "recover"}},
    {"shame",
     {"YES — Apology tour", "ทำตาม — ทัวร์ขอโทษ", 4, -6, -3, 2, "recover"},
     {"WORK — Hide", "ทำงาน — ซ่อน", -2, 6, 3, 0, "work"},
     {"NO — Double down", "ไม่ — ดันอีก", -8, 0, 8, -2, "bad"}},
    {"sponsor",
     {"YES — Thank the float", "ทำตาม — ขอบคุณทุน", 2, 2, -2, 0, "recover"},
     {"WORK — Earn too", "ทำงาน — หาเงินด้วย", -1, 8, 1, 0, "work"},
     {"NO — Reject help", "ไม่ — ปฏิเสธความช่วย", -3, 0, 6, 0, "sponsor_door"}},
    {"business",
     {"YES — Work the floor", "ทำตาม — ลงพื้น", 2, -2, 2, 0, "bar_win"},
     {"BOOKS — Balance till", "บัญชี — สมดุลลิ้นชัก", -1, 4, 1, 0, "work"},
     {"RETIRE / Sell", "ปิดกิจการ / ขาย", 1, 4, -2, 0, "recover"}},
    {"business",
     {"YES — Face it", "ทำตาม — รับมือ", 2, -2, 3, 0, "saying"},
     {"BOOKS first", "บัญชีก่อน", -1, 6, 2, 0, "work"},
     {"RETIRE", "ปิดกิจการ", 1, 3, -1, 0, "recover"}},
    {"business",
     {"YES — Pay", "ทำตาม — จ่าย", 1, -12, -2, 0, "bar_fail"},
     {"WORK — Hide", "ทำงาน — ซ่อน", -2, 8, 4, 0, "work"},
     {"NO — Refuse", "ไม่ — ปฏิเสธ", -4, 0, 8, 0, "bad"}},
};

// Ties a public id to a body. A new card that reuses a body needs only a row here; a new body also
// needs an enumerator, a row in kBodies and a case in both switches.
struct CardRow {
  const char* id;
  BodyId body;
};

// This order is the order ids() reports. The position of a row has no link to the BodyId values,
// so rows may be moved here without touching kBodies.
constexpr CardRow kCards[] = {
    {"thread_fart_echo", kFartEcho},
    {"thread_fart_blacklist", kFartBlacklist},
    {"thread_land_follow", kLandFollow},
    {"thread_land_trouble", kLandTrouble},
    {"thread_land_pressure", kLandTrouble},
    {"thread_bar_collector", kBarCollector},
    {"thread_bar_soft_open", kBarSoftOpen},
    {"thread_chance_echo", kChanceEcho},
    {"thread_twist", kTwist},
    {"thread_leave_echo", kLeaveEcho},
    {"thread_buffalo_shame", kBuffaloShame},
    {"thread_sponsor_float", kSponsorFloat},
    {"thread_business_shift", kBusinessShift},
    {"thread_business_inspection", kBusinessCheck},
    {"thread_business_viral", kBusinessCheck},
    {"thread_business_debt", kBusinessDebt},
};

// Walks the table and compares whole ids, case included. The pointer leads into constant static
// data, so it stays valid for the whole run and nobody has to free it.
const CardRow* find_card(std::string_view id) {
  for (const CardRow& c : kCards)
    if (id == c.id) return &c;
  // Null is the one sign of an unknown id. card() and outcome() test for it before they read the
  // row.
  return nullptr;
}

// The brace lists in texts_for() fill this by position: English ask, Thai ask, English setup, Thai
// setup, then a note that exists in English only. All five are strings, so a swapped pair compiles
// and puts a sentence under the wrong language.
struct Texts {
  std::string en, th, setup_en, setup_th, note;
};

// Names the place for the two fart bodies. Whatever is not exactly "immigration" becomes the
// temple, so an unknown venue still gives a complete sentence.
ThreadLine venue_name(const std::string& venue) {
  if (venue == "immigration") return {"immigration office", "สำนักงานตรวจคนเข้าเมือง"};
  return {"temple", "วัด"};
}

// Fills the sentence templates of one body. Each strf format has to agree with its arguments: %d
// takes the int fields and %s takes c_str(), never a std::string itself. Where both languages use
// a value, a change to one format usually needs the same change in the other.
Texts texts_for(BodyId body, std::string_view id, const ThreadCardFill& f) {
  const int heat = f.heat;
  // Made from the raw business key and not from business_name(), so for "nails" the headline is
  // built on that word while the reply in outcome() says "nail salon". The English headlines of
  // the shift and check bodies use it.
  const std::string cap = utf8::capitalize(f.business);
  // Each enumerator has its own case and there is no default, so a compiler that warns about
  // unhandled enum values will point here when a body is added.
  switch (body) {
    case kFartEcho: {
      // Held in a local so that its strings are still alive while strf reads them through c_str().
      const ThreadLine v = venue_name(f.venue);
      return {"Your fart reputation is back.", "ชื่อเสียงเรื่องผายลมของคุณกลับมาแล้ว",
              strf("Auntie posts in the family group chat: the echo at the %s has a sequel, and she has it on video.",
                   v.en.c_str()),
              strf("ป้าโพสต์ในกลุ่มไลน์ครอบครัวว่า เสียงก้องที่%sมีภาคต่อแล้ว และป้ามีคลิปด้วย", v.th.c_str()),
              "Farts are never a one-shot joke. They build a reputation."};
    }
    // Here the venue reaches the headline too: "The temple blacklist looms." or "The immigration
    // office blacklist looms." The setup repeats the place and adds the heat.
    case kFartBlacklist: {
      const ThreadLine v = venue_name(f.venue);
      return {strf("The %s blacklist looms.", v.en.c_str()),
              strf("บัญชีดำของ%sใกล้เข้ามาแล้ว", v.th.c_str()),
              strf("The %s still keeps the memo with your name on it. Heat: %d", v.en.c_str(), heat),
              strf("%sยังเก็บบันทึกที่มีชื่อคุณไว้อยู่ ความร้อนแรง: %d", v.th.c_str(), heat),
              "The fart reputation escalated."};
    }
    case kLandFollow:
      return {"The plot has news.", "ที่ดินแปลงนั้นมีข่าวมาแล้ว",
              "The deed in her name resurfaces: a miracle rent came in, and auntie wants her share.",
              "โฉนดชื่อเธอโผล่มาอีกครั้ง ค่าเช่าปาฏิหาริย์เข้ามา แล้วป้าก็อยากได้ส่วนแบ่ง",
              "The land storyline goes on. The title was never yours."};
    // Serves the trouble card and the pressure card with the same words, so the two can differ
    // only in the heat they are given.
    case kLandTrouble:
      return {"Land pressure, again.", "แรงกดดันเรื่องที่ดินมาอีกแล้ว",
              strf("Stickers from auntie, and a rumour that a highway will cut through the plot. Heat: %d", heat),
              strf("สติกเกอร์จากป้า กับข่าวลือว่าจะมีทางหลวงตัดผ่านที่ดิน ความร้อนแรง: %d", heat),
              "Dodgy land never ends at the purchase."};
    // The debt is printed just as the fill gives it, without a range check; the default fill ends
    // in "Owed: 12". The heat plays no part in this body.
    case kBarCollector:
      return {"The bar's debt has come to collect.", "หนี้บาร์มาทวงแล้ว",
              strf("The soft opening was a myth. Texts from the partner and from the licence maze keep coming. "
                   "Owed: %d",
                   f.owed),
              strf("ซอฟต์โอเพนนิ่งเป็นแค่ตำนาน ข้อความจากหุ้นส่วนและจากเขาวงกตใบอนุญาตยังเด้งไม่หยุด ค้างอยู่: %d",
                   f.owed),
              "Failed bars become storylines."};
    case kBarSoftOpen:
      return {"Is the bar really open?", "บาร์เปิดจริงหรือยัง",
              "Sequel to the technical opening: the monsoon arrives on the same day as the stock order.",
              "ภาคต่อของการเปิดร้านแบบพอเป็นพิธี มรสุมมาถึงวันเดียวกับของสต็อกพอดี",
              "Even a rare bar win turns into repairs."};
    // The title is English text, so it goes into the English headline alone and the Thai one is
    // fixed. The default fill gives "Chance: the sequel".
    case kChanceEcho:
      return {strf("%s: the sequel", f.title.c_str()), "การ์ดโชคมีภาคต่อ",
              strf("Chance cards do not end on the draw. This one remembers you. Heat: %d", heat),
              strf("การ์ดโชคไม่ได้จบแค่ตอนจั่ว ใบนี้ยังจำคุณได้ ความร้อนแรง: %d", heat),
              "Chance chaos, now with a memory."};
    case kTwist:
      return {"The twist is not finished.", "ทวิสต์ยังไม่จบ", "Last chapter's twist wants a rematch.",
              "ทวิสต์จากบทที่แล้วขอแก้มือ", "Twists are a continuing storyline."};
    case kLeaveEcho:
      return {strf("The aftermath of %s", f.her.c_str()), strf("ผลพวงจาก%s", f.her.c_str()),
              f.setup_en.value_or(strf("%s is still a storyline.", f.her.c_str())),
              f.setup_th.value_or(strf("%sยังเป็นเส้นเรื่องอยู่", f.her.c_str())),
              "Leave stories do not end at the staircase."};
    case kBuffaloShame:
      return {"A thousand years of shame, continued.", "ความอับอายพันปี ภาคต่อ",
              strf("You called out a truly sick buffalo, and the village never forgets. Heat: %d", heat),
              strf("คุณกล่าวหาควายที่ป่วยจริง ๆ และหมู่บ้านไม่มีวันลืม ความร้อนแรง: %d", heat),
              "Eternal stigma. The shame flag stays in the save."};
    case kSponsorFloat:
      return {"The sponsor float still holds.", "เงินพยุงจากสปอนเซอร์ยังไหวอยู่",
              "A cash floor borrowed from the sponsor roster. Do not get proud.",
              "พื้นเงินสดที่ยืมมาจากรายชื่อสปอนเซอร์ อย่าเพิ่งทำหยิ่ง", "Temporary relief."};
    case kBusinessShift:
      return {strf("%s rush hour.", cap.c_str()), "กะของร้านเริ่มแล้ว",
              "Soft-open chaos all over again: keep the plates spinning or play the landlord at connect four. "
              "The stakes are real.",
              "ความวุ่นวายแบบวันซอฟต์โอเพนกลับมาอีก หมุนจานให้รอด หรือเล่นเกมเรียงสี่กับเจ้าของที่ เดิมพันของจริง",
              "The weekly business loop."};
    case kBusinessCheck: {
      // Two ids lead to this body, so the id, and not the body, decides between the headlines. The
      // setup below names both situations and is therefore shared as it stands.
      const bool viral = id == "thread_business_viral";
      return {viral ? strf("%s gone viral.", cap.c_str()) : strf("%s inspection day.", cap.c_str()),
              viral ? "ร้านกลายเป็นไวรัล" : "วันตรวจร้าน",
              "The licence auntie is at the door, or a video app is pointed at the counter. A skill check either way.",
              "ป้าฝ่ายใบอนุญาตมายืนหน้าประตู ไม่ก็มีแอปวิดีโอจ่ออยู่ที่เคาน์เตอร์ ยังไงก็ต้องวัดฝีมือ",
              "The business storyline heats up."};
    }
    case kBusinessDebt:
      return {"The business debt has come to collect.", "หนี้ธุรกิจมาทวงแล้ว",
              strf("The partner, the monsoon, the float: all gone. Owed: %d", f.owed),
              strf("หุ้นส่วน มรสุม เงินทอน หายไปหมดแล้ว ค้างอยู่: %d", f.owed), "Failed shifts become debt storylines."};
  }
  // Each case above returns, so this is reached only by a value that is no BodyId enumerator. It
  // gives five empty strings instead of letting the function run off its end.
  return {};
}

// Turns a table row into a choice. The id must be one of the words pick() knows, because it is
// what identifies the answer later on; a fourth word would lead to an empty reply.
CardChoice choice_of(const char* id, const ChoiceRow& c) {
  return choice(id, c.label_en, c.label_th, c.love, c.cash, c.chaos, c.buffalo, c.react, "", "");
}

// The three lines arrive already built, so an outcome formats the replies that are not chosen as
// well. That costs a few short strings and keeps the answer words in one place. The comparison is
// exact: "Yes" matches nothing and gives a line empty in both languages.
ThreadLine pick(std::string_view answer, ThreadLine yes, ThreadLine work, ThreadLine no) {
  if (answer == "yes") return yes;
  if (answer == "work") return work;
  if (answer == "no") return no;
  return {};
}

}  // namespace

const std::vector<std::string>& StoryThreadCards::ids() {
  // Filled on the first call. The language guarantees that this happens once even when several
  // threads arrive together, and callers may keep the reference until the program ends.
  static const std::vector<std::string> list = [] {
    std::vector<std::string> v;
    for (const CardRow& c : kCards) v.emplace_back(c.id);
    return v;
  }();
  return list;
}

bool StoryThreadCards::is_card(std::string_view id) { return find_card(id) != nullptr; }

// Types other than "nails" and "massage" read as a bar, which is also the default in
// ThreadCardFill, so the sentences around it always receive a noun.
ThreadLine StoryThreadCards::business_name(std::string_view type) {
  if (type == "nails") return {"nail salon", "ร้านทำเล็บ"};
  if (type == "massage") return {"massage shop", "ร้านนวด"};
  return {"bar", "บาร์"};
}

// Fills a new DeckCard on each call, so a caller may change the result without touching the tables
// or a later card.
DeckCard StoryThreadCards::card(std::string_view id, const ThreadCardFill& fill) {
  const CardRow* row = find_card(id);
  // Has to come before the row is used for the index below. A caller that cannot be sure of the id
  // can ask is_card() first.
  if (!row) return {};
  const Body& b = kBodies[row->body];
  Texts t = texts_for(row->body, id, fill);
  DeckCard c;
  c.id = row->id;
  c.pack = b.pack;
  c.weight = 0;
  // The card as a whole takes the react of its yes answer. thread_bar_collector carries
  // "bar_fail", while its work and no choices keep their own, "work" and "bad".
  c.react = b.yes.react;
  // t is not read again, so its strings are moved and not copied. Code added further down must
  // read them from c, since t no longer holds them reliably.
  c.en = std::move(t.en);
  c.th = std::move(t.th);
  c.setup_en = std::move(t.setup_en);
  c.setup_th = std::move(t.setup_th);
  c.note = std::move(t.note);
  // The ids and the rows are paired by hand here; crossing two of them would show one answer's
  // label and numbers but lead to the other's reply.
  c.choices = {choice_of("yes", b.yes), choice_of("work", b.work), choice_of("no", b.no)};
  return c;
}

// Finds the reply by body and then by answer. Of the fill, only title, kind, her and business
// reach the replies; heat, venue and owed matter to the card alone.
ThreadLine StoryThreadCards::outcome(std::string_view id, std::string_view a, const ThreadCardFill& f) {
  const CardRow* row = find_card(id);
  if (!row) return {};
  // Switching on the body makes cards that share one share their replies too: thread_land_trouble
  // and thread_land_pressure answer alike.
  switch (row->body) {
    case kFartEcho:
      return pick(a,
                  {"You apologise in the group chat, twice, with stickers. The storyline cools.",
                   "คุณขอโทษในกลุ่มไลน์สองรอบ พร้อมสติกเกอร์ เรื่องนี้เริ่มเย็นลง"},
                  {"You hide at work. Auntie archives the recording. It will wait.",
                   "คุณหนีไปซ่อนที่ทำงาน ป้าเก็บคลิปเข้าคลังไว้แล้ว มันจะรอ"},
                  {"You deny everything. The temple chat pins the rumour. A blacklist looms.",
                   "คุณปฏิเสธทุกอย่าง กลุ่มแชทของวัดปักหมุดข่าวลือไว้ บัญชีดำกำลังมา"});
    case kFartBlacklist:
      return pick(a,
                  {"A donation and an apology tour. The ban is lifted, and the case is closed, for now.",
                   "บริจาคแล้วออกทัวร์ขอโทษ การแบนถูกยกเลิก ปิดคดีไปก่อน"},
                  {"You grind. The officer still has the memo.", "คุณก้มหน้าทำงาน แต่เจ้าหน้าที่ยังเก็บบันทึกนั้นไว้"},
                  {"You laugh it off. The buffalo myth takes splash damage.",
                   "คุณหัวเราะกลบเกลื่อน ตำนานควายเลยโดนลูกหลงไปด้วย"});
    case kLandFollow:
      return pick(a,
                  {"Auntie shares the miracle rent. The title stays in her name.",
                   "ป้าแบ่งค่าเช่าปาฏิหาริย์ให้ แต่โฉนดยังเป็นชื่อเธอเหมือนเดิม"},
                  {"You work. The deed's paperwork multiplies.", "คุณไปทำงาน เอกสารโฉนดงอกเพิ่มขึ้นเป็นทวีคูณ"},
                  {"You refuse auntie her cut. The family chat invents a lawsuit.",
                   "คุณไม่ยอมแบ่งให้ป้า กลุ่มไลน์ครอบครัวเลยแต่งเรื่องฟ้องร้องขึ้นมา"});
    case kLandTrouble:
      return pick(a,
                  {"More baht for the rumour plot. This storyline is now a lifestyle.",
                   "โยนเงินเพิ่มให้ที่ดินข่าวลือ เรื่องนี้กลายเป็นไลฟ์สไตล์ไปแล้ว"},
                  {"You stall. The stickers arrive hourly.", "คุณผัดไปก่อน สติกเกอร์มาส่งทุกชั่วโมง"},
                  {"You walk away from the deed. Auntie curses the buffalo. A bitter end.",
                   "คุณเดินหนีจากโฉนด ป้าสาปแช่งควาย จบแบบขม ๆ"});
    case kBarCollector:
      return pick(a,
                  {"You pay the bar's ghost. The deposit never comes back.",
                   "คุณจ่ายให้ผีบาร์ไป เงินมัดจำไม่มีวันกลับมา"},
                  {"You hide at work. The licence maze grows, and the bar debt heats up.",
                   "คุณหนีไปซ่อนที่ทำงาน เขาวงกตใบอนุญาตยาวขึ้น หนี้บาร์ก็ร้อนขึ้นเรื่อย ๆ"},
                  {"You refuse. The collectors practise their smiles.", "คุณปฏิเสธ พวกทวงหนี้เริ่มซ้อมยิ้มรอแล้ว"});
    case kBarSoftOpen:
      return pick(a,
                  {"You celebrate the technical opening. The monsoon opens first, and it all turns into repairs.",
                   "คุณฉลองการเปิดร้านแบบพอเป็นพิธี แต่มรสุมเปิดก่อน สุดท้ายกลายเป็นงานซ่อม"},
                  {"You earn money for the stock. The partner vanishes with the float.",
                   "คุณหาเงินมาซื้อสต็อก แล้วหุ้นส่วนก็หอบเงินทอนหายไป"},
                  {"You sell the dream. Consolation stickers arrive.", "คุณขายฝันทิ้ง สติกเกอร์ปลอบใจส่งมาถึงทันที"});
    case kChanceEcho: {
      // Only the yes reply depends on how the chance card turned out. With kind "good" the player
      // takes money; any other value, a misspelt one included, gives the fee. ThreadLine is
      // spelled out on both sides because a bare brace list cannot be an operand of the
      // conditional operator.
      const ThreadLine yes =
          f.kind == "good"
              ? ThreadLine{strf("%s: the sequel is smaller, and you take the money.", f.title.c_str()),
                           strf("ภาคต่อของ “%s” เล็กลงหน่อย และคุณก็รับเงินไป", f.title.c_str())}
              : ThreadLine{strf("%s: the sequel is paperwork and a fee. You pay it.", f.title.c_str()),
                           strf("ภาคต่อของ “%s” คือกองเอกสารกับค่าธรรมเนียม คุณจ่ายไป", f.title.c_str())};
      return pick(a, yes,
                  {"You grind past the sequel. It is filed for next season.",
                   "คุณก้มหน้าทำงานผ่านภาคต่อไปได้ มันถูกเก็บเข้าแฟ้มไว้ฤดูหน้า"},
                  {"You ignore the sequel. Chance does not ignore you.", "คุณเมินภาคต่อ แต่โชคชะตาไม่เมินคุณ"});
    }
    case kTwist:
      return pick(a,
                  {"You accept the twist. Life rearranges the furniture.", "คุณยอมรับทวิสต์ ชีวิตจัดเฟอร์นิเจอร์ใหม่หมด"},
                  {"You try to work through it. The twist waits outside the office.",
                   "คุณพยายามทำงานฝ่ามันไป ทวิสต์ยืนรออยู่หน้าออฟฟิศ"},
                  {"You deny the twist. The buffalo files a complaint.", "คุณปฏิเสธทวิสต์ ควายเลยยื่นเรื่องร้องเรียน"});
    // Her name goes into the yes and work replies; the no reply is fixed.
    case kLeaveEcho:
      return pick(a,
                  {strf("You open the stickers. %s's staircase is now a meme.", f.her.c_str()),
                   strf("คุณเปิดสติกเกอร์ดู บันไดของ%sกลายเป็นมีมไปแล้ว", f.her.c_str())},
                  {strf("You mute and grind. %s's self-love story keeps pinging.", f.her.c_str()),
                   strf("คุณปิดเสียงแล้วก้มหน้าทำงาน แต่สตอรี่รักตัวเองของ%sยังเด้งไม่หยุด", f.her.c_str())},
                  {"You mute the chat. The aftermath cools, for now.", "คุณปิดเสียงแชท ผลพวงเย็นลงไปก่อน"});
    case kBuffaloShame:
      return pick(a,
                  {"You apologise for 1000 years. The shame cools by one degree. The eternal flag stays.",
                   "คุณขอโทษไปพันปี ความอับอายเย็นลงหนึ่งองศา แต่ป้ายนิรันดร์ยังติดอยู่"},
                  {"You hide at work. The shame chat pins your face.",
                   "คุณหนีไปซ่อนที่ทำงาน กลุ่มแชทแห่งความอับอายปักหมุดหน้าคุณไว้"},
                  {"You double down. Auntie invents a proverb about you.",
                   "คุณยืนกรานต่อ ป้าเลยแต่งสุภาษิตเกี่ยวกับคุณขึ้นมาใหม่"});
    case kSponsorFloat:
      return pick(a, {"You thank the float. The wallet breathes.", "คุณขอบคุณเงินพยุง กระเป๋าเงินได้หายใจ"},
                  {"You earn anyway. The float still helps overnight.", "คุณหาเงินเองด้วย เงินพยุงยังช่วยตอนกลางคืนอยู่"},
                  {"You reject the float. Pride is expensive, and a knock at the door is coming.",
                   "คุณปฏิเสธเงินพยุง ศักดิ์ศรีราคาแพง และอีกไม่นานจะมีคนมาเคาะประตู"});
    // Falls through on purpose: the shift body joins the check body, so the shift, inspection and
    // viral cards give the same three replies although the shift card has buttons of its own.
    case kBusinessShift:
    case kBusinessCheck: {
      // For "nails" the no reply begins "You sell the nail salon and retire." The work reply does
      // not name the business.
      const ThreadLine n = business_name(f.business);
      return pick(a,
                  {strf("The %s shift is on. A skill check is loading.", n.en.c_str()),
                   strf("กะของ%sเริ่มแล้ว บททดสอบฝีมือกำลังโหลด", n.th.c_str())},
                  {"You skip the floor. The books still need balancing.", "คุณไม่ลงหน้าร้าน แต่บัญชียังต้องทำให้ลงตัว"},
                  {strf("You sell the %s and retire. The business storyline ends.", n.en.c_str()),
                   strf("คุณขาย%sแล้วเกษียณ เรื่องธุรกิจจบลงแค่นี้", n.th.c_str())});
    }
    case kBusinessDebt:
      return pick(a,
                  {"You pay off the business's ghost. It leaves no receipt.",
                   "คุณจ่ายหนี้ให้ผีของธุรกิจ มันไม่ทิ้งใบเสร็จไว้ด้วย"},
                  {"You grind. The collectors text about the licence.", "คุณก้มหน้าทำงาน พวกทวงหนี้ส่งข้อความมาเรื่องใบอนุญาต"},
                  {"You refuse. Chaos spikes.", "คุณปฏิเสธ ความวุ่นวายพุ่งกระฉูด"});
  }
  // Not reached through kCards, whose rows hold only enumerators handled above.
  return {};
}

}  // namespace zt
