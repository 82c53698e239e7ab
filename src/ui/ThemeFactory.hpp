#pragma once
// The one shared look of every screen: orange buttons with a soft shadow,
// dark teal panels with a teal-green border, dark text-field wells with a
// brighter rim while typing, the two UI fonts from Fonts,
// and the standard sizes, colours and spacing. make() builds a new theme on
// every call (the caller sets it on its screen's root); card_style() builds
// the panel look of a good or a bad card.
#include <memory>

#include "platform/Theme.hpp"

namespace zt {
class Services;
}

namespace zt::ui {

class ThemeFactory {
public:
  static std::shared_ptr<platform::Theme> make(Services& svc);
  static std::shared_ptr<platform::StyleBox> card_style(bool good);
};

}  // namespace zt::ui
