#pragma once
// Moving between the front-door screens. Some screens a button leads to are
// not in the game yet (a scene that is not there): the button still works,
// and the screen that asked says so in plain words, English over Thai,
// instead of going nowhere silently.
#include <memory>
#include <string>
#include <string_view>

#include "platform/Theme.hpp"

namespace zt {
class Services;
}
namespace zt::platform {
class Label;
}

namespace zt::ui::menus {

inline constexpr const char* kMainMenu = "scenes/menus/main_menu";
inline constexpr const char* kModeSelect = "scenes/menus/mode_select";
inline constexpr const char* kGallery = "scenes/modes/gallery";
inline constexpr const char* kStory = "scenes/game/reigns_day";
inline constexpr const char* kDayScreen = "scenes/game/day_screen";
inline constexpr const char* kRewardsHub = "scenes/menus/rewards_hub";
inline constexpr const char* kPartnerHub = "scenes/menus/partner_hub";

// What a screen shows when `path` is not in the game yet.
std::string not_ready_notice(std::string_view path);

// Opens `path` when it exists and answers true. Otherwise shows its notice
// in `notice` (when given) and answers false.
bool open_or_notice(Services& svc, std::string_view path, platform::Label* notice);

// A theme for a column of many buttons: the shared button looks with their
// top and bottom padding cut to `v_margin` (kept when negative) and the
// text at `font_size`.
std::shared_ptr<platform::Theme> tight_buttons(const platform::Theme* base, float v_margin, int font_size);

}  // namespace zt::ui::menus
