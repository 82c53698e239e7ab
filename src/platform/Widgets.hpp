#pragma once
// Simple drawn controls: colour rectangle, picture, panel, progress bar.
//
// TextureRect shows a picture fitted into its box: Stretch (fills the box),
// KeepAspectCentered (whole picture, aspect kept, centred), KeepAspectCovered
// (covers the box, aspect kept, the overflow cut off), Keep (natural size,
// centred). Its minimum size is the picture's size unless expand is on.
// A path is resolved through the tree's texture cache when first needed.
//
// Panel draws its theme's "panel" style box (type "Panel").
// ProgressBar draws "background", then "fill" over the value's share of the
// width (type "ProgressBar"); it shows no percentage text.
#include <filesystem>
#include <string>

#include "platform/Control.hpp"
#include "platform/Texture.hpp"

namespace zt::platform {

class ColorRect : public Control {
public:
  explicit ColorRect(std::string name = {}, Color color = {1, 1, 1, 1}) : Control(std::move(name)), color_(color) {}
  const char* type_name() const override { return "ColorRect"; }
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  void draw(Canvas& canvas) override;

private:
  Color color_;
};

enum class StretchMode { Stretch, KeepAspectCentered, KeepAspectCovered, Keep };

class TextureRect : public Control {
public:
  explicit TextureRect(std::string name = {});
  const char* type_name() const override { return "TextureRect"; }

  void set_texture(const Texture* tex) {
    texture_ = tex;
    path_.clear();
    tried_ = true;
  }
  // Resolved through the tree's texture cache (once per path set).
  void set_texture_path(std::filesystem::path path) {
    path_ = std::move(path);
    texture_ = nullptr;
    tried_ = false;
  }
  const Texture* texture() const;
  const std::filesystem::path& texture_path() const { return path_; }

  StretchMode stretch_mode() const { return stretch_; }
  void set_stretch_mode(StretchMode m) { stretch_ = m; }
  bool expand() const { return expand_; }
  void set_expand(bool on) { expand_ = on; }

  // Where the picture lands inside the box, and which part of it is shown.
  void fitted(Rect2& dst, Rect2& src) const;

  Vec2 minimum_size() const override;
  void draw(Canvas& canvas) override;

private:
  mutable const Texture* texture_ = nullptr;
  mutable bool tried_ = true;
  std::filesystem::path path_;
  StretchMode stretch_ = StretchMode::KeepAspectCentered;
  bool expand_ = false;
};

class Panel : public Control {
public:
  explicit Panel(std::string name = {}) : Control(std::move(name)) {}
  const char* type_name() const override { return "Panel"; }
  void draw(Canvas& canvas) override;
};

class ProgressBar : public Control {
public:
  explicit ProgressBar(std::string name = {});
  const char* type_name() const override { return "ProgressBar"; }
  double min_value() const { return min_; }
  double max_value() const { return max_; }
  double value() const { return value_; }
  void set_range(double lo, double hi);
  // Held inside the range.
  void set_value(double v);
  // Share of the range the value covers, 0..1.
  double ratio() const;

  Vec2 minimum_size() const override;
  void draw(Canvas& canvas) override;

private:
  double min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace zt::platform
