/*
 * Keeps the starting backgrounds in one constant list, hands out copies of the whole list or of
 * one random row, and moves a record to and from JSON. The list is built on the first request and
 * shared after that. A row holds a value in all five number fields while a default record holds
 * none, and both the emptiness test and the JSON writer rest on that difference between absent and
 * zero.
 */
#include "data/Backgrounds.hpp"

#include "core/Rng.hpp"

namespace zt {

namespace {

// The five ints stand side by side, so two swapped values in a row still compile. Each one makes
// its optional present, even when it is 0, and the single flag becomes a one-element list.
LifeBackground row(const char* id, const char* title, const char* title_th, const char* blurb, int money,
                   int income, int expenses, int relationship, int drunk, const char* flag) {
  LifeBackground bg;
  bg.id = id;
  bg.title = title;
  bg.title_th = title_th;
  bg.blurb = blurb;
  bg.money = money;
  bg.income = income;
  bg.expenses = expenses;
  bg.relationship = relationship;
  bg.drunk = drunk;
  bg.flags = {flag};
  return bg;
}

const std::vector<LifeBackground>& table() {
  // A row added or removed here needs Backgrounds::COUNT changed by hand as well, since nothing in
  // this file ties the two together; the random pick goes by the real size.
  static const std::vector<LifeBackground> rows = {
      row("canada_rental", "Canadian Rental Empire", "เจ้าของบ้านเช่าแคนาดา",
          "One condo in Canada still pays rent, now and then, when the tenant remembers.", 4200, 1800, 2200, 62,
          10, "has_canada_rent"),
      row("veterans_pension", "Veterans Pension", "เงินบำนาญทหารผ่านศึก",
          "A steady cheque every month, and judgement that gets unsteady after the third beer.", 2800, 1600, 1900,
          70, 25, "pension"),
      row("digital_nomad", "Digital Nomad / Remote Work", "ดิจิทัลโนแมด",
          "A laptop on the beach and clients who pay mostly in good vibes.", 3500, 2400, 2100, 55, 15,
          "remote_work"),
      row("early_retirement", "Early Retirement Package", "เกษียณก่อนกำหนด",
          "You escaped the office. You did not escape the buffalo.", 9000, 900, 2500, 68, 20, "retiree"),
      row("online_business", "Small Online Business", "ธุรกิจออนไลน์เล็ก ๆ",
          "Dropshipping dreams by day, customer-support nightmares by night.", 2200, 1700, 1800, 58, 12,
          "online_biz"),
      row("inheritance", "Inheritance (Running Out)", "มรดกที่กำลังหมด",
          "Your uncle's money, your auntie's opinions and your wife's shopping cart, all shrinking at different "
          "speeds.",
          12000, 200, 2800, 75, 18, "inheritance"),
      row("english_teacher", "Online English Teaching", "สอนภาษาอังกฤษออนไลน์",
          "\"Good morning, how are you today?\" Forty students a day. Same greeting. Same smile.", 1500, 1400,
          1600, 64, 8, "english_teacher"),
      row("crypto_wallet", "Crypto Wallet", "กระเป๋าคริปโต",
          "Either life-changing money or one red candle away from the beach.", 500, 0, 1500, 48, 30, "crypto"),
      row("completely_broke", "Completely Broke", "หมดตัวสนิท",
          "You arrived with optimism, flip-flops and 400 baht.", 400, 0, 1200, 40, 35, "broke_start"),
      row("bar_owner_fantasy", "Almost-Bought Bar Fantasy", "เกือบได้บาร์",
          "You nearly owned a bar. Now its deposit owns you.", 1800, 800, 2000, 50, 40, "bar_dream"),
  };
  return rows;
}

}  // namespace

bool LifeBackground::empty() const {
  // !money asks whether the optional is absent, not whether it is 0, so a record holding nothing
  // but an income of 0 is not empty.
  return id.empty() && title.empty() && title_th.empty() && blurb.empty() && !money && !income && !expenses &&
         !relationship && !drunk && flags.empty();
}

Json to_json(const LifeBackground& bg) {
  Json j = Json::object();
  if (!bg.id.empty()) j["id"] = bg.id;
  if (!bg.title.empty()) j["title"] = bg.title;
  if (!bg.title_th.empty()) j["title_th"] = bg.title_th;
  if (!bg.blurb.empty()) j["blurb"] = bg.blurb;
  // Presence decides, not the value: the crypto_wallet row has an income of 0 and still writes
  // "income": 0.
  if (bg.money) j["money"] = *bg.money;
  if (bg.income) j["income"] = *bg.income;
  if (bg.expenses) j["expenses"] = *bg.expenses;
  if (bg.relationship) j["relationship"] = *bg.relationship;
  if (bg.drunk) j["drunk"] = *bg.drunk;
  if (!bg.flags.empty()) j["flags"] = bg.flags;
  return j;
}

LifeBackground life_background_from_json(const Json& j) {
  LifeBackground bg;
  bg.id = js::s(j, "id");
  bg.title = js::s(j, "title");
  bg.title_th = js::s(j, "title_th");
  bg.blurb = js::s(j, "blurb");
  bg.money = js::opt_i(j, "money");
  bg.income = js::opt_i(j, "income");
  bg.expenses = js::opt_i(j, "expenses");
  bg.relationship = js::opt_i(j, "relationship");
  bg.drunk = js::opt_i(j, "drunk");
  bg.flags = js::strings(j, "flags");
  return bg;
}

std::vector<LifeBackground> Backgrounds::all() { return table(); }

LifeBackground Backgrounds::pick_random(Rng& rng) {
  const auto& rows = table();
  // The draw serves directly as an index, so with ten rows it has to fall in 0 to 9.
  return rows[static_cast<std::size_t>(rng.below(static_cast<int>(rows.size())))];
}

}  // namespace zt
