/*
 * Sells the player doubtful plots of land, each a single gamble settled at once. offer_deals()
 * hands out a random choice from a fixed table, and invest() takes the price, rolls the outcome,
 * changes the GameState stats and writes the result texts. Refusals and settled deals alike are
 * returned and sent out through the invested signal. Only a settled deal goes on to the log, the
 * money follow-up and the autosave.
 */
#include "autoload/LandInvestmentManager.hpp"

#include <algorithm>

#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/UpToYouManager.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

// The closing joke of a failed deal in both languages; invest() puts it after the deal's own body
// text.
struct FlopLine {
  const char* en;
  const char* th;
};
const FlopLine kFlops[] = {
    {"The seller's number now belongs to a noodle shop.", "เบอร์ของคนขายตอนนี้กลายเป็นเบอร์ร้านก๋วยเตี๋ยวไปแล้ว"},
    {"The title deed has eleven owners, and you are not one of them.", "โฉนดมีเจ้าของสิบเอ็ดคน และไม่มีคุณอยู่ในนั้น"},
    {"The flood season moved in before you did.", "หน้าน้ำย้ายเข้าไปอยู่ก่อนคุณเสียอีก"},
    {"Auntie has claimed the money for the family. Which family is unclear.",
     "ป้าเคลมเงินไปให้ครอบครัวแล้ว ครอบครัวไหนก็ไม่รู้"},
    {"The survey map shows the plot in the middle of a river.", "แผนที่รังวัดบอกว่าที่ดินอยู่กลางแม่น้ำ"},
};

}  // namespace

