/*
 * Uncovers a random secret on some nights and sets off what it stands for in other services.
 * tick_day rolls the chance, and unlock_random picks a row from the table of the player's side,
 * records it in the game state and lets the row's id decide whether a butterfly phase, a new gik
 * or a bank account follows.
 */
#include "autoload/SecretManager.hpp"

#include "autoload/AudioBus.hpp"
#include "autoload/ButterflyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

// The ids are more than labels: unlock_random matches on their text, so renaming one can silently
// drop its effect or change it.
const std::vector<SecretRow>& SecretManager::men_secrets() {
  static const std::vector<SecretRow> rows = {
      {"gik_line", "Hidden LINE chat", "แชทไลน์ลับ", "He calls the chat “business”. The heart stickers disagree.",
       "เขาบอกว่าแชทนี้คุยเรื่องงาน แต่สติกเกอร์รูปหัวใจไม่เห็นด้วยเลย"},
      {"butterfly_path", "Zovrek Butterfly Path", "เส้นทางผีเสื้อzovrek", "Nightlife navigation: ON. Dignity: OFF.",
       "ระบบนำทางสายกลางคืน: เปิด ศักดิ์ศรี: ปิด"},
      {"fake_meeting", "Fake Zoom Meeting", "ซูมปลอม", "A very important meeting on mute, live from a beach bar.",
       "ประชุมสำคัญมากแบบปิดไมค์ ถ่ายทอดสดจากบาร์ริมหาด"},
      {"husband_secret_account", "Husband Secret Bank Account", "บัญชีลับสามี",
       "A quiet app, a quiet balance, a very loud secret.", "แอปเงียบ ๆ ยอดเงินเงียบ ๆ แต่ความลับดังลั่น"},
  };
  return rows;
}

const std::vector<SecretRow>& SecretManager::women_secrets() {
  static const std::vector<SecretRow> rows = {
      {"gik_roster", "Gik Management Spreadsheet", "สเปรดชีตจัดการกิ๊ก",
       "A colour-coded roster, sorted by generosity.", "ตารางรายชื่อแยกสีอย่างเป็นระบบ เรียงตามความใจป้ำ"},
      {"butterfly_mode", "Butterfly Mode Protocols", "โปรโตคอลโหมดผีเสื้อ",
       "New city, new story, the same innocent smile.", "เมืองใหม่ เรื่องใหม่ รอยยิ้มใสซื่อแบบเดิม"},
      {"gold_plan", "Gold Shop Contingency", "แผนร้านทองฉุกเฉิน", "Plan B is gold. Plan C is also gold.",
       "แผนสำรองคือทอง แผนสำรองของแผนสำรองก็คือทอง"},
      {"wife_secret_account", "Wife Secret Bank Account", "บัญชีลับเมีย",
       "Three pockets: emergencies, shopping and the exit.", "เงินสามก้อน: ไว้ยามฉุกเฉิน ไว้ช้อปปิ้ง และไว้หนี"},
  };
  return rows;
}

EventPayload SecretManager::tick_day() {
  // A roll above 0.12 ends the night without a secret, which leaves a chance of about 12%.
  if (svc_.rng().randf() > 0.12) return {};
  return unlock_random();
}

// Rows are not used up, so the same secret can come again and takes full effect each time. Can
// also be called directly to skip the nightly roll.
EventPayload SecretManager::unlock_random() {
  GameState& gs = svc_.get<GameState>();
  const auto& table = gs.play_as_wife ? women_secrets() : men_secrets();
  const SecretRow& row = table[static_cast<std::size_t>(svc_.rng().pick_index(table.size()))];
  const std::string id = row.id;

  // From the second secret on, this count also raises both suspicions each night in
  // SecretBankManager.
  gs.secrets_unlocked += 1;
  gs.gallery_unlock("secret_" + id);
  gs.public_log("secret", row.title, row.body, row.body_th);
  // The butterfly test matches anywhere in the id, while the gik test looks only at its start.
  // With the present tables each id meets exactly one of the three conditions: gold_plan, for
  // instance, goes to the bank and adds to the wife's account.
  if (id.find("butterfly") != std::string::npos) svc_.get<ButterflyManager>().activate();
  if (id.rfind("gik", 0) == 0) svc_.get<GikManager>().add_random_gik();
  if (id.find("secret_account") != std::string::npos || id == "fake_meeting" || id == "gold_plan")
    svc_.get<SecretBankManager>().seed_from_secret(id);
  // Emitted after the effects, so listeners find the new gik or balance in place.
  secret_unlocked.emit(id);
  svc_.get<AudioBus>().play_sfx("secret");

  EventPayload rec;
  rec.id = id;
  rec.title = row.title;
  rec.title_th = row.title_th;
  rec.body = row.body;
  rec.body_th = row.body_th;
  return rec;
}

}  // namespace zt
