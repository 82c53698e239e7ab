/*
 * Holds the table of major twists and turns one of them into a finished row. pick() draws a row
 * from the table and passes a copy to resolve(), which asks _pick_variant() to weigh the state of
 * the run when the row has variants, then merges the chosen one in. The result only describes
 * effects: nothing here changes the game state, though the draws do advance the shared random
 * generator. to_json() writes a row out with just the effects it has.
 */
#include "data/Twists.hpp"

#include <algorithm>

#include "autoload/DivorceManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/UpToYouManager.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// Built once and never changed afterwards. Designated initializers must follow the field order of
// TwistRow, and fields left out keep their defaults, which is why the missing-field warning is
// switched off around this table. The balcony row has no body of its own, so it must pass through
// resolve() before its text can be shown.
const std::vector<TwistRow>& rows() {
  static const std::vector<TwistRow> table = {
      {.id = "pattaya_balcony", .title = "Pattaya Balcony Death", .title_th = "ความตายระเบียงพัทยา",
       .lose_everything = true, .beach_bum = true, .money_set = 50, .relationship_set = 0,
       .flags_add = {"pattaya_balcony_death"},
       .variants = {{"wife", "Pattaya Balcony Death", "ความตายระเบียงพัทยา",
                     "After one argument too many, she helps you off a very high Pattaya balcony. The police call it "
                     "an accident, and everything resets to beach-bum life.",
                     "ทะเลาะกันครั้งสุดท้ายจบลงตรงที่เธอช่วยส่งคุณลงจากระเบียงสูงลิ่วที่พัทยา ตำรวจสรุปว่าเป็นอุบัติเหตุ "
                     "แล้วทุกอย่างก็รีเซ็ตเป็นชีวิตชายหาด",
                     {"wife_widow_arc", "balcony_wife"}},
                    {"voluntary", "Pattaya Balcony Death — Voluntary", "ความตายระเบียงพัทยา — สมัครใจ",
                     "Worn down by bills and judgment, you step off the balcony yourself. She keeps the condo, and "
                     "everything resets to beach-bum life.",
                     "หมดแรงกับบิลและสายตาตัดสิน คุณก้าวลงจากระเบียงเอง เธอได้คอนโดไป แล้วทุกอย่างก็รีเซ็ตเป็นชีวิตชายหาด",
                     {"balcony_voluntary", "zovrek_exit"}}}},
      {.id = "brother_husband", .title = "The Brother Is Actually The Husband", .title_th = "พี่ชายคือสามีจริง",
       .body = "The “brother” in the spare room turns out to be her real husband. He would like his share, starting "
               "today.",
       .body_th = "ปรากฏว่า “พี่ชาย” ที่อยู่ห้องข้าง ๆ คือสามีตัวจริงของเธอ และเขาขอส่วนแบ่งตั้งแต่วันนี้เป็นต้นไป",
       .lose_everything = true, .money_delta = -8000, .relationship_set = 5},
      {.id = "never_legal", .title = "Marriage Never Legal", .title_th = "แต่งงานไม่เคยถูกกฎหมาย",
       .body = "The amphur has no record of your wedding. Legally, you are a lodger who pays for everything.",
       .body_th = "ที่อำเภอไม่มีบันทึกการแต่งงานของคุณเลย ตามกฎหมายคุณเป็นแค่ผู้อาศัยที่จ่ายทุกอย่าง",
       .lose_everything = true, .money_delta = -2000, .flags_add = {"marriage_fake"}},
      {.id = "mil_owns_all", .title = "Mother-in-law Owns Everything", .title_th = "แม่ยายเป็นเจ้าของทุกอย่าง",
       .body = "Every deed, every car and every spoon is in your mother-in-law's name. She lets you keep the "
               "sandals.",
       .body_th = "โฉนดทุกใบ รถทุกคัน จนถึงช้อนทุกคัน เป็นชื่อแม่ยายทั้งหมด ท่านใจดีให้คุณเก็บรองเท้าแตะไว้ได้",
       .lose_everything = true, .beach_bum = true, .money_set = 100},
      {.id = "buffalo_inherits", .title = "Buffalo Inherits The House", .title_th = "ควายได้รับมรดกบ้าน",
       .body = "Grandpa's will leaves the house to the buffalo. You may sleep in the shed if the buffalo agrees.",
       .body_th = "พินัยกรรมของคุณตายกบ้านให้ควาย คุณนอนในเพิงได้ถ้าควายอนุญาต",
       .lose_everything = true, .money_set = 200, .buffalo_health = 100},
      {.id = "all_a_dream", .title = "It Was All A Dream… Or Was It?", .title_th = "ทั้งหมดเป็นฝัน… หรือเปล่า?",
       .body = "You wake up on the sofa. Was it all a dream? Either way, your wallet and your marriage have been "
               "rearranged.",
       .body_th = "คุณตื่นขึ้นมาบนโซฟา ทั้งหมดเป็นแค่ความฝันหรือเปล่า? ยังไงกระเป๋าเงินกับชีวิตคู่ก็ถูกจัดใหม่หมดแล้ว",
       .scramble = true},
      {.id = "divorce_papers", .title = "Divorce Papers In The Scooter Basket",
       .title_th = "เอกสารหย่าในตะกร้ารถมอไซค์",
       .body = "Under the grocery bags in the scooter basket: divorce papers, already signed by her and stamped by "
               "the buffalo.",
       .body_th = "ใต้ถุงกับข้าวในตะกร้ารถมอไซค์มีเอกสารหย่า เธอเซ็นไว้เรียบร้อย ควายก็ประทับกีบไว้ให้แล้ว",
       .money_delta = -3000, .relationship_set = 3, .flags_add = {"secret_bank_discovered"}},
  };
  return table;
}