// The table is built once and shared, so callers that want to reorder it need a copy. The ids
// become part of the gallery keys "land_win_" and "land_fail_", so renaming one parts it from
// unlocks already earned. Each payout is 2.5 to 3 times the price: the rice paddy costs 8000 and
// pays 22000.
const std::vector<LandDeal>& LandInvestmentManager::DEALS() {
  static const std::vector<LandDeal> deals = {
      {"rice_paddy_cousin", "Cousin Rice Paddy Flip", "นาข้าวลูกพี่ลูกน้อง", 8000, 22000,
       "Her cousin swears the paddy will double by harvest.", "ลูกพี่ลูกน้องเธอสาบานว่านาแปลงนี้ราคาจะขึ้นสองเท่าก่อนเกี่ยวข้าว"},
      {"beach_view_myth", "Almost-Beach View Plot", "ที่เกือบเห็นทะเล", 15000, 40000,
       "On a clear day, from the roof of a truck, you can almost see the sea.",
       "วันฟ้าใสถ้าปีนขึ้นหลังคารถกระบะ ก็เกือบจะเห็นทะเล"},
      {"orchard_promise", "Durian Orchard Promise", "สัญญาสวนทุเรียน", 12000, 30000,
       "The durian trees will be planted soon, and the money will grow on them.",
       "อีกไม่นานจะปลูกทุเรียน แล้วเงินก็จะงอกบนต้นเอง"},
      {"highway_rumor", "Future Highway Corner", "มุมทางหลวงอนาคต", 20000, 55000,
       "A man at the market heard the new highway will pass right here.", "ลุงที่ตลาดได้ยินมาว่าทางหลวงสายใหม่จะตัดผ่านตรงนี้พอดี"},
      {"condo_prebuild", "Condo Pre-Build Ghost", "คอนโดพรีบิลด์ผี", 18000, 48000,
       "A beautiful brochure for a condo that exists only in the brochure.", "โบรชัวร์สวยงามของคอนโดที่มีอยู่จริงแค่ในโบรชัวร์"},
      {"temple_adjacent", "Temple-Adjacent Lucky Dirt", "ดินมงคลข้างวัด", 9000, 24000,
       "Dirt next to the temple is lucky dirt, says the monk's nephew.", "หลานหลวงพ่อบอกว่าดินข้างวัดคือดินมงคล"},
      {"floodplain_steal", "Seasonal Lake Special", "โปรทะเลสาบตามฤดูกาล", 6000, 18000,
       "Dry land for half the year, lakefront for the other half.", "ครึ่งปีเป็นที่ดินแห้ง อีกครึ่งปีเป็นวิวริมทะเลสาบ"},
      {"border_bargain", "Border Bargain Strip", "ที่ดินถูกๆ ริมชายแดน", 11000, 32000,
       "A long, thin strip of land that both countries are too polite to claim.",
       "ที่ดินแถบยาวผอมที่ทั้งสองประเทศเกรงใจเกินกว่าจะเคลม"},
      {"auntie_title", "Auntie’s Shared Title", "โฉนดร่วมกับป้า", 14000, 36000,
       "Auntie only needs your money; her name is already on the deed.", "ป้าขอแค่เงินคุณ ชื่อป้าอยู่ในโฉนดเรียบร้อยแล้ว"},
      {"solar_farm_dream", "Solar Farm Dream Dirt", "ดินฝันโซลาร์ฟาร์ม", 22000, 60000,
       "The sun shines here for free, so the profits surely will too.", "แดดที่นี่ส่องฟรี กำไรก็ต้องไหลมาฟรีแน่นอน"},
      {"island_access", "Island Access Path", "ทางเข้าเกาะ", 16000, 42000,
       "Not the island itself, but the only path to it, at low tide.", "ไม่ใช่ตัวเกาะ แต่เป็นทางเดินเดียวไปเกาะ ตอนน้ำลง"},
      {"industrial_zone", "Soon-Industrial Zone", "โซนอุตสาหกรรมเร็วๆ นี้", 25000, 70000,
       "A factory will come any year now, says a sign painted by hand.", "ป้ายเขียนมือบอกว่าโรงงานจะมาปีไหนก็ได้"},
      {"mountain_view", "Fog Mountain Resort Lot", "ล็อตรีสอร์ทภูเขาหมอก", 13000, 35000,
       "Mountain views guaranteed, whenever the fog lifts.", "รับประกันวิวภูเขา เมื่อไหร่ก็ตามที่หมอกจาง"},
      {"canal_house", "Canal House Skeleton", "โครงบ้านคลอง", 10000, 28000,
       "A house by the canal with everything but walls and a roof.", "บ้านริมคลองที่มีครบทุกอย่าง ยกเว้นผนังกับหลังคา"},
      {"village_share", "Village Share Certificate", "ใบหุ้นหมู่บ้าน", 7000, 20000,
       "A stamped share of the whole village, printed at the 7-Eleven.", "ใบหุ้นของทั้งหมู่บ้าน ประทับตราแล้ว ปริ้นท์จากเซเว่น"},
      {"airport_rumor", "New Airport Rumor Field", "ทุ่งข่าวลือสนามบินใหม่", 30000, 90000,
       "A field where the new airport will surely land, any decade now.", "ทุ่งที่สนามบินใหม่จะมาลงแน่นอน ภายในทศวรรษไหนก็ได้"},
  };
  return deals;
}

// Deals within one offer are all different, but nothing records what was bought, so a plot can
// come back in a later offer.
std::vector<LandDeal> LandInvestmentManager::offer_deals(int count) {
  // A negative count has to stop here: cast to size_t below it would turn huge and return the
  // whole table.
  if (count <= 0) return {};
  // A copy, so the shuffle leaves the shared table in its order.
  std::vector<LandDeal> all = DEALS();
  svc_.rng().shuffle(all);
  // Asking for more than there are gives them all: a count of 20 returns the 16 deals.
  all.resize(std::min<std::size_t>(all.size(), static_cast<std::size_t>(count)));
  return all;
}

// A wallet that holds exactly the price is enough. A sandbox run can always buy.
bool LandInvestmentManager::can_afford(const LandDeal& deal) const {
  const GameState& gs = svc_.get<GameState>();
  return gs.sandbox || gs.money >= deal.cost;
}

