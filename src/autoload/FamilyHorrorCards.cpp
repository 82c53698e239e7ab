// The fourteen horror cards and what each answer does. The layer makes every
// change of a horror answer itself; the deck applies none of the card's own
// numbers, which only tell the stage that an answer costs money.
#include <algorithm>

#include "autoload/DemandDeck.hpp"
#include "autoload/FamilyHorror.hpp"
#include "autoload/GameState.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

// The field order is the order of the four numbers in every table row, since the rows are filled
// by position.
struct Nums {
  int love, cash, chaos, buffalo;
};

// Labels and numbers are matched by position: the first pair and the first Nums belong to "yes",
// the second to "work", the third to "no". Swapping one array without the other would put a label
// on the wrong answer.
DeckCard horror(std::string id, int weight, std::string react, std::string en, std::string th,
                std::array<std::pair<std::string, std::string>, 3> labels, std::array<Nums, 3> nums) {
  DeckCard c;
  c.id = std::move(id);
  c.pack = "horror";
  c.weight = weight;
  // Copied and not moved, because the loop below still needs the text for all three choices.
  c.react = react;
  c.en = std::move(en);
  c.th = std::move(th);
  // These ids are what apply compares against, so they must stay the same even where the label
  // says something else, such as "PAY him" for "yes".
  static const char* kIds[] = {"yes", "work", "no"};
  for (int i = 0; i < 3; ++i) {
    const Nums& n = nums[static_cast<std::size_t>(i)];
    const auto& l = labels[static_cast<std::size_t>(i)];
    c.choices.push_back(choice(kIds[i], l.first, l.second, n.love, n.cash, n.chaos, n.buffalo, react,
                               "The family answers this one itself.", "เรื่องนี้ครอบครัวจัดการเอง"));
  }
  return c;
}

}  // namespace