#pragma GCC diagnostic pop

}  // namespace

// The five text keys are always written, the rest only when set. The list of variants is left out;
// only the chosen mode appears.
Json TwistRow::to_json() const {
  Json j = {{"id", id}, {"title", title}, {"title_th", title_th}, {"body", body}, {"body_th", body_th}};
  if (lose_everything) j["lose_everything"] = true;
  if (beach_bum) j["beach_bum"] = true;
  // Tests whether a value is present, not whether it is nonzero. The balcony row sets the
  // relationship to 0, and by the same test that 0 is written.
  if (money_set) j["money_set"] = *money_set;
  if (money_delta) j["money_delta"] = *money_delta;
  if (relationship_set) j["relationship_set"] = *relationship_set;
  if (buffalo_health) j["buffalo_health"] = *buffalo_health;
  if (!flags_add.empty()) j["flags_add"] = flags_add;
  if (scramble) j["scramble"] = true;
  if (!variant.empty()) j["variant"] = variant;
  return j;
}

std::vector<TwistRow> Twists::all() { return rows(); }

TwistRow Twists::pick(Services& svc) {
  const auto& table = rows();
  // The row is copied into resolve(), so merging never alters the table. The index is drawn first
  // and the variant roll after it; swapping them would change the results for a given seed.
  return resolve(table[static_cast<std::size_t>(svc.rng().pick_index(table.size()))], svc);
}

TwistRow Twists::resolve(TwistRow row, Services& svc) {
  if (row.variants.empty()) return row;
  // Copied because _pick_variant() returns a reference into row.variants, and that list is cleared
  // below.
  const TwistVariant v = _pick_variant(row.variants, svc);
  row.variant = v.mode;
  // An empty text in the variant leaves the row's own text in place.
  if (!v.title.empty()) row.title = v.title;
  if (!v.title_th.empty()) row.title_th = v.title_th;
  if (!v.body.empty()) row.body = v.body;
  if (!v.body_th.empty()) row.body_th = v.body_th;
  // Adds the flags behind the row's own and skips those already there. The wife variant ends with
  // pattaya_balcony_death, wife_widow_arc, balcony_wife.
  for (const std::string& f : v.flags_add)
    if (std::find(row.flags_add.begin(), row.flags_add.end(), f) == row.flags_add.end()) row.flags_add.push_back(f);
  // With the list gone, resolving the same row again returns it unchanged.
  row.variants.clear();
  return row;
}

// Needs a list with at least one entry, which resolve() checks first. The reference lives only as
// long as that list.
const TwistVariant& Twists::_pick_variant(const std::vector<TwistVariant>& variants, Services& svc) {
  const GameState& gs = svc.get<GameState>();
  const DivorceManager& divorce = svc.get<DivorceManager>();
  const bool cursed = svc.get<UpToYouManager>().active();
  // Both sides start even. With relationship 20 and a divorce under way, wife is 50 + 25 + 15 = 90
  // against 50, so rolls 0 to 89 of 140 go to her, about 64 percent.
  int wife = 50, voluntary = 50;
  if (gs.relationship < 25) wife += 25;
  if (divorce.in_proceedings() || divorce.is_divorced()) wife += 15;
  if (cursed) wife += 10;
  // Low dignity and high stress together still add 25 once. The bounds are strict: dignity 30 or
  // stress 70 does not count.
  if (gs.dignity < 30 || gs.stress > 70) voluntary += 25;
  if (gs.has_flag("secret_bank_discovered")) voluntary += 15;
  // The curse adds 10 to both sides, which pulls uneven odds slightly towards the middle.
  if (cursed) voluntary += 10;
  Rng& rng = svc.rng();
  const int r = rng.randi_range(0, std::max(1, wife + voluntary) - 1);
  auto find = [&](const char* mode) {
    return std::find_if(variants.begin(), variants.end(), [&](const TwistVariant& v) { return v.mode == mode; });
  };
  // A missing "wife" entry falls through to "voluntary" even when the roll favoured her. If the
  // wanted modes are absent, the last line draws evenly from whatever the list holds, at the cost
  // of a second roll.
  if (r < wife && find("wife") != variants.end()) return *find("wife");
  if (find("voluntary") != variants.end()) return *find("voluntary");
  return variants[static_cast<std::size_t>(rng.pick_index(variants.size()))];
}

}  // namespace zt
