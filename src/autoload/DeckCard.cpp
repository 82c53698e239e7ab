/*
 * Converts card records to and from JSON and dresses a drawn card for the screen. Reading goes
 * from deck_card_from_json through card_choice_from_json to choice, so an answer read back is
 * built by the same function as one from a table. Dressing starts in enrich_card, which works on a
 * copy: fill_card_setup supplies the scene, short partner outcomes are padded, and
 * apply_wife_farm_pov comes last so that its text wins over the scene just filled in. The
 * functions keep no state between calls; what they look up sits in constexpr tables.
 */
#include "autoload/DeckCard.hpp"

#include <array>
#include <utility>

#include "core/Format.hpp"
#include "core/Utf8.hpp"

namespace zt {

// ---- the pack table -------------------------------------------------------

namespace {

struct PackRow {
  std::string_view pack;
  PackLabel label;
};

// The array size is part of the type. A sixth row without raising the 5 does not compile, while a
// 6 with only five rows leaves a blank last row that an empty pack name would match, giving empty
// labels instead of the default.
constexpr std::array<PackRow, 5> kPackLabels{{
    {"boss", {"BUFFALO BOSS", "ควายบอส"}},
    {"lie", {"Buffalo story", "เรื่องควาย"}},
    {"absence", {"She’s away", "เธอไม่อยู่"}},
    {"partner", {"People trouble", "เรื่องผู้คน"}},
    {"beach", {"Solo beach hustle", "หาเงินคนเดียว"}},
}};

constexpr PackLabel kDefaultPackLabel{"The situation", "สถานการณ์"};

}  // namespace

// Compares the whole name, case included. The packs "demand", "chaos", "look", "farm" and "ex"
// have no row, so their cards get the default label. The views returned point at string literals
// and stay valid for the whole run.
PackLabel pack_label(std::string_view pack) {
  for (const auto& row : kPackLabels)
    if (row.pack == pack) return row.label;
  return kDefaultPackLabel;
}

// ---- building and finding answers -----------------------------------------

CardChoice choice(std::string id, std::string label_en, std::string label_th, int love, int cash, int chaos,
                  int buffalo, std::string react, std::string outcome_en, std::string outcome_th) {
  // Set by name, because the parameters are four ints and several strings in a row and a swapped
  // pair would compile. The ints come as love, cash, chaos, buffalo: 3, -7, -3, 0 means love up 3,
  // cash down 7, chaos down 3 and buffalo unchanged.
  CardChoice c;
  c.id = std::move(id);
  c.label_en = std::move(label_en);
  c.label_th = std::move(label_th);
  c.love = love;
  c.cash = cash;
  c.chaos = chaos;
  c.buffalo = buffalo;
  c.react = std::move(react);
  c.outcome_en = std::move(outcome_en);
  c.outcome_th = std::move(outcome_th);
  return c;
}

// Returns a copy, so changing the result does not change the card. A card without choices simply
// gives nothing.
std::optional<CardChoice> find_choice(const DeckCard& card, std::string_view choice_id) {
  for (const auto& c : card.choices)
    if (c.id == choice_id) return c;
  return std::nullopt;
}

// ---- JSON -----------------------------------------------------------------

namespace {

// Tests whether a value is held, not whether it has text: an optional holding "" still writes its
// key.
void put_opt(Json& j, const char* key, const std::optional<std::string>& v) {
  if (v) j[key] = *v;
}

}  // namespace

Json to_json(const ComedyLine& line) {
  return Json{{"th", line.th}, {"en", line.en}, {"voice", line.voice}};
}

ComedyLine comedy_line_from_json(const Json& j) {
  // Filled by position, so this must follow the order of the fields in ComedyLine: Thai, English,
  // voice. Reordering the struct would swap the texts without an error.
  return ComedyLine{js::s(j, "th"), js::s(j, "en"), js::s(j, "voice")};
}

// Writes all ten keys, zeros and empty strings included, unlike the optional keys of a card.
Json to_json(const CardChoice& c) {
  Json j = Json::object();
  j["id"] = c.id;
  j["label_en"] = c.label_en;
  j["label_th"] = c.label_th;
  j["love"] = c.love;
  j["cash"] = c.cash;
  j["chaos"] = c.chaos;
  j["buffalo"] = c.buffalo;
  j["react"] = c.react;
  j["outcome_en"] = c.outcome_en;
  j["outcome_th"] = c.outcome_th;
  return j;
}

CardChoice card_choice_from_json(const Json& j) {
  // The order must match the parameters of choice, not the order of keys in the JSON. A missing
  // delta reads as 0, so that answer leaves the value alone.
  return choice(js::s(j, "id"), js::s(j, "label_en"), js::s(j, "label_th"), js::i(j, "love", 0),
                js::i(j, "cash", 0), js::i(j, "chaos", 0), js::i(j, "buffalo", 0), js::s(j, "react"),
                js::s(j, "outcome_en"), js::s(j, "outcome_th"));
}

Json to_json(const DeckCard& card) {
  Json j = Json::object();
  j["id"] = card.id;
  j["pack"] = card.pack;
  j["weight"] = card.weight;
  j["react"] = card.react;
  j["th"] = card.th;
  j["en"] = card.en;
  // Written even when the card has no answers, as an empty array.
  Json choices = Json::array();
  for (const auto& c : card.choices) choices.push_back(to_json(c));
  j["choices"] = std::move(choices);
  put_opt(j, "setup_en", card.setup_en);
  put_opt(j, "setup_th", card.setup_th);
  put_opt(j, "note", card.note);
  put_opt(j, "voice", card.voice);
  put_opt(j, "punch_th", card.punch_th);
  put_opt(j, "punch_en", card.punch_en);
  put_opt(j, "punch_voice", card.punch_voice);
  if (card.man_line) j["man_line"] = to_json(*card.man_line);
  // The test asks whether the optional is set, so an explicit false is written too and stays
  // distinct from a card that says nothing. An empty candidates list is likewise written as an
  // empty array.
  if (card.man_speaks_first) j["man_speaks_first"] = *card.man_speaks_first;
  if (card.candidates) j["candidates"] = *card.candidates;
  put_opt(j, "pick_context", card.pick_context);
  if (card.mg) j["__mg"] = to_json(*card.mg);
  return j;
}

DeckCard deck_card_from_json(const Json& j) {
  DeckCard card;
  card.id = js::s(j, "id");
  card.pack = js::s(j, "pack");
  int weight = js::i(j, "weight", 1);
  // Negative weights become 0, which keeps the card out of the weighted pools: -3 reads as 0, 4
  // stays 4, and a card without the key gets 1.
  card.weight = weight < 0 ? 0 : weight;
  card.react = js::s(j, "react");
  card.th = js::s(j, "th");
  card.en = js::s(j, "en");
  for (const auto& c : js::arr(j, "choices"))
    if (c.is_object()) card.choices.push_back(card_choice_from_json(c));
  card.setup_en = js::opt_s(j, "setup_en");
  card.setup_th = js::opt_s(j, "setup_th");
  card.note = js::opt_s(j, "note");
  card.voice = js::opt_s(j, "voice");
  card.punch_th = js::opt_s(j, "punch_th");
  card.punch_en = js::opt_s(j, "punch_en");
  card.punch_voice = js::opt_s(j, "punch_voice");
  if (const Json* v = js::field(j, "man_line"); v && v->is_object()) card.man_line = comedy_line_from_json(*v);
  if (const Json* v = js::field(j, "man_speaks_first"); v && v->is_boolean()) card.man_speaks_first = v->get<bool>();
  // An array sets the optional even if nothing in it is usable: [1, {}] gives a list of one and
  // [1, 2] an empty list, while a missing key or another type leaves candidates unset.
  if (const Json* v = js::field(j, "candidates"); v && v->is_array()) {
    std::vector<Json> list;
    for (const auto& w : *v)
      if (w.is_object()) list.push_back(w);
    card.candidates = std::move(list);
  }
  card.pick_context = js::opt_s(j, "pick_context");
  if (const Json* v = js::field(j, "__mg"); v && v->is_object()) card.mg = minigame_spec_from_json(*v);
  return card;
}

// ---- enrichment -----------------------------------------------------------

namespace {

// One scene, found by card id. Cards that bring their own setup_en need no row, and look_crisis
// has none because its text contains the age.
struct SetupRow {
  std::string_view id;
  std::string_view en;
  std::string_view th;
};

// The scene in which each everyday ask is made.
constexpr SetupRow kSetups[] = {
    {"food_ask", "Late morning in the condo kitchen. She holds up a plate and asks again, as if for the first time.",
     "สาย ๆ ในครัวคอนโด เธอถือจานมาถามอีกรอบ เหมือนเพิ่งถามเป็นครั้งแรก"},
    {"gold_chain", "The gold-shop window. One chain catches the light, and her finger is already on the glass.",
     "หน้าตู้ร้านทอง สร้อยเส้นหนึ่งส่องประกายวิบวับ และนิ้วเธอก็จิ้มกระจกไปแล้ว"},
    {"attention", "The sofa. Her phone goes face down. She wants a long, proper listening — not a nod.",
     "บนโซฟา เธอคว่ำมือถือลง วันนี้เธออยากให้ฟังยาว ๆ แบบตั้งใจ ไม่ใช่แค่พยักหน้า"},
    {"date_mall", "It is an oven outside and the mall's air conditioning is calling her name. She wants out tonight.",
     "ข้างนอกร้อนอย่างกับเตาอบ แอร์ห้างกำลังเรียกชื่อเธอ คืนนี้เธออยากออกไปเที่ยว"},
    {"gamble_float", "Late at night. A soft smile. She only needs a little stake, just for tonight.",
     "ดึกแล้ว เธอส่งยิ้มหวาน ๆ มา ขอแค่ทุนนิดเดียว เฉพาะคืนนี้เท่านั้น"},
    {"line_speed", "You answered her sticker late. The read receipts have been entered into evidence.",
     "คุณตอบสติกเกอร์เธอช้า คำว่า \"อ่านแล้ว\" ถูกยื่นเป็นหลักฐานเรียบร้อย"},
    {"up_to_you", "She smiles and says it is up to you. Then comes one very long second of silence.",
     "เธอยิ้มแล้วบอกว่าแล้วแต่คุณ จากนั้นก็เงียบไปหนึ่งวินาทีที่ยาวนานมาก"},
    {"land_plot", "Land papers appear on the table: an opportunity, or a hole with a title deed.",
     "เอกสารที่ดินโผล่มาบนโต๊ะ จะเป็นโอกาสทอง หรือหลุมที่มีโฉนดก็ไม่รู้"},
    {"bar_night", "Bar lights, cigarette smoke, and someone smiling at you across the room.",
     "ไฟบาร์ ควันบุหรี่ และใครบางคนส่งยิ้มมาจากอีกฝั่งของห้อง"},
    {"her_bar_night", "She is dressed to go out. Around here, sponsors count as the normal economy.",
     "เธอแต่งตัวพร้อมออกไปเที่ยว แถวนี้สปอนเซอร์ถือเป็นเศรษฐกิจปกติ"},
    {"sponsor_ok", "She explains sponsors to you, patiently. The whole village knew before you did.",
     "เธอค่อย ๆ อธิบายเรื่องสปอนเซอร์ให้ฟัง ทั้งหมู่บ้านรู้ก่อนคุณอีก"},
    {"sponsor_surprise", "The doorbell rings. A sponsor, unannounced. She is already denying she invited him.",
     "กริ่งประตูดัง สปอนเซอร์มาแบบไม่บอกล่วงหน้า เธอรีบปฏิเสธว่าไม่ได้ชวนมา"},
    {"sponsor_leaves", "The chat has gone quiet. A sponsor has vanished, and she has a speech ready.",
     "แชทเงียบกริบ สปอนเซอร์คนหนึ่งหายตัวไป และเธอก็เตรียมสุนทรพจน์ไว้แล้ว"},
    {"birthday_trap", "The calendar is staring at you. She asks if you know what day it is.",
     "ปฏิทินจ้องหน้าคุณอยู่ เธอถามว่ารู้ไหมวันนี้วันอะไร"},
    {"phone_check", "Your phone lies on the table. Her smile is not a smile.",
     "มือถือคุณวางอยู่บนโต๊ะ รอยยิ้มของเธอไม่ใช่รอยยิ้มเลย"},
    {"nails_hair", "Her nail colour is three days old. It must be redone immediately.",
     "สีเล็บเธอเก่ามาสามวันแล้ว ต้องทำใหม่เดี๋ยวนี้เลย"},
    {"bored_out", "She is spinning slowly on the sofa. She is bored, and boredom needs an incident.",
     "เธอนั่งหมุนตัวช้า ๆ อยู่บนโซฟา เบื่อจนต้องหาเรื่องวุ่น ๆ มาทำสักเรื่อง"},
    {"share_loc", "Your phone buzzes. She wants your location. Now.",
     "มือถือสั่นตื๊ด ๆ เธอทักมาขอโลเคชันคุณ เดี๋ยวนี้เลย"},
    {"salary_day", "Salary morning. She has one question, and the bank is not even open yet.",
     "เช้าวันเงินเดือนออก เธอมีคำถามข้อเดียว ทั้งที่ธนาคารยังไม่เปิดเลย"},
    {"balance_two", "Two chats lighting up at once. One man, two worlds.",
     "สองแชทเด้งพร้อมกัน ผู้ชายคนเดียว สองโลก"},
    {"choose_one", "Stay, switch, or hold on to both and watch it all burn.",
     "จะอยู่ จะเปลี่ยน หรือจะกอดไว้ทั้งสองคนแล้วนั่งดูไฟไหม้"},
    {"trip_leave", "A bag waits by the door. She says it is only a short trip home.",
     "กระเป๋าวางรออยู่ข้างประตู เธอบอกว่าแค่กลับบ้านแป๊บเดียว"},
    {"trip_ghost", "She is not home. Your messages are read, and not answered.",
     "เธอไม่อยู่บ้าน ข้อความของคุณขึ้นอ่านแล้ว แต่ไม่มีใครตอบ"},
    {"trip_return", "The door opens. She is back, with stories, and maybe with new gold.",
     "ประตูเปิด เธอกลับมาแล้ว พร้อมเรื่องเล่า และอาจจะพร้อมทองเส้นใหม่"},
    {"temple_fart", "The temple. Perfect silence. Then a sound that should not exist.",
     "ในวัด เงียบสนิท แล้วก็มีเสียงที่ไม่ควรมีอยู่บนโลกนี้"},
    {"auntie_call", "Auntie is on the phone, louder than the phone's own speaker.",
     "ป้าโทรมา เสียงดังกว่าลำโพงโทรศัพท์อีก"},
    {"gik_rumour", "Someone saw her with someone. The village news reached you before she did.",
     "มีคนเห็นเธออยู่กับใครบางคน ข่าวหมู่บ้านมาถึงคุณก่อนเธออีก"},
    {"storm_bill", "After the storm, a new bill sits on the table. The question is who pays.",
     "พายุผ่านไป บิลใบใหม่วางอยู่บนโต๊ะ คำถามคือใครจ่าย"},
    {"broke_scare", "A thin wallet on the table, and her look like a performance review.",
     "กระเป๋าตังค์แฟบ ๆ บนโต๊ะ กับสายตาเธอที่เหมือนกำลังประเมินผลงานประจำปี"},
    {"visa_fart", "The long immigration queue. Total silence. Then a sound that should not exist.",
     "คิวตรวจคนเข้าเมืองยาวเหยียด เงียบกริบ แล้วก็มีเสียงที่ไม่ควรมีอยู่บนโลกนี้"},
};

// Used for ids without a row in kSetups. From the catalog, sponsor_reckoning ends up here, since
// neither its table row nor kSetups gives it a scene.
constexpr std::string_view kDefaultSetupEn = "Another ask in this marriage. Context optional; consequences are not.";
constexpr std::string_view kDefaultSetupTh = "อีกหนึ่งคำขอในชีวิตคู่ เหตุผลมีหรือไม่มีก็ได้ แต่ผลที่ตามมามีแน่นอน";

constexpr std::string_view kLineSpeedNote = "LINE etiquette crimes earn probation, not forgiveness.";

// In a play-as-wife run the partner is the husband, so his name is the one in wife_name.
std::string husband_name(const EnrichContext& ctx) {
  return ctx.wife_name.empty() ? std::string("Zovrek") : ctx.wife_name;
}

}  // namespace

void fill_card_setup(DeckCard& card, const EnrichContext& ctx) {
  if (card.id == "look_crisis") {  // both lines state her current age
    card.setup_en = strf("The bathroom mirror. At %d she asks about her look, and there is a right answer.", ctx.wife_age);
    card.setup_th = strf("หน้ากระจกห้องน้ำ อายุ %d แล้ว เธอถามเรื่องรูปร่างหน้าตา และคำตอบที่ถูกมีอยู่ข้อเดียว",
                         ctx.wife_age);
    return;
  }
  // Both languages are overwritten together, even if the card already had a Thai scene.
  for (const auto& row : kSetups) {
    if (row.id != card.id) continue;
    card.setup_en = std::string(row.en);
    card.setup_th = std::string(row.th);
    // Replaces the note the card came with, so the one in the catalog row does not outlast this
    // call.
    if (card.id == "line_speed") card.note = std::string(kLineSpeedNote);
    return;
  }
  card.setup_en = std::string(kDefaultSetupEn);
  card.setup_th = std::string(kDefaultSetupTh);
}

void apply_wife_farm_pov(DeckCard& card, const EnrichContext& ctx) {
  // This string must live as long as the pointer below, which points into it. The name goes to
  // strf as an argument and not as the format, so a percent sign in it is printed as it is.
  const std::string him = husband_name(ctx);
  const char* name = him.c_str();
  if (card.id == "food_ask") {
    card.setup_en = "Agriculture: rice first, then his mood, then a phone transfer — while he talks football.";
    card.setup_th = "เกษตรกรรม: ข้าวก่อน แล้วค่อยอารมณ์ แล้วค่อยโอนเงิน ระหว่างที่เขาพูดเรื่องบอล";
    card.note = "You are not feeding him. You are farming him. This is the plot.";
    card.en = strf("Feed %s first. Collect after.", name);
    card.th = strf("ให้ %s กินข้าวก่อน แล้วค่อยเก็บเงิน", name);
  } else if (card.id == "gold_chain") {
    card.setup_en = "He thinks it is a date. You know it is inventory.";
    card.setup_th = "เขาคิดว่านี่คือเดต แต่คุณรู้ว่านี่คือการเช็กสต็อก";
    card.en = strf("Take %s to look at gold. The gold is for you.", name);
    card.th = strf("พา %s ไปดูทอง แต่ทองเป็นของคุณนะ", name);
  } else if (card.id == "salary_day") {
    card.setup_en = "The farm alarm rings and the gold calendar says today. He says Friday.";
    card.setup_th = "นาฬิกาปลุกฟาร์มดัง ปฏิทินทองบอกว่าวันนี้ แต่เขาบอกว่าวันศุกร์";
    card.en = strf("Has %s's salary landed yet?", name);
    card.th = strf("เงินเดือน %s เข้าหรือยัง", name);
  } else if (card.id == "attention") {
    card.setup_en = "Listen ten percent, invoice a hundred percent. Cute-dumb energy.";
    card.setup_th = "ฟังสิบเปอร์เซ็นต์ เก็บเงินร้อยเปอร์เซ็นต์ พลังน่ารักแบบงง ๆ";
    card.en = strf("%s wants to talk football again.", name);
    card.th = strf("%s อยากคุยเรื่องบอลอีกแล้ว", name);
  } else if (card.id == "nails_hair") {
    card.setup_en = "Your nails are a national emergency. His wallet is the government.";
    card.setup_th = "เล็บคุณคือภาวะฉุกเฉินระดับชาติ กระเป๋าตังค์เขาคือรัฐบาล";
    card.en = strf("Nails and hair, on %s's card.", name);
    card.th = strf("ทำเล็บทำผม รูดบัตร %s", name);
  }
}

DeckCard enrich_card(const DeckCard& card, const EnrichContext& ctx) {
  if (card.empty()) return card;
  DeckCard out = card;
  // Only the English scene is checked. A card with English but no Thai keeps the Thai unset.
  if (!out.setup_en || out.setup_en->empty()) fill_card_setup(out, ctx);
  if (out.pack == "partner") {
    // The padding is built from the ask and the label, not from the old outcome. That is why a
    // second run changes nothing, even where the padded text is still under the limit, as "Ask —
    // …" is.
    const std::string ask_en = out.en.empty() ? std::string("Ask") : out.en;
    const std::string ask_th = out.th.empty() ? std::string("คำขอ") : out.th;
    for (auto& c : out.choices) {
      // Thai letters take three bytes each in UTF-8, so size() would not do: the Thai for "Loyal."
      // on bar_night has 9 code points but 27 bytes, which would pass a limit of 12.
      if (utf8::length(c.outcome_en) < 18)
        c.outcome_en = strf("%s — %s", ask_en.c_str(), c.label_en.empty() ? "…" : c.label_en.c_str());
      if (utf8::length(c.outcome_th) < 12)
        c.outcome_th = strf("%s — %s", ask_th.c_str(), c.label_th.empty() ? "…" : c.label_th.c_str());
    }
  }
  // Must follow the scene step. Otherwise food_ask would keep a scene written from the husband's
  // side.
  if (ctx.play_as_wife) apply_wife_farm_pov(out, ctx);
  return out;
}

}  // namespace zt
