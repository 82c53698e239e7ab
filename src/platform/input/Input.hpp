#pragma once
// Input dispatch, run once a frame before anything else.
//
// Pointer (mouse and touch take the same path; SDL's touch-made mouse
// events are dropped so one tap never counts twice):
//   - hover: the control under the pointer (SceneTree::hit_test) gets
//     pointer_entered / pointer_exited; its cursor shape becomes the
//     pointer's; a tooltip shows after 0.5 s over a control that has one.
//   - press: gui_input first, then pointer_pressed, from the control under
//     the pointer up through parents whose mouse filter is Pass; the control
//     that takes the press gets the matching release (inside = still over it)
//     and the pointer's motion until then. A press elsewhere than the focused
//     text field takes its focus away; a press on a text field focuses it.
//   - wheel over a scroll container scrolls the innermost one that can
//     still move; a drag that starts inside one scrolls the innermost one
//     along the drag's way (past a few pixels the press is cancelled, so
//     the button under the finger does not fire), and flings on when let go
//     while moving. A press on a list still flinging only stops it.
// Keys:
//   - the focused text field first, then the key listeners in reverse tree
//     order (the last and deepest node first), stopping at the first that
//     answers true (handled). A listener hears nothing while its node cannot
//     process (pause). A key nobody handled goes to the unhandled-key hook
//     (the game's own global keys).
// Text entry (committed text and input-method compositions) goes to the
// focused text field only.
#include <SDL.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Signal.hpp"
#include "platform/Control.hpp"
#include "platform/input/InputEvent.hpp"

namespace zt {
class Services;
}

namespace zt::platform {

class SceneTree;
class ScrollContainer;
class TextField;

class Input {
public:
  Input() = default;
  explicit Input(Services& svc) : svc_(&svc) {}
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Text entry stays off until a text field takes the focus.
  void attach(SceneTree* tree);
  SceneTree* tree() const { return tree_; }

  // Queues an event for the next dispatch.
  void push(InputEvent e) { queue_.push_back(std::move(e)); }
  bool pending() const { return !queue_.empty(); }
  // Translates an SDL event and queues it; answers false for events input
  // does not use (window, quit, ...).
  bool push_sdl(const SDL_Event& e);
  // Dispatches every queued event; `dt` drives the tooltip delay.
  void dispatch(double dt);

  // Key listeners: `fn` answers true when it handled the key. The listener
  // ends with `node` or when the connection is disconnected.
  Connection listen_keys(Node* node, std::function<bool(const InputEvent&)> fn);
  // Gets every key event no listener handled (the game's own global keys).
  void set_unhandled_key(std::function<void(const InputEvent&)> fn) { unhandled_key_ = std::move(fn); }

  // ---- state ----
  Control* hovered() const { return hovered_.get(); }
  CursorShape cursor() const { return cursor_; }
  TextField* focused() const;
  void focus(TextField* field);
  void release_focus();
  Vec2 pointer() const { return pointer_; }

  // Pixels a press must travel along a scroll container before it turns
  // into a scroll drag, and the scroll distance of one wheel step.
  static constexpr float kDragThreshold = 10.f;
  static constexpr float kWheelStep = 48.f;
  static constexpr double kTooltipDelay = 0.5;

private:
  struct KeyListener {
    NodeRef<Node> node;
    std::function<bool(const InputEvent&)> fn;
    std::shared_ptr<bool> alive;
  };

  void handle(const InputEvent& e);
  void pointer_button(const InputEvent& e);
  void pointer_motion(const InputEvent& e);
  void wheel(const InputEvent& e);
  void key(const InputEvent& e);
  void text(const InputEvent& e);
  void update_hover(Vec2 at);
  void set_cursor(CursorShape shape);
  static ScrollContainer* scroll_parent(Node* from);

  Services* svc_ = nullptr;
  SceneTree* tree_ = nullptr;
  std::deque<InputEvent> queue_;
  std::vector<KeyListener> listeners_;
  std::function<void(const InputEvent&)> unhandled_key_;

  NodeRef<Control> hovered_;
  NodeRef<Control> captured_;
  int captured_button_ = 0;
  NodeRef<ScrollContainer> drag_scroll_;
  bool dragging_ = false;
  Vec2 press_at_;
  NodeRef<TextField> focused_;
  Vec2 pointer_;
  bool pointer_known_ = false;
  bool touch_down_ = false;
  SDL_FingerID finger_ = 0;
  CursorShape cursor_ = CursorShape::Arrow;
  double hover_time_ = 0;
  bool tooltip_shown_ = false;
};

}  // namespace zt::platform
