/*
 * Tries to change to a screen path and, when that fails, puts the sentence chosen for that path
 * into the caller's label; a separate helper derives button themes with less padding.
 */
#include "ui/menus/MenuNav.hpp"

#include "autoload/LocaleManager.hpp"
#include "core/Services.hpp"
#include "platform/Label.hpp"
#include "platform/Screens.hpp"

namespace zt::ui::menus {

std::string not_ready_notice(std::string_view path) {
  // The view is compared by its characters, so any string spelling the same path matches. A path
  // without a branch, such as kGallery, falls through to the general sentence.
  if (path == kStory)
    return LocaleManager::t("The story screen isn't built yet — your run is saved and waiting for it.",
                            "หน้าจอเรื่องหลักยังไม่พร้อม — เกมของคุณบันทึกไว้รอแล้ว");
  if (path == kDayScreen)
    return LocaleManager::t("Classic Chaos days aren't open yet — your run is saved and waiting for them.",
                            "วันคลาสสิกโกลาหลยังไม่เปิด — เกมของคุณบันทึกไว้รอแล้ว");
  if (path == kRewardsHub)
    return LocaleManager::t("Rewards / Store isn't open yet — the shopkeeper is still counting gold.",
                            "รางวัล / ร้าน ยังไม่เปิด — เจ้าของร้านยังนับทองอยู่");
  if (path == kPartnerHub)
    return LocaleManager::t("The partner hub isn't open yet — your other half will have to wait.",
                            "หน้าคู่รักยังไม่เปิด — อีกครึ่งของคุณต้องรอก่อน");
  return LocaleManager::t("That screen isn't in the game yet.", "หน้าจอนี้ยังไม่มีในเกม");
}

bool open_or_notice(Services& svc, std::string_view path, platform::Label* notice) {
  auto& screens = svc.get<platform::Screens>();
  // A path that exists can still fail in change_to, and that failure shows the notice too. With a
  // null label the caller learns of it only from the false result.
  if (screens.exists(path) && screens.change_to(path)) return true;
  if (notice) {
    notice->set_text(not_ready_notice(path));
    notice->set_visible(true);
  }
  return false;
}

std::shared_ptr<platform::Theme> tight_buttons(const platform::Theme* base, float v_margin, int font_size) {
  auto theme = std::make_shared<platform::Theme>();
  if (base)
    for (const char* state : {"normal", "hover", "pressed", "disabled"})
      if (auto look = base->style("Button", state)) {
        // The look is copied before its margins change, so the base theme keeps its own padding.
        auto tight = std::make_shared<platform::StyleBox>(*look);
        if (v_margin >= 0) tight->margin_t = tight->margin_b = v_margin;
        theme->set_style("Button", state, tight);
      }
  theme->set_font_size("Button", "font_size", font_size);
  return theme;
}

}  // namespace zt::ui::menus
