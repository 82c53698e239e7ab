/*
 * Runs the main menu: on_ready() builds the comic stage and its animator, wires the buttons,
 * brings the save and daily state up to date and starts an endless showcase coroutine. Buttons
 * that lead to another screen go through open(), which falls back to a notice on the menu.
 * refresh_texts() rewrites the labels after a language change or a claimed reward, and on_resize()
 * shares the window between menu and stage. Many child nodes are optional, so code that touches
 * them tests them first.
 */
#include "ui/menus/MainMenu.hpp"

#include <algorithm>

#include "autoload/AccountService.hpp"
#include "autoload/Art.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/DailyReturnManager.hpp"
#include "autoload/DevMode.hpp"
#include "autoload/LocaleManager.hpp"
#include "autoload/ModeManager.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Screens.hpp"
#include "ui/ComicStage.hpp"
#include "ui/EventAnimator.hpp"
#include "ui/menus/MenuNav.hpp"

namespace zt::ui {

using namespace platform;

namespace {

std::string t(const std::string& en, const std::string& th) { return LocaleManager::t(en, th); }

std::string partner_text(const AccountService& account) {
  // Linked is tested before logged in, so an account that is both shows the partner's name.
  if (account.is_linked()) return "Partner: " + account.partner_name();
  if (account.is_logged_in()) return "Partner (logged in)";
  return "Partner invite";
}

}  // namespace

const std::vector<std::string>& MainMenu::showcase_kinds() {
  // Built once on the first call and kept for the life of the program, so showcase_loop() can hold
  // the reference across its waits.
  static const std::vector<std::string> kinds = {"fart",   "spending", "buffalo", "recover",
                                                 "secret", "twist",    "drink",   "good"};
  return kinds;
}

MainMenu::MainMenu() : Screen("MainMenu") {}
// Defined here, where EventAnimator is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
MainMenu::~MainMenu() = default;

void MainMenu::on_ready() {
  Services& svc = services();
  SaveManager& save = svc.get<SaveManager>();
  // Decided before anything below writes the save.
  const bool had_save = save.has_save();
  continue_btn->set_disabled(!had_save);

  auto made = std::make_unique<ComicStage>();
  made->set_name("MenuStage");
  made->set_anchors_preset(Preset::FullRect);
  made->set_mouse_filter(MouseFilter::Ignore);
  // The host node takes ownership of the stage and stage_ only refers to it. The animator works on
  // that stage, so it is made afterwards.
  stage_ = stage_host->add_child(std::move(made));
  animator_ = std::make_unique<EventAnimator>(stage_.get(), this);

  listen(svc.get<LocaleManager>().locale_changed, [this] { refresh_texts(); });
  place_logo();
  refresh_texts();

  AudioBus& audio = svc.get<AudioBus>();
  // Falls back to the menu theme when no stream is found for the market track.
  audio.play_music(audio._find_stream("thai_market") ? "thai_market" : "menu_theme");

  listen(new_game->pressed, [this] { on_new_game(); });
  listen(continue_btn->pressed, [this] { on_continue(); });
  if (gallery_btn) listen(gallery_btn->pressed, [this] { on_gallery(); });
  if (rewards_btn) listen(rewards_btn->pressed, [this] { on_rewards(); });
  if (partner_btn) listen(partner_btn->pressed, [this] { on_partner(); });
  if (quit_btn) listen(quit_btn->pressed, [this] { on_quit(); });

  // A web page that asked for Classic Chaos goes straight there, unless a
  // saved run would be replaced by it; the ask is used up either way.
  DevMode& dev = svc.get<DevMode>();
  if (dev.pending_web_mode == "sandbox") {
    // Cleared before the save is looked at, so a refused ask does not come up again on the next
    // visit to the menu.
    dev.pending_web_mode.clear();
    if (!had_save) {
      svc.get<ModeManager>().start_mode("sandbox");
      open(menus::kDayScreen);
      // Leaving here skips the save load, the daily check and the showcase loop.
      return;
    }
  }

  // After a failed save the run in memory is newer than the file.
  if (had_save && !save.last_save_failed()) save.load_game();
  DailyReturnManager& daily = svc.get<DailyReturnManager>();
  daily.check_on_boot();
  if (daily.pulse_ready()) {
    daily.check_pulse(true);
    // The claim changes the reward state shown in the tagline, which was already written once
    // above.
    refresh_texts();
  }
  start(showcase_loop());
}

// Replaces the brand text with the logo picture. With no picture to show it returns early and the
// text stays visible.
void MainMenu::place_logo() {
  std::string path = services().get<Art>().brand("logo");
  if (path.empty()) return;
  Node* parent = brand->parent();
  auto pic = std::make_unique<TextureRect>("BrandLogo");
  pic->set_texture_path(path);
  pic->set_stretch_mode(StretchMode::KeepAspectCentered);
  pic->set_expand(true);
  pic->set_h_size_flags(SizeShrinkCenter);
  pic->set_mouse_filter(MouseFilter::Ignore);
  // Inserting at the brand's own index puts the picture exactly where the text stood among its
  // siblings; the text moves one place on and is then hidden.
  logo_ = parent->insert_child(brand->index(), std::move(pic));
  brand->set_visible(false);
}

void MainMenu::refresh_texts() {
  Services& svc = services();
  DailyReturnManager& daily = svc.get<DailyReturnManager>();
  const std::string streak = std::to_string(daily.peek_streak_from_disk());
  const bool ready = daily.pulse_ready();
  subtitle->set_text(t("Pay. Believe. Tamblo. · Daily streak " + streak + " · 4h reward " + (ready ? "READY" : "cooling"),
                       "จ่าย เชื่อ Tamblo · สตรีค " + streak + " · รางวัล 4ชม " + (ready ? "พร้อม" : "รอ")));
  how_slide->set_text(t("LOOP: she asks → you YES/WORK/NO → one season passes.\n"
                        "Stay married until you die (start age 40–80).\n"
                        "Buffalo stories might be lies. Don’t go broke.",
                        "ลูป: เธอขอ → ทำตาม/ทำงาน/ไม่ → ผ่านไป 1 ฤดู\n"
                        "แต่งงานจนตาย (เริ่มอายุ 40–80)\n"
                        "เรื่องควายอาจโกหก อย่าหมดตัว"));
  new_game->set_text(t("New Game", "เกมใหม่"));
  continue_btn->set_text(t("Continue", "เล่นต่อ"));
  if (gallery_btn) gallery_btn->set_text(t("Gallery", "แกลเลอรี"));
  if (rewards_btn) rewards_btn->set_text(t("Rewards / Store", "รางวัล / ร้าน"));
  if (partner_btn) partner_btn->set_text(partner_text(svc.get<AccountService>()));
  if (quit_btn) quit_btn->set_text(t("Quit", "ออก"));
}

// Works out the menu's width first, then gives the stage what is left. At 390x844 the window is
// upright: the panel is 366 wide, the logo 300x110 and the stage goes above the menu. At 1280x720
// the panel is 520 wide, the logo 480x220, and the stage starts at x 544 and is 736 wide.
void MainMenu::on_resize(Vec2 viewport) {
  // Height must exceed width by over 5 percent, so a nearly square window such as 800x820 is still
  // laid out side by side.
  const bool upright = viewport.y > viewport.x * 1.05f;
  const bool compact = upright || viewport.x < 780 || viewport.y < 520;
  const float panel_w = compact ? std::min(viewport.x - 24, 520.0f) : 520.0f;
  // There is no logo node when the brand has no picture.
  if (logo_) logo_->set_custom_minimum_size(compact ? Vec2{std::min(panel_w - 40, 300.0f), 110} : Vec2{480, 220});
  if (gap) gap->set_visible(!upright);
  // The tight button theme is derived from the tree's default theme, so it can only be set once
  // the screen is in a tree.
  if (menu_col && tree())
    menu_col->set_theme(menus::tight_buttons(tree()->default_theme().get(), upright ? 3.0f : -1.0f, upright ? 14 : 17));
  subtitle->add_font_size_override("font_size", upright ? 12 : 15);
  how_slide->add_font_size_override("font_size", upright ? 12 : 15);
  if (menu_panel) {
    menu_panel->set_custom_minimum_size({panel_w, 0});
    menu_panel->set_h_size_flags(upright ? (SizeExpand | SizeFill) : SizeFill);
    menu_panel->set_v_size_flags(upright ? SizeShrinkEnd : SizeFill);
  }
  // The stage: right of the menu on a wide window, above it on a phone,
  // with the rules and any notice laid over it.
  Rect2 area{{panel_w + 24, 0}, {viewport.x - panel_w - 24, viewport.y}};
  if (upright) {
    // Measured after the fonts, button theme and panel width above are set, because the menu's
    // height depends on them; measuring earlier would use the sizes of the previous layout.
    const float menu_h = menu_panel ? menu_panel->combined_minimum_size().y : viewport.y * 0.5f;
    // In a window 844 high, a menu of 500 leaves the stage 324. A menu of 760 would leave only 64,
    // so the floor of 120 applies.
    area = {{0, 0}, {viewport.x, std::max(120.0f, viewport.y - menu_h - 20)}};
  }
  // With all anchors at zero, the offsets are plain coordinates from the parent's top left corner.
  stage_host->set_anchors(0, 0, 0, 0);
  stage_host->set_offsets(area.pos.x, area.pos.y, area.pos.x + area.size.x, area.pos.y + area.size.y);
  if (stage_side) {
    stage_side->set_anchors(0, 0, 0, 0);
    // The side column covers the same area as the stage, inset by 10 on each edge.
    stage_side->set_offsets(area.pos.x + 10, area.pos.y + 10, area.pos.x + area.size.x - 10,
                            area.pos.y + area.size.y - 10);
    // The rules go under the sky on a phone, at the foot of the stage otherwise.
    if (how_panel) stage_side->move_child(how_panel.get(), upright ? 0 : -1);
  }
}

// The label and the panel round it are separate optional nodes, so either may be there without the
// other.
void MainMenu::show_notice(std::string_view path) {
  if (notice) notice->set_text(menus::not_ready_notice(path));
  if (notice_panel) notice_panel->set_visible(true);
}

// The notice is shown only when open_or_notice() returns false; otherwise nothing more is done
// here.
void MainMenu::open(std::string_view path) {
  if (!menus::open_or_notice(services(), path, notice.get())) show_notice(path);
}

void MainMenu::on_new_game() {
  services().get<AudioBus>().play_sfx("ui_select");
  open(menus::kModeSelect);
}

void MainMenu::on_continue() {
  Services& svc = services();
  svc.get<AudioBus>().play_sfx("ui_select");
  SaveManager& save = svc.get<SaveManager>();
  // After a failed save the run in memory is the one to go on with.
  if (save.last_save_failed() || save.load_game()) open(menus::kStory);
}

void MainMenu::on_gallery() {
  services().get<AudioBus>().play_sfx("ui_open");
  open(menus::kGallery);
}

void MainMenu::on_rewards() {
  services().get<AudioBus>().play_sfx("ui_open");
  open(menus::kRewardsHub);
}

void MainMenu::on_partner() {
  services().get<AudioBus>().play_sfx("ui_open");
  open(menus::kPartnerHub);
}

void MainMenu::on_quit() { services().get<Screens>().quit(); }

// Each pass rests and then awaits the whole scene, so scenes never overlap and the 4.2 s run from
// the end of one to the start of the next. The first scene also comes after a full rest.
Task<> MainMenu::showcase_loop() {
  co_await next_frame();
  services().get<AudioBus>().play_sfx("ui_bong");
  const auto& kinds = showcase_kinds();
  for (;;) {
    co_await wait(kShowcaseRest);
    // The draw is used directly as an index, so it has to lie between 0 and the list size minus
    // one, 0 to 7 for these eight kinds. The same kind may come up twice running.
    std::string kind = kinds[static_cast<std::size_t>(services().rng().below(static_cast<int>(kinds.size())))];
    co_await play_showcase(std::move(kind));
  }
}

// The kind is taken by value, so the coroutine owns its text while suspended.
Task<> MainMenu::play_showcase(std::string kind) {
  // Copied before the move below empties the parameter. The count also goes up before the scene
  // plays, so it includes the one in progress.
  last_showcase_ = kind;
  ++showcases_;
  playing_ = true;
  co_await animator_->play(std::move(kind));
  // Reached only when the animator's scene has ended, so playing_ stays true for its full length.
  playing_ = false;
}

ZT_REGISTER_SCENE(menus::kMainMenu, MainMenu);

}  // namespace zt::ui
