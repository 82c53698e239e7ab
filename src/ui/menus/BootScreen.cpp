/*
 * Dresses the splash, logo and loading line, then hands the sequence to one tween whose last step
 * changes to the main menu. on_resize() only sizes the logo and the loading line, so it does not
 * disturb the running tween.
 */
#include "ui/menus/BootScreen.hpp"

#include <algorithm>
#include <string>

#include "autoload/Art.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/LocaleManager.hpp"
#include "core/Services.hpp"
#include "platform/Scene.hpp"
#include "platform/Screens.hpp"
#include "platform/task/TweenProps.hpp"
#include "ui/menus/MenuNav.hpp"

namespace zt::ui {

using namespace platform;

void BootScreen::on_ready() {
  Services& svc = services();
  Art& art = svc.get<Art>();
  if (std::string path = art.brand("splash_boot"); !path.empty()) splash->set_texture_path(path);
  if (std::string path = art.brand("logo"); !path.empty()) logo->set_texture_path(path);
  // The centred pivot makes the logo grow from its middle. Alpha and scale are set to their
  // starting values before the tween that animates them is built.
  logo->set_pivot_centered(true);
  logo->set_alpha(0);
  logo->set_scale({0.85f, 0.85f});
  sub->set_text(LocaleManager::t("Loading chaos… buffalos warming up…", "กำลังโหลดความวุ่นวาย… ควายอุ่นเครื่อง…"));
  svc.get<AudioBus>().play_sfx("ui_fanfare");

  auto tw = tween();
  tw->tween_property(alpha_of(logo.get()), 1.0f, kLogoIn);
  // Runs alongside the fade, so the pair takes 0.55 s and not twice that; the Back curve
  // overshoots full size slightly before settling.
  tw->parallel().tween_property(scale_of(logo.get()), Vec2{1, 1}, kLogoIn).set_trans(Trans::Back).set_ease(Ease::Out);
  tw->tween_interval(kHold);
  tw->tween_property(alpha_of(this), 0.0f, kFadeOut);
  tw->tween_callback([&svc] { svc.get<Screens>().change_to(menus::kMainMenu); });
}

void BootScreen::on_resize(Vec2 viewport) {
  // The logo takes most of a phone's width, and a good share of a wide window.
  const bool upright = viewport.y > viewport.x * 1.05f;
  // A 400x800 window gives a logo 360 wide and 172.8 high; at 1600x900 the cap of 620 applies,
  // giving 297.6 high.
  const float w = upright ? viewport.x - 40 : std::min(620.0f, viewport.x * 0.5f);
  logo->set_custom_minimum_size({w, w * 0.48f});
  // On a phone the loading line wraps inside the screen.
  sub->set_autowrap(upright);
  sub->set_custom_minimum_size({upright ? viewport.x - 76 : 0.0f, 0});
  sub->add_font_size_override("font_size", upright ? 17 : 20);
}

ZT_REGISTER_SCENE("scenes/menus/boot", BootScreen);

}  // namespace zt::ui
