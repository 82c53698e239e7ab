#pragma once
// The game's two UI fonts, and the one text engine that draws every text.
//
// `Fonts` is a service: `svc.get<Fonts>()`. The theme asks it for the
// regular and the bold UI font; controls draw their text through
// `engine()` with a TextStyle whose `bold` comes from the font they were
// given (UiFont::style). Faces load from assets/fonts (see
// default_font_dir); tests install a Fonts on a folder of their own.
//
// A UI font is composite: Noto Sans of its weight, Noto Sans Thai of the
// same weight for what Noto Sans lacks, then the symbol faces and Noto
// Color Emoji for what neither holds. No system font is ever used.
//
// Composing fails softly. With the Thai file of a weight missing (or not a
// font) that weight is Latin alone, and "Fonts: missing Thai font at <path>"
// is logged. With its Latin file missing the weight answers nothing and
// "Fonts: missing Latin font at <path>" is logged, followed by "Fonts:
// failed to compose Latin+Thai UI fonts"; every later request tries again
// (and logs again), so fonts that appear later are picked up.
//
// The engine's textures belong to the renderer they were made for: call
// engine().clear_cache() before destroying it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/TextEngine.hpp"

namespace zt {
class Services;
}

namespace zt::platform {

class Control;

// One composed UI font. The object stays the same for the life of the
// service, so themes and controls may hold its address.
struct UiFont {
  bool bold = false;
  bool with_thai = false;  // false: Latin alone (the Thai file was missing)
  TextEngine* engine = nullptr;
  // A style drawing with this font at `size` px.
  TextStyle style(int size) const;
};

class Fonts {
public:
  explicit Fonts(Services& svc);
  Fonts(Services& svc, std::filesystem::path font_dir);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The regular and the bold UI font, composing both first when either is
  // missing. Null only when the Latin file of that weight cannot be loaded.
  const UiFont* regular();
  const UiFont* bold();

  // Puts a UI font on one control built in code, whatever theme it sits
  // under: the bold font when `bold_face`, else the regular one. A rich-text
  // label also gets the fonts of its runs, whatever `bold_face` says:
  // normal, italics and mono regular, bold and bold italics bold. Font
  // sizes are left alone; without a control nothing happens.
  void apply_to_control(Control* c, bool bold_face = false);

  // The text engine on this service's font folder (made on first use).
  TextEngine& engine();
  const std::filesystem::path& font_dir() const { return dir_; }

  // The text with the few symbols that are swapped for plain ASCII:
  // corner brackets become straight double quotes, → "->", ← "<-",
  // ⇒ "=>", ✔ "OK", ✗ "X", ❤ "<3", ⭐ "*". Everything else is unchanged.
  // (The same filter as zt::safe_text, which the game logic uses.)
  static std::string safe_text(std::string_view s);

  // assets/fonts under the working folder when it is there, else under the
  // source tree (development builds and tests).
  static std::filesystem::path default_font_dir();

private:
  void ensure();
  std::optional<UiFont> compose(bool bold);

  Services& svc_;
  std::filesystem::path dir_;
  std::unique_ptr<TextEngine> engine_;
  std::optional<UiFont> regular_;
  std::optional<UiFont> bold_;
};

}  // namespace zt::platform
