#pragma once
// Containers place their visible Control children; their anchors and
// offsets are ignored there. A child's size flags say how it fills its slot:
// Fill takes the whole slot (else it keeps its minimum size, placed by
// ShrinkCenter / ShrinkEnd or at the start), Expand takes a share of the free
// room along a box's axis (shares by stretch ratio; a share smaller than the
// child's minimum falls back to the minimum).
//
//  VBoxContainer / HBoxContainer  "separation" between items; alignment of
//                                 the items when none expands
//  MarginContainer                "margin_left/top/right/bottom"
//  GridContainer                  columns; "h_separation", "v_separation";
//                                 columns/rows with an expanding child share
//                                 the free room
//  CenterContainer                children centred at their minimum size
//  PanelContainer                 draws "panel" and lays its children out
//                                 inside the style's content margins
//  ScrollContainer                scrolls sideways only: the content is as
//                                 wide as it needs and as high as the box;
//                                 a thin bar shows when it does not fit
#include <string>

#include "platform/Control.hpp"

namespace zt::platform {

class Container : public Control {
public:
  explicit Container(std::string name = {});
  const char* type_name() const override { return "Container"; }

protected:
  template <class F>
  void each_visible_child(F&& f) const {
    for (std::size_t i = 0; i < child_count(); ++i)
      if (auto* c = dynamic_cast<Control*>(child(i)); c && c->is_visible()) f(*c);
  }
};

enum class BoxAlign { Begin, Center, End };

class BoxContainer : public Container {
public:
  BoxContainer(std::string name, bool vertical);
  const char* type_name() const override { return vertical_ ? "VBoxContainer" : "HBoxContainer"; }
  bool vertical() const { return vertical_; }
  BoxAlign alignment() const { return align_; }
  void set_alignment(BoxAlign a) { align_ = a; }
  int separation() const { return theme_constant("separation", 4); }

  Vec2 minimum_size() const override;
  void layout_children() override;

private:
  bool vertical_;
  BoxAlign align_ = BoxAlign::Begin;
};

class VBoxContainer : public BoxContainer {
public:
  explicit VBoxContainer(std::string name = {}) : BoxContainer(std::move(name), true) {}
};

class HBoxContainer : public BoxContainer {
public:
  explicit HBoxContainer(std::string name = {}) : BoxContainer(std::move(name), false) {}
};

class MarginContainer : public Container {
public:
  explicit MarginContainer(std::string name = {}) : Container(std::move(name)) {}
  const char* type_name() const override { return "MarginContainer"; }
  // Shorthand for the four margin overrides.
  void set_margins(int l, int t, int r, int b);
  Vec2 minimum_size() const override;
  void layout_children() override;

private:
  Rect2 inner() const;
};

class GridContainer : public Container {
public:
  explicit GridContainer(std::string name = {}, int columns = 1) : Container(std::move(name)), columns_(columns) {}
  const char* type_name() const override { return "GridContainer"; }
  int columns() const { return columns_; }
  void set_columns(int c) { columns_ = std::max(1, c); }
  Vec2 minimum_size() const override;
  void layout_children() override;

private:
  int columns_;
};

class CenterContainer : public Container {
public:
  explicit CenterContainer(std::string name = {}) : Container(std::move(name)) {}
  const char* type_name() const override { return "CenterContainer"; }
  Vec2 minimum_size() const override;
  void layout_children() override;
};

class PanelContainer : public Container {
public:
  explicit PanelContainer(std::string name = {});
  const char* type_name() const override { return "PanelContainer"; }
  Vec2 minimum_size() const override;
  void layout_children() override;
  void draw(Canvas& canvas) override;
};

class ScrollContainer : public Container {
public:
  explicit ScrollContainer(std::string name = {});
  const char* type_name() const override { return "ScrollContainer"; }
  float scroll() const { return scroll_; }
  // Held between 0 and max_scroll().
  void set_scroll(float x);
  void scroll_by(float dx) { set_scroll(scroll_ + dx); }
  // How far the content reaches past the right edge.
  float max_scroll() const;
  Vec2 minimum_size() const override;
  void layout_children() override;
  void draw(Canvas& canvas) override;

private:
  float content_width() const;
  float scroll_ = 0;
};

}  // namespace zt::platform
