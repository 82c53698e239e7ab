/*
 * Moves the run record in GameState onto the beach and back off it. enter_beach_bum pushes the
 * figures down; try_recovery applies one path's money and income, then its special effects, then a
 * landing common to all paths that lifts some figures to a minimum. The beach_bum flag guards both
 * ways, so entering twice or recovering while not there changes nothing. offer_recovery_choices
 * only proposes: the id of a chosen option has to be passed to try_recovery.
 */
#include "autoload/BeachBumManager.hpp"

#include <algorithm>

#include "autoload/AudioBus.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

// What each path does before the common landing, and its log entry.
struct PathRow {
  // Its id ties the row to the rest: prefer_id is matched against it, the special cases in
  // try_recovery test it, and it ends the gallery key, as in recovery_viral.
  RecoveryOption option;
  int money;
  int income_at_least;  // 0: income left as it is
  const char* log_title;
  const char* log_en;
  const char* log_th;
};

const std::vector<PathRow>& path_rows() {
  static const std::vector<PathRow> rows = {
      {{"party_boat", "Sell party-boat tickets", "ขายตั๋วเรือปาร์ตี้"}, 2800, 1100, "PARTY BOAT TICKETS",
       "You sold the ocean to tourists, one party-boat ticket at a time, and kept the commission.",
       "คุณขายทะเลให้นักท่องเที่ยวทีละตั๋วเรือปาร์ตี้ แล้วเก็บค่าคอมมิชชันไว้เอง"},
      {{"amazon_affiliate", "Amazon affiliate hustle", "แอฟฟิลิเอตอเมซอน"}, 3100, 1300, "AMAZON AFFILIATE",
       "Beach selfies with tracking links paid the rent. The algorithm loves a sunburn.",
       "เซลฟี่ริมหาดแปะลิงก์แอฟฟิลิเอตจ่ายค่าเช่าได้จริง อัลกอริทึมชอบคนผิวไหม้แดด"},
      {{"mum_bailout", "Get bailed out by Mum", "แม่โอนช่วย"}, 6500, 900, "MUM BAILOUT",
       "Mum wires money just this once. Again. With a seven-minute voice note.",
       "แม่โอนเงินให้ครั้งนี้ครั้งเดียว อีกแล้ว พร้อมข้อความเสียงยาวเจ็ดนาที"},
      {{"good_event", "Sudden good random event", "เหตุการณ์ดีแบบสุ่ม"}, 3800, 1000, "SUDDEN GOOD LUCK",
       "A lucky board-game card falls from the sky: bank error in your favour.",
       "การ์ดโชคดีจากเกมเศรษฐีหล่นลงมาจากฟ้า: ธนาคารผิดพลาด เงินเข้าบัญชีคุณ"},
      {{"remote_job", "New remote job", "งานรีโมตใหม่"}, 2500, 0, "REMOTE JOB",
       "HR found you on the beach and sent a contract. The Wi-Fi is weak; the salary is not.",
       "ฝ่ายบุคคลตามหาคุณเจอที่ชายหาดแล้วส่งสัญญามาให้ ไวไฟอ่อน แต่เงินเดือนไม่อ่อน"},
      {{"wife_scheme", "Wife feels sorry / new scheme", "เมียสงสาร / แผนใหม่"}, 3200, 1200, "WIFE SCHEME",
       "She comes back with an online shop, a spreadsheet and a plan that somehow includes you.",
       "เธอกลับมาพร้อมร้านออนไลน์ สเปรดชีต และแผนการที่บังเอิญมีคุณอยู่ในนั้นด้วย"},
      {{"buffalo_miracle", "Buffalo-related miracle", "ปาฏิหาริย์ควาย"}, 4000, 0, "BUFFALO MIRACLE",
       "The buffalo digs a winning lottery ticket out of its mud. The village calls it a sign.",
       "ควายขุดเจอลอตเตอรี่ถูกรางวัลในปลักโคลน ชาวบ้านบอกว่านี่คือลางดี"},
      {{"rich_gik", "Secret gik turns out rich", "กิ๊กที่รวย"}, 7000, 0, "RICH GIK",
       "An anonymous transfer arrives 'for rice', with a yacht selfie attached.",
       "มีเงินโอนนิรนามเข้ามา 'เป็นค่าข้าว' แนบเซลฟี่บนเรือยอชต์มาด้วย"},
      {{"viral", "Viral moment", "โมเมนต์ไวรัล"}, 5500, 1500, "VIRAL",
       "You danced for coins on the beach and the algorithm actually paid.",
       "คุณเต้นแลกเหรียญบนชายหาด แล้วอัลกอริทึมก็จ่ายเงินให้จริง ๆ"},
  };
  return rows;
}

}  // namespace

