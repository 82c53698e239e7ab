#include "autoload/DeckCatalog.hpp"

#include <initializer_list>
#include <optional>
#include <utility>

namespace zt {

namespace {

DeckCard make(std::string id, std::string pack, int weight, std::string react, std::string en, std::string th,
              std::vector<CardChoice> choices, std::optional<std::string> setup_en = std::nullopt,
              std::optional<std::string> setup_th = std::nullopt, std::optional<std::string> note = std::nullopt) {
  DeckCard card;
  card.id = std::move(id);
  card.pack = std::move(pack);
  card.weight = weight;
  card.react = std::move(react);
  card.en = std::move(en);
  card.th = std::move(th);
  card.choices = std::move(choices);
  card.setup_en = std::move(setup_en);
  card.setup_th = std::move(setup_th);
  card.note = std::move(note);
  return card;
}

}  // namespace

// The everyday asks (demand, buffalo stories and the boss), the chaos asks,
// the money-pressure ask and the wife's trips. Deltas are love, cash,
// chaos, buffalo.

const std::vector<DeckCard>& DeckCatalog::demand_cards() {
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
                      "เย็นที่หายไปกลายเป็นหลักฐาน เก็บไว้เล่นงานคุณทีหลัง"),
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
                      "เธอไปคนเดียว แล้วกลับมาพร้อมเรื่องเล่าของควายที่ซาบซึ้งใจสุด ๆ"),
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
  return cards;
}

const std::vector<DeckCard>& DeckCatalog::chaos_cards() {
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
  return cards;
}

const std::vector<DeckCard>& DeckCatalog::money_pressure_cards() {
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
  return cards;
}

const std::vector<DeckCard>& DeckCatalog::absence_cards() {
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
  return cards;
}

std::vector<DeckCard> DeckCatalog::all_cards(const std::string&) {
  std::vector<DeckCard> all;
  for (const auto* table : {&demand_cards(), &chaos_cards(), &money_pressure_cards(), &absence_cards()})
    all.insert(all.end(), table->begin(), table->end());
  return all;
}

DeckCard DeckCatalog::find(std::string_view id, const std::string&) {
  if (id.empty()) return DeckCard{};
  for (const auto* table : {&demand_cards(), &chaos_cards(), &money_pressure_cards(), &absence_cards()})
    for (const auto& card : *table)
      if (card.id == id) return card;
  return DeckCard{};
}

DeckCard DeckCatalog::draw_absence(int away_left) { return find(away_left <= 1 ? "trip_return" : "trip_ghost"); }

}  // namespace zt
