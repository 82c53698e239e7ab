#include "platform/text/Fonts.hpp"

#include <array>
#include <utility>

#include "core/Format.hpp"
#include "core/Log.hpp"
#include "core/Services.hpp"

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
  if (regular_ && bold_) return;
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

std::string Fonts::safe_text(std::string_view s) {
  static const std::array<std::pair<std::string_view, std::string_view>, 11> swaps = {{
      {"\u300C", "\""},
      {"\u300D", "\""},
      {"\u300E", "\""},
      {"\u300F", "\""},
      {"\u2192", "->"},
      {"\u2190", "<-"},
      {"\u21D2", "=>"},
      {"\u2714", "OK"},
      {"\u2717", "X"},
      {"\u2764", "<3"},
      {"\u2B50", "*"},
  }};
  std::string out(s);
  for (const auto& [from, to] : swaps) {
    std::string next;
    next.reserve(out.size());
    std::size_t at = 0;
    for (std::size_t hit; (hit = out.find(from, at)) != std::string::npos; at = hit + from.size()) {
      next.append(out, at, hit - at);
      next.append(to);
    }
    next.append(out, at);
    out = std::move(next);
  }
  return out;
}

}  // namespace zt::platform