// Copied out of path_rows once, so the options shown and the effects applied come from one table
// and can't drift apart.
const std::vector<RecoveryOption>& BeachBumManager::recovery_paths() {
  static const std::vector<RecoveryOption> options = [] {
    std::vector<RecoveryOption> out;
    for (const PathRow& r : path_rows()) out.push_back(r.option);
    return out;
  }();
  return options;
}

void BeachBumManager::enter_beach_bum(const std::string& reason) {
  GameState& gs = svc_.get<GameState>();
  // Without this guard a second call would cap the money at 50 again and repeat the log entry, the
  // signal and the save.
  if (gs.beach_bum) return;
  gs.beach_bum = true;
  // A cap, not a fixed value: 12000 becomes 50, while 20 or a negative balance stays as it is.
  gs.money = std::min(gs.money, 50);
  gs.income = 0;
  gs.expenses = 400;
  gs.relationship = std::min(gs.relationship, 25);
  gs.stress = 80;
  for (const char* flag : {"wife_left_temp", "family_mocks", "buffalo_judges", "solo_beach"}) gs.set_flag(flag);
  gs.public_log("beach", "BEACH BUM MODE (SOLO)",
                strf("Rock bottom unlocked. %s She left. No woman — party boats, Amazon links, Mum. The buffalo "
                     "judges you.",
                     reason.c_str()),
                strf("โหมดชายหาด (คนเดียว) %s เธอไปแล้ว ไม่มีเมีย — เรือปาร์ตี้ อเมซอน แม่ ควายตัดสินคุณ",
                     reason.c_str()));
  gs.gallery_unlock("beach_bum_ending");
  svc_.get<AudioBus>().play_sfx("fail");
  entered_beach_bum.emit(reason);
  svc_.get<SaveManager>().autosave();
}

RecoveryOption BeachBumManager::try_recovery(const std::string& prefer_id) {
  GameState& gs = svc_.get<GameState>();
  if (!gs.beach_bum) return {};
  const auto& rows = path_rows();
  auto it = std::find_if(rows.begin(), rows.end(), [&](const PathRow& r) { return r.option.id == prefer_id; });
  // No row has an empty id, so the default argument also ends in the random pick. A known id draws
  // no random number.
  const PathRow& row = it != rows.end() ? *it : rows[static_cast<std::size_t>(svc_.rng().pick_index(rows.size()))];
  const std::string& id = row.option.id;

  gs.money += row.money;
  if (row.income_at_least > 0) gs.income = std::max(gs.income, row.income_at_least);
  // Dignity stops at 5: 40 becomes 32, but 10 becomes 5 and not 2.
  if (id == "mum_bailout") gs.dignity = std::max(5, gs.dignity - 8);
  // Sets both figures outright, whatever they were, which is why its row has 0 for
  // income_at_least. The 1600 is above the minimum of 1400 applied below, so it survives the
  // landing.
  if (id == "remote_job") {
    gs.income = 1800;
    gs.expenses = 1600;
  }
  if (id == "wife_scheme") {
    gs.relationship += 25;
    gs.set_flag("wife_left_temp", false);
  }
  if (id == "buffalo_miracle") gs.buffalo_health = 100;
  if (id == "rich_gik") {
    gs.secrets_unlocked += 1;
    gs.relationship -= 5;
  }
  gs.public_log("recover", row.log_title, row.log_en, row.log_th);

  // Cleared before the signals and the save, so both find the player off the beach and
  // enter_beach_bum can work again later.
  gs.beach_bum = false;
  // The minimums come after the path's own changes, so those still count: from a relationship of
  // 20, wife_scheme reaches 45 and keeps it, while party_boat is lifted to 35. Expenses of 400
  // rise to 1400. The flags family_mocks and buffalo_judges are not cleared here.
  gs.expenses = std::max(gs.expenses, 1400);
  gs.relationship = std::max(gs.relationship, 35);
  gs.stress = 30;
  gs.set_flag("wife_left_temp", false);
  gs.set_flag("solo_beach", false);
  gs.times_recovered += 1;
  gs.clamp_stats();
  gs.stats_changed.emit();

  gs.gallery_unlock("recovery_" + id);
  svc_.get<AudioBus>().play_sfx("win");
  recovered.emit(id);
  svc_.get<SaveManager>().autosave();
  return row.option;
}

std::vector<RecoveryOption> BeachBumManager::offer_recovery_choices() {
  // Has to be a copy: the shuffle reorders it, and the shared list must keep its table order.
  std::vector<RecoveryOption> all = recovery_paths();
  svc_.rng().shuffle(all);
  // Cutting after the shuffle leaves three distinct random paths. The table needs at least three
  // rows, since with two, resize would add an empty option.
  all.resize(3);
  return all;
}

}  // namespace zt
