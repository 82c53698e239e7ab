/*
 * Holds a fixed table of bilingual sob stories and draws one at random, favouring the middle
 * ratings. A draw filters the table by a rating range, turns the rows that remain into a parallel
 * list of weights, lets the caller's random generator choose a position and hands back a copy of
 * that row. The table is the only shared state and is constant once built, so the functions can be
 * called in any order. The label functions don't touch the table: they turn a bare rating number
 * into display text in English or Thai.
 */
#include "data/SobStories.hpp"

#include <algorithm>

#include "core/Rng.hpp"

namespace zt {

// The table is a function-local static: it is built on the first call, C++ guarantees that this
// happens once even with several threads, and every later call returns the same vector. Each row
// is filled by position as id, rating, funny, English, Thai. The two texts have the same type, so
// swapping them would still compile. Ratings belong in 1 to 5, because the default range of roll
// passes over anything else. The funny flag is set row by row and not by block: six of the first
// eight rows, all rated 1, carry it too.
const std::vector<SobStoryRow>& SobStories::all() {
  static const std::vector<SobStoryRow> rows = {
      // rating 1
      {"visa_expired_once", 1, true,
       "She once overstayed a tourist visa by one day. She still apologises to every immigration officer she meets.",
       "เธอเคยอยู่เกินวีซ่าไปหนึ่งวัน จนทุกวันนี้ยังขอโทษเจ้าหน้าที่ตม.ทุกคนที่เจอ"},
      {"cat_ran_away", 1, false,
       "Her cat ran away when she was twelve. She still leaves a bowl of water by the door.",
       "แมวของเธอหนีออกจากบ้านตอนเธออายุสิบสอง ทุกวันนี้เธอยังวางชามน้ำไว้หน้าประตู"},
      {"failed_english_test", 1, true,
       "She failed her English test by writing \"same same\" for every answer. The teacher wrote back \"but different\".",
       "เธอสอบภาษาอังกฤษตกเพราะตอบว่า \"same same\" ทุกข้อ ครูเขียนกลับมาว่า \"but different\""},
      {"scooter_scratch", 1, true,
       "At sixteen she scratched her uncle's scooter. The family still brings it up every New Year.",
       "ตอนอายุสิบหกเธอทำสกู๊ตเตอร์ของลุงเป็นรอย ครอบครัวยังยกเรื่องนี้มาพูดทุกปีใหม่"},
      {"rainy_graduation", 1, false,
       "It poured on her graduation day and she is soaked in every photo. Only her grandmother came.",
       "วันรับปริญญาฝนตกหนัก ทุกรูปเธอเปียกโชก มีแค่ยายคนเดียวที่มาแสดงความยินดี"},
      {"line_blocked_mom", 1, true,
       "She blocked her mum on LINE by accident for a week. Her mum is sure it was on purpose.",
       "เธอเผลอบล็อกไลน์แม่ไปหนึ่งอาทิตย์ แม่ยังเชื่อสนิทใจว่าเธอตั้งใจ"},
      {"missed_boyband", 1, true,
       "She saved for a whole year to see her favourite boy band, then went to the wrong stadium.",
       "เธอเก็บเงินทั้งปีเพื่อไปดูบอยแบนด์ที่ชอบ แล้วดันไปผิดสนาม"},
      {"burnt_rice_shame", 1, true,
       "She burnt the rice at her first dinner with a boyfriend's parents. They still call her the smoke girl.",
       "เธอหุงข้าวไหม้ในมื้อแรกที่ไปกินกับพ่อแม่แฟน จนทุกวันนี้พวกเขายังเรียกเธอว่าสาวควันโขมง"},
      // rating 2
      {"dad_left_province", 2, false,
       "Her dad left to work in another province when she was small. The money he sent grew smaller every year.",
       "พ่อของเธอไปทำงานต่างจังหวัดตั้งแต่เธอยังเล็ก เงินที่ส่งมาก็น้อยลงทุกปี"},
      {"shop_flooded", 2, false,
       "The family noodle shop flooded two years in a row. The second time, it never reopened.",
       "ร้านก๋วยเตี๋ยวของครอบครัวน้ำท่วมสองปีติด ครั้งที่สองก็ไม่ได้เปิดร้านอีกเลย"},
      {"first_love_army", 2, false,
       "Her first love went into the army and came back engaged to someone else.",
       "รักแรกของเธอไปเป็นทหาร แล้วกลับมาพร้อมคู่หมั้นคนใหม่"},
      {"scholarship_almost", 2, false,
       "She missed a university scholarship by two points and went to work in a shop instead.",
       "เธอพลาดทุนมหาวิทยาลัยไปแค่สองคะแนน เลยต้องไปทำงานร้านค้าแทน"},
      {"grandma_phone", 2, false,
       "Her grandmother raised her alone. Now she phones every night to ask if she has eaten.",
       "ยายเลี้ยงเธอมาคนเดียว ทุกวันนี้ยายยังโทรมาทุกคืนเพื่อถามว่ากินข้าวหรือยัง"},
      {"factory_layoff", 2, false,
       "She lost her factory job when the line moved abroad. Her last pay came in a plastic bag.",
       "เธอตกงานเพราะโรงงานย้ายไลน์ผลิตไปต่างประเทศ เงินเดือนงวดสุดท้ายใส่ถุงพลาสติกมาให้"},
      {"wedding_called_off", 2, false,
       "Her wedding was called off a week before the day. The dress is still in its bag.",
       "งานแต่งของเธอถูกยกเลิกหนึ่งอาทิตย์ก่อนวันจริง ชุดเจ้าสาวยังอยู่ในถุงจนทุกวันนี้"},
      {"brother_debt_small", 2, false,
       "Her little brother owes money to a friend of a friend. Somehow it has become her debt.",
       "น้องชายของเธอติดเงินเพื่อนของเพื่อน แล้วไม่รู้ยังไงมันกลายเป็นหนี้ของเธอ"},
      {"condo_scam_deposit", 2, false,
       "She paid a deposit on a condo that turned out to be a photo of somebody else's condo.",
       "เธอจ่ายมัดจำคอนโดไป แต่ปรากฏว่ามันเป็นแค่รูปคอนโดของคนอื่น"},
      {"dog_hit_by_car", 2, false,
       "Her dog was hit by a car outside the house. She still looks twice before crossing that road.",
       "หมาของเธอโดนรถชนหน้าบ้าน ทุกวันนี้จะข้ามถนนเส้นนั้นเธอต้องมองสองรอบเสมอ"},
      // rating 3
      {"mum_hospital_bills", 3, false,
       "Her mum spent a month in hospital, and the bills ate everything the family had saved.",
       "แม่ของเธอนอนโรงพยาบาลหนึ่งเดือน ค่ารักษากินเงินเก็บทั้งหมดของครอบครัว"},
      {"ex_took_savings", 3, false,
       "Her ex emptied their shared account and moved to Pattaya with the money. And the TV.",
       "แฟนเก่าถอนเงินในบัญชีร่วมจนเกลี้ยง แล้วย้ายไปพัทยาพร้อมเงิน และทีวี"},
      {"father_sick_buffalo", 3, false,
       "Her father fell ill the same year the family buffalo died. The village says the two are connected.",
       "พ่อของเธอป่วยหนักปีเดียวกับที่ควายของครอบครัวตาย ชาวบ้านว่าสองเรื่องนี้เกี่ยวกัน"},
      {"sister_ran_bangkok", 3, false,
       "Her older sister ran off to Bangkok and left two children behind. She raised them herself.",
       "พี่สาวหนีไปกรุงเทพฯ ทิ้งลูกไว้สองคน เธอเลี้ยงหลานมาด้วยตัวเอง"},
      {"house_fire_photos", 3, false,
       "A fire took the family house. All she saved was one box of old photos.",
       "ไฟไหม้บ้านของครอบครัว สิ่งเดียวที่เธอช่วยไว้ได้คือกล่องรูปเก่าหนึ่งกล่อง"},
      {"baby_almost", 3, false,
       "She was almost a mother once, with a zovrek who left before the birth. The baby did not make it.",
       "เธอเกือบได้เป็นแม่ครั้งหนึ่ง กับ zovrek ที่หนีไปก่อนลูกจะคลอด และสุดท้ายลูกก็ไม่รอด"},
      {"school_bully_scar", 3, false,
       "A school bully left a scar on her arm. She hides it under a bracelet and a smile.",
       "เธอโดนรังแกที่โรงเรียนจนแขนเป็นแผลเป็น เธอซ่อนมันไว้ใต้กำไลกับรอยยิ้ม"},
      {"flood_lost_uniform", 3, false,
       "The big flood took her school uniform and her books, and she never went back to class.",
       "น้ำท่วมใหญ่พัดเอาชุดนักเรียนกับหนังสือของเธอไปหมด แล้วเธอก็ไม่ได้กลับไปเรียนอีกเลย"},
      {"online_loan_spiral", 3, false,
       "One small online loan became five. Now the apps phone her mother.",
       "เงินกู้ออนไลน์ก้อนเล็กก้อนเดียวงอกเป็นห้าก้อน ตอนนี้แอปโทรไปทวงถึงแม่เธอแล้ว"},
      {"partner_vanished_trip", 3, false,
       "Her last partner went on a \"short trip home\" and never came back. His phone is still off.",
       "แฟนคนก่อนบอกว่า \"กลับบ้านแป๊บเดียว\" แล้วก็ไม่กลับมาอีกเลย มือถือยังปิดอยู่จนทุกวันนี้"},
      // rating 4
      {"mum_cancer_commute", 4, false,
       "Her mum has cancer. Every week she takes her on the night bus to the city hospital and back.",
       "แม่ของเธอเป็นมะเร็ง ทุกอาทิตย์เธอต้องพาแม่นั่งรถทัวร์กลางคืนไปโรงพยาบาลในเมืองแล้วกลับ"},
      {"violent_ex_restrain", 4, false,
       "Her ex hurt her, and it took a court order to keep him away. She still checks the street before going out.",
       "แฟนเก่าทำร้ายเธอ จนต้องขอคำสั่งศาลห้ามเข้าใกล้ ทุกวันนี้เวลาจะออกจากบ้าน เธอยังมองถนนให้ดีทุกครั้ง"},
      {"father_debt_collectors", 4, false,
       "Her father borrowed from the wrong people. The collectors painted the family gate red.",
       "พ่อของเธอไปกู้เงินผิดคน พวกทวงหนี้เอาสีแดงมาพ่นประตูบ้าน"},
      {"child_with_ex_abroad", 4, false,
       "Her son lives abroad with his father. She sees him on video calls, when the father allows it.",
       "ลูกชายของเธออยู่ต่างประเทศกับพ่อ เธอได้เห็นหน้าลูกแค่ทางวิดีโอคอล เวลาที่พ่อเขายอม"},
      {"brother_overdose_scare", 4, false,
       "Her brother nearly died of an overdose last year. She keeps her phone on loud every night.",
       "ปีที่แล้วน้องชายเกือบตายเพราะใช้ยาเกินขนาด ทุกคืนเธอยังเปิดเสียงมือถือดังไว้ตลอด"},
      {"land_stolen_cousin", 4, false,
       "A cousin forged the papers and took the family rice field. The case has been in court for six years.",
       "ลูกพี่ลูกน้องปลอมเอกสารยึดนาของครอบครัวไป คดีค้างอยู่ในศาลมาหกปีแล้ว"},
      {"trafficked_almost", 4, false,
       "A \"job abroad\" almost turned out to be a trap. She got away at the airport and took the bus home alone.",
       "\"งานต่างประเทศ\" เกือบกลายเป็นกับดัก เธอหนีออกมาได้ที่สนามบินแล้วนั่งรถกลับบ้านคนเดียว"},
      {"flood_lost_parent", 4, false,
       "She lost her father in a flood. She was fourteen, and became the head of the house.",
       "เธอเสียพ่อไปในน้ำท่วม ตอนนั้นอายุสิบสี่ และกลายเป็นเสาหลักของบ้าน"},
      // rating 5
      {"whole_family_debt", 5, false,
       "The whole family owes one man in the village, and she is the one expected to pay it off.",
       "ทั้งครอบครัวติดหนี้ผู้ชายคนเดียวในหมู่บ้าน และเธอคือคนที่ทุกคนหวังให้ใช้หนี้"},
      {"child_taken_by_ex", 5, false,
       "Her ex took their daughter and disappeared. She has not seen her for three years.",
       "แฟนเก่าพาลูกสาวหนีหายไป เธอไม่ได้เห็นหน้าลูกมาสามปีแล้ว"},
      {"mum_gone_silence", 5, false,
       "She learned her mum had died from a Facebook post. Nobody in the family called.",
       "เธอรู้ว่าแม่เสียจากโพสต์ในเฟซบุ๊ก ไม่มีใครในครอบครัวโทรมาบอกเลย"},
      {"house_burned_deliberate", 5, false,
       "Someone burned her house down on purpose over a land dispute. The police called it an accident.",
       "มีคนจงใจเผาบ้านเธอเพราะเรื่องที่ดิน ตำรวจบอกว่าเป็นอุบัติเหตุ"},
      {"sold_herself_once", 5, false,
       "When her father needed surgery, she sold herself once to pay for it. She never speaks of it.",
       "ตอนพ่อต้องผ่าตัด เธอยอมขายตัวหนึ่งครั้งเพื่อจ่ายค่ารักษา และไม่เคยพูดถึงเรื่องนี้อีกเลย"},
      // the funny block
      {"buffalo_ate_homework", 2, true,
       "The family buffalo ate her final school project. The teacher did not believe her, and the buffalo showed no remorse.",
       "ควายที่บ้านกินโปรเจกต์จบของเธอ ครูไม่เชื่อ ส่วนควายก็ไม่สำนึกผิดเลยสักนิด"},
      {"married_wrong_twin", 3, true,
       "She was engaged to one twin and nearly married the other. Nobody noticed until the photos came back.",
       "เธอหมั้นกับแฝดคนหนึ่ง แต่เกือบแต่งกับอีกคน ไม่มีใครสังเกตเลยจนรูปงานแต่งออกมา"},
      {"ghost_ex_line", 2, true,
       "An ex who ghosted her still sends one LINE sticker a year. The monk says it is an actual ghost.",
       "แฟนเก่าที่หายเงียบไปยังส่งสติกเกอร์ไลน์มาปีละครั้ง หลวงพ่อบอกว่าเป็นผีจริง ๆ"},
      {"fortune_teller_curse", 3, true,
       "A fortune teller said she would marry a zovrek and lose all her gold. She married one to break the curse. It did not work.",
       "หมอดูทำนายว่าเธอจะได้ zovrek เป็นสามีแล้วทองจะหายหมด เธอเลยแต่งกับ zovrek เพื่อแก้เคล็ด แต่ไม่ได้ผล"},
      {"tiktok_ruined_wedding", 2, true,
       "Her cousin livestreamed her wedding on TikTok, including the moment the groom's girlfriend arrived.",
       "ญาติไลฟ์งานแต่งของเธอลงติ๊กต็อก รวมถึงตอนที่แฟนของเจ้าบ่าวโผล่มาด้วย"},
      {"mistook_police_handsome", 1, true,
       "She once flirted with a handsome policeman at a checkpoint and got the fine anyway.",
       "เธอเคยหว่านเสน่ห์ใส่ตำรวจหล่อที่ด่านตรวจ แต่ก็โดนใบสั่งอยู่ดี"},
      {"astrology_app_divorce", 2, true,
       "Her last boyfriend left because an astrology app said their stars clash. He paid for the premium version.",
       "แฟนคนก่อนเลิกกับเธอเพราะแอปดูดวงบอกว่าดาวชนกัน เขาจ่ายเงินซื้อเวอร์ชันพรีเมียมด้วยนะ"},
      {"karaoke_debt", 3, true,
       "She owes a karaoke bar forty thousand baht for one night of singing. She sang one song.",
       "เธอติดหนี้ร้านคาราโอเกะสี่หมื่นบาทจากการร้องเพลงคืนเดียว ทั้งที่ร้องไปแค่เพลงเดียว"},
      {"wrong_grab_husband", 2, true,
       "She once got into the wrong Grab car, and the driver proposed before the end of the ride. She said maybe.",
       "เธอเคยขึ้นรถแกร็บผิดคัน ยังไม่ทันถึงที่หมายคนขับก็ขอแต่งงาน เธอตอบว่าขอคิดดูก่อน"},
      {"temple_fair_curse", 4, true,
       "She won a doll at a temple fair that the village calls cursed. Since then three boyfriends, two scooters and one buffalo have left her.",
       "เธอได้ตุ๊กตาจากงานวัดที่ชาวบ้านบอกว่ามีคำสาป ตั้งแต่นั้นแฟนก็หนีไปสามคน สกู๊ตเตอร์หายสองคัน และควายอีกหนึ่งตัว"},
  };
  // Returned by reference, so callers share one table. As the vector is const and static, pointers
  // to its rows stay valid until the program shuts down, and roll relies on this when it collects
  // row addresses.
  return rows;
}

// Uses only the rating and the funny flag, so rows that agree on both are equally likely within
// one draw. The result is a relative share and not a percentage: over the whole table the weights
// add up to 187, so a serious row of rating 3 comes up 5 times in 187, about 2.7 percent, and a
// funny row of rating 1 comes up 2 times in 187, about 1.1 percent.
int SobStories::weight(const SobStoryRow& row) {
  // The starting value serves ratings 1 and 5, and also any rating outside the scale, since the
  // branches below only raise it for 2, 3 and 4.
  int w = 3;
  if (row.rating == 3)
    w = 5;
  else if (row.rating == 2 || row.rating == 4)
    w = 4;
  // The reduction comes after the rating has set the base, so it costs the same at each rating: a
  // funny row of rating 3 goes from 5 to 4, one of rating 1 from 3 to 2.
  if (row.funny) w -= 1;
  // Keeps every row drawable if the numbers above are lowered one day. With the present ones the
  // smallest result is 3 - 1 = 2, so the floor doesn't change anything yet.
  return std::max(1, w);
}

// Makes one weighted draw from the rows in the range, both ends included. Narrowing the range
// changes the odds of the rows left in it, because only their weights count: for 4 to 5 the pool
// holds nine rows of rating 4 with a total of 35 and five of rating 5 with a total of 15, so a
// rating 5 story comes up 15 times in 50, or 30 percent. Over the whole table it is 15 in 187,
// about 8 percent. The result is a copy, so the caller may change it without touching the table.
SobStoryRow SobStories::roll(Rng& rng, int lo, int hi) {
  // Must be bound as a reference: the pool keeps addresses of these rows, and the table's own
  // storage outlives the call.
  const auto& rows = all();
  std::vector<const SobStoryRow*> pool;
  // Rows enter the pool in table order. The position drawn later counts within this pool and not
  // within the table, so adding or moving a row can change which story a given position stands
  // for.
  for (const auto& r : rows)
    if (r.rating >= lo && r.rating <= hi) pool.push_back(&r);
  // The pool is empty when the range lies off the scale, such as 6 to 9, or is reversed, such as
  // lo 4 and hi 2. Taking every row then gives the draw something to choose from, at the price
  // that the story's rating lies outside the range asked for.
  if (pool.empty())
    for (const auto& r : rows) pool.push_back(&r);
  // Runs parallel to the pool: entry i is the weight of pool entry i. Both must keep the same
  // order and length, or the index drawn would pick a row with another row's odds.
  std::vector<int> weights;
  weights.reserve(pool.size());
  for (const auto* r : pool) weights.push_back(weight(*r));
  // The only use of the generator in a roll, whether or not the fallback above was taken.
  const int k = rng.weighted_index(weights);
  // A negative index becomes 0, the first row of the pool. Without this check the cast to an
  // unsigned type would turn -1 into a huge index and read far outside the vector. Position 0
  // exists because the pool holds at least one row by now.
  return *pool[static_cast<std::size_t>(k < 0 ? 0 : k)];
}

// Takes a plain number and not a row, so a label can be had for any rating. The text is built as a
// new string on each call.
std::string SobStories::rating_label_en(int rating) {
  static const char* const labels[] = {"SOB 1/5 — soft", "SOB 2/5 — sad", "SOB 3/5 — heavy", "SOB 4/5 — brutal",
                                       "SOB 5/5 — nuclear"};
  // Clamping comes before the subtraction so that the index stays within 0 to 4: rating 3 reads
  // entry 2, "SOB 3/5 — heavy", while 0 gives the label of 1 and 9 the label of 5. A longer scale
  // needs new labels and a new upper bound together, here and in the Thai version.
  return labels[std::clamp(rating, 1, 5) - 1];
}

// The Thai counterpart, with the same clamping and the same order of entries, so that one rating
// shows the same step in both languages.
std::string SobStories::rating_label_th(int rating) {
  static const char* const labels[] = {"เศร้า 1/5 — เบา", "เศร้า 2/5 — เศร้า", "เศร้า 3/5 — หนัก", "เศร้า 4/5 — โหด",
                                       "เศร้า 5/5 — นิวเคลียร์"};
  return labels[std::clamp(rating, 1, 5) - 1];
}

}  // namespace zt
