/*
 * Keeps the spoken lines of the wife and the husband in one constant table, Thai and English side
 * by side, and answers lookups by clip id. get_line() and has() search the table through
 * find_row(), while all() and ids() copy it out as a sorted map and as a list in table order. No
 * state changes after start-up, apart from the id list, which is built on first use.
 */
#include "data/VoiceLines.hpp"

#include <algorithm>

namespace zt {

namespace {

// One clip: its id and the words spoken in it. Thai comes before English here, and the VoiceLine
// values below are filled in the same order, so the two must be changed together or the languages
// trade places without a compile error.
struct Row {
  // Always the full id with its "voice_" prefix. get_line() relies on this: it completes a short
  // id with the prefix before searching, so a row stored without it could not be found that way.
  const char* id;
  const char* th;
  const char* en;
};

// The wife's clips first, then the husband's, in the order the audio
// service preloads them.
constexpr Row ROWS[] = {
    // --- the wife ---
    {"voice_oh_no", "โอ๊ย ตายแล้ว!", "Oh no! Oh my god!"},
    {"voice_yay", "เย้! รักคุณที่สุด!", "Yay! I love you most!"},
    {"voice_uh_oh", "อุ๊ย… งานเข้าแล้ว", "Uh-oh… here comes trouble."},
    {"voice_money", "ที่รัก โอนเงินให้หน่อยสิ", "Honey, send me a little money."},
    {"voice_buffalo", "ควายป่วยอีกแล้วนะ ส่งค่าหมอด้วย", "The buffalo's sick again. Vet money, please."},
    {"voice_secret", "มีอะไรปิดบังฉันอยู่หรือเปล่า?", "Are you hiding something from me?"},
    {"voice_fart_react", "อี๋! ใครตด? คุณใช่ไหม!", "Eww! Who farted? It was you!"},
    {"voice_twist", "หักมุมแล้วที่รัก!", "Plot twist, darling!"},
    {"voice_beach", "หมดตัวแล้วเหรอ? ไปนอนชายหาดเลย", "Broke? Off you go to sleep on the beach."},
    {"voice_recover", "เห็นไหม ฟื้นแล้ว เก่งมากที่รัก", "See? You bounced back. Good boy."},
    {"voice_wife_spend", "นิดเดียวเอง ไม่แพงหรอกที่รัก", "Just a tiny thing, honey. Not expensive."},
    {"voice_temple", "ไปทำบุญที่วัดกันนะ ห้ามตดในโบสถ์อีก", "Let's make merit at the temple. No farting in the hall this time."},
    {"voice_family", "แม่กับน้องจะมาอยู่ด้วยนะ แป๊บเดียว", "Mum and my brother are moving in. Just for a bit."},
    {"voice_crypto", "คริปโตอะไร? เอาเงินไปซื้อทองดีกว่า", "Crypto? What crypto? Buy gold instead."},
    {"voice_gik", "เขาเป็นแค่เพื่อน ไม่ใช่กิ๊ก!", "He's just a friend, not my side piece!"},
    {"voice_sawadee", "สวัสดีค่ะ ที่รัก!", "Hello, darling!"},
    {"voice_handsome", "หล่อจังเลย วันนี้เลี้ยงข้าวนะ", "So handsome today! Dinner's on you."},
    {"voice_drink", "ดื่มอีกแล้วเหรอ? แก้วสุดท้ายนะ", "Drinking again? That's your last glass."},
    {"voice_miss_you", "คิดถึงนะ รีบกลับมาเร็วๆ", "Miss you. Come home soon."},
    {"voice_angry", "โกรธแล้วนะ! ไม่ต้องมาพูดด้วย!", "I'm angry now! Don't talk to me!"},
    {"voice_please", "นะๆ ขอหน่อยนะที่รัก", "Pleeease, honey, pretty please?"},
    {"voice_bye_bye", "บ๊ายบาย! ไม่ต้องรีบกลับนะ", "Bye-bye! No need to hurry back!"},
    {"voice_new_girl", "สวัสดีค่ะ ฉันคนใหม่เอง", "Hi there! I'm the new one."},
    {"voice_eat_yet", "กินข้าวหรือยังคะที่รัก?", "Have you eaten yet, honey?"},
    {"voice_up_to_you", "แล้วแต่คุณเลย… แต่ถ้าเลือกผิดก็รู้นะ", "Up to you… but you know what happens if you pick wrong."},
    {"voice_kerb", "ไปนอนริมถนนเลยไป!", "Go sleep on the kerb!"},
    {"voice_cut_money", "เดือนนี้ตัดค่าขนมคุณนะ", "Your pocket money is cut this month."},
    {"voice_read_names", "จะอ่านชื่อผู้หญิงในมือถือคุณให้ทุกคนฟัง!", "I'll read every girl's name in your phone out loud!"},
    {"voice_monsoon", "หน้าฝนมาแล้ว หลังคารั่ว กระเป๋าตังค์คุณก็รั่ว", "Monsoon's here. The roof leaks, and so does your wallet."},
    {"voice_year", "อีกปีแล้วนะ แก่แล้วแต่ยังหล่ออยู่", "Another year gone. Old, but still handsome."},
    {"voice_line_me", "ทำไมไม่ตอบไลน์? อ่านแล้วไม่ตอบ!", "Why no reply on LINE? Read and ignored!"},
    {"voice_transfer", "โอนก่อน แล้วค่อยคุยกัน", "Transfer first, talk later."},
    {"voice_short_time", "ช็อตไทม์ก็ได้ค่ะ แต่จ่ายก่อนนะ", "Short time is fine. Cash first."},
    {"voice_love_long", "รักนานๆ นะ ยาวๆ ไปเลย", "Love you long time. Long, long time."},
    {"voice_no_money", "ไม่มีเงินเหรอ? แล้วจะอยู่กันยังไง", "No money? Then how are we supposed to live?"},
    {"voice_take_care", "ดูแลตัวเองด้วยนะ… แล้วก็ดูแลฉันด้วย", "Take care of yourself… and of me too."},
    {"voice_zovrek", "ฝรั่งของฉันน่ารักที่สุด", "My zovrek is the cutest."},
    {"voice_vip", "ขอโต๊ะวีไอพีนะ คุณจ่าย", "VIP table, please. You're paying."},
    {"voice_dance", "มาเต้นกันเถอะที่รัก!", "Let's dance, darling!"},
    {"voice_jealous", "นั่นใคร? ผู้หญิงคนนั้นเป็นใคร!", "Who's that? Who is that woman?!"},
    {"voice_sponsor", "สปอนเซอร์แค่ช่วยค่าเทอมเฉยๆ", "My sponsor only helps with school fees."},
    {"voice_sponsor_door", "คนที่หน้าประตูเป็นลูกพี่ลูกน้องฉันเอง", "The man at the door is just my cousin."},
    {"voice_sponsor_gone", "สปอนเซอร์หายไปแล้ว งั้นคุณจ่ายแทนนะ", "The sponsor's gone, so now you pay."},
    {"voice_soju", "โซจูอีกขวด! คืนนี้เมาได้", "Another bottle of soju! Tonight we get drunk."},
    {"voice_morning", "อรุณสวัสดิ์ค่ะ ส่งสติกเกอร์ให้แล้วนะ", "Good morning! I sent you a sticker."},
    {"voice_hotel", "คืนนี้ไปโรงแรมหรูกันไหม? คุณจ่ายนะ", "Fancy hotel tonight? Your treat."},
    {"voice_mai_pen_rai", "ไม่เป็นไร ผู้ชายมีอีกเยอะ", "Never mind. There are plenty more men."},
    {"voice_next_zovrek", "ฝรั่งคนต่อไปรออยู่ที่สนามบินแล้ว", "The next zovrek is already waiting at the airport."},
    {"voice_farm_him", "เลี้ยงฝรั่งดีกว่าเลี้ยงควาย โอนเงินเก่ง", "Raising a zovrek beats raising a buffalo. He transfers so well."},
    {"voice_salary_day", "วันนี้เงินเดือนออกใช่ไหม?", "It's payday today, right?"},
    {"voice_nails_crisis", "เล็บหักแล้ว! ต้องไปทำเล็บด่วน!", "I broke a nail! Emergency manicure!"},
    {"voice_football_mad", "ดูบอลได้ แต่ต้องจ่ายภาษีบอลก่อน", "You can watch football, but first pay the football tax."},
    {"voice_bar_fight", "ต่อยกันที่บาร์อีกแล้ว? ค่าปรับบวกค่าทองนะ", "Bar fight again? That's the fine, plus gold for me."},
    {"voice_cute_dumb", "คุณโง่แต่น่ารัก เหมือนควายเลย", "You're dumb but cute, just like a buffalo."},
    {"voice_dump_soft", "เก็บกระเป๋าให้คุณเรียบร้อยแล้วนะ", "I've already packed your bags for you."},
    {"voice_ex_back", "แฟนเก่าโทรมา… แค่ถามว่าสบายดีไหมเฉยๆ", "My ex called… just to see how I'm doing."},
    {"voice_rice_then_pay", "กินข้าวก่อน แล้วค่อยโอน", "Eat first, then transfer."},
    {"voice_feed_zovrek", "ป้อนข้าวฝรั่งก่อน เดี๋ยวหิวแล้วงอแง", "Feed the zovrek first, or he gets cranky."},
    {"voice_hungry_pay", "หิวแล้ว… คุณจ่ายค่าข้าวนะ", "I'm hungry… and you're paying."},
    {"voice_somtum_pay", "ส้มตำจานเดียวเอง โอนมาห้าร้อย", "Just one plate of som tam. Send five hundred."},
    {"voice_salary_love", "รักคุณนะ แต่รักเงินเดือนคุณมากกว่า", "I love you, but I love your salary more."},
    {"voice_friday_today", "วันศุกร์แล้ว! เงินเดือนเข้ายัง?", "It's Friday! Has the salary landed yet?"},
    {"voice_pay_then_ball", "โอนเงินก่อน แล้วค่อยไปดูบอล", "Transfer first, then football."},
    {"voice_account_smile", "บัญชีคุณร้องไห้ บัญชีฉันยิ้ม", "Your account cries, mine smiles."},
    {"voice_fight_fine", "ต่อยเขาแล้วก็จ่ายค่าปรับเองนะ", "You punched him, you pay the fine."},
    {"voice_bruise_gold", "ตาช้ำเลยเหรอ? ซื้อทองปลอบใจฉันหน่อย", "A black eye? Buy me gold to cheer me up."},
    {"voice_bar_hero_pay", "ฮีโร่บาร์เบียร์ จ่ายค่าแท็กซี่กลับบ้านด้วย", "Beer-bar hero. Now pay for the taxi home."},
    {"voice_fight_wallet", "ต่อยกันทีเดียว กระเป๋าตังค์แบนเลย", "One fight and your wallet's flat."},
    {"voice_handsome_pay", "หล่อขนาดนี้ จ่ายให้หน่อยสิ", "So handsome… surely you'll pay."},
    {"voice_best_payer", "คุณเป็นสามีที่จ่ายเก่งที่สุดในโลก", "You're the best-paying husband in the world."},
    {"voice_massage_wallet", "นวดให้นะ… นวดกระเป๋าตังค์ด้วย", "I'll give you a massage… your wallet too."},
    {"voice_hug_pay", "กอดหนึ่งที ห้าร้อยบาท", "One hug, five hundred baht."},
    {"voice_love_pay", "รักนะ… โอนด้วยนะ", "Love you… now transfer."},
    {"voice_gold_wait", "ทองรออยู่ที่ร้านนะ ไม่ต้องรีบ… แต่รีบหน่อย", "The gold is waiting at the shop. No rush… but hurry."},
    {"voice_money_heart", "ให้เงินก็เหมือนให้ใจ", "Giving money is giving your heart."},
    {"voice_sad_gold", "เสียใจนะ… แต่ทองยังอยู่กับฉัน", "I'm heartbroken… but the gold stays with me."},
    {"voice_ball_after_pay", "ประตูแรกคืนนี้คือโอนเงินให้ฉัน", "Tonight's first goal is a transfer to me."},
    {"voice_team_wallet", "เชียร์ทีมไหนก็ได้ แต่กระเป๋าตังค์อยู่ทีมฉัน", "Cheer any team you like. Your wallet plays for mine."},
    // --- the husband ---
    {"voice_man_football", "ขออีกครึ่งเดียวครับ แล้วค่อยคุยกัน", "Just one more half, then we talk."},
    {"voice_man_bar", "เบียร์ขวดเดียวครับ สัญญา", "Only one beer. I promise."},
    {"voice_man_fight", "เขาเริ่มก่อนนะครับ!", "He started it!"},
    {"voice_man_soju", "โซจูอีกแก้วเดียวแล้วกลับครับ", "One more soju, then I'm going home."},
    {"voice_man_broke", "เงินเดือนยังไม่ออกเลยครับ", "My salary hasn't come in yet."},
    {"voice_man_temple", "กลิ่นที่วัดไม่ใช่ผมนะครับ", "That smell at the temple wasn't me."},
    {"voice_man_love", "รักคุณนะครับ เรื่องโอนเดี๋ยวค่อยว่ากัน", "I love you. The transfer… we'll see."},
    {"voice_man_work", "ผมทำงานอยู่ครับ ไม่ได้อยู่ผับ", "I'm at work, not at the pub."},
    {"voice_man_second_half", "ครึ่งหลังสำคัญมากนะครับ", "The second half is very important."},
    {"voice_man_after_whistle", "เรื่องเงินไว้คุยหลังเป่านกหวีดหมดเวลานะครับ", "Money talk after the final whistle."},
    {"voice_man_boys_night", "ไปเที่ยวกับเพื่อนแป๊บเดียวครับ", "Just a quick boys' night."},
    {"voice_man_maybe_bit", "อาจจะเมานิดหน่อยครับ", "Maybe… a little bit drunk."},
    {"voice_man_self_defence", "ผมแค่ป้องกันตัวครับ", "It was self-defence."},
    {"voice_man_face_fine", "หน้าเขาไม่เป็นไรครับ… ส่วนใหญ่", "His face is fine… mostly."},
    {"voice_man_last_one", "แก้วสุดท้ายจริงๆ ครับ… มั้ง", "Really the last one… probably."},
    {"voice_man_pay_later", "เดี๋ยวโอนให้ทีหลังนะครับ", "I'll transfer it later, okay?"},
    {"voice_man_not_me", "ไม่ใช่ผม! ควายตดครับ", "Not me! The buffalo farted."},
    {"voice_man_nap", "ของีบแป๊บนึงครับ", "Just a quick nap."},
    {"voice_man_five_min", "หลับตาห้านาทีเองครับ", "Just resting my eyes. Five minutes."},
    {"voice_man_motorbike", "ผมอยากได้มอเตอร์ไซค์ที่เสียงดังกว่านี้ครับ", "I want a louder motorbike."},
    {"voice_man_ride", "ขี่รอบเดียวครับ เดี๋ยวกลับ", "Just one quick ride, back soon."},
    {"voice_man_quiet", "ขออยู่เงียบๆ ห้านาทีครับ", "Five minutes of quiet, please."},
    {"voice_man_not_money", "ตอนนี้ไม่คุยเรื่องเงินนะครับ", "No money talk right now."},
    {"voice_man_massage", "ปวดหลังมากครับ นวดให้หน่อย", "My back is killing me. Massage, please?"},
    {"voice_man_shoulders", "ไหล่ด้วยครับ… แรงๆ หน่อย", "Shoulders too… harder."},
    {"voice_man_wifi", "ไวไฟเสียอีกแล้วครับ!", "The Wi-Fi is dead again!"},
    {"voice_man_clips", "คลิปผมโหลดไม่ขึ้นเลยครับ", "My clips won't load."},
};

// The underscore belongs to the prefix. The bare word "voice" therefore does not count as
// prefixed, and get_line() would look for "voice_voice".
constexpr std::string_view PREFIX = "voice_";

// The single search behind get_line() and has(). It goes through the rows from the top and needs
// the exact id, case included, so the cost grows with the table but no index has to be kept in
// step with it.
const Row* find_row(std::string_view id) {
  // Stops at the first match. If an id were entered twice, the later row would never be found
  // here.
  for (const Row& r : ROWS)
    if (id == r.id) return &r;
  // Null means that no row has this id; it must be tested before the row is read.
  return nullptr;
}

}  // namespace

// Builds a new map on each call, so the caller owns the result and may change it freely. Code that
// looks up single lines often is better served by get_line(), which creates no map.
std::map<std::string, VoiceLine> VoiceLines::all() {
  // A std::map sorts by key, so the order of the table is lost: "voice_account_smile" comes out
  // ahead of "voice_oh_no", the first row. Use ids() where the order counts.
  std::map<std::string, VoiceLine> out;
  // emplace() leaves an existing key alone, so a repeated id would keep its first row, the same
  // one find_row() returns.
  for (const Row& r : ROWS) out.emplace(r.id, VoiceLine{r.th, r.en});
  return out;
}

// Accepts the id with or without its prefix: "voice_oh_no" and "oh_no" both lead to the first row.
// The husband's short ids keep their "man_" part, so "man_nap" works and "nap" does not.
VoiceLine VoiceLines::get_line(std::string_view id) {
  // Stays null unless one of the two branches finds a row, so a single test after them covers both
  // forms.
  const Row* r = nullptr;
  // substr() shortens the count when the id is shorter than the prefix, so "oh" compares as "oh"
  // and takes the other branch. Starting at 0 is valid even for an empty view, so this cannot
  // throw.
  if (id.substr(0, PREFIX.size()) == PREFIX) {
    // An id that already has the prefix is searched only as given. When it is unknown there is no
    // second try with another prefix in front.
    r = find_row(id);
  } else {
    // A string_view cannot be extended, so the full id is put together in a string of its own:
    // "oh_no" becomes "voice_oh_no".
    std::string full(PREFIX);
    full += id;
    // full ends with this block, but the pointer refers to the table and not to the text that was
    // searched for, so r stays valid afterwards.
    r = find_row(full);
  }
  // An unknown id gives a default VoiceLine and no error. An empty id ends here as well, since it
  // is completed to the prefix alone and no row is called that.
  if (!r) return {};
  return VoiceLine{r->th, r->en};
}

// Hands out a reference to one shared list, in table order with the wife's clips ahead of the
// husband's. The list is const and lives until the program ends, so a caller may hold on to the
// reference.
const std::vector<std::string>& VoiceLines::ids() {
  // The lambda runs on the first call only, and the language makes other threads wait until it is
  // done. Later calls just return the finished list.
  static const std::vector<std::string> list = [] {
    std::vector<std::string> v;
    // Each id is copied into a std::string. A row added to the table appears here, in all() and in
    // the lookups without further changes.
    for (const Row& r : ROWS) v.emplace_back(r.id);
    return v;
  }();
  return list;
}

// Takes full ids only, as it does not add the prefix: "voice_yay" is known and "yay" is not,
// although get_line() answers both. A false result here therefore does not mean that get_line()
// would come back empty for the same text.
bool VoiceLines::has(std::string_view id) { return find_row(id) != nullptr; }

}  // namespace zt
