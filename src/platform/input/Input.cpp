/*
 * Turns SDL events into queued InputEvents, then hands each one to controls, key listeners or the
 * focused text field. push_sdl only translates and queues; dispatch drains the queue in arrival
 * order and handle routes by type, so a tree must be attached before events can reach anything.
 * The pointer handlers share hovered_, captured_, drag_scroll_ and dragging_: a press sets the
 * capture, motion may turn it into a scroll drag, and the release of the same button clears it.
 * References to nodes are read back and tested for null at use.
 */
#include "platform/input/Input.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/Services.hpp"
#include "platform/Containers.hpp"
#include "platform/SceneTree.hpp"
#include "platform/input/TextField.hpp"

namespace zt::platform {

namespace {

// Guards the SDL text-input and cursor calls, so dispatch also works with no video driver running.
bool video_up() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

template <class F>
void each_preorder(Node* n, F&& f) {
  // The parent is visited before its children and siblings in child order; key() relies on this
  // numbering. f is passed on as an lvalue, so one functor serves the whole walk.
  f(n);
  for (std::size_t i = 0; i < n->child_count(); ++i) each_preorder(n->child(i), f);
}

}  // namespace

void Input::attach(SceneTree* tree) {
  tree_ = tree;
  // SDL can have text input already on once video starts, so it is switched off here unless a
  // field holds the focus.
  if (video_up() && !focused()) SDL_StopTextInput();
}

// ---- SDL translation ----------------------------------------------------------

bool Input::push_sdl(const SDL_Event& e) {
  // Needed for touch only: SDL gives finger positions as fractions of the window, while mouse
  // positions arrive in pixels.
  const Vec2 view = tree_ ? tree_->viewport_size() : Vec2{1280, 720};
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;  // the finger event carries it
      push(InputEvent::pointer_button({static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                                      e.type == SDL_MOUSEBUTTONDOWN, e.button.button));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      push(InputEvent::pointer_motion({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
      return true;
    case SDL_MOUSEWHEEL: {
      float dx = static_cast<float>(e.wheel.x), dy = static_cast<float>(e.wheel.y);
      // With flipped scrolling SDL reports both axes negated, so negating them again keeps the
      // sign convention of InputEvent::wheel.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        dx = -dx;
        dy = -dy;
      }
      push(InputEvent::wheel_at(pointer_, {dx, dy}));
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // One finger at a time is the pointer; others are ignored.
      const SDL_FingerID id = e.tfinger.fingerId;
      if (e.type == SDL_FINGERDOWN) {
        // The first finger down owns the pointer until it lifts. A second one is refused here, and
        // its later motion and lift fail the id test below.
        if (touch_down_) return false;
        touch_down_ = true;
        finger_ = id;
      } else if (!touch_down_ || id != finger_) {
        return false;
      }
      // A finger at (0.5, 0.5) in a 1280 x 720 view becomes (640, 360).
      Vec2 at{e.tfinger.x * view.x, e.tfinger.y * view.y};
      if (e.type == SDL_FINGERMOTION) {
        push(InputEvent::pointer_motion(at, true));
      } else {
        if (e.type == SDL_FINGERUP) touch_down_ = false;
        push(InputEvent::pointer_button(at, e.type == SDL_FINGERDOWN, 1, true));
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      push(InputEvent::key_event(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0,
                                 static_cast<uint16_t>(e.key.keysym.mod)));
      return true;
    case SDL_TEXTINPUT:
      push(InputEvent::text_input(e.text.text));
      return true;
    case SDL_TEXTEDITING:
      push(InputEvent::text_editing(e.edit.text, e.edit.start));
      return true;
    default: return false;
  }
}

// ---- dispatch -------------------------------------------------------------------

void Input::dispatch(double dt) {
  if (!tree_) {
    // Without a tree the events are dropped, not saved up to be replayed after a later attach.
    queue_.clear();
    return;
  }
  // The tree may have changed under a pointer that stands still.
  if (pointer_known_ && !captured_) update_hover(pointer_);
  while (!queue_.empty()) {
    // The event leaves the queue before it is handled, so a handler may push more; those are
    // handled in this same loop.
    InputEvent e = std::move(queue_.front());
    queue_.pop_front();
    handle(e);
  }
  // Tooltip after a hover that lasts.
  Control* h = hovered_.get();
  if (h && !h->tooltip_text().empty() && !captured_) {
    // Time adds up per dispatch: with dt at 0.2 the sum goes 0.2, 0.4, 0.6 and the tooltip shows
    // on the third.
    hover_time_ += dt;
    if (!tooltip_shown_ && hover_time_ >= kTooltipDelay) {
      tree_->show_tooltip(h->tooltip_text(), pointer_ + Vec2{12, 20});
      tooltip_shown_ = true;
    }
  } else if (tooltip_shown_) {
    tree_->hide_tooltip();
    tooltip_shown_ = false;
  }
}

void Input::handle(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PointerButton: pointer_button(e); break;
    case InputEvent::Type::PointerMotion: pointer_motion(e); break;
    case InputEvent::Type::Wheel: wheel(e); break;
    case InputEvent::Type::Key: key(e); break;
    case InputEvent::Type::Text:
    case InputEvent::Type::TextEditing: text(e); break;
  }
}

void Input::set_cursor(CursorShape shape) {
  if (shape == cursor_) return;
  // Recorded before the video test, so cursor() reports the wanted shape even when nothing can be
  // drawn.
  cursor_ = shape;
  if (!video_up()) return;
  // System cursors are created on first use and kept for later changes; the array is indexed by
  // the CursorShape value, so a new shape needs a larger array and its own case below.
  static SDL_Cursor* cursors[3] = {};
  const int i = static_cast<int>(shape);
  if (!cursors[i]) {
    SDL_SystemCursor id = shape == CursorShape::PointingHand ? SDL_SYSTEM_CURSOR_HAND
                          : shape == CursorShape::IBeam      ? SDL_SYSTEM_CURSOR_IBEAM
                                                             : SDL_SYSTEM_CURSOR_ARROW;
    cursors[i] = SDL_CreateSystemCursor(id);
  }
  if (cursors[i]) SDL_SetCursor(cursors[i]);
}

void Input::update_hover(Vec2 at) {
  Control* now = tree_->hit_test(at);
  Control* before = hovered_.get();
  if (now != before) {
    // The old control hears its exit before hovered_ changes and the new one its entry after, so
    // hovered() agrees with each call. A change also restarts the tooltip delay.
    if (before) before->pointer_exited();
    hovered_ = NodeRef<Control>(now);
    if (now) now->pointer_entered();
    hover_time_ = 0;
    if (tooltip_shown_) {
      tree_->hide_tooltip();
      tooltip_shown_ = false;
    }
  }
  // While a press is held the capturing control keeps deciding the cursor, even when the pointer
  // has moved over another control.
  Control* shape_from = captured_ ? captured_.get() : hovered_.get();
  set_cursor(shape_from ? shape_from->cursor_shape_at(shape_from->to_local(at)) : CursorShape::Arrow);
}

ScrollContainer* Input::scroll_parent(Node* from) {
  // The search includes from itself, so callers looking for the next one out pass sc->parent(). A
  // null start gives null.
  for (Node* n = from; n; n = n->parent())
    if (auto* s = dynamic_cast<ScrollContainer*>(n)) return s;
  return nullptr;
}

void Input::pointer_motion(const InputEvent& e) {
  pointer_ = e.position;
  pointer_known_ = true;
  update_hover(e.position);
  Control* cap = captured_.get();
  if (!cap) return;
  // A press inside a scroll container turns into a drag past the threshold,
  // taken by the innermost one that scrolls the way the pointer went.
  const Vec2 travel = e.position - press_at_;
  if (!dragging_ && drag_scroll_) {
    for (ScrollContainer* sc = drag_scroll_.get(); sc; sc = scroll_parent(sc->parent())) {
      // With 12 pixels along, 5 across and room to scroll, the drag starts here. With 12 along and
      // 15 across, or with no scroll range, the search goes on to the next container outwards.
      const float along = std::fabs(sc->along(travel));
      if (along < kDragThreshold || along < std::fabs(sc->across(travel)) || sc->max_scroll() <= 0) continue;
      dragging_ = true;
      drag_scroll_ = NodeRef<ScrollContainer>(sc);
      // A release with inside = false cancels the press. The container itself is skipped when it
      // holds the capture, as it has no button press to cancel.
      if (cap != sc) cap->pointer_released(cap->to_local(e.position), captured_button_, false);
      sc->drag_begin();
      break;
    }
  }
  if (ScrollContainer* sc = drag_scroll_.get(); sc && dragging_) {
    // The distance is the whole travel since the press, not the step since the last motion.
    sc->drag_to(travel);
    return;
  }
  // Until a drag starts, the capturing control sees motion even outside its own area; TextField
  // extends its selection this way.
  cap->gui_input(e);
}

void Input::pointer_button(const InputEvent& e) {
  pointer_ = e.position;
  pointer_known_ = true;
  if (e.pressed) {
    // Hover is brought up to date first because the press is delivered from hovered_, and a touch
    // may arrive with no motion before it.
    update_hover(e.position);
    if (tooltip_shown_) {
      tree_->hide_tooltip();
      tooltip_shown_ = false;
    }
    // Leaving before press_at_ is written keeps the first button's press and drag intact.
    if (captured_) return;  // a second button while one is held
    press_at_ = e.position;
    dragging_ = false;
    // A press on a list still flinging only stops it.
    for (ScrollContainer* sc = scroll_parent(hovered_.get()); sc; sc = scroll_parent(sc->parent())) {
      // A true answer ends the press here: the container takes the capture, so no control inside
      // it is pressed, yet the same hold can still become a drag.
      if (!sc->stop()) continue;
      drag_scroll_ = NodeRef<ScrollContainer>(sc);
      captured_ = NodeRef<Control>(sc);
      captured_button_ = e.button;
      return;
    }
    Control* taker = nullptr;
    for (Control* c = hovered_.get(); c; c = c->parent_control()) {
      if (!c->is_visible_in_tree()) break;
      // A control that takes the press through gui_input is not captured, so it gets no matching
      // pointer_released; one that takes it through pointer_pressed does.
      if (c->gui_input(e)) {
        taker = c;
        break;
      }
      if (c->pointer_pressed(c->to_local(e.position), e.button)) {
        taker = c;
        captured_ = NodeRef<Control>(c);
        captured_button_ = e.button;
        break;
      }
      if (c->mouse_filter() != MouseFilter::Pass) break;
    }
    // The cast gives null for a null taker too, so a press that nobody took also releases the
    // focus.
    auto* field = dynamic_cast<TextField*>(taker);
    if (field) focus(field);
    else release_focus();
    // The drag candidate is the container around the capturing control, or around the hovered one
    // when nothing was captured.
    drag_scroll_ = NodeRef<ScrollContainer>(captured_ ? scroll_parent(captured_.get())
                                                      : scroll_parent(hovered_.get()));
    if (drag_scroll_ && !captured_) {
      // Nothing took the press, but the list itself may still be dragged.
      captured_ = NodeRef<Control>(drag_scroll_.get());
      captured_button_ = e.button;
    }
    return;
  }
  // Release.
  Control* cap = captured_.get();
  // Releasing some other button leaves the held press as it is.
  if (cap && e.button == captured_button_) {
    if (!dragging_) {
      Vec2 local = cap->to_local(e.position);
      // inside tells the control whether the release counts as a click on it. After a drag this
      // call is left out, since the control was already sent its cancelling release.
      cap->pointer_released(local, e.button, cap->is_visible_in_tree() && cap->has_point(local));
    } else if (ScrollContainer* sc = drag_scroll_.get()) {
      sc->drag_end();
    }
    captured_.reset();
    drag_scroll_.reset();
    dragging_ = false;
  } else if (!cap) {
    captured_.reset();
  }
  if (e.touch) {
    // A lifted finger hovers nothing.
    if (Control* h = hovered_.get()) h->pointer_exited();
    hovered_.reset();
    // Keeps dispatch from hovering again at the spot where the finger last was.
    pointer_known_ = false;
    set_cursor(CursorShape::Arrow);
  } else {
    // Runs after the capture is cleared, so the cursor follows the control now under the pointer.
    update_hover(e.position);
  }
}

void Input::wheel(const InputEvent& e) {
  Control* over = tree_->hit_test(e.position);
  for (Control* c = over; c; c = c->parent_control())
    if (c->gui_input(e)) return;
  // The innermost scroll container that can still move takes the turn.
  for (ScrollContainer* sc = scroll_parent(over); sc; sc = scroll_parent(sc->parent()))
    if (sc->wheel(e.wheel, kWheelStep)) return;
}

Connection Input::listen_keys(Node* node, std::function<bool(const InputEvent&)> fn) {
  // The listener entry owns the flag and the connection holds it weakly. Disconnecting only sets
  // it to false, and key() removes the entry later; once the entry is gone, disconnecting does
  // nothing.
  auto alive = std::make_shared<bool>(true);
  listeners_.push_back(KeyListener{NodeRef<Node>(node), std::move(fn), alive});
  std::weak_ptr<bool> weak = alive;
  return Connection(weak, [weak] {
    if (auto a = weak.lock()) *a = false;
  });
}

void Input::key(const InputEvent& e) {
  if (TextField* f = focused()) {
    if (f->gui_input(e)) return;
  }
  // Ended listeners and those whose node is gone are removed before the walk, so the code below
  // can use the node pointers.
  std::erase_if(listeners_, [](const KeyListener& l) { return !*l.alive || !l.node; });
  if (!listeners_.empty()) {
    // Reverse tree order: later siblings before earlier ones, children
    // before their parent.
    std::unordered_map<const Node*, int> order;
    int n = 0;
    // For a root with children A and B, where A has a child C, the numbers are root 0, A 1, C 2, B
    // 3, and listeners are asked in the order B, C, A, root.
    each_preorder(&tree_->root(), [&](Node* node) { order[node] = n++; });
    // Holds copies, so a handler may add listeners without upsetting this loop. The copied alive
    // flag is shared, so a disconnect still shows.
    std::vector<std::pair<int, KeyListener>> todo;
    for (auto& l : listeners_) {
      Node* node = l.node.get();
      auto it = order.find(node);
      // A listener whose node is outside the tree is passed over but stays registered.
      if (it == order.end() || !node->can_process()) continue;
      todo.emplace_back(it->second, l);
    }
    // Stable sorting keeps several listeners on one node in the order they were added.
    std::stable_sort(todo.begin(), todo.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& [pos, l] : todo) {
      if (!*l.alive || !l.node) continue;  // ended by an earlier handler
      if (l.fn(e)) return;
    }
  }
  // Releases and automatic repeats arrive here too.
  if (unhandled_key_) unhandled_key_(e);
}

void Input::text(const InputEvent& e) {
  if (TextField* f = focused()) f->gui_input(e);
}

TextField* Input::focused() const {
  TextField* f = focused_.get();
  // A hidden or detached field counts as unfocused, so keys pass to the listeners, though focused_
  // still refers to it.
  return f && f->is_visible_in_tree() && f->is_inside_tree() ? f : nullptr;
}

void Input::focus(TextField* field) {
  if (focused_.get() == field) return;
  // The old field hears its exit before the new one is stored and told it has the focus. field
  // must not be null.
  release_focus();
  focused_ = NodeRef<TextField>(field);
  field->focus_entered();
  if (video_up()) {
    Rect2 r = field->global_rect();
    SDL_Rect rect{static_cast<int>(r.pos.x), static_cast<int>(r.pos.y), static_cast<int>(r.size.x),
                  static_cast<int>(r.size.y)};
    // Tells the input method where the field is, so it can place its candidate window nearby.
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
  }
}

void Input::release_focus() {
  // Uses focused_ directly, because focused() would hide an invisible field that still has to hear
  // its exit.
  if (TextField* f = focused_.get()) f->focus_exited();
  focused_.reset();
  if (video_up()) SDL_StopTextInput();
}

}  // namespace zt::platform
