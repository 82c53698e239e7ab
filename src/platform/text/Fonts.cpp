/*
 * Builds the regular and bold UI fonts on demand as small descriptors that all point at one lazily
 * made text engine. A request runs through ensure(), which lets the engine retry absent faces and
 * then composes both weights. Callers get pointers into the optional members, or null for a weight
 * that could not be composed.
 */
#include "platform/text/Fonts.hpp"

#include <utility>

#include "core/CaptionText.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"
#include "core/Services.hpp"
#include "platform/Label.hpp"

namespace zt::platform {

TextStyle UiFont::style(int size) const {
  TextStyle s;
  s.size = size;
  s.bold = bold;
  return s;
}

Fonts::Fonts(Services& svc) : Fonts(svc, default_font_dir()) {}

Fonts::Fonts(Services& svc, std::filesystem::path font_dir) : svc_(svc), dir_(std::move(font_dir)) {}

Fonts::~Fonts() = default;

std::filesystem::path Fonts::default_font_dir() {
  // With an error_code a failed lookup does not throw; it counts as no folder and the source tree
  // is used.
  std::error_code ec;
  const std::filesystem::path local = std::filesystem::path("assets") / "fonts";
  if (std::filesystem::is_directory(local, ec)) return local;
  return std::filesystem::path(ZT_SOURCE_DIR) / "assets" / "fonts";
}

TextEngine& Fonts::engine() {
  if (!engine_) engine_ = std::make_unique<TextEngine>(dir_, &svc_.log());
  return *engine_;
}

std::optional<UiFont> Fonts::compose(bool bold) {
  TextEngine& e = engine();
  const FontFace latin = bold ? FontFace::LatinBold : FontFace::LatinRegular;
  const FontFace thai = bold ? FontFace::ThaiBold : FontFace::ThaiRegular;
  if (!e.has_face(latin)) {
    svc_.log().warn(strf("Fonts: missing Latin font at %s", (dir_ / font_file(latin)).string().c_str()));
    return std::nullopt;
  }
  if (!e.has_face(thai)) {
    svc_.log().warn(strf("Fonts: missing Thai font at %s", (dir_ / font_file(thai)).string().c_str()));
    return UiFont{bold, false, &e};
  }
  return UiFont{bold, true, &e};
}

void Fonts::ensure() {
  // A weight composed without Thai also counts as present, so once both are set no face is
  // retried.
  if (regular_ && bold_) return;
  // Has to come before compose(), which only asks has_face() about what is loaded.
  engine().retry_missing_faces();
  regular_ = compose(false);
  bold_ = compose(true);
  if (!regular_ || !bold_) svc_.log().warn("Fonts: failed to compose Latin+Thai UI fonts");
}

const UiFont* Fonts::regular() {
  ensure();
  return regular_ ? &*regular_ : nullptr;
}

const UiFont* Fonts::bold() {
  ensure();
  return bold_ ? &*bold_ : nullptr;
}

void Fonts::apply_to_control(Control* c, bool bold_face) {
  if (!c) return;
  const UiFont* reg = regular();
  const UiFont* bld = bold();
  c->add_font_override("font", bold_face ? bld : reg);
  // The test is on the runtime type, so classes derived from RichTextLabel get the run fonts too.
  if (dynamic_cast<RichTextLabel*>(c)) {
    c->add_font_override("normal_font", reg);
    c->add_font_override("bold_font", bld);
    c->add_font_override("italics_font", reg);
    c->add_font_override("bold_italics_font", bld);
    c->add_font_override("mono_font", reg);
  }
}

std::string Fonts::safe_text(std::string_view s) { return zt::safe_text(s); }

}  // namespace zt::platform
