#include "autoload/ModeManager.hpp"

#include <algorithm>

#include "autoload/AccountService.hpp"
#include "autoload/AirportRoamManager.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/GamblingDebtManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/HusbandWantManager.hpp"
#include "autoload/LandInvestmentManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Services.hpp"
#include "data/Backgrounds.hpp"

namespace zt {

const std::vector<ModeRow>& ModeManager::MODES() {
  static const std::vector<ModeRow> table = {
      {"main_story", "Main Story — Husband", "เรื่องหลัก — สามี",
       "Thai-wife comedy. Buffalo stories may be lies. Bar anytime. Age, then die.",
       "ตลกเมียไทย เรื่องควายอาจโกหก บาร์ได้ทุกเมื่อ แก่แล้วตาย"},
      {"play_as_wife", "Play-as-Wife Mode", "โหมดเล่นเป็นเมีย",
       "Play as her. Secrets stay Thai. Spend professionally. UI stays Thai+English.",
       "เล่นเป็นเธอ ความลับเป็นไทย ใช้เงินระดับโปร UI ไทย+อังกฤษ"},
      {"real_husband", "Real Husband Mode", "โหมดสามีจริง", "Higher fart risk. Harsher bills. Soft dignity.",
       "เสี่ยงผายลมสูง บิลโหด ศักดิ์ศรีนิ่ม"},
      {"up_to_you", "Up To You Mode", "โหมดขึ้นใจเธอ",
       "Everything you do is wrong. Gains invert. Romance backfires. ‘Up to you’ means doom.",
       "ทำอะไรก็ผิด รายได้พลิกเป็นขาดทุน โรแมนติกสวนกลับ ‘ขึ้นใจ’ คือหายนะ"},
      {"arcade", "Arcade", "อาร์เคด", "Score from chaos. Monopoly-flavoured comedy demands, same care loop.",
       "คะแนนจากความวุ่นวาย คำขอโมโนโพลี ลูปดูแลเดียวกัน"},
      {"endless", "Endless Farm", "ฟาร์มไม่มีที่สิ้นสุด", "Same Tamagotchi care forever. Beach bum is a lifestyle.",
       "ดูแลทามาก็อตชีตลอดไป ชายหาดคือไลฟ์สไตล์"},
      {"challenge", "Challenge Scenarios", "ชาเลนจ์", "Start broke, buffalo crisis, or twist roulette.",
       "เริ่มหมดตัว วิกฤตควาย หรือรูเล็ตทวิสต์"},
      {"sandbox", "Classic Chaos", "คลาสสิกโกลาหล",
       "Full day-loop systems: Monopoly cards, fart engine, Open a Bar, twists, 10× rice, land plots. Messy on "
       "purpose.",
       "ระบบวันเต็ม: การ์ดโมโนโพลี ผายลม เปิดบาร์ ทวิสต์ ข้าว10ครั้ง ที่ดิน วุ่นตั้งใจ"},
      {"gallery", "Gallery", "แกลเลอรี", "Unlocked farts, twists, recoveries, buffalo lore.",
       "ผายลม ทวิสต์ การฟื้นตัว และตำนานควายที่ปลดล็อก"},
  };
  return table;
}

void ModeManager::start_mode(const std::string& mode_in, const std::string& challenge_id) {
  // The player chose a new run: a save file that could not be read may now
  // be written over.
  svc_.get<SaveManager>().start_over();
  // 1. The day loop's life managers. Butterfly nights, twists seen, the
  //    days since a life card and the whole meta layer outlive runs.
  svc_.get<GikManager>().reset();
  svc_.get<GoldManager>().reset();
  svc_.get<GinKhaoManager>().reset();
  svc_.get<LandInvestmentManager>().reset();
  svc_.get<GamblingDebtManager>().reset();
  svc_.get<AirportRoamManager>().reset();
  svc_.get<WifeAbsenceManager>().reset();
  svc_.get<DivorceManager>().reset();
  svc_.get<SecretBankManager>().reset();

  // 2. A linked account in the wife's seat plays the main story as her.
  auto& account = svc_.get<AccountService>();
  std::string mode_id = mode_in;
  if (mode_id == "main_story" && account.is_linked() && account.in_wife_seat()) mode_id = "play_as_wife";

  // 3. The role goes in first, so the deck's reset sees the new run's role.
  const bool as_wife = mode_id == "play_as_wife";
  const bool real_husband = mode_id == "real_husband";
  auto& gs = svc_.get<GameState>();
  gs.play_as_wife = as_wife;

  // 4-6.
  svc_.get<DemandDeck>().reset_run(mode_id);
  gs.reset_new_game(mode_id, as_wife, real_husband);
  gs.challenge_id = challenge_id;

  // 7.
  adjust_for_mode(mode_id, challenge_id);

  // 8. The wife's want rolls (and saves) by itself.
  svc_.get<WifeWantManager>().reset();
  svc_.get<HusbandWantManager>().reset();

  // 9.
  if (account.is_linked()) account.apply_partner_to_run();

  // 10-11.
  svc_.get<DemandDeck>().draw_card();
  svc_.get<SaveManager>().autosave();
}

void ModeManager::adjust_for_mode(const std::string& mode_id, const std::string& challenge_id) {
  // Written directly: no clamp, no signal (no value leaves its range).
  auto& gs = svc_.get<GameState>();
  if (mode_id == "real_husband") {
    gs.expenses += 400;
    gs.drunk += 15;
  } else if (mode_id == "up_to_you") {
    gs.expenses += 300;
    gs.relationship = std::min(gs.relationship, 45);
    gs.stress += 15;
    gs.set_flag("up_to_you");
    gs.public_log("up_to_you", "UP TO YOU MODE",
                  "Whenever she says it's up to you, you have always turned out to be wrong. Always.",
                  "ทุกครั้งที่เธอบอกว่า \"แล้วแต่คุณ\" สุดท้ายคุณก็ผิดทุกครั้ง ทุกครั้งจริง ๆ");
  } else if (mode_id == "arcade") {
    gs.money = 2500;
    gs.income = 1200;
    gs.expenses = 1500;
  } else if (mode_id == "endless") {
    gs.expenses += 200;
  } else if (mode_id == "challenge") {
    if (challenge_id == CHALLENGE_BROKE) {
      // Only the wallet, the books and the background record change: the
      // rolled background's flag, marriage, drinking and log line remain.
      gs.money = 200;
      gs.income = 0;
      gs.expenses = 1200;
      gs.background = Backgrounds::all()[8];
    } else if (challenge_id == CHALLENGE_BUFFALO_ER) {
      gs.buffalo_health = 15;
      gs.money = 1500;
    } else if (challenge_id == CHALLENGE_TWIST_ROULETTE) {
      gs.secrets_unlocked = 3;
      gs.butterfly_active = true;
    } else {
      gs.money = 500;
      gs.income = 0;
    }
  } else if (mode_id == "sandbox") {
    gs.money = 99999;
    gs.income = 5000;
    gs.expenses = 1000;
    gs.beach_bum = false;
    gs.set_flag("classic_mode");
  }
}

}  // namespace zt
