/*
 * Builds the page from the services' current state and rebuilds it after a link, a claim or an ad,
 * so no copy of that state is kept here. list_spans writes each action into a link target, a
 * prefix followed by an id, and on_link takes the target apart again, so both must agree on the
 * prefixes. status_text returns text that has been through the safe-text pass, while redraw does
 * that for the list.
 */
#include "ui/menus/RewardsHub.hpp"

#include "autoload/AdService.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/ComfortBuffs.hpp"
#include "autoload/DailyReturnManager.hpp"
#include "autoload/DevMode.hpp"
#include "autoload/EconomyHealth.hpp"
#include "autoload/LocaleManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/StoreService.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Format.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "minigames/MiniGameChrome.hpp"
#include "platform/Scene.hpp"
#include "platform/Screens.hpp"
#include "platform/text/Fonts.hpp"

namespace zt::ui {

using namespace platform;

namespace {
constexpr const char* kMainMenu = "scenes/menus/main_menu";
}

std::string RewardsHub::status_text(Services& svc) {
  ComfortBuffs& buffs = svc.get<ComfortBuffs>();
  DailyReturnManager& daily = svc.get<DailyReturnManager>();
  const std::string buff_line = buffs.status_line().en;
  const int64_t left = daily.pulse_seconds_left();
  // Rounds up to whole minutes: 61 seconds gives 120 / 60 = 2 and 1 second gives 1, so the line
  // never reads 0m while time remains.
  const std::string pulse = left <= 0 ? std::string("READY") : strf("%lldm left", static_cast<long long>((left + 59) / 60));
  // A multiplier of exactly 0.5 still counts as NORMAL.
  const std::string pace = buffs.pace_mult() < 0.5 ? "FAST" : "NORMAL (buy Speed to skip waits)";
  std::string text = js::s(svc.get<EconomyHealth>().line_for_ui(), "en");
  text += "\n" + (buff_line.empty() ? std::string("No active power-ups — waits are full length") : buff_line);
  text += "\n" + strf("Pace: %s · Pulse: %s", pace.c_str(), pulse.c_str());
  return Fonts::safe_text(text);
}

std::vector<TextSpan> RewardsHub::list_spans(Services& svc) {
  std::vector<TextSpan> out;
  auto text = [&](std::string s, bool bold = false, bool italic = false) {
    // Plain text leaves the last field, the link target, empty; link fills it and is set bold.
    out.push_back({std::move(s), bold, italic, std::nullopt, {}});
  };
  auto link = [&](std::string s, std::string target) {
    out.push_back({std::move(s), true, false, std::nullopt, std::move(target)});
  };

  // Intro, English then Thai.
  text("Rewards & Store", true);
  text("\nWaits are intentional. Speed Up skips them. Calm Down cools chaos.\n");
  text("รางวัลและร้าน", true);
  text("\nการรอตั้งใจ Speed ข้าม Calm ลดวุ่น\n\n");

  if (svc.get<DevMode>().free_store_purchases()) {
    text("DEV BUILD — packs are free; prices still show player $ amounts.", false, true);
    text("\n\n");
  }

  text("Inventory", true);
  text("\n");
  bool any = false;
  for (const auto& [id, count] : svc.get<ComfortBuffs>().inventory()) {
    // Skipped rows don't set any, so an inventory holding only zero counts still shows the Empty
    // line.
    if (count <= 0) continue;
    any = true;
    // Ids come from the save: shown as plain text.
    text(strf("• %s ×%d  ", utf8::plain(id).c_str(), count));
    // The target carries the id unchanged, not the cleaned copy shown, so use_inventory gets the
    // exact key.
    link("USE", "use:" + id);
    text("\n");
  }
  if (!any) text(LocaleManager::t("(Empty — claim pulse or buy a pack.)", "(ว่าง — เคลม pulse หรือซื้อแพ็ก)") + "\n");

  text("\n");
  text("Power-up Store", true);
  text("\n");
  for (const StoreRow& p : svc.get<StoreService>().pack_list()) {
    text("• ");
    text(p.title, true);
    text(" — " + p.price_label + "\n  " + p.body + "\n  ");
    link("GET", "buy:" + p.id);
    text("\n");
  }

  text("\n");
  text("Trophies", true);
  text("\n");
  // Trophies the player doesn't have are listed too, marked with a dot instead of a star.
  for (const TrophyRow& row : svc.get<TrophyService>().list_for_ui())
    text(std::string(row.have ? "★" : "·") + " " + row.title + (row.ironic ? " (ironic)" : "") + "\n  " + row.body + "\n");
  return out;
}

void RewardsHub::on_ready() {
  Services& svc = services();
  SaveManager& save = svc.get<SaveManager>();
  // Loading comes before the first redraw, so the page opens on the saved state; without a save
  // the services are shown as they stand.
  if (save.has_save()) save.load_game();
  listen(list->link_clicked, [this](const std::string& target) { on_link(target); });
  listen(pulse_btn->pressed, [this] { on_pulse(); });
  listen(ad_btn->pressed, [this] { on_ad(); });
  listen(back_btn->pressed, [this] { on_back(); });
  redraw();
}

void RewardsHub::on_resize(Vec2) {
  const bool compact = MiniGameChrome::is_compact();
  actions->set_columns(compact ? 1 : 2);
  const int side = compact ? 10 : 24, top = compact ? 10 : 16;
  margin->set_margins(side, top, side, top);
  title->add_font_size_override("font_size", compact ? 19 : 26);
}

void RewardsHub::redraw() {
  Services& svc = services();
  status_lab->set_text(status_text(svc));
  pulse_btn->set_disabled(!svc.get<DailyReturnManager>().pulse_ready());
  pulse_btn->set_text(Fonts::safe_text(LocaleManager::t("Claim 4h reward", "รับรางวัล 4 ชม.")));
  ad_btn->set_text(Fonts::safe_text(LocaleManager::t("Watch ad → 5m no-money", "ดูโฆษณา → 5 นาทีไม่ทวงเงิน")));
  std::vector<TextSpan> spans = list_spans(svc);
  // Only the text is replaced, so style and link target survive; on_link needs the ids in the
  // targets intact.
  for (TextSpan& s : spans) s.text = Fonts::safe_text(s.text);
  list->set_spans(std::move(spans));
}

void RewardsHub::on_link(const std::string& target) {
  Services& svc = services();
  AudioBus& audio = svc.get<AudioBus>();
  // rfind with position 0 tests for a prefix. Both prefixes are four characters long, so substr(4)
  // turns "use:abc" into "abc". A target with neither prefix only causes a redraw.
  if (target.rfind("use:", 0) == 0) {
    const bool ok = svc.get<ComfortBuffs>().use_inventory(target.substr(4)).ok;
    audio.play_sfx(ok ? "cheer" : "fail");
  } else if (target.rfind("buy:", 0) == 0) {
    const std::string id = target.substr(4);
    // The pack's table entry decides how it is bought. An id found in no entry leaves this false
    // and still goes to purchase, whose result picks the sound.
    bool via_ad = false;
    for (const StorePack& p : StoreService::PACKS())
      if (p.id == id) via_ad = p.price == "AD";
    const bool ok = svc.get<StoreService>().purchase(id, via_ad).ok;
    audio.play_sfx(ok ? "coins" : "fail");
  }
  redraw();
}

void RewardsHub::on_pulse() {
  Services& svc = services();
  const CheckInPayload p = svc.get<DailyReturnManager>().claim_pulse();
  // An unset ok counts as a refused claim.
  if (p.ok.value_or(false)) {
    svc.get<AudioBus>().play_sfx("cheer");
    redraw();
    // Set after redraw, which writes status_lab itself and would replace the claim's text. The
    // text stays until the next redraw.
    status_lab->set_text(Fonts::safe_text(p.body));
  } else {
    svc.get<AudioBus>().play_sfx("fail");
    redraw();
  }
}

void RewardsHub::on_ad() {
  Services& svc = services();
  svc.get<AdService>().show_rewarded("comfort_5m");
  svc.get<AudioBus>().play_sfx("ui_bong");
  redraw();
}

void RewardsHub::on_back() { services().get<Screens>().change_to(kMainMenu); }

// Must match menus::kRewardsHub, the shared constant for this screen's path.
ZT_REGISTER_SCENE("scenes/menus/rewards_hub", RewardsHub);

}  // namespace zt::ui