namespace {

const std::vector<DeckCard>& horror_table() {
  // Built on the first call and constant afterwards. A new row also needs a branch in apply, or
  // its answers come back as not handled, and it needs a place in the draws before it can come up
  // there. To change what an answer really does, edit apply and not the numbers here.
  static const std::vector<DeckCard> table = {
      horror("family_visit", 3, "family_move", "Can my family stay a little while? Just a short visit.",
             "ให้ครอบครัวฉันมาพักสักพักได้ไหม แป๊บเดียวเอง",
             {{{"YES — Let them in", "ทำตาม — ให้เข้า"}, {"WORK / stall", "ทำงาน / ผัด"}, {"NO — Not now", "ไม่ — ยังไม่"}}},
             {{{4, -6, 8, 0}, {-2, 8, 5, 0}, {-10, 0, 14, 0}}}),
      horror("family_more", 2, "family_move", "One more relative is on the way.", "ญาติอีกคนกำลังมา",
             {{{"YES — Make space", "ทำตาม — จัดที่"}, {"WORK", "ทำงาน"}, {"NO — Full", "ไม่ — เต็ม"}}},
             {{{2, -4, 10, 0}, {0, 6, 6, 0}, {-8, 0, 12, 0}}}),
      horror("family_colony", 2, "family_move", "This home belongs to the whole family now.",
             "บ้านนี้เป็นของทั้งครอบครัวแล้วนะ",
             {{{"YES — Fund the colony", "ทำตาม — เลี้ยงอาณานิคม"}, {"WORK / hide", "ทำงาน / ซ่อน"}, {"Complain", "บ่น"}}},
             {{{3, -10, -4, 0}, {-2, 10, 8, 0}, {-12, 0, 16, 0}}}),
      horror("family_evict", 2, "punish_scene", "Is it time for the relatives to go home?",
             "ถึงเวลาที่ญาติ ๆ ต้องกลับบ้านหรือยัง",
             {{{"PAY them to leave", "จ่ายให้ไป"}, {"EARN eviction fund", "หาเงินไล่"}, {"HARD EVICTION", "ไล่แรง"}}},
             {{{-4, -16, -8, 0}, {-2, 8, 4, 0}, {-18, 0, 22, 0}}}),
      horror("fridge_war", 2, "spending", "The family's jars have filled the fridge.", "โหลของครอบครัวเต็มตู้เย็นไปหมดแล้ว",
             {{{"Buy second fridge", "ซื้อตู้สอง"}, {"Label everything", "ติดป้าย"}, {"Declare war", "ประกาศสงคราม"}}},
             {{{2, -8, -2, 0}, {-2, 6, 6, 0}, {-9, 0, 11, 0}}}),
      horror("brother_intro", 2, "brother_intro", "Meet my brother!", "นี่พี่ชายฉันเอง!",
             {{{"Welcome him", "ต้อนรับ"}, {"Stay busy", "ทำเป็นยุ่ง"}, {"Side-eye", "มองแปลก"}}},
             {{{2, -5, 6, 0}, {-1, 8, 4, 0}, {-8, 0, 10, 0}}}),
      horror("brother_paper", 2, "secret", "A paper turns up. Whose name is on it?", "เอกสารโผล่มา ชื่อใครอยู่บนนั้น",
             {{{"Accept ‘old papers’", "ยอมรับ ‘เอกสารเก่า’"}, {"DIG carefully", "ขุดแบบระวัง"}, {"DIG hard", "ขุดแรง"}}},
             {{{3, 0, -3, 3}, {-6, -2, 10, 0}, {-10, -2, 14, 0}}}),
      horror("brother_reckoning", 0, "punish_scene", "Is the brother her husband on paper?",
             "พี่ชายคนนั้นเป็นสามีตามกฎหมายของเธอหรือเปล่า",
             {{{"KICK TO KERB", "เตะออกนอกบ้าน"}, {"PAY FOR SILENCE", "จ่ายค่าเงียบ"}, {"ANNOUNCE IT", "จั่วเปิด"}}},
             {{{-6, 4, 14, -2}, {-6, -20, 8, 0}, {-14, -2, 20, -8}}}),
      horror("gamble_family", 2, "gamble_debt", "Just a small family game tonight?", "คืนนี้เล่นไพ่ในครอบครัวนิดหน่อยนะ",
             {{{"YES — Fund the table", "ทำตาม — ทุนโต๊ะ"}, {"Don’t play", "ไม่เล่น"}, {"Forbid it", "ห้าม"}}},
             {{{2, -12, 8, 0}, {-2, 9, 4, 0}, {-8, 0, 12, 0}}}),
      horror("creditor_door", 2, "gamble_debt", "A man has come about a debt.", "มีผู้ชายมาทวงหนี้",
             {{{"PAY him", "จ่าย"}, {"STALL", "ผัด"}, {"REFUSE", "ปฏิเสธ"}}},
             {{{2, -14, -6, 0}, {-2, 10, 6, 0}, {-6, -4, 16, 0}}}),
      horror("asset_lease", 2, "asset_steal", "Put my name on the lease. It's only paperwork.",
             "ใส่ชื่อฉันในสัญญาเช่าสิ แค่เอกสารเอง",
             {{{"YES — Her name", "ทำตาม — ชื่อเธอ"}, {"Delay", "เลื่อน"}, {"Keep YOUR name", "เก็บชื่อคุณ"}}},
             {{{6, -4, -3, 0}, {-2, 8, 5, 0}, {-11, 0, 12, 0}}}),
      horror("asset_bike", 2, "asset_steal", "My little brother needs a motorbike.", "น้องชายฉันต้องมีมอเตอร์ไซค์",
             {{{"YES — Buy bike", "ทำตาม — ซื้อ"}, {"Delay", "เลื่อน"}, {"NO", "ไม่"}}},
             {{{5, -18, 4, 0}, {-2, 10, 4, 0}, {-10, 0, 12, 0}}}),
      horror("school_ghost", 2, "family", "School fees for the little one.", "ค่าเทอมของน้องคนเล็ก",
             {{{"YES — Pay fees", "ทำตาม — จ่าย"}, {"Ask questions", "ถามก่อน"}, {"NO", "ไม่"}}},
             {{{4, -14, -2, 0}, {-2, 8, 5, 0}, {-12, 0, 14, 0}}}),
      horror("merit_envelope", 2, "temple", "A big envelope for the merit-making, yes?", "ทำบุญซองใหญ่ ๆ นะ",
             {{{"Big envelope", "ซองใหญ่"}, {"Medium PromptPay", "ซองกลาง"}, {"Tiny envelope", "ซองจิ๋ว"}}},
             {{{5, -12, -4, 2}, {1, 7, 4, 0}, {-9, 2, 11, 0}}}),
  };
  return table;
}

}  // namespace

