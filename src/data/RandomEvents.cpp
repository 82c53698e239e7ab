/*
 * Holds two fixed tables of random events, one good and one bad, and draws one event from them
 * with odds that lean towards whatever is going badly for the player. A draw picks a table by
 * kind, gives each row a weight from its tags and the current GameState, then turns one random
 * number into a row by walking the running sum of those weights. Nothing here changes the game
 * state: the caller receives a copy of the row and can turn its numbers into an EffectSet. The
 * tables are built once and stay constant, so the results of a draw depend on the random stream,
 * the state and the order of the rows.
 */
#include "data/RandomEvents.hpp"

#include <algorithm>
#include <cstdint>

#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

// Compares whole strings exactly, case included, so a tag misspelled in a row raises no error; the
// row just never matches and keeps its lower weight. A row without tags gives false for every
// query.
bool RandomEventRow::has_tag(std::string_view tag) const {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Copies the row's numeric changes into an EffectSet and leaves out the rest: flags_add, recovery
// and force_fart do not travel with it. For canada_sells the result carries money 12000 and
// reputation 8 but not the "sold_canada" flag, so code that needs the flag must read it from the
// row itself. A new numeric field in the row has to be copied here too, or its value stays behind.
EffectSet RandomEventRow::effects() const {
  EffectSet e;
  e.money = money;
  e.relationship = relationship;
  e.stress = stress;
  e.drunk = drunk;
  e.energy = energy;
  e.dignity = dignity;
  e.reputation = reputation;
  e.buffalo_health = buffalo_health;
  // Kept apart from money because a row may carry both: remote_job has money 1000 and income_delta
  // 1800, while tenant_stops has money -2000 and income_delta -800.
  e.income_delta = income_delta;
  e.expenses_delta = expenses_delta;
  e.secrets = secrets;
  return e;
}

namespace {

// The rows name only the keys they carry; the rest keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

const std::vector<RandomEventRow>& good_rows() {
  // Built on the first call and shared by reference afterwards; the language makes this one-time
  // setup thread-safe. Designated initializers must follow the order in which the struct declares
  // its fields, so a new key has to go in its declared place or the row won't compile. Each row in
  // this table sets recovery, and none in the bad table does, so a new good row needs it written
  // out to match the others.
  static const std::vector<RandomEventRow> rows = {
      {.id = "crypto_wakes", .tags = {"money", "stress"}, .title = "Old Crypto Wakes Up", .title_th = "คริปโตเก่าตื่น",
       .body = "The wallet password you forgot in 2017 suddenly works. The coins are worth something again, at least for today.",
       .body_th = "รหัสกระเป๋าคริปโตที่คุณลืมไปตั้งแต่ปี 2017 จู่ ๆ ก็ใช้ได้ เหรียญกลับมามีค่าอีกครั้ง อย่างน้อยก็วันนี้",
       .money = 4500, .relationship = 4, .stress = -8, .drunk = 8, .energy = -6, .dignity = 6, .recovery = true},
      {.id = "canada_sells", .tags = {"money", "reputation"}, .title = "Canadian Property Suddenly Sells", .title_th = "บ้านแคนาดาขายได้",
       .body = "The old house in Canada finally sells. The buyer even paid extra for the snow.",
       .body_th = "บ้านเก่าที่แคนาดาขายออกจนได้ ผู้ซื้อยอมจ่ายค่าหิมะเพิ่มให้ด้วย",
       .money = 12000, .relationship = 6, .stress = -12, .energy = 4, .dignity = 10, .reputation = 8, .flags_add = {"sold_canada"}, .recovery = true},
      {.id = "client_double", .tags = {"money", "energy"}, .title = "Nomad Client Pays Double", .title_th = "ลูกค้านอแมดจ่ายสองเท่า",
       .body = "A nomad client pays you twice by mistake and says keep it. You do not argue.",
       .body_th = "ลูกค้าสายนอแมดโอนเงินซ้ำมาสองรอบ แล้วบอกว่าเก็บไว้เถอะ คุณไม่เถียงสักคำ",
       .money = 3200, .relationship = 8, .stress = -6, .energy = -10, .dignity = 4, .reputation = 3, .recovery = true},
      {.id = "side_hustle", .tags = {"relationship", "money"}, .title = "Wife’s Side Hustle Explodes", .title_th = "ธุรกิจเสริมเมียระเบิด",
       .body = "Her online phone-case shop goes viral. She is now the family CEO and reminds you every hour.",
       .body_th = "ร้านเคสมือถือออนไลน์ของเธอดังเป็นพลุแตก ตอนนี้เธอคือซีอีโอของบ้าน และเตือนคุณทุกชั่วโมง",
       .money = 5500, .relationship = 14, .stress = 6, .energy = -4, .dignity = 2, .reputation = 10, .recovery = true},
      {.id = "pants_money", .tags = {"money"}, .title = "Money in Old Pants", .title_th = "เงินในกางเกงเก่า",
       .body = "You find a folded banknote in an old pair of shorts. Past you was a genius.",
       .body_th = "คุณเจอแบงก์พับอยู่ในกระเป๋ากางเกงขาสั้นตัวเก่า ตัวคุณในอดีตช่างฉลาดนัก",
       .money = 800, .relationship = 1, .stress = -2, .energy = 2, .dignity = -3, .recovery = true},
      {.id = "buffalo_contest", .tags = {"buffalo", "reputation"}, .title = "Buffalo Wins Local Contest", .title_th = "ควายชนะประกวด",
       .body = "The family buffalo wins the district beauty contest. Suddenly the village believes in everything.",
       .body_th = "ควายของครอบครัวชนะประกวดความงามระดับอำเภอ ชาวบ้านกลับมาเชื่อทุกเรื่องทันที",
       .money = 2500, .relationship = 10, .stress = -4, .dignity = 8, .reputation = 16, .buffalo_health = 18, .recovery = true},
      {.id = "viral_moment", .tags = {"money", "dignity"}, .title = "Viral Beach Moment", .title_th = "โมเมนต์ชายหาดไวรัล",
       .body = "A clip of you falling off a banana boat goes viral. Sponsors call. Your dignity never calls back.",
       .body_th = "คลิปคุณตกเรือกล้วยกลายเป็นไวรัล สปอนเซอร์โทรมาไม่หยุด ส่วนศักดิ์ศรีไม่เคยโทรกลับมาเลย",
       .money = 6000, .relationship = 5, .stress = 5, .energy = -8, .dignity = -12, .reputation = 14, .recovery = true},
      {.id = "rich_gik", .tags = {"secrets", "relationship"}, .title = "Secret Gik Turns Out Rich", .title_th = "กิ๊กลับรวยโชค",
       .body = "A secret gik turns out to own three car showrooms. The money is welcome; the questions are not.",
       .body_th = "กิ๊กลับคนหนึ่งกลายเป็นเจ้าของโชว์รูมรถสามแห่ง เงินน่ะยินดีรับ แต่คำถามที่ตามมาไม่ค่อยน่ายินดีเท่าไร",
       .money = 7000, .relationship = -10, .stress = 10, .dignity = -8, .reputation = -6, .secrets = 1, .recovery = true},
      {.id = "wife_sorry", .tags = {"relationship"}, .title = "Wife Feels Sorry (Scheme Incoming)", .title_th = "เมียสงสาร (มีแผน)",
       .body = "She feels sorry for you and brings money and sweets. A scheme is surely coming, but today is nice.",
       .body_th = "เธอสงสารคุณ เลยเอาเงินกับขนมมาให้ แผนการตามมาแน่นอน แต่วันนี้ก็ดีอยู่นะ",
       .money = 2800, .relationship = 18, .stress = -10, .energy = 6, .dignity = 4, .reputation = 4, .recovery = true},
      {.id = "remote_job", .tags = {"income", "energy"}, .title = "Sudden Remote Job Offer", .title_th = "งานรีโมตโผล่",
       .body = "A company abroad offers you remote work. The pay is real, and so is the 3 a.m. meeting.",
       .body_th = "บริษัทต่างประเทศเสนองานรีโมตให้ เงินเดือนมีจริง ประชุมตีสามก็มีจริงเหมือนกัน",
       .money = 1000, .relationship = 3, .stress = 8, .energy = -14, .dignity = -4, .income_delta = 1800, .flags_add = {"remote_work"}, .recovery = true},
      {.id = "temple_merit", .tags = {"reputation", "dignity"}, .title = "Unexpected Merit Points", .title_th = "บุญไม่คาดคิด",
       .body = "You make merit at dawn and the monk smiles at you. The whole village hears about it by lunch.",
       .body_th = "คุณตักบาตรตอนเช้าแล้วหลวงพ่อยิ้มให้ ทั้งหมู่บ้านรู้เรื่องก่อนเที่ยง",
       .money = -600, .relationship = 6, .stress = -6, .energy = -3, .dignity = 10, .reputation = 12, .recovery = true},
      {.id = "sleep_catchup", .tags = {"energy"}, .title = "Actual Full Night’s Sleep", .title_th = "ได้นอนเต็มคืน",
       .body = "Nobody calls, nobody nags, no rooster. You sleep a whole night for the first time in months.",
       .body_th = "ไม่มีใครโทร ไม่มีใครบ่น ไม่มีไก่ขัน คุณได้นอนเต็มคืนเป็นครั้งแรกในรอบหลายเดือน",
       .money = 0, .relationship = 2, .stress = -14, .drunk = -15, .energy = 22, .dignity = 3, .recovery = true},
  };
  return rows;
}

// Works like good_rows, with the same one-time build and the same rule on key order. A key left
// out keeps its default, which is why only temple_fart names force_fart. Row order matters in both
// tables: pick walks them from the top, so inserting or moving a row changes which event a given
// random number lands on.
const std::vector<RandomEventRow>& bad_rows() {
  static const std::vector<RandomEventRow> rows = {
      {.id = "new_motorcycle", .tags = {"money", "relationship"}, .title = "Wife Buys Motorcycle ‘For The Family’", .title_th = "เมียซื้อมอไซค์เพื่อครอบครัว",
       .body = "She buys a new motorcycle \"for the family\". The family is her cousin, who has already ridden it home.",
       .body_th = "เธอซื้อมอเตอร์ไซค์คันใหม่ \"เพื่อครอบครัว\" ครอบครัวที่ว่าคือญาติเธอ ซึ่งขี่กลับบ้านไปแล้ว",
       .money = -4500, .relationship = 6, .stress = 12, .energy = -4, .dignity = -2, .reputation = 4},
      {.id = "buffalo_surgery", .tags = {"buffalo", "money"}, .title = "Buffalo Needs Expensive Surgery", .title_th = "ควายต้องผ่าตัดแพง",
       .body = "The buffalo needs an operation at an animal hospital two provinces away. The bill arrives before the buffalo does.",
       .body_th = "ควายต้องผ่าตัดที่โรงพยาบาลสัตว์ห่างไปสองจังหวัด บิลมาถึงก่อนควายอีก",
       .money = -6000, .relationship = 7, .stress = 16, .energy = -8, .reputation = 5, .buffalo_health = -28},
      {.id = "tenant_stops", .tags = {"income", "stress"}, .title = "Canadian Tenant Stops Paying", .title_th = "ผู้เช่าแคนาดาหยุดจ่าย",
       .body = "Your tenant in Canada stops paying rent and starts sending photos of his cat instead.",
       .body_th = "ผู้เช่าบ้านที่แคนาดาหยุดจ่ายค่าเช่า แล้วส่งรูปแมวมาให้แทน",
       .money = -2000, .relationship = -4, .stress = 14, .energy = -6, .dignity = -10, .income_delta = -800},
      {.id = "family_visit", .tags = {"money", "reputation", "energy"}, .title = "Unexpected Family Visit", .title_th = "ญาติมาเยือนไม่บอกล่วงหน้า",
       .body = "Eleven relatives arrive unannounced to stay \"a few days\". The fridge surrenders first.",
       .body_th = "ญาติสิบเอ็ดคนมาถึงแบบไม่บอกล่วงหน้า จะพักแค่ \"ไม่กี่วัน\" ตู้เย็นยอมแพ้เป็นรายแรก",
       .money = -3500, .relationship = 8, .stress = 18, .energy = -20, .dignity = -4, .reputation = 10},
      {.id = "temple_fart", .tags = {"dignity", "relationship", "reputation"}, .title = "Drunk Fart at the Temple", .title_th = "ผายลมตอนเมาที่วัด",
       .body = "One beer too many, and you break wind during the chanting. The monks carry on. The village does not.",
       .body_th = "เบียร์เกินไปขวดเดียว คุณก็ผายลมกลางพิธีสวดมนต์ พระท่านสวดต่อ แต่ชาวบ้านไม่ปล่อยผ่าน",
       .money = -500, .relationship = -22, .stress = 20, .drunk = -10, .dignity = -28, .reputation = -18, .force_fart = true},
      {.id = "visa_run", .tags = {"money", "energy", "stress"}, .title = "Emergency Visa Run", .title_th = "วิซ่ารันฉุกเฉิน",
       .body = "Your visa runs out tomorrow, so you spend ten hours in a minivan to the border and back.",
       .body_th = "วีซ่าหมดพรุ่งนี้ คุณเลยต้องนั่งรถตู้สิบชั่วโมงไปด่านแล้วกลับ",
       .money = -1800, .relationship = -2, .stress = 12, .drunk = -5, .energy = -16, .dignity = -3},
      {.id = "phone_upgrade", .tags = {"money", "relationship"}, .title = "Wife Needs Latest Phone", .title_th = "เมียต้องได้มือถือล่าสุด",
       .body = "Her phone is one model old, which is apparently an emergency. The new one comes in gold.",
       .body_th = "มือถือเธอตกรุ่นไปหนึ่งรุ่น ซึ่งถือเป็นเหตุฉุกเฉิน เครื่องใหม่มาเป็นสีทอง",
       .money = -2800, .relationship = 7, .stress = 8, .energy = -2, .dignity = -2},
      {.id = "bar_tab", .tags = {"drunk", "dignity"}, .title = "Mysterious Bar Tab", .title_th = "บิลเหล้าปริศนา",
       .body = "A bar sends you the bill for a night you do not remember. The photos say you had fun.",
       .body_th = "บาร์ส่งบิลมาเรียกเก็บค่าคืนที่คุณจำอะไรไม่ได้เลย แต่รูปถ่ายบอกว่าคุณสนุกมาก",
       .money = -1200, .relationship = -8, .stress = 10, .drunk = 28, .energy = -10, .dignity = -14},
      {.id = "mil_owns", .tags = {"money", "relationship", "reputation"}, .title = "Mother-in-law ‘Borrows’ Savings", .title_th = "แม่ยายยืมเงินเก็บ",
       .body = "Your mother-in-law \"borrows\" the savings. There is no plan to return them, and no shame either.",
       .body_th = "แม่ยาย \"ยืม\" เงินเก็บไป ไม่มีแผนจะคืน และไม่มีความอายด้วย",
       .money = -4000, .relationship = -14, .stress = 15, .energy = -4, .dignity = -6, .reputation = -8},
      {.id = "storm_damage", .tags = {"money", "stress", "energy"}, .title = "Monsoon Eats the Roof", .title_th = "มรสุมกินหลังคา",
       .body = "The monsoon tears a hole in the roof. The rain now visits the bedroom directly.",
       .body_th = "มรสุมพัดหลังคาจนเป็นรู ตอนนี้ฝนเข้ามาเยี่ยมห้องนอนได้โดยตรง",
       .money = -3200, .relationship = -5, .stress = 16, .energy = -12, .reputation = -2},
      {.id = "gold_shop_tour", .tags = {"money", "relationship"}, .title = "Forced Gold Shop Tour", .title_th = "ทัวร์ร้านทองบังคับ",
       .body = "A \"quick look\" at the gold shop becomes a tour of four. You come home lighter, she comes home heavier.",
       .body_th = "แค่ \"แวะดูแป๊บเดียว\" ที่ร้านทองกลายเป็นทัวร์สี่ร้าน คุณกลับบ้านตัวเบา เธอกลับบ้านตัวหนัก",
       .money = -5200, .relationship = 9, .stress = 10, .energy = -6, .dignity = -4, .reputation = 6},
      {.id = "bar_deposit_scam", .tags = {"money", "dignity", "stress"}, .title = "Almost-Bar Deposit Scam", .title_th = "หลอกมัดจำเกือบได้บาร์",
       .body = "You pay a deposit on a bar that belongs to nobody. The \"owner\" has already changed his number.",
       .body_th = "คุณจ่ายมัดจำบาร์ที่ไม่มีเจ้าของอยู่จริง \"เจ้าของ\" เปลี่ยนเบอร์หนีไปแล้ว",
       .money = -7500, .relationship = -6, .stress = 18, .energy = -8, .dignity = -16, .reputation = -10},
      {.id = "line_ambush", .tags = {"stress", "relationship"}, .title = "LINE Ambush at 2am", .title_th = "ไลน์ซุ่มโจมตีตีสอง",
       .body = "At 2 a.m. she sends forty messages about something you said in 2019. You must answer every one.",
       .body_th = "ตีสองเธอส่งไลน์มาสี่สิบข้อความ เรื่องที่คุณเคยพูดไว้เมื่อปี 2019 คุณต้องตอบให้ครบทุกข้อความ",
       .money = -200, .relationship = -12, .stress = 22, .drunk = -5, .energy = -14, .dignity = -4},
      {.id = "village_gossip", .tags = {"reputation", "dignity"}, .title = "Village Gossip Spreadsheet", .title_th = "สเปรดชีตซุบซิบหมู่บ้าน",
       .body = "The village now keeps a shared spreadsheet of your mistakes. It has charts.",
       .body_th = "ชาวบ้านทำสเปรดชีตรวมความผิดพลาดของคุณแชร์กันทั้งหมู่บ้าน มีกราฟด้วยนะ",
       .money = 0, .relationship = -6, .stress = 10, .dignity = -12, .reputation = -16, .buffalo_health = -4},
  };
  return rows;
}

#pragma GCC diagnostic pop

}  // namespace

// Returns by value, so the caller gets its own vector and can sort or edit it without touching the
// table that pick draws from. Each call copies the rows, which is why pick reads the table by
// reference instead.
std::vector<RandomEventRow> RandomEvents::good() { return good_rows(); }
std::vector<RandomEventRow> RandomEvents::bad() { return bad_rows(); }

// Starts from a base and adds a bonus for each tag whose stat has crossed its limit; bonuses add
// up. With dignity, reputation and relationship all at 30, temple_fart gets 10 + 8 + 6 + 5 = 29,
// while pants_money, tagged only "money", stays at 10 because no check looks at that tag. The same
// rule serves both tables, so low dignity makes good and bad dignity events alike more likely.
int RandomEvents::weight(const RandomEventRow& row, const GameState& gs) {
  // The base keeps each row possible in any state, and since the bonuses only add, a weight never
  // falls below 10.
  int w = 10;
  // The limits are strict: dignity 39 earns the bonus, dignity 40 does not.
  if (row.has_tag("dignity") && gs.dignity < 40) w += 8;
  if (row.has_tag("energy") && gs.energy < 35) w += 7;
  if (row.has_tag("reputation") && gs.reputation < 40) w += 6;
  // Stress and drunk are tested with > where the other stats use <, since for these two a high
  // value is the one that earns the bonus.
  if (row.has_tag("stress") && gs.stress > 60) w += 6;
  if (row.has_tag("buffalo") && gs.buffalo_health < 45) w += 8;
  if (row.has_tag("relationship") && gs.relationship < 35) w += 5;
  if (row.has_tag("drunk") && gs.drunk > 50) w += 5;
  return w;
}

// Draws one row with a chance of its weight divided by the total, using a single randi call per
// pick, so each pick moves the random stream on by one step. The state is only read, and the
// returned row is a copy that stays valid on its own.
RandomEventRow RandomEvents::pick(Rng& rng, const GameState& gs, std::string_view kind) {
  // Only the exact text "good" selects the good table; any other kind, including an empty or
  // misspelled one, gives a bad event. Both branches are references to the static tables, so no
  // rows are copied here.
  const auto& pool = kind == "good" ? good_rows() : bad_rows();
  std::vector<int> weights;
  weights.reserve(pool.size());
  int64_t total = 0;
  for (const auto& row : pool) {
    // Weights are stored in pool order, so weights[i] belongs to pool[i] in the walk below.
    // Keeping them also means each weight is worked out once, and the total and the walk use the
    // same numbers.
    weights.push_back(weight(row, gs));
    total += weights.back();
  }
  // A modulo by zero is undefined, so the divisor is held at 1 or more. With the present rows the
  // sum is already well above that: at least 120 for the good table and 140 for the bad one.
  total = std::max<int64_t>(total, 1);
  // For a non-negative draw this gives r from 0 to total - 1. Widening to int64_t first keeps the
  // modulo and the later comparison in the same signed type as total and running.
  const int64_t r = static_cast<int64_t>(rng.randi()) % total;
  int64_t running = 0;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    running += weights[i];
    // The comparison must be strict so that each row owns exactly as many values of r as its
    // weight. Say energy is 30 and no other limit is crossed: the good weights begin 10, 10, 17,
    // so the running sums are 10, 20, 37. Then r = 19 gives canada_sells and r = 20 gives
    // client_double, which owns 20 to 36. With >= the first row would gain a value and the last
    // would lose one.
    if (running > r) return pool[i];
  }
  // The running sum ends at total, which is greater than r, so the loop has returned by then; this
  // line gives the function a result on every path. It relies on the pool having at least one row,
  // so neither table may be emptied.
  return pool.back();
}

// Feeds the shared generator and the current GameState to the overload above. Weights therefore
// reflect the state at the moment of the call, so changes meant to sway the odds must be made
// before it, and the draw advances the same random stream that other users of svc.rng() see.
RandomEventRow RandomEvents::pick(Services& svc, std::string_view kind) {
  return pick(svc.rng(), svc.get<GameState>(), kind);
}

}  // namespace zt
