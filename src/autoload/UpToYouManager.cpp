/*
 * Makes the player's choices go wrong while the run's mode is "up_to_you". The two corrupt
 * functions rewrite a single change of money or marriage, and curse_action charges a fine and a
 * marriage hit and returns a verdict card describing them. They all test active() first, so
 * outside the mode changes pass through untouched and the card is empty.
 */
#include "autoload/UpToYouManager.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

// Clamps instead of wrapping: 3,000,000,000 becomes INT_MAX. The callers compute in 64 bits so
// that an extreme delta survives until this point.
int to_int(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

Verdict card(const char* title, const char* title_th, const char* body, const char* body_th) {
  Verdict v;
  v.title = title;
  v.title_th = title_th;
  v.body = body;
  v.body_th = body_th;
  return v;
}

}  // namespace

// The last three keys appear only once one of them is set, so a plain card from the table
// serialises to its four texts.
Json Verdict::to_json() const {
  Json j = {{"title", title}, {"title_th", title_th}, {"body", body}, {"body_th", body_th}};
  if (!action.empty() || fine != 0 || rel_hit != 0) {
    j["action"] = action;
    j["fine"] = fine;
    j["rel_hit"] = rel_hit;
  }
  return j;
}

const std::vector<Verdict>& UpToYouManager::verdicts() {
  static const std::vector<Verdict> table = {
      card("Up To You — Wrong", "ขึ้นใจเธอ — ผิด",
           "You did the thing. It was the wrong thing. \"Up to you\" means she was going to be angry either way.",
           "คุณทำไปแล้ว และมันผิด \"แล้วแต่คุณ\" แปลว่ายังไงเธอก็โกรธอยู่ดี"),
      card("Incorrect Zovrek Choice", "zovrekเลือกผิด", "Relax: the opposite would also have been wrong.",
           "ใจเย็น ๆ ถ้าเลือกอีกทางก็ผิดเหมือนกัน"),
      card("She Meant The Other Up To You", "เธอหมายถึงขึ้นใจอีกแบบ",
           "There were two right answers. You found a third.", "คำตอบที่ถูกมีสองข้อ คุณไปเจอข้อที่สาม"),
      card("Tone Was Wrong", "โทนผิด", "The content might pass. The timing and the face did not.",
           "เนื้อหาอาจจะพอไหว แต่จังหวะกับสีหน้าไม่ผ่าน"),
      card("Should Have Known", "น่าจะรู้เอง", "Nobody told you. Everybody expected you to know.",
           "ไม่มีใครบอก แต่ทุกคนคาดหวังว่าคุณต้องรู้เอง"),
      card("Wrong Softly", "ผิดแบบนุ่ม ๆ", "You apologised in advance. That was also wrong.",
           "คุณขอโทษไว้ก่อน นั่นก็ผิดเหมือนกัน"),
      card("Village Group Chat Knows", "แชทหมู่บ้านรู้แล้ว",
           "Your decision is already an unflattering sticker in the village group chat.",
           "การตัดสินใจของคุณกลายเป็นสติกเกอร์ล้อเลียนในแชทกลุ่มหมู่บ้านไปแล้ว"),
  };
  return table;
}

bool UpToYouManager::active() const { return svc_.get<GameState>().current_mode == "up_to_you"; }

// A gain of 1000 becomes a loss of 650, and a gain of 100 becomes 80 because 65 is under the
// floor. A loss of 1000 grows to 1350 plus 50 to 200 more. Zero stays zero, so an effect without
// money costs nothing.
int UpToYouManager::corrupt_money(int d) {
  if (!active() || d == 0) return d;
  if (d > 0) return -std::max<int>(80, to_int(cut64(static_cast<double>(d) * 0.65)));
  return to_int(cut64(static_cast<double>(d) * 1.35) - svc_.rng().randi_range(50, 200));
}

// A gain of 5 turns into a loss of 6 to 9, and a gain of 1 into a loss of 3 to 5 because of the
// floor. A loss of 5 deepens to between 7 and 11.
int UpToYouManager::corrupt_relationship(int d) {
  if (!active() || d == 0) return d;
  if (d > 0) return -std::max<int>(3, to_int(static_cast<int64_t>(d) + svc_.rng().randi_range(1, 4)));
  return to_int(static_cast<int64_t>(d) - svc_.rng().randi_range(2, 6));
}

Verdict UpToYouManager::curse_action(const std::string& action) {
  if (!active()) return {};
  Rng& rng = svc_.rng();
  const auto& table = verdicts();
  // This is a copy, so the text added below does not build up in the shared table.
  Verdict v = table[static_cast<std::size_t>(rng.below(static_cast<int>(table.size())))];
  int fine = rng.randi_range(150, 900);
  int rel_hit = -rng.randi_range(3, 10);
  // The action shifts the price: "work" ends at a fine of 250 to 1300, "next" at 200 to 950, and
  // "wife" at a marriage hit of -5 to -16.
  if (action == "work") {
    fine += rng.randi_range(100, 400);
    v.body = "Working was wrong. Resting would also have been wrong. " + v.body;
    v.body_th = "ทำงานก็ผิด พักก็ผิด " + v.body_th;
  } else if (action == "wife") {
    rel_hit -= rng.randi_range(2, 6);
    v.body = "Romance attempt filed under Incorrect. " + v.body;
    v.body_th = "ความโรแมนติกถูกบันทึกว่าไม่ถูกต้อง " + v.body_th;
  } else if (action == "next") {
    fine += 50;
  }

  auto& gs = svc_.get<GameState>();
  // The fine empties the wallet at worst; an overdraft is left as it is
  // rather than written off to 0.
  if (gs.money > 0) gs.money -= std::min(fine, gs.money);
  // Written straight to the field, so the hit, already negative, is not put through
  // corrupt_relationship as well.
  gs.relationship += rel_hit;
  gs.stress += rng.randi_range(3, 10);
  gs.clamp_stats();
  gs.stats_changed.emit();
  svc_.get<EconomyManager>().after_money_change();

  v.action = action;
  v.fine = fine;
  v.rel_hit = rel_hit;
  // The minus sign is part of the text because fine is positive, while %+d prints the sign of
  // rel_hit itself.
  const std::string tail = strf(" (\u2212%d฿, %+d❤)", fine, rel_hit);
  v.body += tail;
  v.body_th += tail;
  gs.public_log("up_to_you", v.title, v.body, v.body_th);
  gs.gallery_unlock("up_to_you_" + action);
  return v;
}

}  // namespace zt