// The random draws come in a fixed order: stress, the success roll, then the effects of the
// outcome. Moving one changes what the same random state produces.
LandResult LandInvestmentManager::invest(const LandDeal& deal) {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  LandResult out;
  out.deal = deal;
  const int cost = deal.cost;
  // A refusal leaves money, stats, log and save untouched. Listeners still hear of it, with ok
  // false and the cost at its default, so they have to check ok before treating it as a purchase.
  if (!can_afford(deal)) {
    out.title = "Bank App Says No";
    out.title_th = "แอปธนาคารบอกไม่";
    out.body = "Dodgy land still requires non-dodgy money.";
    out.body_th = "ที่ดินเถื่อนยังต้องใช้เงินไมเถื่อน";
    invested.emit(out);
    return out;
  }
  // In a sandbox run this can take the money below zero: 5000 less a price of 8000 leaves -3000
  // until a payout arrives.
  gs.money -= cost;
  // The flag and the stress come before the roll, so a win carries them as well as a flop.
  gs.set_flag("land_in_wife_name", true);
  gs.stress += rng.randi_range(4, 12);
  // force_land_fail() is asked only when the roll itself has won, and turns that win into a flop.
  const bool success = rng.randf() < SUCCESS_CHANCE && !svc_.get<UpToYouManager>().force_land_fail();
  // A deal without an id still gets a usable gallery key, such as "land_win_x".
  const std::string id = deal.id.empty() ? std::string("x") : deal.id;
  out.ok = true;
  out.success = success;
  out.cost = cost;
  if (success) {
    // The price is already gone, so the payout is the gross sum. A deal with no payout returns
    // twice its price: 9000 pays 18000, a net gain of 9000.
    const int payout = deal.payout > 0 ? deal.payout : 2 * cost;
    gs.money += payout;
    gs.relationship += rng.randi_range(6, 14);
    gs.income += rng.randi_range(100, 400);
    gs.gallery_unlock("land_win_" + id);
    out.payout = payout;
    out.title = "Land Miracle (Wife’s Name)";
    out.title_th = "ปาฏิหาริย์ที่ดิน (ชื่อเมีย)";
    // The text shows the net result with its sign, while out.payout holds the gross sum: the rice
    // paddy reads +14000 for a payout of 22000.
    out.body = strf("%s It… worked? Net %+d฿. Title still hers. Your dignity is rented.", deal.body.c_str(),
                    payout - cost);
    out.body_th = strf("%s …เวิร์ค? สุทธิ %+d฿ โฉนดยังเป็นของเธอ ศักดิ์ศรีคุณเช่าอยู่", deal.body_th.c_str(), payout - cost);
  } else {
    gs.relationship -= rng.randi_range(2, 10);
    gs.gallery_unlock("land_fail_" + id);
    // The 5 is the number of rows in kFlops; a new line is not drawn until it is raised.
    const FlopLine& flop = kFlops[rng.below(5)];
    out.title = (deal.title.empty() ? std::string("Land") : deal.title) + " — Flop";
    out.title_th = (deal.title_th.empty() ? std::string("ที่ดิน") : deal.title_th) + " — พัง";
    // The cost is positive, so the minus sign is written into the text: a lost 8000 shows as
    // −8000฿.
    out.body = strf("%s %s (\u2212%d฿, wife’s name forever).", deal.body.c_str(), flop.en, cost);
    out.body_th = strf("%s %s (\u2212%d฿ ชื่อเมียตลอดไป)", deal.body_th.c_str(), flop.th, cost);
  }
  gs.public_log("land", out.title, out.body, out.body_th);
  // The random steps above are added without a limit, so the stats are clamped before
  // stats_changed tells anyone to read them.
  gs.clamp_stats();
  gs.stats_changed.emit();
  svc_.get<EconomyManager>().after_money_change();
  invested.emit(out);
  // The save comes last, once the log entry, the clamped stats and the money follow-up are in
  // place.
  svc_.get<SaveManager>().autosave();
  return out;
}

}  // namespace zt
