/*
 * Holds the fixed story cards in function-local tables and finds them by id. Each table is put
 * together with make and choice on its first call and then shared by const reference, while
 * lookups answer copies. The farm cards take one step more: name_partner puts the partner's name
 * into their asks, on a copy. find walks the tables in a fixed order and passes what is left to
 * FamilyHorror; all_cards joins them in the same order. Cards leave here undressed, and
 * enrich_card adds the scenes that are unset.
 */
#include "autoload/DeckCatalog.hpp"

#include "autoload/FamilyHorror.hpp"

#include <initializer_list>
#include <optional>
#include <utility>

namespace zt {

namespace {

// Builds one table row. Five strings arrive as id, pack, react, en, th, so swapping two of them
// compiles and shows up only in play. English comes before Thai here, while ComedyLine has Thai
// first. The last three arguments may be left out. To give a note without a scene, pass
// std::nullopt twice before it, as the line_speed row does.
DeckCard make(std::string id, std::string pack, int weight, std::string react, std::string en, std::string th,
              std::vector<CardChoice> choices, std::optional<std::string> setup_en = std::nullopt,
              std::optional<std::string> setup_th = std::nullopt, std::optional<std::string> note = std::nullopt) {
  // Starts from a default record, so whatever make has no parameter for stays unset: voice, the
  // punch fields, man_line, man_speaks_first, candidates, pick_context and mg. No row built here
  // carries any of these; code that wants one has to set it on its own copy of the card.
  DeckCard card;
  card.id = std::move(id);
  card.pack = std::move(pack);
  // Stored as given, without the clamp at 0 that deck_card_from_json applies, so a row must not
  // use a negative number. The tables use 0 for cards that are to be fetched by id and 1 to 4 for
  // the rest. Only the proportion within a pool counts: among weights 4, 3 and 1 the first card
  // holds 4 of 8 shares.
  card.weight = weight;
  card.react = std::move(react);
  card.en = std::move(en);
  card.th = std::move(th);
  // Kept in the order written, which is yes, work, no in each row. The ids name the slot and not
  // its meaning: on buffalo_boss they stand for worship, fight and deny, and on bar_night "work"
  // means leaving her for the new woman. find_choice stops at the first match, so an id used twice
  // on one card would hide the later answer.
  card.choices = std::move(choices);
  // Leaving the scene unset is a signal to enrich_card, which then calls fill_card_setup. It looks
  // at the English text alone, so a row with its own scene should give both languages: with
  // English only, the Thai stays unset, and with Thai only, that text is overwritten by the
  // looked-up pair.
  card.setup_en = std::move(setup_en);
  card.setup_th = std::move(setup_th);
  card.note = std::move(note);
  return card;
}

// Puts the partner's name ("Zovrek" when there is none) where an ask says
// "%s".
void name_partner(DeckCard& card, const std::string& partner_name) {
  // The same fallback as in husband_name in DeckCard.cpp, but written out separately. Change both
  // together, or a partner without a name would be called one thing on the farm cards and another
  // on the rewritten everyday asks.
  const std::string name = partner_name.empty() ? std::string("Zovrek") : partner_name;
  // Replaces each "%s" in both languages; a text without one is left alone. With the name "Tom",
  // "Has %s's salary landed yet?" matches at position 4, two characters give way to three, and the
  // search goes on from 7. Starting behind the inserted name matters: a name that itself contained
  // "%s" would otherwise be found again and again and the loop would never end. The text is not a
  // printf format, so other percent signs stay as they are.
  for (std::string* text : {&card.en, &card.th})
    for (auto pos = text->find("%s"); pos != std::string::npos; pos = text->find("%s", pos + name.size()))
      text->replace(pos, 2, name);
}

}  // namespace

// The everyday asks (demand, buffalo stories and the boss), the chaos asks,
// the money-pressure ask and the wife's trips. Deltas are love, cash,
// chaos, buffalo.

const std::vector<DeckCard>& DeckCatalog::demand_cards() {
  // The packs are mixed: fourteen rows are "demand", three are "lie" and one is "boss", so read
  // the pack from the card and do not infer it from the table. The weights add up to 40. In a
  // weighted draw over just these rows food_ask, with 4, would come up one time in ten, land_plot,
  // with 1, one time in forty, and buffalo_boss, with 0, not at all.
  static const std::vector<DeckCard> cards = {
      make("food_ask", "demand", 4, "food_ask",
           "Have you eaten yet? Be honest.",
           "กินข้าวยัง ตอบตามตรงนะ",
           {
               choice("yes", "YES — Eat", "ทำตาม — กิน", 3, -7, -3, 0, "food_ask",
                      "You eat. She relaxes. The question will be back before lunch.",
                      "คุณกินข้าว เธออารมณ์ดีขึ้น แต่คำถามนี้จะกลับมาอีกก่อนเที่ยงแน่นอน"),
               choice("work", "WORK", "ทำงาน", -4, 14, 3, 0, "work",
                      "You keep working. She files the missed meal under \"things he will pay for\".",
                      "คุณก้มหน้าทำงานต่อ เธอจดมื้อที่หายไปลงบัญชี \"เรื่องที่ต้องชดใช้\""),
               choice("no", "NO", "ไม่", -12, 0, 14, 0, "food_skip",
                      "You skip the meal. Her mood darkens like a monsoon sky.",
                      "คุณไม่กินข้าว อารมณ์เธอมืดครึ้มยิ่งกว่าฟ้าหน้าฝน"),
           }),
      make("gold_chain", "demand", 3, "gold_demand",
           "That chain. The thin one. It's basically free.",
           "สร้อยเส้นนั้นไง เส้นเล็ก ๆ ถูกอย่างกับได้ฟรี",
           {
               choice("yes", "YES — Buy gold", "ทำตาม — ซื้อทอง", 8, -24, -5, 2, "gold_gift",
                      "You buy the gold. Peace returns for a while. Loyalty was not included in the price.",
                      "คุณซื้อทองให้ ความสงบกลับมาชั่วคราว แต่ความภักดีไม่ได้รวมอยู่ในราคา"),
               choice("work", "WORK first", "ทำงานก่อน", -3, 12, 5, 0, "work",
                      "You buy time with overtime. Meanwhile the chain in her head gets thicker.",
                      "คุณซื้อเวลาด้วยการทำโอที ระหว่างนั้นสร้อยในหัวเธอก็หนาขึ้นเรื่อย ๆ"),
               choice("no", "NO gold", "ไม่เอาทอง", -16, 0, 16, -2, "gold_demand",
                      "You say no. Instant storm. Her auntie joins by video call.",
                      "คุณปฏิเสธ พายุมาทันที ป้าวิดีโอคอลเข้ามาร่วมวงด้วย"),
           }),
      make("attention", "demand", 3, "saying",
           "Sit. Listen. Properly, this time.",
           "นั่งลง ฟังหน่อย รอบนี้ฟังจริง ๆ นะ",
           {
               choice("yes", "YES — Listen", "ทำตาม — ฟัง", 4, 0, -3, 0, "saying",
                      "You truly listen and earn a passing grade. Next time the exam is longer.",
                      "คุณตั้งใจฟังจริง ๆ ได้คะแนนผ่านแบบฉิวเฉียด คราวหน้าข้อสอบจะยาวกว่านี้"),
               choice("work", "WORK", "ทำงาน", -6, 12, 4, 0, "work",
                      "You work with your headphones on. The marriage takes notes.",
                      "คุณใส่หูฟังนั่งทำงาน ชีวิตคู่แอบจดบันทึกไว้หมดแล้ว"),
               choice("no", "NO", "ไม่", -13, 0, 12, 0, "bad",
                      "You say nothing. Silence, it turns out, is a confession.",
                      "คุณเงียบ และปรากฏว่าความเงียบคือคำสารภาพ"),
           }),
      make("date_mall", "demand", 2, "spending",
           "It's so hot. Mall tonight? Just to look.",
           "ร้อนจะตายอยู่แล้ว คืนนี้ไปห้างกันไหม แค่ไปเดินดูเฉย ๆ",
           {
               choice("yes", "YES — Mall", "ทำตาม — ห้าง", 5, -16, -3, 0, "spending",
                      "A lovely evening at the mall. The calm lasts a day; the bill lasts a month.",
                      "ค่ำคืนแสนสุขที่ห้าง ความสงบอยู่ได้วันเดียว แต่บิลอยู่ไปทั้งเดือน"),
               choice("work", "WORK", "ทำงาน", -5, 13, 3, 0, "work",
                      "You postpone the mall. She will remember this longer than you remember her birthday.",
                      "คุณขอเลื่อนไปห้าง เธอจะจำเรื่องนี้ได้นานกว่าที่คุณจำวันเกิดเธอได้อีก"),
               choice("no", "NO", "ไม่", -14, 0, 13, 0, "bad",
                      "The lost evening is now evidence, to be used against you later.",
                      "ค่ำคืนที่หายไปกลายเป็นหลักฐาน เก็บไว้เล่นงานคุณทีหลัง"),
           }),
      make("buffalo_boss", "boss", 0, "buffalo_boss",
           "The buffalo that has watched the whole game steps forward. It is the BOSS now.",
           "ควายที่เฝ้าดูมาทั้งเกมก้าวออกมาแล้ว ตอนนี้มันคือบอส",
           {
               choice("yes", "WORSHIP — Pay the myth", "กราบ — จ่ายตำนาน", 2, -10, -6, 18, "buffalo_boss",
                      "You bow low and pay tribute. The boss accepts graciously, in cash.",
                      "คุณก้มกราบและจ่ายบรรณาการ บอสรับไว้อย่างสง่างาม เป็นเงินสด"),
               choice("work", "FIGHT — Face the boss", "สู้ — เจอบอส", 0, 0, 4, 0, "buffalo_boss",
                      "You roll up your sleeves. The boss fight is about to begin.",
                      "คุณพับแขนเสื้อ ศึกกับบอสกำลังจะเริ่มขึ้น"),
               choice("no", "DENY — It isn’t real", "ปฏิเสธ — ไม่จริง", -4, 0, 12, -22, "bad",
                      "You declare the buffalo unreal. The buffalo takes this very personally.",
                      "คุณประกาศว่าควายไม่มีอยู่จริง ควายฟังแล้วน้อยใจหนักมาก"),
           },
           "The buffalo on stage steps forward and offers you three ways to face it: worship, fight or deny.",
           "ควายบนเวทีก้าวออกมาข้างหน้า แล้วให้คุณเลือกสามทาง: กราบ สู้ หรือปฏิเสธ"),
      make("buffalo_care", "lie", 4, "buffalo",
           "The buffalo is sick again. The village says it needs money. For medicine, I mean.",
           "ควายป่วยอีกแล้ว ชาวบ้านบอกว่าต้องใช้เงิน หมายถึงค่ายานะ",
           {
               choice("yes", "YES — Believe & pay", "เชื่อ — จ่าย", 3, -12, -2, 14, "buffalo",
                      "You pay for the story. Proof may come, or not. The myth grows a little fatter.",
                      "คุณจ่ายค่าเรื่องเล่า หลักฐานอาจมาหรือไม่มาก็ได้ ตำนานอ้วนขึ้นอีกนิด"),
               choice("work", "WORK / don’t ask", "ทำงาน / ไม่อย่าถาม", -3, 11, 5, -4, "work",
                      "You go and earn money. The buffalo, she says, will wait. Buffaloes are patient.",
                      "คุณไปหาเงิน เธอบอกว่าควายรอได้ ควายใจเย็นอยู่แล้ว"),
               choice("no", "CALL OUT — Investigate", "จับได้ — สอบสวน", -9, 0, 14, -16, "buffalo",
                      "You demand proof. The village gossip starts at once. The myth limps.",
                      "คุณขอหลักฐาน ข่าวลือในหมู่บ้านเริ่มทันที ตำนานเดินกะเผลก"),
           },
           "The buffalo is the village's story. Belief feeds it; a call-out hurts it.",
           "ควายคือเรื่องเล่าของหมู่บ้าน ความเชื่อทำให้มันอ้วนท้วน การจับผิดทำให้มันบาดเจ็บ"),
      make("buffalo_medicine", "lie", 3, "buffalo",
           "The buffalo needs medicine right now. Right now! The vet only takes transfers.",
           "ควายต้องกินยาเดี๋ยวนี้ เดี๋ยวนี้เลย! หมอรับแต่เงินโอน",
           {
               choice("yes", "YES — Send ฿", "ทำตาม — โอน", 2, -16, -1, 16, "buffalo",
                      "You wire the money. No receipt, ever. The story blossoms.",
                      "คุณโอนเงินไป ใบเสร็จไม่มีวันมา ส่วนเรื่องเล่าเบ่งบานสุด ๆ"),
               choice("work", "WORK", "ทำงาน", -4, 12, 4, -2, "work",
                      "You are busy, so she finds someone else to pay for the medicine.",
                      "คุณไม่ว่าง เธอเลยไปหาคนอื่นมาจ่ายค่ายาแทน"),
               choice("no", "CALL OUT — Vet invoice?", "จับได้ — ใบเสร็จหมอ?", -11, 2, 15, -18, "secret",
                      "You ask for the vet's invoice. Nobody has ever seen this vet. The myth weakens.",
                      "คุณขอใบเสร็จหมอ ไม่มีใครเคยเห็นหมอคนนี้สักคน ตำนานเริ่มอ่อนแรง"),
           },
           "Another chapter of the buffalo story. Pay, or ask the vet for proof.",
           "อีกหนึ่งบทของตำนานควาย จะจ่าย หรือจะขอหลักฐานจากหมอ"),
      make("buffalo_visit", "lie", 2, "buffalo",
           "Come with me to see the buffalo. It misses you. Probably.",
           "ไปเยี่ยมควายด้วยกันนะ มันคิดถึงคุณ มั้ง",
           {
               choice("yes", "YES — Go see", "ทำตาม — ไปดู", 2, -14, 7, 6, "airport_roam",
                      "You travel together. She comes back with jewellery. The buffalo never shows up.",
                      "คุณเดินทางไปด้วยกัน เธอกลับมาพร้อมเครื่องประดับ ส่วนควายไม่เคยโผล่มาให้เห็น"),
               choice("work", "WORK — send her", "ทำงาน — ส่งเธอ", -1, 10, 5, 8, "work",
                      "She travels alone and comes back with tales of a deeply grateful buffalo.",
                      "เธอไปคนเดียว แล้วกลับมาพร้อมเรื่องเล่าของควายที่สำนึกบุญคุณสุด ๆ"),
               choice("no", "NO — I’m onto you", "ไม่ — รู้แล้ว", -13, 0, 17, -22, "bad",
                      "You turn the trip down. The story takes a hard hit, and so do you.",
                      "คุณปฏิเสธทริปนี้ เรื่องเล่าโดนหนัก และคุณก็โดนด้วย"),
           },
           "The buffalo lives in her story, and it has a way of turning into jewellery.",
           "ควายอาศัยอยู่ในเรื่องเล่าของเธอ และชอบแปลงร่างเป็นเครื่องประดับเสียด้วย"),
      make("gamble_float", "demand", 2, "gamble_debt",
           "Lend me a little? I feel lucky tonight.",
           "ขอยืมนิดนึงนะ คืนนี้รู้สึกดวงดี",
           {
               choice("yes", "YES — Float", "ทำตาม — ให้ทุน", 3, -18, 7, 0, "gamble_debt",
                      "You fund her. Her winnings are hers. The losses, somehow, are shared.",
                      "คุณให้ทุนเธอ ได้เท่าไรเป็นของเธอ ส่วนที่เสีย ไม่รู้ทำไมต้องมาหารกับคุณ"),
               choice("work", "WORK", "ทำงาน", -4, 12, 4, 0, "work",
                      "No money from you, so she borrows elsewhere. Elsewhere charges interest.",
                      "ไม่ได้เงินจากคุณ เธอเลยไปยืมที่อื่น และที่อื่นคิดดอกเบี้ย"),
               choice("no", "NO", "ไม่", -12, 2, 14, 0, "gamble_debt",
                      "You refuse. The debt collectors start taking an interest in you.",
                      "คุณปฏิเสธ เจ้าหนี้นอกระบบเริ่มสนใจคุณขึ้นมาทันที"),
           }),
      make("line_speed", "demand", 2, "saying",
           "You read my sticker eleven minutes ago. Eleven.",
           "คุณอ่านสติกเกอร์ฉันตั้งแต่สิบเอ็ดนาทีที่แล้ว สิบเอ็ดนาทีนะ",
           {
               choice("yes", "YES — Sorry", "ทำตาม — ขอโทษ", 3, -3, -2, 0, "saying",
                      "You send an apology with three hearts. You are placed on probation.",
                      "คุณส่งคำขอโทษพร้อมหัวใจสามดวง และถูกคุมประพฤติทันที"),
               choice("work", "WORK", "ทำงาน", -5, 10, 5, 0, "work",
                      "You are busy. The read markers give you away.",
                      "คุณยุ่งอยู่ แต่คำว่า \"อ่านแล้ว\" ฟ้องหมดเลย"),
               choice("no", "NO", "ไม่", -15, 0, 14, 0, "bad",
                      "You have broken the laws of chat etiquette. The court is now in session.",
                      "คุณละเมิดกฎมารยาทในแชท ศาลเปิดพิจารณาคดีแล้ว"),
           },
           std::nullopt,
           std::nullopt,
           "A late reply earns probation, not a pardon."),
      make("up_to_you", "demand", 2, "up_to_you",
           "Up to you.",
           "แล้วแต่คุณ",
           {
               choice("yes", "YES — Go with it", "ทำตาม", 9, -8, -4, 0, "up_to_you_ok",
                      "You go with it. For reasons nobody can explain, the mood improves.",
                      "คุณตามน้ำไป อารมณ์ดีขึ้นโดยไม่มีใครอธิบายได้"),
               choice("work", "WORK", "ทำงาน", -6, 11, 5, 0, "work",
                      "You choose work. The silence gets deeper.",
                      "คุณเลือกงาน ความเงียบยิ่งลึกลงไปอีก"),
               choice("no", "NO — Push back", "ไม่ — เถียง", -12, 0, 14, 0, "up_to_you",
                      "The silence breaks into a flood of angry stickers.",
                      "ความเงียบแตกกระจาย กลายเป็นสติกเกอร์โกรธ ๆ ถล่มมาเป็นร้อย"),
           }),
      make("land_plot", "demand", 1, "land_fail",
           "I found land. Good land! We just put it in my name.",
           "เจอที่ดินแล้ว ที่ดีด้วย! แค่ลงชื่อฉันไว้ก็พอ",
           {
               choice("yes", "YES — Buy", "ทำตาม — ซื้อ", 10, -28, -2, 4, "land_fail",
                      "You pay. The title deed carries her name. The land may gain value some day.",
                      "คุณจ่ายเงิน โฉนดเป็นชื่อเธอ ที่ดินอาจจะขึ้นราคาสักวัน"),
               choice("work", "WORK", "ทำงาน", -3, 12, 3, 0, "work",
                      "You put it off. Her auntie keeps nudging, gently, daily.",
                      "คุณขอผัดไปก่อน ป้าก็คอยสะกิดเบา ๆ ทุกวัน"),
               choice("no", "NO", "ไม่", -15, 4, 10, -2, "bad",
                      "You say no. Her auntie disapproves without a single word.",
                      "คุณปฏิเสธ ป้าไม่ปลื้มโดยไม่ต้องพูดสักคำ"),
           }),
      make("birthday_trap", "demand", 2, "saying",
           "Do you know what day it is today?",
           "รู้ไหมว่าวันนี้วันอะไร",
           {
               choice("yes", "YES — Gift + dinner", "ทำตาม — ของขวัญ+ข้าว", 10, -16, -6, 0, "gold_gift",
                      "You knew the date, or bluffed beautifully. Gifts, dinner, a truce.",
                      "คุณจำวันได้ หรือไม่ก็เนียนเก่งมาก ของขวัญ มื้อค่ำ และการสงบศึก"),
               choice("work", "WORK / stall", "ทำงาน / ผัด", -6, 10, 8, 0, "work",
                      "You stall. She has already bought her present, with your card.",
                      "คุณถ่วงเวลา แต่เธอซื้อของขวัญให้ตัวเองไปแล้ว ด้วยบัตรของคุณ"),
               choice("no", "NO — Ask what day", "ไม่ — ถามว่าวันอะไร", -14, 0, 16, 0, "bad",
                      "You ask what day it is. The question itself is the crime.",
                      "คุณถามว่าวันนี้วันอะไร คำถามนั้นแหละคือความผิด"),
           }),
      make("phone_check", "demand", 2, "secret",
           "Give me your phone. I'm just looking.",
           "ขอดูมือถือหน่อย แค่ดูเฉย ๆ",
           {
               choice("yes", "YES — Hand it over", "ทำตาม — ยื่นเครื่อง", 2, -2, -2, 0, "saying",
                      "You unlock it. She finds nothing this time. You sweat anyway.",
                      "คุณปลดล็อกให้ดู รอบนี้เธอไม่เจออะไร แต่คุณเหงื่อแตกอยู่ดี"),
               choice("work", "WORK — busy", "ทำงาน — ยุ่ง", -5, 9, 7, 0, "work",
                      "You claim to be busy. Very suspicious. She notes the time.",
                      "คุณอ้างว่ายุ่ง น่าสงสัยมาก เธอจดเวลาไว้แล้ว"),
               choice("no", "NO — Privacy", "ไม่ — ส่วนตัว", -12, 0, 15, 0, "secret",
                      "You refuse in the name of privacy. The storm arrives right on schedule.",
                      "คุณปฏิเสธในนามของความเป็นส่วนตัว พายุมาตรงเวลาเป๊ะ"),
           }),
      make("nails_hair", "demand", 2, "spending",
           "My nails are a disaster. Salon. Today.",
           "เล็บพังหมดแล้ว ต้องไปร้าน วันนี้เลย",
           {
               choice("yes", "YES — Pay salon", "ทำตาม — จ่ายร้าน", 7, -14, -4, 0, "gold_gift",
                      "You pay for the salon. The calm lasts exactly as long as the polish.",
                      "คุณจ่ายค่าร้าน ความสงบอยู่ได้นานเท่ากับสีเล็บพอดี"),
               choice("work", "WORK first", "ทำงานก่อน", -3, 11, 4, 0, "work",
                      "You delay. She goes anyway, and the bill finds you.",
                      "คุณขอเลื่อน เธอไปอยู่ดี แล้วบิลก็ตามหาคุณจนเจอ"),
               choice("no", "NO", "ไม่", -11, 0, 12, 0, "bad",
                      "No salon. She declares a national disaster.",
                      "ไม่ได้ไปร้าน เธอประกาศเป็นภัยพิบัติระดับชาติ"),
           }),
      make("bored_out", "demand", 2, "saying",
           "I'm bored. So bored. Do something.",
           "เบื่อ เบื่อมาก ทำอะไรสักอย่างสิ",
           {
               choice("yes", "YES — Mall / trip", "ทำตาม — ห้าง/เที่ยว", 6, -12, -3, 0, "spending",
                      "You pay for fun. Shopping bags multiply like rabbits.",
                      "คุณจ่ายค่าความสนุก ถุงช็อปปิ้งออกลูกออกหลานเต็มบ้าน"),
               choice("work", "WORK", "ทำงาน", -5, 12, 5, 0, "work",
                      "You work. Her boredom ripens into a grievance.",
                      "คุณไปทำงาน ความเบื่อของเธอสุกงอมกลายเป็นความแค้น"),
               choice("no", "NO — Stay in", "ไม่ — อยู่บ้าน", -10, 0, 11, 0, "bad",
                      "You stay home. She stages a full drama from the couch.",
                      "คุณเลือกอยู่บ้าน เธอเลยเล่นละครเต็มเรื่องอยู่บนโซฟา"),
           }),
      make("share_loc", "demand", 2, "saying",
           "Share your live location. Now. Why are you asking why?",
           "แชร์โลเคชันสดมาเดี๋ยวนี้ ถามทำไมว่าทำไม",
           {
               choice("yes", "YES — Share live", "ทำตาม — แชร์สด", 4, -1, -3, 0, "saying",
                      "You share your live location. Love, now under surveillance.",
                      "คุณแชร์โลเคชันสด ความรักภายใต้กล้องวงจรปิด"),
               choice("work", "WORK — office pin", "ทำงาน — ปักออฟฟิศ", -2, 8, 4, 0, "work",
                      "You pin your office. She inspects every coffee shop within 500 metres.",
                      "คุณปักหมุดที่ออฟฟิศ เธอตรวจร้านกาแฟทุกร้านในรัศมี 500 เมตร"),
               choice("no", "NO", "ไม่", -13, 0, 14, 0, "secret",
                      "You decline. Her suspicion is promoted to a full investigation.",
                      "คุณปฏิเสธ ความสงสัยของเธอได้เลื่อนขั้นเป็นคดีเต็มรูปแบบ"),
           }),
      make("salary_day", "demand", 2, "gold_demand",
           "Salary in yet? Just asking. Normal question.",
           "เงินเดือนเข้ายัง ถามเฉย ๆ คำถามปกติ",
           {
               choice("yes", "YES — Share the news", "ทำตาม — บอกข่าว", 5, -10, -2, 0, "gold_gift",
                      "Your pay is in. Most of it already has plans.",
                      "เงินเดือนเข้าแล้ว ส่วนใหญ่มีแผนการใช้รออยู่เรียบร้อย"),
               choice("work", "WORK — not yet", "ทำงาน — ยังไม่เข้า", -3, 10, 5, 0, "work",
                      "Your answer buys you a few minutes. She keeps refreshing her banking app.",
                      "คำตอบของคุณซื้อเวลาได้ไม่กี่นาที เธอกดรีเฟรชแอปธนาคารไม่หยุด"),
               choice("no", "NO — Vague", "ไม่ — คลุมเครือ", -9, 2, 10, 0, "bad",
                      "You answer vaguely. Her auntie asks, in writing, what \"soon\" means.",
                      "คุณตอบคลุมเครือ ป้าขอให้นิยามคำว่า \"เร็ว ๆ นี้\" เป็นลายลักษณ์อักษร"),
           }),
  };
  // The vector is built once, on the first call, even if several threads arrive together, and it
  // lives until the program ends. It is const and never grows, so a reference to a row stays valid
  // as well. Anyone who wants to change a card has to copy it first, as enrich_card does. The five
  // ids that apply_wife_farm_pov rewrites (food_ask, gold_chain, salary_day, attention,
  // nails_hair) are in this table; it changes their ask and scene, while weight, choices and
  // deltas stay those given here.
  return cards;
}

// Five of the six rows leave the scene out and depend on kSetups in DeckCard.cpp having the same
// id. Renaming temple_fart here alone would not fail to build; the card would just show the
// general default scene. open_a_bar brings its own scene and note, and enrich_card leaves both as
// they are because setup_en is not empty.
const std::vector<DeckCard>& DeckCatalog::chaos_cards() {
  // The rows all weigh 2, so among themselves they have equal shares, one in six. Raising one to 4
  // would make the total 14 and give that card 4 of 14, while each of the others drops to 2 of 14.
  // The react value is independent of id and pack: visa_fart has "fart" on the card and "temple"
  // on its "no" answer.
  static const std::vector<DeckCard> cards = {
      make("temple_fart", "chaos", 2, "temple",
           "Did you just... in the temple? In the TEMPLE?",
           "คุณเพิ่ง...ในวัดเนี่ยนะ? ในวัด!",
           {
               choice("yes", "Own it", "ยอมรับ", -4, -2, 8, 2, "fart",
                      "You own it. The monks are kind. Your merit takes a knock.",
                      "คุณยอมรับ พระท่านเมตตา แต่บุญของคุณหล่นหายไปนิดหนึ่ง"),
               choice("work", "Flee to work", "หนีไปทำงาน", -2, 8, 6, 0, "work",
                      "You flee to work. The story gets there before you.",
                      "คุณหนีไปทำงาน แต่เรื่องนี้ไปถึงที่ทำงานก่อนคุณ"),
               choice("no", "Blame buffalo", "โทษควาย", -6, 0, 10, -8, "buffalo",
                      "You blame the buffalo. The buffalo is not even here. Nobody believes you.",
                      "คุณโทษควาย ทั้งที่ควายไม่ได้อยู่ที่นี่ ไม่มีใครเชื่อคุณเลย"),
           }),
      make("visa_fart", "chaos", 2, "fart",
           "At immigration? With everyone watching? Again?",
           "ที่ตรวจคนเข้าเมือง? ต่อหน้าทุกคน? อีกแล้วเหรอ?",
           {
               choice("yes", "Own it (visa)", "ยอมรับ (วิซ่า)", -6, -4, 12, 0, "fart",
                      "You own it at the desk. Your visa stamp and your dignity both suffer.",
                      "คุณยอมรับต่อหน้าเคาน์เตอร์ ทั้งตราวีซ่าและศักดิ์ศรีเสียหายพอกัน"),
               choice("work", "Step outside", "เดินออกไป", -2, 6, 8, 0, "work",
                      "You step outside. The officer will remember your face.",
                      "คุณเดินออกไปข้างนอก เจ้าหน้าที่จะจำหน้าคุณได้ไปอีกนาน"),
               choice("no", "Blame AC", "โทษแอร์", -8, 0, 14, 0, "temple",
                      "You blame the air conditioning. The air conditioning has a better excuse than you.",
                      "คุณโทษแอร์ แต่ข้อแก้ตัวของแอร์ยังฟังขึ้นกว่าของคุณ"),
           }),
      make("open_a_bar", "chaos", 2, "bar_fail",
           "My cousin says we should open a bar. Easy money!",
           "ลูกพี่ลูกน้องบอกว่าเราน่าจะเปิดบาร์ เงินมาง่าย ๆ!",
           {
               choice("yes", "YES — Open a BAR", "ทำตาม — เปิดบาร์", 2, -14, 6, 0, "bar_fail",
                      "The bar deposit is paid. Time to find out if you can actually run the place.",
                      "จ่ายมัดจำบาร์แล้ว ถึงเวลาดูว่าคุณบริหารร้านได้จริงหรือเปล่า"),
               choice("work", "WORK — Nails / massage", "ทำงาน — เล็บ / นวด", 2, -12, 5, 0, "spending",
                      "A different shop instead. A trial shift starts right away.",
                      "เปลี่ยนไปเปิดร้านแบบอื่นแทน กะทดลองงานเริ่มทันที"),
               choice("no", "NO — Opt out", "ไม่ — ถอย", 0, 0, -2, 2, "recover",
                      "You say no. The dream goes back in the drawer for another day.",
                      "คุณปฏิเสธ ความฝันถูกเก็บเข้าลิ้นชักไว้รอวันอื่น"),
           },
           "Three ways out: open a bar and play the skill game, try a nail or massage shop, or walk away. This idea turns up now and then, uninvited.",
           "มีสามทาง: เปิดบาร์แล้วลุยเกมฝีมือ ลองเปิดร้านทำเล็บหรือร้านนวด หรือเดินจากไป ไอเดียนี้จะโผล่มาเองเป็นระยะ ไม่มีใครเชิญ",
           "Bars nearly always fail. Saying no is allowed."),
      make("auntie_call", "chaos", 2, "family",
           "Mum called. She needs a little help. Only a little.",
           "แม่โทรมา ขอให้ช่วยนิดหน่อย นิดเดียวจริง ๆ",
           {
               choice("yes", "YES — Help", "ทำตาม — ช่วย", 8, -12, -3, 2, "family",
                      "You help. The little help turns out to be medium-sized.",
                      "คุณช่วย และความช่วยเหลือนิดหน่อยก็กลายเป็นไซซ์กลาง"),
               choice("work", "WORK", "ทำงาน", -3, 10, 4, 0, "work",
                      "You send less, and later. The family notes both facts.",
                      "คุณส่งน้อยกว่าและช้ากว่า ครอบครัวจดไว้ทั้งสองเรื่อง"),
               choice("no", "NO", "ไม่", -12, 2, 11, -2, "bad",
                      "You refuse. The family chat writes its own version of events.",
                      "คุณปฏิเสธ กลุ่มไลน์ครอบครัวแต่งเรื่องเวอร์ชันของตัวเองเรียบร้อย"),
           }),
      make("gik_rumour", "chaos", 2, "gik",
           "He's a sponsor! Not a boyfriend. Sponsor. Different thing.",
           "เขาเป็นสปอนเซอร์! ไม่ใช่แฟน สปอนเซอร์ คนละเรื่องกัน",
           {
               choice("yes", "Accept (expected)", "ยอมรับ (ปกติ)", 5, 2, -4, 0, "gik",
                      "You accept. Sponsors are normal here, and life goes on.",
                      "คุณยอมรับ สปอนเซอร์เป็นเรื่องปกติของที่นี่ ชีวิตก็ดำเนินต่อไป"),
               choice("work", "EARN / don’t ask", "หาเงิน / ไม่อย่าถาม", -2, 11, 2, 0, "work",
                      "You earn more. Her sponsors pay her too. The household economy booms.",
                      "คุณหาเงินเพิ่ม สปอนเซอร์เธอก็จ่ายด้วย เศรษฐกิจในบ้านรุ่งเรือง"),
               choice("no", "DIG — chase it", "ขุด — ไล่ข่าว", -10, -2, 16, 0, "secret",
                      "You investigate and confirm the list. It is a long list. Punishment is next.",
                      "คุณสืบจนได้รายชื่อครบ รายชื่อยาวมาก บทลงโทษกำลังตามมา"),
           }),
      make("storm_bill", "chaos", 2, "bad",
           "Everything costs money today. Everything!",
           "วันนี้อะไร ๆ ก็ต้องจ่าย ทุกอย่างเลย!",
           {
               choice("yes", "Pay", "จ่าย", 5, -14, -4, 0, "spending",
                      "You pay the bills and buy yourself a little calm.",
                      "คุณจ่ายบิลทั้งหมด แล้วซื้อความสงบมาได้นิดหน่อย"),
               choice("work", "WORK harder", "ทำงานหนักขึ้น", -2, 15, 3, 0, "work",
                      "Overtime covers one bill. Two new ones arrive to replace it.",
                      "โอทีจ่ายบิลได้หนึ่งใบ แล้วบิลใหม่ก็มาแทนอีกสองใบ"),
               choice("no", "Ignore bills", "เมินบิล", -6, 4, 12, 0, "bad",
                      "You ignore the bills. They gather interest, and friends.",
                      "คุณเมินบิล บิลเลยพอกดอกเบี้ย แล้วชวนเพื่อนมาเพิ่ม"),
           }),
  };
  // The slot does not settle the sign of a delta. On storm_bill "yes" costs 14 cash and "work"
  // earns 15, but on open_a_bar both "yes" (-14) and "work" (-12) cost cash and only "no" is free.
  // Code that wants to know whether an answer earns has to read its cash field and not its id. The
  // buffalo value moves here too: blaming the buffalo on temple_fart takes 8 off it.
  return cards;
}

// The single row has the pack "chaos", like those in chaos_cards, so the pack cannot tell the two
// tables apart. A caller that wants to treat this card separately has to go by the table or by the
// id.
const std::vector<DeckCard>& DeckCatalog::money_pressure_cards() {
  // With weight 3 it counts for more than any one row of chaos_cards. Were both tables put in one
  // pool, the weights would add up to 15 and this card would hold 3 of them, one share in five.
  // Its react value "beach" does not make it a beach card: grouping goes by pack, and the cards of
  // that pack are in beach_cards.
  static const std::vector<DeckCard> cards = {
      make("broke_scare", "chaos", 3, "beach",
           "I have no money. None. Zero. Look, zero.",
           "ฉันไม่มีเงินเลย ไม่มีสักบาท ศูนย์ ดูสิ ศูนย์",
           {
               choice("yes", "YES — Transfer", "ทำตาม — โอน", 9, -10, -4, 0, "spending",
                      "You send money. She is, it turns out, far from broke.",
                      "คุณโอนเงินให้ ปรากฏว่าเธอยังห่างไกลจากคำว่าถังแตกมาก"),
               choice("work", "WORK — recover", "ทำงาน — ฟื้น", -2, 16, 1, 0, "recover",
                      "You work hard and the money comes back. The beach will have to wait.",
                      "คุณทำงานหนักจนเงินกลับมา ชายหาดต้องรอไปก่อน"),
               choice("no", "NO", "ไม่", -11, 2, 10, 0, "bad",
                      "You refuse. Her \"zero\" was only a way of asking.",
                      "คุณปฏิเสธ คำว่า \"ศูนย์\" ของเธอเป็นแค่อีกวิธีหนึ่งของการขอเงิน"),
           }),
  };
  // A vector even for one row, because all_cards and find loop over pointers to the tables and
  // need the same type for each. Further rows can be added without touching either of them.
  return cards;
}

// draw_absence picks two of these by id, trip_ghost and trip_return; trip_leave is not reached
// through it. The rows may change places, but an id may not change alone: a renamed trip_ghost
// would match no table in find and end up at FamilyHorror::_card. kSetups in DeckCard.cpp finds
// the three scenes by the same ids, so it has to follow a rename too.
const std::vector<DeckCard>& DeckCatalog::absence_cards() {
  // The equal weights of 1 matter only to a caller that draws by weight, where each card would get
  // one share in three. draw_absence does not look at them, so raising a weight here does not make
  // a card come up more often through it.
  static const std::vector<DeckCard> cards = {
      make("trip_leave", "absence", 1, "airport_roam",
           "I'm going home to see my family. Only a few days!",
           "ฉันจะกลับบ้านไปหาครอบครัว แค่ไม่กี่วันเอง!",
           {
               choice("yes", "YES — Send off", "ทำตาม — ส่ง", 2, -10, 6, 0, "airport_roam",
                      "She packs in a hurry and goes very quiet.",
                      "เธอรีบเก็บกระเป๋าแล้วเงียบหายไปเลย"),
               choice("work", "WORK while gone", "ทำงานตอนไม่อยู่", 0, 12, 4, 2, "work",
                      "With the house empty you earn money. The buffalo watches from afar.",
                      "บ้านว่าง คุณเลยหาเงินได้เต็มที่ ควายมองอยู่ไกล ๆ"),
               choice("no", "NO — Don’t go", "ไม่ — อย่าไป", -8, 0, 10, 0, "bad",
                      "She leaves anyway, and now you are the controlling one.",
                      "เธอไปอยู่ดี และตอนนี้คุณกลายเป็นคนขี้หวงไปแล้ว"),
           }),
      make("trip_ghost", "absence", 1, "saying",
           "Busy now ❤️",
           "ยุ่งอยู่นะ ❤️",
           {
               choice("yes", "YES — Wire help", "ทำตาม — โอนช่วย", 5, -12, -2, 0, "gold_gift",
                      "A heart comes back. Then hours of silence, and a cash withdrawal nobody explains.",
                      "ได้หัวใจกลับมาหนึ่งดวง แล้วก็เงียบไปหลายชั่วโมง พร้อมยอดถอนเงินที่ไม่มีใครอธิบาย"),
               choice("work", "House / WORK", "บ้าน / ทำงาน", 2, 10, 1, 4, "buffalo",
                      "You keep the house running while she shops.",
                      "คุณดูแลบ้านให้เรียบร้อย ระหว่างที่เธอช็อปปิ้ง"),
               choice("no", "Ignore LINE", "เมินไลน์", -6, 2, 8, 0, "bad",
                      "You ignore her messages. The village starts guessing.",
                      "คุณเมินข้อความเธอ ชาวบ้านเริ่มเดากันสนุกปาก"),
           }),
      make("trip_return", "absence", 1, "gold_gift",
           "I'm home! Look at my new bracelet. A gift. From... life.",
           "กลับมาแล้ว! ดูกำไลใหม่สิ ของขวัญ จาก...ชีวิต",
           {
               choice("yes", "YES — Compliment", "ทำตาม — ชม", 12, -4, -8, 2, "gold_gift",
                      "You praise the new jewellery. Things get a little better.",
                      "คุณชมเครื่องประดับชิ้นใหม่ บรรยากาศดีขึ้นนิดหน่อย"),
               choice("work", "Ask cost", "ถามราคา", -4, 0, 10, 0, "gold_demand",
                      "You ask what it cost. She only smiles.",
                      "คุณถามว่าราคาเท่าไร เธอได้แต่ยิ้ม"),
               choice("no", "Suspicious silence", "เงียบสงสัย", -10, 2, 12, 0, "bad",
                      "Your suspicious silence only adds to the chaos.",
                      "ความเงียบแบบสงสัยของคุณยิ่งเพิ่มความวุ่นวาย"),
           }),
  };
  // The pack "absence" has its own entry in the label table of DeckCard.cpp, so pack_label answers
  // "She’s away" for these cards, where a demand or chaos card gets the general default. A
  // misspelt pack in a new row would build and quietly fall back to that default.
  return cards;
}

// The partner table: his bar night, her bar night, her sponsors, two women
// at once, and the card on which he dumps her. The short outcomes of the
// partner pack are padded with the ask and the label when the card is
// dressed; the partner decoration rewrites most asks with names.
const std::vector<DeckCard>& DeckCatalog::partner_cards() {
  // dump_her is kept here, but its pack is "ex", so the padding in enrich_card, which asks for
  // "partner", passes it by and its outcomes have to be complete as written. It and
  // sponsor_reckoning weigh 0 and are fetched by id. The other seven weigh 20 together:
  // balance_two, with 4, holds one share in five, and sponsor_leaves, with 2, one in ten.
  static const std::vector<DeckCard> cards = {
      make("dump_her", "ex", 0, "beach_leave",
           "Are you really leaving her? Like, really really?",
           "จะทิ้งเธอจริงเหรอ จริง ๆ จัง ๆ เลยนะ",
           {
               choice("yes", "YES — Dump her", "ทำตาม — ทิ้งเลย", -20, 0, 10, -4, "beach_leave",
                      "She is out. Her suitcase joins the ex roster before she does.",
                      "เธอไปแล้ว กระเป๋าเดินทางเข้าทำเนียบแฟนเก่าก่อนตัวเธอเสียอีก"),
               choice("work", "WORK — Stall / hint bags", "ทำงาน — ผัด / ใบ้กระเป๋า", -4, 6, 6, 0, "secret",
                      "You hesitate and mention suitcases. She senses it at once.",
                      "คุณลังเลแล้วพูดถึงกระเป๋าเดินทาง เธอรู้ทันทีเลย"),
               choice("no", "NO — Keep her", "ไม่ — เก็บไว้", 3, 0, -2, 0, "recover",
                      "You keep her. She will remember the near miss forever.",
                      "คุณเก็บเธอไว้ แต่เธอจะจำเรื่องเกือบโดนทิ้งครั้งนี้ไปตลอดชีวิต"),
           },
           "She would pack tonight and join the list of exes. Exes have a habit of coming back.",
           "เธอจะเก็บกระเป๋าคืนนี้แล้วไปต่อคิวในรายชื่อแฟนเก่า และแฟนเก่ามีนิสัยชอบกลับมา",
           "A dumped partner is not gone for good: she waits on the ex roster."),
      make("bar_night", "partner", 3, "bar_win",
           "One drink at the bar tonight? Just one. Promise.",
           "คืนนี้แวะบาร์สักแก้วไหม แก้วเดียวจริง ๆ สัญญา",
           {
               choice("yes", "CHAT — keep both", "คุย — เก็บทั้งคู่", -4, -5, 10, 0, "bar_win",
                      "You meet someone new and somehow keep both women.",
                      "คุณเจอคนใหม่ แล้วก็เก็บไว้ทั้งสองคนได้ยังไงก็ไม่รู้"),
               choice("work", "LEAVE her — take NEW", "ทิ้งเธอ — ไปคนใหม่", -2, -8, 10, -2, "staircase",
                      "You leave her for the new woman. The staircase has seen it all before.",
                      "คุณทิ้งเธอไปหาคนใหม่ บันไดขั้นนั้นเห็นเรื่องแบบนี้มาเยอะแล้ว"),
               choice("no", "Go home loyal", "กลับบ้านซื่อ", 3, 0, -2, 0, "saying", "Loyal.", "ซื่อสัตย์"),
           }),
      make("her_bar_night", "partner", 3, "gik",
           "I'm going out to the bar with the girls tonight.",
           "คืนนี้ฉันจะไปบาร์กับเพื่อน ๆ นะ",
           {
               choice("yes", "Let her go (expected)", "ให้ไป (ปกติ)", 1, 2, -2, 0, "gik", "She went.", "เธอไปแล้ว"),
               choice("work", "EARN / don’t ask", "หาเงิน / ไม่อย่าถาม", -1, 10, 2, 0, "work", "Busy.", "ยุ่งอยู่"),
               choice("no", "Ask her not to", "ขอให้อย่าไป", -2, 0, 4, 0, "secret", "You asked.", "ขอแล้ว"),
           }),
      make("sponsor_ok", "partner", 3, "gik",
           "They're only sponsors. Everybody has sponsors.",
           "เขาแค่สปอนเซอร์ ใคร ๆ เขาก็มีสปอนเซอร์กันทั้งนั้น",
           {
               choice("yes", "Accept — live with it", "ยอมรับ — อยู่ด้วย", 4, 3, -5, 0, "recover", "Acceptance.",
                      "ยอมรับ"),
               choice("work", "EARN harder", "หาเงินหนักขึ้น", -2, 12, 3, 0, "work", "Competing.", "แข่งกัน"),
               choice("no", "DIG — find out", "ขุด — หาความจริง", -8, -2, 14, 0, "secret", "Digging.", "ขุดคุ้ย"),
           }),
      make("sponsor_reckoning", "partner", 0, "punish_scene",
           "You found the sponsors. All of them. Now what?",
           "คุณเจอสปอนเซอร์แล้ว ครบทุกคน แล้วจะเอายังไงต่อ",
           {
               choice("yes", "DUMP HER — kerb", "ทิ้งเธอ — เตะออกบ้าน", -6, 6, 12, -2, "punish_kerb",
                      "You throw her out. She joins the exes, still texting.",
                      "คุณไล่เธอออกจากบ้าน เธอไปเข้าทำเนียบแฟนเก่าทั้งที่ยังพิมพ์แชทอยู่"),
               choice("work", "CUT THE MONEY", "ตัดเงิน / ไม่โอน", -10, 12, 8, 0, "punish_cut",
                      "You stop the transfers. She keeps the sponsors, obviously.",
                      "คุณหยุดโอนเงิน ส่วนเธอก็เก็บสปอนเซอร์ไว้ตามเคย"),
               choice("no", "READ THE NAMES aloud", "อ่านชื่อดังๆ", -10, -2, 18, 0, "punish_scene",
                      "A public scene on the street. One sponsor runs for it.",
                      "ฉากใหญ่กลางถนน สปอนเซอร์คนหนึ่งวิ่งหนีไปเลย"),
           }),
      make("sponsor_surprise", "partner", 2, "sponsor_door",
           "Ding-dong. A sponsor at the door. She swears she never invited him.",
           "ติ๊งต่อง สปอนเซอร์มายืนหน้าประตู เธอสาบานว่าไม่ได้ชวนมา",
           {
               choice("yes", "Let him in — normal", "เปิดให้เข้า — ปกติ", 2, 2, -2, 0, "sponsor_door",
                      "A surprise visit, treated as normal. He leaves money for food.",
                      "มาแบบไม่บอก แต่ทำเหมือนเป็นเรื่องปกติ เขาทิ้งเงินค่ากับข้าวไว้ให้"),
               choice("work", "Hide / pretend out", "ซ่อน / แกล้งไม่อยู่", -1, 8, 4, 0, "sponsor_door",
                      "You hide while he waits outside. She rages at you by text.",
                      "คุณแอบซ่อนตัวระหว่างที่เขารออยู่ข้างนอก เธอพิมพ์ด่าคุณรัว ๆ"),
               choice("no", "Ask who that is", "ถามว่าใคร", -6, 0, 10, 0, "sponsor_door",
                      "She calls him an old friend while someone films it all.",
                      "เธอบอกว่าเขาเป็นเพื่อนเก่า ระหว่างที่มีคนแอบถ่ายคลิปอยู่"),
           }),
      make("sponsor_leaves", "partner", 2, "sponsor_gone",
           "One of her sponsors has dropped out.",
           "สปอนเซอร์ของเธอหายไปหนึ่งคน",
           {
               choice("yes", "Comfort her", "ปลอบเธอ", 3, -2, -3, 0, "sponsor_gone",
                      "Tears, a tissue, and a new sponsor before the tissue is dry.",
                      "น้ำตาไหล ทิชชูหนึ่งแผ่น แล้วสปอนเซอร์คนใหม่ก็มาก่อนทิชชูจะแห้ง"),
               choice("work", "Quietly celebrate", "ฉลองเงียบๆ", -2, 10, 2, 0, "sponsor_gone",
                      "You earn in peace while she forwards you her salon bills.",
                      "คุณหาเงินอย่างสงบ ระหว่างที่เธอส่งบิลร้านเสริมสวยมาให้"),
               choice("no", "Ask why he left", "ถามทำไมหนี", -4, 0, 8, 0, "sponsor_gone",
                      "It turns out the sponsor's own wife found out.",
                      "ปรากฏว่าเมียของสปอนเซอร์เขาจับได้เข้าให้แล้ว"),
           }),
      make("balance_two", "partner", 4, "butterfly",
           "Two women, one phone, one calendar. Can you balance it?",
           "ผู้หญิงสองคน มือถือเครื่องเดียว ปฏิทินเล่มเดียว จะบาลานซ์ไหวไหม",
           {
               choice("yes", "Try to balance", "พยายามบาลานซ์", -8, -4, 12, 0, "butterfly", "Juggling.", "เล่นกล"),
               choice("work", "Hide in work", "ซ่อนในงาน", -4, 11, 6, 0, "work", "Hiding.", "หลบอยู่"),
               choice("no", "Refuse the juggle", "ไม่เล่นกล", -2, 0, 6, 0, "secret", "Refused.", "ไม่เอา"),
           }),
      make("choose_one", "partner", 3, "staircase",
           "You can't keep both. Choose one.",
           "เก็บไว้ทั้งสองคนไม่ได้แล้ว เลือกมาหนึ่งคน",
           {
               choice("yes", "Stay with current", "อยู่กับคนปัจจุบัน", 4, -2, -6, 0, "recover", "Staying.", "อยู่ต่อ"),
               choice("work", "SWITCH to new", "เปลี่ยนคนใหม่", -2, -6, 8, -2, "staircase", "Switching.",
                      "เปลี่ยนคน"),
               choice("no", "Keep BOTH", "เก็บทั้งคู่", -8, -2, 14, 0, "bad", "Both.", "ทั้งคู่"),
           }),
  };
  return cards;
}

// The wife's figure.
const std::vector<DeckCard>& DeckCatalog::look_cards() {
  // The id look_crisis is special to fill_card_setup, which tests for it before searching kSetups
  // and prints the current age into the scene: at 34 the line reads "The bathroom mirror. At 34
  // she asks about her look, and there is a right answer." Under another id the card would get the
  // default scene. A scene given here would also switch the age line off, because enrich_card
  // fills only an unset or empty one.
  static const std::vector<DeckCard> cards = {
      make("look_crisis", "look", 3, "gold_demand",
           "Be honest. Have I put on weight?",
           "พูดตรง ๆ นะ ฉันอ้วนขึ้นหรือเปล่า",
           {
               choice("yes", "Clinic + praise", "คลินิก + ชม", 6, -12, -6, 0, "gold_gift", "Clinic.", "คลินิก"),
               choice("work", "EARN / dodge", "หาเงิน / หลบ", -4, 10, 6, 0, "work", "Dodged.", "หลบ"),
               choice("no", "You’re fine", "โอเคนะ", -10, 0, 14, 0, "bad", "Wrong answer.", "ตอบผิด"),
           }),
  };
  return cards;
}

// The play-as-wife farm: she works her foreign partner for money. "%s" in
// an ask is the partner's name, filled in on every lookup.
const std::vector<DeckCard>& DeckCatalog::farm_templates() {
  // Only en and th go through name_partner. A "%s" in a scene, note, label or outcome would reach
  // the screen as those two characters. man_bar_fight, man_soju and farm_feed_him have no
  // placeholder and come through unchanged. This table gives the raw text; take cards that are to
  // be shown from farm_cards or find, which fill in the name.
  static const std::vector<DeckCard> cards = {
      make("man_football", "farm", 3, "saying",
           "%s plans to watch football all night.",
           "%s จะดูบอลทั้งคืนอีกแล้ว",
           {
               choice("yes", "YES — Let him watch (after transfer)", "ทำตาม — ให้ดู (หลังโอน)", 4, 10, -2, 0, "recover",
                      "He watches; you bill him for snacks and patience. You come out ahead.",
                      "เขาได้ดูบอล คุณเก็บค่าขนมกับค่าความอดทน สรุปคุณได้กำไร"),
               choice("work", "WORK — Mute TV / farm harder", "ทำงาน — ปิดเสียงทีวี / ฟาร์มหนัก", 1, 14, 2, 0, "work",
                      "You mute the TV and he sulks. Your purse wins the match.",
                      "คุณปิดเสียงทีวี เขางอน แต่กระเป๋าเงินคุณชนะขาด"),
               choice("no", "NO — Fight the fixture", "ไม่ — สู้ตารางแข่ง", -6, 0, 10, 0, "bad",
                      "You ban football. He watches it in secret on his phone.",
                      "คุณห้ามดูบอล เขาเลยแอบดูในมือถือ"),
           },
           "He wants the match. You want the money first.",
           "เขาอยากดูบอล คุณอยากได้เงินก่อน",
           "His football is a rival church. Rival churches pay tithes."),
      make("man_bar_night", "farm", 3, "bar_win",
           "%s is off to the bar. \"Just one beer,\" he says.",
           "%s จะไปบาร์ บอกว่า \"เบียร์ขวดเดียว\"",
           {
               choice("yes", "YES — Tax the night out", "ทำตาม — เก็บภาษีคืนนั้น", 3, 12, 4, 0, "bar_win",
                      "You let him go once the deposit has cleared in advance.",
                      "คุณปล่อยเขาไป หลังจากเงินมัดจำเข้าบัญชีเรียบร้อยแล้ว"),
               choice("work", "WORK — Go earn while he drinks", "ทำงาน — หาเงินตอนเขาดื่ม", 0, 16, 2, 0, "work",
                      "While he drinks, you make money. Efficient marriage.",
                      "ระหว่างที่เขาดื่ม คุณก็หาเงิน ชีวิตคู่ที่มีประสิทธิภาพ"),
               choice("no", "NO — Ban the bar", "ไม่ — ห้ามบาร์", -8, 2, 12, 0, "bad",
                      "You forbid it. He goes anyway and comes home bruised.",
                      "คุณห้าม เขาก็ไปอยู่ดี แล้วกลับมาพร้อมรอยช้ำ"),
           },
           "He promises one drink. His record says brawl.",
           "เขาสัญญาว่าแก้วเดียว แต่ประวัติเขาบอกว่ามีเรื่องชกต่อย",
           "Tax every drink. The gold fund thanks you."),
      make("man_bar_fight", "farm", 2, "bad",
           "His bar night ended in a brawl. Of course it did.",
           "คืนไปบาร์ของเขาจบด้วยการต่อยกัน ก็แน่ล่ะสิ",
           {
               choice("yes", "YES — Fine him + comfort", "ทำตาม — ปรับ + ปลอบ", 5, 14, -2, 0, "recover",
                      "You fine him, then comfort him. His pride and your purse both swell.",
                      "คุณปรับเงินเขาก่อนแล้วค่อยปลอบ ทั้งอีโก้เขาและกระเป๋าคุณพองขึ้น"),
               choice("work", "WORK — Post bail vibes", "ทำงาน — โหมดประกันตัว", -2, 18, 4, 0, "work",
                      "You profit from the fuss while he posts about his big night.",
                      "คุณทำเงินจากเรื่องวุ่น ๆ ระหว่างที่เขาโพสต์อวดคืนสุดมันส์"),
               choice("no", "NO — Rage monsoon", "ไม่ — มรสุมโมโห", -10, 0, 16, 0, "monsoon",
                      "You explode. He apologises in football terms.",
                      "คุณระเบิดอารมณ์ เขาขอโทษด้วยศัพท์ฟุตบอล"),
           },
           "He blames the other guy. You bill him for the trouble.",
           "เขาโทษอีกฝ่าย คุณเก็บค่าเสียเวลาจากเขา",
           "Cash in while the scandal is fresh."),
      make("man_soju", "farm", 2, "saying",
           "One more soju? He says it's the last one.",
           "โซจูอีกขวดไหม เขาบอกว่าขวดสุดท้ายแล้ว",
           {
               choice("yes", "YES — Pour + invoice", "ทำตาม — เท + เก็บเงิน", 2, 8, 2, 0, "saying",
                      "You pour, then send him the bill with a heart emoji.",
                      "คุณรินให้ แล้วส่งบิลไปพร้อมอีโมจิหัวใจ"),
               choice("work", "WORK — Hide the bottle", "ทำงาน — ซ่อนขวด", 0, 10, 3, 0, "work",
                      "You hide the bottle. He orders more online.",
                      "คุณซ่อนขวด เขาก็สั่งออนไลน์มาเพิ่ม"),
               choice("no", "NO — Dry house", "ไม่ — บ้านแห้ง", -6, 0, 8, 0, "bad",
                      "You declare a dry house. He invents drinks with colleagues.",
                      "คุณประกาศบ้านปลอดเหล้า เขาเลยแต่งเรื่องไปดื่มกับเพื่อนร่วมงาน"),
           },
           "He swears this glass is the last. It is not.",
           "เขาสาบานว่าแก้วนี้แก้วสุดท้าย ซึ่งไม่ใช่หรอก"),
      make("man_salary_farm", "farm", 3, "gold_demand",
           "Has %s's salary landed yet?",
           "เงินเดือน %s เข้าหรือยัง",
           {
               choice("yes", "YES — Collect + gold plan", "ทำตาม — เก็บ + แผนทอง", 6, 16, -4, 0, "gold_gift",
                      "His pay goes straight to you, and a gold purchase is planned.",
                      "เงินเดือนเขาวิ่งตรงเข้าหาคุณ แผนซื้อทองก็ตามมาติด ๆ"),
               choice("work", "WORK — Remind hourly", "ทำงาน — เตือนทุกชั่วโมง", 2, 12, 2, 0, "work",
                      "You remind him by chat every hour, on the hour.",
                      "คุณส่งแชทเตือนเขาทุกชั่วโมงตรงเป๊ะ"),
               choice("no", "NO — Believe ‘Friday’", "ไม่ — เชื่อ ‘วันศุกร์’", -4, 0, 6, 0, "bad",
                      "You believe his Friday promise. He spends it on beer.",
                      "คุณเชื่อคำสัญญาวันศุกร์ของเขา แล้วเขาก็เอาไปซื้อเบียร์หมด"),
           },
           "Payday is Friday by his account. Now it is Friday by yours too.",
           "ตามบัญชีเขา เงินเดือนออกวันศุกร์ ตอนนี้ตามบัญชีคุณก็วันศุกร์เหมือนกัน",
           "Working your man for money is a job. You are employee of the month."),
      make("farm_feed_him", "farm", 2, "saying",
           "Fill up the foreign husband first, then collect.",
           "ให้ผัวฝรั่งกินให้อิ่มก่อน แล้วค่อยเก็บเงิน",
           {
               choice("yes", "YES — Cook / order + collect", "ทำตาม — ทำ/สั่ง + เก็บ", 5, 10, -3, 0, "saying",
                      "Fed and happy, he pays up without reading the total.",
                      "อิ่มแล้วอารมณ์ดี เขาจ่ายโดยไม่ดูยอดเลย"),
               choice("work", "WORK — He cooks (chaos)", "ทำงาน — ให้เขาทำ (วุ่น)", -2, 8, 5, 0, "work",
                      "He cooks, wrecks the kitchen, and still pays.",
                      "เขาทำกับข้าวเอง ครัวพังยับ แต่ก็ยังจ่ายเงิน"),
               choice("no", "NO — Skip dinner", "ไม่ — ข้ามข้าว", -8, 0, 8, 0, "bad",
                      "Hungry and grumpy, he pays nothing at all.",
                      "หิวแล้วหงุดหงิด เขาไม่จ่ายสักบาท"),
           },
           "A good meal puts him in the mood to pay.",
           "อาหารอร่อย ๆ ทำให้เขาอารมณ์ดีพร้อมจ่าย"),
      make("farm_gold_trip", "farm", 2, "gold_gift",
           "Shopping day with %s. The gold shop is on the way. Totally by chance.",
           "วันช็อปปิ้งกับ %s ร้านทองอยู่ทางผ่านพอดี บังเอิญจริง ๆ",
           {
               choice("yes", "YES — Gold date", "ทำตาม — เดททอง", 8, 18, -4, 0, "gold_gift",
                      "He pays for a gold chain and you beam all the way home.",
                      "เขาจ่ายค่าสร้อยทอง คุณยิ้มแก้มปริไปตลอดทางกลับบ้าน"),
               choice("work", "WORK — Window shop pressure", "ทำงาน — กดดันดูตู้", 2, 6, 3, 0, "work",
                      "No purchase yet. Auntie asks why your neck is still bare.",
                      "ยังไม่ได้ซื้อ ป้าถามว่าทำไมคอยังโล่งอยู่"),
               choice("no", "NO — Skip mall", "ไม่ — ไม่ไปห้าง", -10, 0, 10, 0, "bad",
                      "No outing, no gold. A national disaster.",
                      "ไม่ได้เที่ยว ไม่ได้ทอง ภัยพิบัติระดับชาติ"),
           },
           "A date in his eyes. A gold-shop errand in yours.",
           "ในสายตาเขาคือเดท ในสายตาคุณคือธุระที่ร้านทอง"),
      make("man_phone", "farm", 2, "secret",
           "What does %s keep on that phone?",
           "%s เก็บอะไรไว้ในมือถือนะ",
           {
               choice("yes", "YES — Audit phone", "ทำตาม — ตรวจมือถือ", 3, 4, 2, 0, "secret",
                      "Mostly football chats. You fine him anyway, on principle.",
                      "ส่วนใหญ่เป็นแชทบอล แต่คุณก็ปรับเงินเขาตามหลักการอยู่ดี"),
               choice("work", "WORK — Track location", "ทำงาน — ติดตามโลเคชัน", 1, 8, 4, 0, "work",
                      "You follow his live location like a race on TV.",
                      "คุณติดตามโลเคชันสดของเขาเหมือนดูถ่ายทอดสด"),
               choice("no", "NO — Trust him (comedy)", "ไม่ — ไว้ใจ (ตลก)", -2, 0, 8, 0, "bad",
                      "You trust him. Somewhere, chaos takes notes.",
                      "คุณไว้ใจเขา ที่ไหนสักแห่งความวุ่นวายกำลังจดโน้ต"),
           },
           "His phone holds football chats. And maybe more.",
           "มือถือเขามีแชทบอล และอาจมีอะไรมากกว่านั้น"),
      make("man_temple_fart", "farm", 2, "temple",
           "%s broke the temple's silence. With a fart.",
           "%s ทำลายความสงบในวัด ด้วยการผายลม",
           {
               choice("yes", "YES — Own him / donate", "ทำตาม — ให้รับผิด + บริจาค", 4, 10, 4, 2, "temple",
                      "He pays a donation and you look wonderfully devout.",
                      "เขาจ่ายเงินทำบุญ ส่วนคุณดูเป็นคนใจบุญสุด ๆ"),
               choice("work", "WORK — Flee with dignity", "ทำงาน — หนีพร้อมศักดิ์ศรี", 0, 8, 6, 0, "work",
                      "You both retreat with whatever dignity is left.",
                      "คุณสองคนถอยออกมาพร้อมศักดิ์ศรีเท่าที่เหลืออยู่"),
               choice("no", "NO — Blame buffalo myth", "ไม่ — โทษตำนานควาย", -4, 0, 10, -6, "buffalo",
                      "You blame the buffalo. The joke lands; the myth suffers.",
                      "คุณโทษควาย มุกนี้ได้ผล แต่ตำนานควายเสียหาย"),
           },
           "He blames the air conditioning in front of a monk. You charge him for the shame.",
           "เขาโทษแอร์ต่อหน้าพระ คุณเก็บค่าความอับอายจากเขา"),
  };
  // No answer in this table costs cash; the lowest value is 0. man_salary_farm asks the same
  // question as salary_day does after apply_wife_farm_pov, but they are separate cards: "yes"
  // earns 16 here and costs 10 there. Each row has its own scene in both languages, so enrich_card
  // leaves these scenes alone and a new row without one would need an entry in kSetups. The
  // weights add up to 21, which gives man_football, with 3, one share in seven.
  return cards;
}

// The solo beach chapter's four hustles. Deltas are love, cash, chaos,
// buffalo.
const std::vector<DeckCard>& DeckCatalog::beach_cards() {
  // The weights 3, 3, 2 and 2 add up to 10, so in a draw over this table party_boat and
  // amazon_affiliate hold three shares in ten each, mum_bailout and beach_grind two each. Each row
  // brings its own scene, and kSetups has no entry for these ids: a row that lost its scene would
  // fall back to the general line about another ask in this marriage, which does not fit a chapter
  // played alone.
  static const std::vector<DeckCard> cards = {
      make("party_boat", "beach", 3, "work",
           "Party-boat tickets, two hundred baht each. Somebody has to shout louder than the speakers.",
           "ตั๋วเรือปาร์ตี้ ใบละสองร้อย ต้องมีใครสักคนตะโกนให้ดังกว่าลำโพง",
           {
               choice("yes", "YES — Sell hard", "ทำตาม — ขายแรง", 0, 8, -2, 0, "work",
                      "You sell tickets to tourists who did not want a boat. Commission lands.",
                      "คุณขายตั๋วให้นักท่องเที่ยวที่ไม่ได้อยากลงเรือเลย ค่าคอมมิชชันเข้าแล้ว"),
               choice("work", "WORK the pier", "ทำงานที่ท่า", 0, 5, -1, 0, "work",
                      "You haul ropes and coolers on the pier until sunset.",
                      "คุณลากเชือกกับถังน้ำแข็งอยู่ที่ท่าเรือจนพระอาทิตย์ตก"),
               choice("no", "NO — Nap", "ไม่ — งีบ", 0, 0, 2, 0, "beach",
                      "You nap under a boat. The boat leaves without you.",
                      "คุณงีบใต้เรือ แล้วเรือก็ออกไปโดยไม่มีคุณ"),
           },
           "The pier is loud, the bass is louder, and the ticket bundle in your hand is your whole career.",
           "ท่าเรือเสียงดัง เสียงเบสดังกว่า และปึกตั๋วในมือคือทั้งอาชีพของคุณตอนนี้"),
      make("amazon_affiliate", "beach", 3, "crypto",
           "Another affiliate link. \"Life-changing\" beach towels, ten percent to you.",
           "ลิงก์แอฟฟิลิเอตอีกอัน ผ้าเช็ดตัว \"เปลี่ยนชีวิต\" ได้ส่วนแบ่งสิบเปอร์เซ็นต์",
           {
               choice("yes", "YES — Spam links", "ทำตาม — ยิงลิงก์", 0, 7, -2, 0, "crypto",
                      "You post the link in nine groups. Three strangers buy towels.",
                      "คุณโพสต์ลิงก์ลงเก้ากลุ่ม คนแปลกหน้าสามคนซื้อผ้าเช็ดตัว"),
               choice("work", "WORK — SEO grind", "ทำงาน — บด SEO", 0, 5, 0, 0, "work",
                      "You write \"best towel 2025\" forty times. The algorithm shrugs, then pays a little.",
                      "คุณพิมพ์ \"ผ้าเช็ดตัวที่ดีที่สุด\" สี่สิบรอบ อัลกอริทึมยักไหล่ แล้วก็จ่ายมานิดหน่อย"),
               choice("no", "NO — Touch grass", "ไม่ — ไปเดิน", 0, 0, 1, 0, "beach",
                      "You log off and walk on the sand. It is free, which is the only price you can pay.",
                      "คุณปิดเครื่องแล้วไปเดินเล่นบนทราย มันฟรี และฟรีคือราคาเดียวที่คุณจ่ายไหว"),
           },
           "A beach café, one iced coffee stretched over four hours, and Wi-Fi slower than the tide.",
           "ร้านกาแฟริมหาด กาแฟเย็นแก้วเดียวนั่งได้สี่ชั่วโมง กับไวไฟที่ช้ากว่าน้ำขึ้นน้ำลง"),
      make("mum_bailout", "beach", 2, "recover",
           "Call Mum? She will help. She will also ask about your life choices.",
           "โทรหาแม่ไหม แม่ช่วยแน่ แต่แม่จะถามเรื่องการตัดสินใจในชีวิตด้วย",
           {
               choice("yes", "YES — Get bailed out", "ทำตาม — ให้แม่โอน", 2, 18, -6, 0, "recover",
                      "Mum sends money and one long voice message. You listen to half of it.",
                      "แม่โอนเงินมาพร้อมข้อความเสียงยาวเหยียด คุณฟังไปได้ครึ่งเดียว"),
               choice("work", "WORK first — then maybe", "ทำงานก่อน — ค่อยว่า", 0, 4, 0, 0, "work",
                      "You tell Mum you are \"between projects\" and go wash dishes.",
                      "คุณบอกแม่ว่า \"อยู่ระหว่างโปรเจกต์\" แล้วก็ไปล้างจาน"),
               choice("no", "NO — Stay proud", "ไม่ — ยังมีศักดิ์ศรี", 0, 0, 3, 0, "beach",
                      "You hang up. Pride is warm, but it does not buy dinner.",
                      "คุณวางสาย ศักดิ์ศรีอุ่นใจดี แต่ซื้อข้าวเย็นไม่ได้"),
           },
           "Her name glows on the screen: MUM. The phone has been ringing for a while.",
           "ชื่อบนจอสว่างขึ้นมาว่า แม่ โทรศัพท์ดังมาสักพักแล้ว"),
      make("beach_grind", "beach", 2, "work",
           "Smoothies, towels, Wi-Fi passwords for tourists. Any job is a job.",
           "ปั่นสมูทตี้ เก็บผ้าเช็ดตัว บอกรหัสไวไฟให้นักท่องเที่ยว งานอะไรก็คืองาน",
           {
               choice("yes", "YES — Any job", "ทำตาม — รับทุกงาน", 0, 6, -1, 0, "work",
                      "You blend, fold and recite passwords until your hands smell of mango.",
                      "คุณปั่น พับ และท่องรหัสไวไฟจนมือหอมกลิ่นมะม่วง"),
               choice("work", "WORK doubles", "ทำงานสองเท่า", 0, 8, 1, 0, "work",
                      "Two shifts back to back. The sun sets twice, or so it feels.",
                      "ควบสองกะติดกัน รู้สึกเหมือนพระอาทิตย์ตกสองรอบ"),
               choice("no", "NO — Scroll", "ไม่ — เลื่อนจอ", 0, 0, 2, 0, "beach",
                      "You scroll past other people's holidays. Yours is not one.",
                      "คุณเลื่อนดูรูปเที่ยวของคนอื่น ส่วนของคุณไม่ใช่การเที่ยว"),
           },
           "The beach bar needs hands. Yours are free, and so, unfortunately, is your schedule.",
           "บาร์ริมหาดต้องการคนช่วย มือคุณว่าง และน่าเสียดายที่ตารางชีวิตคุณก็ว่าง"),
  };
  // The balance differs from the other tables: buffalo is 0 throughout, no answer costs cash, and
  // the "yes" on mum_bailout is the only one that moves love, by 2. That same answer brings the
  // largest sum, 18, against 8 for the best of the others. "no" earns nothing on any of the four
  // and adds between 1 and 3 chaos.
  return cards;
}

// Answers the farm table with the partner's name filled in, as a new vector that belongs to the
// caller. The whole table is copied on each call, so a caller that wants a single card is better
// served by find, which copies just the match.
std::vector<DeckCard> DeckCatalog::farm_cards(const std::string& partner_name) {
  // The copy is needed because the templates are const and shared. It also keeps the placeholders
  // alive: filling them in the table itself would fix the first name ever used, and a later call
  // with another partner would find no "%s" left to replace.
  std::vector<DeckCard> out = farm_templates();
  // Taken by reference. With a plain auto the name would go into a temporary copy of each card and
  // the returned vector would still contain "%s".
  for (auto& c : out) name_partner(c, partner_name);
  return out;
}

// Joins the whole catalog into one vector of copies. Cards of weight 0 are included, such as
// buffalo_boss and dump_her, so this is a listing and not a pool to draw from without looking at
// the weights. The cards come as the tables hold them, without the scenes and padding that
// enrich_card adds.
std::vector<DeckCard> DeckCatalog::all_cards(const std::string& partner_name) {
  std::vector<DeckCard> all;
  // The braces hold pointers to the static tables, so no table is copied just to be looped over.
  // The order decides positions in the result: 18 demand cards come first, so temple_fart is at
  // index 18, broke_scare at 24, trip_leave at 25, dump_her at 28, look_crisis at 37 and
  // party_boat at 38. A new table has to be added here and in the same list in find, or its cards
  // can be listed but not looked up, or the reverse.
  for (const auto* table : {&demand_cards(), &chaos_cards(), &money_pressure_cards(), &absence_cards(),
                            &partner_cards(), &look_cards(), &beach_cards()})
    all.insert(all.end(), table->begin(), table->end());
  // farm_cards returns a fresh vector that lives until the loop ends, so its cards can be moved
  // out and need no second copy. They take the indexes 42 to 50, with the names already filled in.
  // farm_templates could not stand in here: its rows are const and still contain the placeholders.
  for (auto& c : farm_cards(partner_name)) all.push_back(std::move(c));
  // Last here as in find, so the cards from FamilyHorror start at index 51, after the tables of
  // this class.
  for (auto& c : FamilyHorror::cards()) all.push_back(std::move(c));
  return all;
}

// Looks a card up by its exact id and returns a copy that the caller may change freely. The first
// match wins, in the order demand, chaos, money pressure, absence, partner, look, beach, farm, so
// an id must be unique across all of them: a farm card named like a beach card could never be
// reached. The partner name is used for farm cards alone. The card is not enriched: food_ask comes
// back with setup_en unset.
DeckCard DeckCatalog::find(std::string_view id, const std::string& partner_name) {
  // An empty id answers an empty card at once, whose empty() is true. Without this line the search
  // would run through each table and then ask FamilyHorror for a card without an id.
  if (id.empty()) return DeckCard{};
  // The list is evaluated before the first comparison, so the first call builds all seven tables
  // even when the card is in the first one. After that it merely collects seven pointers. The
  // search is linear, over at most 42 cards here.
  for (const auto* table : {&demand_cards(), &chaos_cards(), &money_pressure_cards(), &absence_cards(),
                            &partner_cards(), &look_cards(), &beach_cards()})
    for (const auto& card : *table)
      if (card.id == id) return card;
  // Searches the templates and not farm_cards, so that one card is copied and named instead of all
  // nine. The ids contain no placeholder, so comparing them before the name is filled in gives the
  // same match.
  for (const auto& card : farm_templates())
    if (card.id == id) {
      // The row itself is const and shared by later lookups, so the name goes into a copy. Asking
      // for man_phone with "Tom" gives "What does Tom keep on that phone?", and the next call,
      // with another name, starts from "%s" again. An empty name takes the fallback in
      // name_partner.
      DeckCard out = card;
      name_partner(out, partner_name);
      return out;
    }
  // Reached when no table here has the id, so a misspelt id ends here too, and the answer is then
  // whatever FamilyHorror::_card gives for it. The partner name is not passed on.
  return FamilyHorror::_card(id);
}

// Despite its name nothing is random: the count alone decides. With 3 and then 2 left the card is
// trip_ghost, with 1 it is trip_return, and 0 or a negative count also gives trip_return, so a
// count that has run past the end still brings her home. No partner name is passed, which loses
// nothing because neither ask contains "%s". Each call returns a new copy, without its scene until
// enrich_card adds it.
DeckCard DeckCatalog::draw_absence(int away_left) { return find(away_left <= 1 ? "trip_return" : "trip_ghost"); }

}  // namespace zt
