#pragma once
// The scene tree: the root node, the pause flag, the per-frame steps the
// frame loop calls, layout, drawing and hit-testing.
//
// One frame, in the order the frame loop calls it:
//   input            (the dispatcher uses hit_test() and the Control hooks)
//   process(dt)      per-frame callbacks in tree order
//   tweens, timers   (the task scheduler)
//   flush_deferred() deferred calls, including ones queued while flushing
//   flush_frees()    queued frees
//   render           layout() then draw(canvas)
//
// Drawing: every UI layer (UiLayer, or the root's own layer 0) draws in
// ascending layer order; inside a layer the controls draw sorted by
// (rank, tree order), stable, with nested clipping. hit_test() walks the
// same list backwards, layers from the top: the first visible control whose
// rectangle (and every clip above it) holds the point and whose mouse filter
// is not Ignore.
//
// A control whose own alpha is below 1 and that has visible children is
// drawn as a group: itself and everything under it go to an off-screen
// layer, in their usual order, and the layer is laid over once with that
// alpha, so its parts do not show through each other. The group draws at its
// own place in the order; a member's rank orders it inside the group.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.hpp"
#include "platform/Node.hpp"

namespace zt {
class Services;
}

namespace zt::platform {

class Control;
class Canvas;
class Theme;
class TextEngine;
class TextureCache;
class TurnedCopies;

// One control as it will be drawn this frame.
struct DrawItem {
  Control* control = nullptr;
  Xform xform;          // local -> screen (UI pixels)
  Color modulate;       // inherited tint
  Rect2 clip;           // screen-space clip (valid when clipped)
  bool clipped = false;
  int rank = 0;
  int layer = 0;
  int order = 0;        // tree order within its layer
  // Group opacity: a control under 1 alpha with children draws with them
  // into one layer, laid over once at `group_alpha`. `group` is the order of
  // the nearest group it belongs to; inside its group's layer it draws with
  // the alpha `layer_alpha` (its modulate's, without the groups' own).
  bool group_root = false;
  float group_alpha = 1;
  int group = -1;
  float layer_alpha = 1;
};

class SceneTree {
public:
  SceneTree();
  ~SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  Node& root() { return *root_; }

  // The tree the game runs (MiniGameChrome asks it for the window size).
  // A tree becomes the main one with make_main(); destroying it clears it.
  static SceneTree* main();
  void make_main();

  // Services the screens use (may be null in small tests).
  Services* services() const { return services_; }
  void set_services(Services* svc) { services_ = svc; }

  // ---- pause ----
  bool paused() const { return paused_; }
  void set_paused(bool p) { paused_ = p; }

  // ---- frame steps ----
  void process(double dt);
  void queue_deferred(std::function<void()> fn, std::weak_ptr<void> owner = {}, bool has_owner = false);
  void queue_deferred_once(const Node* node, std::string key, std::function<void()> fn);
  void flush_deferred();
  void queue_free(Node* node);
  void flush_frees();
  // Counts frames; the frame loop calls it once per frame.
  void end_frame() { ++frame_; }
  uint64_t frame() const { return frame_; }

  // ---- window ----
  // Visible size in UI pixels (1280 x 720 until a window sets it).
  Vec2 viewport_size() const { return viewport_; }
  void set_viewport_size(Vec2 size) { viewport_ = size; }
  bool has_window() const { return has_window_; }
  void set_has_window(bool on) { has_window_ = on; }

  // ---- drawing resources (may be null in tests that draw nothing) ----
  TextEngine* text() const { return text_; }
  void set_text(TextEngine* engine) { text_ = engine; }
  TextureCache* textures() const { return textures_; }
  void set_textures(TextureCache* cache) { textures_ = cache; }
  // The theme every control falls back to after its ancestors' themes.
  std::shared_ptr<Theme> default_theme() const { return default_theme_; }
  void set_default_theme(std::shared_ptr<Theme> theme) { default_theme_ = std::move(theme); }

  // ---- layout, draw, hit ----
  // Two-pass layout of every control: minimum sizes bottom-up, then rects
  // top-down; repeated while wrapped text changes its minimum height.
  // The layout hooks run first. Controls whose size changed then hear
  // `resized`, and whatever their handlers built or moved is laid out again
  // before layout() returns, so a frame never draws a control unplaced.
  void layout();
  // `fn` runs with the viewport size at the start of every layout() while
  // `owner` lives (screens rebuild for a new window size there). Hooks run
  // in the order they were added; one added by a hook runs in the same pass.
  void add_layout_hook(std::weak_ptr<void> owner, std::function<void(Vec2)> fn);
  // The draw list in draw order (layers, then rank, then tree order).
  std::vector<DrawItem> draw_list() const;
  void draw(Canvas& canvas);
  // The control that takes the pointer at `point` (UI pixels), or nullptr.
  Control* hit_test(Vec2 point) const;

  // ---- tooltip (shown by the input dispatcher after a hover) ----
  void show_tooltip(std::string text, Vec2 at);
  void hide_tooltip();
  const std::string& tooltip_text() const { return tooltip_; }

private:
  struct Deferred {
    std::function<void()> fn;
    std::weak_ptr<void> owner;
    bool has_owner = false;
    const Node* node = nullptr;
    std::string key;
  };
  void draw_tooltip(Canvas& canvas);

  std::unique_ptr<Node> root_;
  Services* services_ = nullptr;
  bool paused_ = false;
  uint64_t frame_ = 0;
  Vec2 viewport_{1280, 720};
  bool has_window_ = false;
  TextEngine* text_ = nullptr;
  TextureCache* textures_ = nullptr;
  std::unique_ptr<TurnedCopies> turned_;  // read-back pictures the software window turns and scales
  std::shared_ptr<Theme> default_theme_;
  struct LayoutHook {
    std::weak_ptr<void> owner;
    std::function<void(Vec2)> fn;
  };
  void layout_pass();
  std::vector<LayoutHook> layout_hooks_;
  std::vector<Deferred> deferred_;
  std::vector<NodeRef<Node>> frees_;
  std::string tooltip_;
  Vec2 tooltip_at_;
};

}  // namespace zt::platform