// Returns a copy of the whole table, so callers may edit their cards without touching the shared
// ones.
std::vector<DeckCard> FamilyHorror::cards() { return horror_table(); }

DeckCard FamilyHorror::_card(std::string_view id) {
  // An unknown id ends in a default card, which _decorate hands back as it is. A mistyped id
  // therefore shows up as no card and not as an error.
  for (const auto& c : horror_table())
    if (c.id == id) return c;
  return {};
}

// ---- answers -------------------------------------------------------------------------

HorrorOutcome FamilyHorror::apply(const std::string& id, const std::string& a) {
  // The result starts as not handled, and only the helper below changes that. While idle it is
  // returned that way with no state touched.
  HorrorOutcome o;
  if (idle()) return o;
  DemandDeck& d = deck();
  Rng& r = svc_.rng();
  // Marks the result as handled, fills it and returns a copy. Callers must make their state
  // changes before calling it, because the text arguments are formatted first and show the figures
  // of that moment.
  auto out = [&o](std::string react, std::string en, std::string th) {
    o.handled = true;
    o.react = std::move(react);
    o.outcome_en = std::move(en);
    o.outcome_th = std::move(th);
    return o;
  };
  // Most branches below test these two and treat whatever is left as the third answer, so an
  // unexpected choice id acts like "no" there.
  const bool yes = a == "yes", work = a == "work";

  // This id has no row in the table above. Only "yes" does something; other answers return as not
  // handled and change nothing.
  if (id == "gamble_float") {
    if (!yes) return o;
    // The copy carries the full balance, so the text shows the running debt: a creditor already
    // owed 12 is reported as owed 22.
    const Creditor c = _add_creditor(10);
    return out("gamble_debt",
               strf("Stake sent. %s now knows where you live, and is owed %d.", c.name.c_str(), c.owed),
               strf("โอนทุนไปแล้ว ตอนนี้ %s รู้แล้วว่าคุณอยู่ที่ไหน และคุณติดเขา %d", c.name.c_str(), c.owed));
  }

  if (id == "family_visit") {
    if (yes) {
      // The relative moves in before the text is built. With an empty home and invasion at 0, the
      // message reads "Living in: 1. Invasion 16%".
      const HouseholdMember m = _add_family();
      love(4), cash(-6), chaos(8);
      return out("family_move",
                 strf("A short stay, says %s. The luggage says years. Living in: %d. Invasion %d%%.", m.name.c_str(),
                      household_count(), invasion),
                 strf("%s บอกว่าพักแป๊บเดียว แต่กระเป๋าบอกว่าหลายปี อยู่กันแล้ว %d คน บุกไปแล้ว %d%%", m.th.c_str(),
                      household_count(), invasion));
    }
    if (work) {
      // Nobody moves in on this path, yet invasion rises by 6, so stalling still brings the later
      // invasion thresholds closer.
      cash(8), chaos(5), invade(6);
      return out("work", "Work buys time. The relatives camp at the door.", "งานช่วยซื้อเวลา ญาติ ๆ ตั้งแคมป์รอหน้าประตู");
    }
    love(-10), chaos(14);
    return out("family", "An auntie stirs up the whole village online.", "ป้าคนหนึ่งปลุกระดมทั้งหมู่บ้านในโซเชียล");
  }

  if (id == "family_more") {
    if (yes || work) {
      // Paying and working both let the relative in, and only the meter changes below differ. In a
      // home that already holds eight, the oldest resident makes room and the reported count stays
      // at 8.
      const HouseholdMember m = _add_family();
      if (yes)
        cash(-4), chaos(10), love(2);
      else
        cash(-2), chaos(10);
      return out("family_move",
                 strf("%s arrives. The bathroom needs a queue now: %d living in.", m.name.c_str(), household_count()),
                 strf("%s มาถึงแล้ว ห้องน้ำต้องต่อคิวแล้ว อยู่กัน %d คน", m.th.c_str(), household_count()));
    }
    love(-8), chaos(12);
    return out("bad", "You refuse at the door. A cousin moves in online anyway.",
               "คุณปฏิเสธที่หน้าประตู แต่ลูกพี่ลูกน้องก็ย้ายเข้ามาทางออนไลน์อยู่ดี");
  }

  if (id == "family_colony") {
    if (yes) {
      // Invasion goes up before the message is formatted, so the percentage shown already includes
      // these 8 points, capped at 100.
      love(3), cash(-10), chaos(-4), invade(8);
      return out("family_move", strf("You pay for calm while the colony spreads. Invasion %d%%.", invasion),
                 strf("คุณจ่ายเพื่อความสงบ ระหว่างที่อาณานิคมขยายตัว บุกไปแล้ว %d%%", invasion));
    }
    if (work) {
      cash(10), chaos(8);
      return out("work", "You hide in overtime and come home to your things rearranged.",
                 "คุณหนีไปทำโอที กลับมาของทุกอย่างถูกย้ายที่หมดแล้ว");
    }
    love(-12), chaos(16);
    // Brings the same card back through forced_card, which holds the flag until someone lives in
    // the home.
    force_family = true;
    return out("family", "Complaining only puts you on the family's agenda.", "การบ่นทำให้คุณได้เข้าวาระประชุมครอบครัว");
  }

  if (id == "family_evict") {
    if (yes) {
      cash(-16);
      // The minimum keeps the erase inside the list: with one relative one leaves, and with none
      // the range is empty and the text reports 0.
      const int gone = std::min(2, household_count());
      // Arrivals are appended, so this sends the two newest home and the longest residents stay.
      household.erase(household.end() - gone, household.end());
      invade(-25), chaos(-8), love(-4);
      return out("recover",
                 strf("Paid departures: %d left, %d stay on to help. Invasion %d%%.", gone, household_count(), invasion),
                 strf("จ่ายค่าเดินทางให้แล้ว ไป %d คน อยู่ช่วยต่อ %d คน บุกเหลือ %d%%", gone, household_count(), invasion));
    }
    if (work) {
      cash(8), invade(5);
      return out("work", "The eviction fund you earned gets spent on the home — by them.",
                 "เงินที่หามาไว้ไล่ญาติ ถูกญาติเอาไปใช้ในบ้านหมดแล้ว");
    }
    // Counted before the list is cleared, because the message still needs the number of people put
    // out.
    const int gone = household_count();
    household.clear();
    // Invasion loses 40 but stops at 0, so starting from 30 it ends at 0. From then on the empty
    // home lets it fade overnight instead of grow.
    invade(-40), love(-18), chaos(22);
    gallery("family_evicted");
    return out("punish_scene",
               strf("Hard eviction: %d out on the street. Online, the story never dies. Invasion %d%%.", gone, invasion),
               strf("ไล่แรง: %d คนออกไปยืนริมถนน ในโซเชียลเรื่องนี้ไม่มีวันตาย บุกเหลือ %d%%", gone, invasion));
  }

  if (id == "fridge_war") {
    if (yes) {
      cash(-8), love(2), chaos(-2);
      return out("spending", "A second fridge. Your shelf still vanishes.", "ตู้เย็นตู้ที่สอง แต่ชั้นของคุณก็ยังหายอยู่ดี");
    }
    if (work) {
      cash(6), chaos(6);
      return out("work", "You label everything. The labels change nothing.", "คุณติดป้ายทุกอย่าง แต่ป้ายไม่ได้เปลี่ยนอะไรเลย");
    }
    love(-9), chaos(11);
    return out("bad", "The fridge war is lost on every front.", "สงครามตู้เย็นพ่ายแพ้ทุกแนวรบ");
  }

  if (id == "brother_intro") {
    // Creates the brother if there is none yet, so an answer works even when no decorated card
    // came first.
    Brother& b = _ensure_brother();
    // Set for all three answers. It ends further introductions and opens the way for the
    // brother_paper draw.
    seen_brother_intro = true;
    b.known = true;
    const std::string name = b.name;
    if (yes) {
      love(2), cash(-5), chaos(6);
      // The size is tested first, so with six or more living in no random number is used. The
      // limit of 6 lies below MAX_HOUSEHOLD, so his arrival pushes nobody out. If someone of his
      // name already lives in, _add_family draws a relative from the pool instead.
      if (household_count() < 6 && r.chance(0.65)) _add_family(HouseholdMember{name, "brother", "พี่ชาย", 0});
      return out("brother_intro", strf("%s makes himself at home, as if he owned a share.", name.c_str()),
                 strf("%s ทำตัวตามสบายเหมือนเป็นเจ้าของหุ้น", name.c_str()));
    }
    if (work) {
      cash(8), chaos(4);
      return out("work", strf("%s lives online on your Wi-Fi.", name.c_str()),
                 strf("%s ใช้ชีวิตออนไลน์ด้วยไวไฟของคุณ", name.c_str()));
    }
    love(-8), chaos(10);
    // A 35% chance that the reckoning comes up at a later forced draw.
    force_brother = r.chance(0.35);
    return out("secret", "She insists he is only her brother. Somewhere, a drawer hides the truth.",
               "เธอยืนยันว่าเขาเป็นแค่พี่ชาย ที่ไหนสักแห่งมีลิ้นชักซ่อนความจริงไว้");
  }

  if (id == "brother_paper") {
    Brother& b = _ensure_brother();
    seen_brother_intro = true;
    b.known = true;
    const std::string name = b.name;
    // Unlike most cards, this one tests for the two digging answers, so "yes" and any unexpected
    // id accept the story. Accepting leaves the brother unrevealed, and the paper can be drawn
    // again.
    if (a != "work" && a != "no") {
      love(3), chaos(-3), myth(3);
      return out("buffalo", strf("You accept the old-papers story about %s. The myth grows.", name.c_str()),
                 strf("คุณยอมเชื่อเรื่องเอกสารเก่าของ %s ตำนานควายยิ่งใหญ่ขึ้น", name.c_str()));
    }
    // Both ways of digging have the same effect here. The flag comes first in forced_card, so the
    // reckoning goes ahead of a waiting creditor or family card.
    force_brother = true;
    love(-10), chaos(14);
    return out("secret",
               strf("You dig: she married %s at a temple. The reckoning is next.", name.c_str()),
               strf("คุณขุดจนเจอ เธอแต่งงานกับ %s ที่วัด การชำระบัญชีคือเรื่องถัดไป", name.c_str()));
  }

  if (id == "brother_reckoning") {
    Brother& b = _ensure_brother();
    // Set before the answer is looked at, so all three answers end the brother_paper draws.
    b.revealed = true;
    gallery("brother_husband");
    // A copy of the name, so the texts below do not depend on what happens to the brother record
    // in the meantime.
    const std::string name = b.name;
    if (yes) {
      // Removes him by name if he moved in. If he never did, nothing matches and the household
      // stays as it is.
      household.erase(std::remove_if(household.begin(), household.end(),
                                     [&](const HouseholdMember& m) { return m.name == name; }),
                      household.end());
      invade(-15);
      const std::optional<LeaveRecord> leave = d._kick_to_kerb();
      // Prefer the new name from the leave record. Without a record, or with an empty name in it,
      // use the name the deck holds after the call.
      const std::string next = leave && !leave->new_name.empty() ? leave->new_name : d.wife_name;
      return out("punish_kerb",
                 strf("%s and his papers are out on the kerb. You are with %s now.", name.c_str(), next.c_str()),
                 strf("%s กับเอกสารของเขาโดนเตะออกไปแล้ว ตอนนี้คุณอยู่กับ %s", name.c_str(), next.c_str()));
    }
    if (work) {
      cash(-20), love(-6), chaos(8);
      return out("gamble_pay", strf("Hush money for %s. The secret stays secret — in public.", name.c_str()),
                 strf("จ่ายค่าปิดปาก %s ความลับยังเป็นความลับ แบบที่ทุกคนรู้", name.c_str()));
    }
    love(-14), chaos(20), myth(-10);
    // Takes the bike only while it is still yours; a holder recorded earlier keeps it.
    if (assets.bike == "you") assets.bike = name;
    return out("punish_scene", strf("You announce it: %s is the village's favourite story now.", name.c_str()),
               strf("คุณประกาศออกไป ตอนนี้ %s เป็นเรื่องเล่ายอดฮิตของหมู่บ้าน", name.c_str()));
  }

  if (id == "gamble_family") {
    if (yes) {
      // Every answer to this card adds debt: 14 here, 6 for staying out and 8 for forbidding it.
      // From zero, 6 stays below the total of 8 at which maybe_draw can send a creditor, while 8
      // reaches it.
      const Creditor c = _add_creditor(14);
      cash(-12), love(2), chaos(8);
      return out("gamble_debt", strf("You bankroll the table and lose. %s takes note of you.", c.name.c_str()),
                 strf("คุณลงทุนให้วงไพ่แล้วก็เสีย %s จดชื่อคุณไว้แล้ว", c.name.c_str()));
    }
    if (work) {
      cash(9);
      _add_creditor(6);
      return out("work", "You stay out of it. A small debt grows anyway.", "คุณไม่เล่นด้วย แต่หนี้ก้อนเล็กก็งอกขึ้นมาอยู่ดี");
    }
    love(-8), chaos(12);
    _add_creditor(8);
    return out("bad", "The game moves to a cousin's house. The debt still finds you.",
               "วงไพ่ย้ายไปบ้านญาติ แต่หนี้ก็ยังตามมาหาคุณจนเจอ");
  }

  if (id == "creditor_door") {
    // The card can be answered with no creditor on record, so one is created with a debt of 12.
    // Without this, front() on an empty list would be undefined behaviour.
    if (creditors.empty()) _add_creditor(12);
    Creditor& c = creditors.front();
    // The name must be copied: paying can erase this creditor, and the reference c would then no
    // longer be valid for the text.
    const std::string name = c.name;
    if (yes) {
      // Never more than the whole debt: nobody is paid for what is not owed.
      const int payment = std::min(std::min(18, std::max(8, c.owed)), gamble_owed);
      // The payment is the front debt held between 8 and 18, then capped by the total. A debt of
      // 30 costs 18, and a sole debt of 5 costs 5 because the total caps the minimum of 8. With
      // debts of 5 and 20 the payment is 8: the first is cleared and 3 goes to the second.
      cash(-payment);
      _pay_creditors(payment);
      chaos(-6), love(2);
      return out("gamble_pay", strf("You pay %s %d. For now. Interest never sleeps.", name.c_str(), payment),
                 strf("คุณจ่าย %s ไป %d แค่ตอนนี้นะ ดอกเบี้ยไม่เคยหลับ", name.c_str(), payment));
    }
    if (work) {
      cash(10);
      // Nothing has been erased on this path, so c is still valid. The debt and the total rise
      // together to stay in step.
      c.owed += 4;
      gamble_owed += 4;
      chaos(6);
      return out("work", strf("You stall with overtime. %s settles in to wait, owed %d.", name.c_str(), c.owed),
                 strf("คุณผัดด้วยการทำโอที %s นั่งรอ ยอดหนี้ %d", name.c_str(), c.owed));
    }
    chaos(16), love(-6);
    // On a hit the creditor becomes the holder of the bike, whoever had it before, and the debt
    // stays as it was. On a miss the loss is money instead: cash drops by 8 and the debt grows by
    // 8.
    if (r.chance(0.55)) {
      assets.bike = name;
      return out("gamble_debt", strf("%s rides off on the motorbike.", name.c_str()),
                 strf("%s ขี่มอเตอร์ไซค์ออกไปเลย", name.c_str()));
    }
    cash(-8);
    c.owed += 8;
    gamble_owed += 8;
    return out("gamble_debt", strf("The debt grows by 8. %s mentions your passport, casually.", name.c_str()),
               strf("หนี้เพิ่มอีก 8 %s พูดถึงพาสปอร์ตคุณแบบไม่ได้ตั้งใจ", name.c_str()));
  }

  if (id == "asset_lease") {
    if (yes) {
      // Stores the name as text, so the lease keeps this name if the deck's wife_name changes
      // later. It also ends the overnight chance of losing the lease, which applies while the
      // holder is "you".
      assets.lease = d.wife_name;
      love(6), cash(-4), chaos(-3);
      gallery("asset_lease");
      return out("asset_steal", strf("The lease says %s now. You pay to live in your own home.", d.wife_name.c_str()),
                 strf("สัญญาเช่าเป็นชื่อ %s แล้ว คุณจ่ายเงินเพื่ออยู่บ้านตัวเอง", d.wife_name.c_str()));
    }
    if (work) {
      cash(8), chaos(5);
      return out("work", "You delay. The paperwork closes in.", "คุณเลื่อนไปก่อน แต่เอกสารก็ไล่ต้อนเข้ามา");
    }
    love(-11), chaos(12);
    return out("bad", "Your name stays on the lease. The mood at home turns stormy.",
               "ชื่อคุณยังอยู่ในสัญญาเช่า แต่บรรยากาศในบ้านกลายเป็นพายุ");
  }

  if (id == "asset_bike") {
    if (yes) {
      // The bike goes to the newest arrival at the back of the list. The fallback name avoids
      // calling back() on an empty household.
      const std::string holder = household.empty() ? std::string("Nong Ice") : household.back().name;
      assets.bike = holder;
      cash(-18), love(5), chaos(4);
      gallery("asset_bike");
      return out("asset_steal", strf("The bike is %s's now. The running costs stay yours.", holder.c_str()),
                 strf("มอเตอร์ไซค์เป็นของ %s แล้ว ค่าใช้จ่ายยังเป็นของคุณ", holder.c_str()));
    }
    if (work) {
      // Delaying earns cash but raises invasion by 4, and a bike still in your name stays open to
      // the overnight loss.
      cash(10), invade(4);
      return out("work", "The family reminds you daily what rides cost without a bike.",
                 "ครอบครัวเตือนคุณทุกวันว่าไม่มีมอเตอร์ไซค์ต้องเสียค่ารถเท่าไร");
    }
    love(-10), chaos(12);
    return out("bad", strf("No bike. %s compares you with the foreign husbands who help.", d.wife_name.c_str()),
               strf("ไม่ซื้อ %s เอาคุณไปเทียบกับผัวฝรั่งคนอื่นที่ช่วยครอบครัว", d.wife_name.c_str()));
  }

  if (id == "school_ghost") {
    if (yes) {
      // This card moves deck meters and unlocks a gallery entry; household, debts and invasion
      // stay as they are in all three answers.
      cash(-14), love(4), chaos(-2);
      gallery("ghost_school_fees");
      return out("family", "You fund the schooling of a child nobody has shown you.",
                 "คุณจ่ายค่าเรียนให้เด็กที่ไม่มีใครเคยพามาให้เห็น");
    }
    if (work) {
      cash(8), chaos(5);
      return out("work", "The child's name comes back spelled differently each time.",
                 "ชื่อเด็กถูกสะกดไม่เหมือนเดิมทุกครั้งที่ถาม");
    }
    love(-12), chaos(14);
    return out("bad", "The refusal costs you in the family chat.", "การปฏิเสธทำให้คุณเสียคะแนนในแชทครอบครัว");
  }

  if (id == "merit_envelope") {
    if (yes) {
      // Of the three answers, this is the one that also feeds the buffalo meter, by 2.
      cash(-12), love(5), chaos(-4), myth(2);
      return out("temple", "A fat envelope wins the family's approval. Briefly.", "ซองหนาเตอะทำให้ครอบครัวปลื้ม แค่ชั่วคราว");
    }
    if (work) {
      cash(7), chaos(4);
      return out("work", "A middling envelope, by PromptPay.", "ซองขนาดกลาง โอนผ่านพร้อมเพย์");
    }
    love(-9), chaos(11);
    return out("bad", "A tiny envelope. The shame spreads, and the buffalo story suffers.",
               "ซองจิ๋ว ความอายแพร่ไปทั่ว ตำนานควายก็เสียหาย");
  }
  // Reached for an id that no branch knows. Nothing has been changed by then, and handled is still
  // false, so the caller can tell that this layer did not answer.
  return o;
}

}  // namespace zt
