/*
 * Takes a tree of nodes through the steps of a frame: processing, queued calls and frees, layout,
 * drawing and hit testing. Work that node code could disturb is first gathered as NodeRefs or
 * swapped out of its queue and only then run, so handlers may add, queue or free nodes meanwhile.
 * layout() settles the rectangles, and draw_list() flattens the visible controls into items sorted
 * by layer and rank. draw() paints that list forwards and hit_test() searches it backwards, so the
 * control on top is found first; both rely on layout() having run since the last change.
 */
#include "platform/SceneTree.hpp"

#include <algorithm>

#include "platform/Canvas.hpp"
#include "platform/Control.hpp"
#include "platform/SoftTurn.hpp"
#include "platform/Texture.hpp"
#include "platform/UiLayer.hpp"
#include "platform/text/TextEngine.hpp"

namespace zt::platform {

namespace {
SceneTree* g_main = nullptr;

template <class F>
void each_preorder(Node* n, F&& f) {
  f(n);
  for (std::size_t i = 0; i < n->child_count(); ++i) each_preorder(n->child(i), f);
}
}  // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
  root_->propagate_enter(this);
  root_->propagate_ready();
}

SceneTree::~SceneTree() {
  if (g_main == this) g_main = nullptr;
  // The exit pass comes before the reset, so nodes leave while they and the tree still exist.
  root_->propagate_exit();
  root_.reset();
  Node::bury_freed();
}

SceneTree* SceneTree::main() { return g_main; }
void SceneTree::make_main() { g_main = this; }

// ---- frame steps ----

void SceneTree::process(double dt) {
  // The list is fixed before any node runs: a node added during the loop waits for the next call,
  // a ref that has gone null is skipped, and the repeated is_processing() test catches a node
  // switched off by an earlier one.
  std::vector<NodeRef<Node>> todo;
  each_preorder(root_.get(), [&](Node* n) {
    if (n->is_processing()) todo.emplace_back(n);
  });
  for (auto& ref : todo) {
    Node* n = ref.get();
    if (n && n->is_processing() && n->can_process()) n->process(dt);
  }
}

void SceneTree::queue_deferred(std::function<void()> fn, std::weak_ptr<void> owner, bool has_owner) {
  deferred_.push_back({std::move(fn), std::move(owner), has_owner, nullptr, {}});
}

void SceneTree::queue_deferred_once(const Node* node, std::string key, std::function<void()> fn) {
  // A pending call with the same node and key wins and the new `fn` is dropped. Entries with an
  // expired owner do not count: a new node may sit at the old one's address, and its call would be
  // lost.
  for (auto& d : deferred_)
    if (d.node == node && d.key == key && !(d.has_owner && d.owner.expired())) return;
  deferred_.push_back({std::move(fn), node->lifetime(), true, node, std::move(key)});
}

void SceneTree::flush_deferred() {
  // Calls queued while flushing run in the same flush; a call that keeps
  // queueing itself is left for the next frame after a bounded number of rounds.
  for (int round = 0; round < 64 && !deferred_.empty(); ++round) {
    std::vector<Deferred> batch;
    batch.swap(deferred_);
    for (auto& d : batch) {
      if (d.has_owner && d.owner.expired()) continue;
      // Let a once-call be queued again from inside itself.
      d.node = nullptr;
      if (d.fn) d.fn();
    }
  }
}

void SceneTree::queue_free(Node* node) {
  if (node) frees_.emplace_back(node);
}

void SceneTree::flush_frees() {
  while (!frees_.empty()) {
    std::vector<NodeRef<Node>> batch;
    batch.swap(frees_);
    for (auto& ref : batch)
      if (Node* n = ref.get()) n->free();
  }
  Node::bury_freed();
}

// ---- layout ----

namespace {
bool is_top_control(const Control* c) { return c->parent_control() == nullptr; }

// Children first, so a parent refreshes after the nodes under it. `|=` evaluates its right side
// each time; a short-circuiting || would skip the remaining subtrees after the first change.
bool compute_mins(Node* n) {
  bool changed = false;
  for (std::size_t i = 0; i < n->child_count(); ++i) changed |= compute_mins(n->child(i));
  if (auto* c = dynamic_cast<Control*>(n)) changed |= c->refresh_minimum_size();
  return changed;
}

// Parents first, so a control has its rectangle before it lays out its children. Top controls have
// no parent control to place them and are anchored to the viewport instead.
void place_tree(Node* n, Vec2 viewport) {
  if (auto* c = dynamic_cast<Control*>(n)) {
    if (is_top_control(c)) c->place(c->anchored_rect(viewport));
    c->layout_children();
  }
  for (std::size_t i = 0; i < n->child_count(); ++i) place_tree(n->child(i), viewport);
}
}  // namespace

void SceneTree::add_layout_hook(std::weak_ptr<void> owner, std::function<void(Vec2)> fn) {
  layout_hooks_.push_back({std::move(owner), std::move(fn)});
}

// Placement may alter minimum sizes, so they are recomputed each round. The first round places
// unconditionally, later ones only if a minimum changed, and the fourth is the last even if sizes
// still move.
void SceneTree::layout_pass() {
  for (int pass = 0; pass < 4; ++pass) {
    bool changed = compute_mins(root_.get());
    if (pass > 0 && !changed) break;
    place_tree(root_.get(), viewport_);
  }
}

void SceneTree::layout() {
  // Hooks may add hooks (a screen built inside a screen's hook): index, not iterators.
  for (std::size_t i = 0; i < layout_hooks_.size(); ++i) {
    if (layout_hooks_[i].owner.expired()) continue;
    // Copied because the hook may add another, which can reallocate layout_hooks_ and destroy the
    // function while it runs.
    auto fn = layout_hooks_[i].fn;
    fn(viewport_);
  }
  std::erase_if(layout_hooks_, [](const LayoutHook& h) { return h.owner.expired(); });

  layout_pass();
  // Handlers of `resized` may build or move controls: lay those out too, a
  // bounded number of rounds (a handler that resizes forever stops here).
  for (int round = 0; round < 4; ++round) {
    std::vector<NodeRef<Control>> grown;
    each_preorder(root_.get(), [&](Node* n) {
      auto* c = dynamic_cast<Control*>(n);
      if (!c) return;
      if (c->take_size_change()) grown.emplace_back(c);
    });
    if (grown.empty()) break;
    for (auto& ref : grown)
      if (Control* c = ref.get()) c->notify_resized();
    layout_pass();
  }
}

// ---- draw list ----

namespace {
struct Ctx {
  Xform xf;
  Color mod;
  Rect2 clip;
  bool clipped = false;
  int rank = 0;
  int layer = 0;
  int group = -1;
  float layer_alpha = 1;  // alpha inside the nearest group's layer
};

bool has_visible_child(const Control& c) {
  for (std::size_t i = 0; i < c.child_count(); ++i)
    if (auto* k = dynamic_cast<const Control*>(c.child(i)); k && k->is_visible()) return true;
  return false;
}

void collect(Node* n, const Ctx& ctx, std::vector<DrawItem>& out) {
  if (auto* layer = dynamic_cast<UiLayer*>(n)) {
    if (!layer->is_visible()) return;
    // A layer's children start from a fresh context: transform, colour, clip, rank and group from
    // above the layer do not reach them.
    Ctx fresh;
    fresh.layer = layer->layer();
    for (std::size_t i = 0; i < n->child_count(); ++i) collect(n->child(i), fresh, out);
    return;
  }
  auto* c = dynamic_cast<Control*>(n);
  if (!c) {
    for (std::size_t i = 0; i < n->child_count(); ++i) collect(n->child(i), ctx, out);
    return;
  }
  if (!c->is_visible()) return;
  Ctx mine = ctx;
  mine.xf = ctx.xf * c->local_xform();
  mine.mod = ctx.mod * c->modulate();
  mine.rank = ctx.rank + c->rank();
  DrawItem item;
  item.control = c;
  item.xform = mine.xf;
  item.modulate = mine.mod;
  item.clip = ctx.clip;
  item.clipped = ctx.clipped;
  item.rank = mine.rank;
  item.layer = ctx.layer;
  item.order = static_cast<int>(out.size());
  item.group = ctx.group;
  mine.layer_alpha = ctx.layer_alpha * c->modulate().a;
  // A faded control with visible child controls becomes a group, so overlapping parts do not show
  // through each other. Its alpha goes to group_alpha and stays out of layer_alpha: a child at 0.8
  // under a root at 0.5 is drawn at 0.8 into the layer, and compositing that at 0.5 gives 0.4.
  if (c->modulate().a < 1.f && has_visible_child(*c)) {
    item.group_root = true;
    item.group_alpha = std::max(0.f, c->modulate().a);
    mine.layer_alpha = ctx.layer_alpha;
    mine.group = item.order;
  }
  item.layer_alpha = mine.layer_alpha;
  out.push_back(item);
  if (c->clip_contents()) {
    // Applies to the children only, as the control's own item is already pushed with the outer
    // clip. Nested clips intersect, so a child can never widen one.
    Rect2 own = mine.xf.bounds({{0, 0}, c->size()});
    mine.clip = ctx.clipped ? ctx.clip.intersect(own) : own;
    mine.clipped = true;
  }
  for (std::size_t i = 0; i < n->child_count(); ++i) collect(n->child(i), mine, out);
}
}  // namespace

std::vector<DrawItem> SceneTree::draw_list() const {
  std::vector<DrawItem> out;
  collect(root_.get(), Ctx{}, out);
  // The sort must be stable: items of equal layer and rank keep tree order, which puts later
  // siblings on top.
  std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.rank < b.rank;
  });
  return out;
}

namespace {
std::optional<Rect2> clip_of(const DrawItem& it) { return it.clipped ? std::optional<Rect2>(it.clip) : std::nullopt; }

struct GroupDraw {
  Canvas& canvas;
  const std::vector<DrawItem>& items;
  std::vector<int> by_order;  // index in `items` of every order

  GroupDraw(Canvas& c, const std::vector<DrawItem>& list) : canvas(c), items(list), by_order(list.size()) {
    for (std::size_t i = 0; i < list.size(); ++i) by_order[static_cast<std::size_t>(list[i].order)] = static_cast<int>(i);
  }

  void item(const DrawItem& it, float fade) {
    if (it.clipped && it.clip.empty()) return;
    canvas.set_clip(clip_of(it));
    canvas.set_xform(it.xform);
    Color mod = it.modulate;
    // Replaces the combined alpha, which also holds the fades of enclosing groups; end_layer()
    // applies those, and keeping them here would fade twice.
    mod.a = it.layer_alpha * fade;
    canvas.set_modulate(mod);
    it.control->draw(canvas);
  }

  bool in_group(const DrawItem& m, int group) const {
    // Climbs from a group to the one around it, whose order is smaller, so the walk can stop once
    // g drops below `group`. With group 5 inside 3, asking about 4 goes 5, then 3, and ends false.
    for (int g = m.group; g >= group; g = items[static_cast<std::size_t>(by_order[static_cast<std::size_t>(g)])].group)
      if (g == group) return true;
    return false;
  }

  // The screen area a group's layer covers: its controls, with room for
  // shadows and outlines that reach past them.
  Rect2 area_of(const DrawItem& root) const {
    constexpr float kReach = 32;
    Rect2 area = root.xform.bounds({{0, 0}, root.control->size()});
    for (const DrawItem& m : items) {
      if (m.order <= root.order || !in_group(m, root.order)) continue;
      Rect2 b = m.xform.bounds({{0, 0}, m.control->size()});
      if (m.clipped) b = b.intersect(m.clip);
      if (b.empty()) continue;
      const float l = std::min(area.left(), b.left()), t = std::min(area.top(), b.top());
      area = {l, t, std::max(area.right(), b.right()) - l, std::max(area.bottom(), b.bottom()) - t};
    }
    area = area.grow(kReach);
    return root.clipped ? area.intersect(root.clip) : area;
  }

  // Every item of `group` (-1: those in no group) in draw order, a group
  // inside it as one layer; `fade` multiplies every alpha.
  void draw(int group, float fade) {
    for (const DrawItem& it : items) {
      if (it.group != group) continue;
      if (!it.group_root) {
        item(it, fade);
        continue;
      }
      if (it.group_alpha <= 0.f || (it.clipped && it.clip.empty())) continue;
      canvas.set_clip(clip_of(it));
      if (!canvas.begin_layer(area_of(it))) {
        // No layer to be had: each part faded on its own.
        item(it, fade * it.group_alpha);
        draw(it.order, fade * it.group_alpha);
        continue;
      }
      // Drawn at full strength, since end_layer() applies the group's alpha and the inherited fade
      // once to the finished picture.
      item(it, 1);
      draw(it.order, 1);
      canvas.end_layer(it.group_alpha * fade);
    }
  }
};
}  // namespace

void SceneTree::draw(Canvas& canvas) {
  if (textures_) textures_->new_frame();
  if (textures_ && !canvas.box_cache()) canvas.set_box_cache(textures_);
  if (textures_ && !canvas.turned_copies()) {
    if (!turned_) turned_ = std::make_unique<TurnedCopies>();
    turned_->bind(textures_);
    canvas.set_turned_copies(turned_.get());
  }
  auto items = draw_list();
  GroupDraw(canvas, items).draw(-1, 1);
  // Clears what the last item left on the canvas, so the tooltip is neither clipped nor tinted by
  // it.
  canvas.set_clip(std::nullopt);
  canvas.set_modulate({});
  draw_tooltip(canvas);
}

Control* SceneTree::hit_test(Vec2 point) const {
  auto items = draw_list();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Control* c = it->control;
    if (c->mouse_filter() == MouseFilter::Ignore) continue;
    if (it->clipped && !it->clip.contains(point)) continue;
    // A transform flattened to almost no area has no usable inverse to bring the point into the
    // control's space.
    if (std::fabs(it->xform.det()) < 1e-9f) continue;
    if (c->has_point(it->xform.inverse().apply(point))) return c;
  }
  return nullptr;
}

// ---- tooltip ----

void SceneTree::show_tooltip(std::string text, Vec2 at) {
  tooltip_ = std::move(text);
  tooltip_at_ = at;
}

void SceneTree::hide_tooltip() { tooltip_.clear(); }

void SceneTree::draw_tooltip(Canvas& canvas) {
  if (tooltip_.empty() || !text_ || !canvas.renderer()) return;
  TextStyle st;
  st.size = 15;
  st.color = {250, 250, 240, 255};
  TextBlock block = text_->render(canvas.renderer(), tooltip_, st, 360, HAlign::Left, canvas.pixel_scale());
  if (!block.texture) return;
  StyleBox box;
  box.bg = {0.08f, 0.09f, 0.11f, 0.94f};
  box.set_radius(6);
  box.set_border(1);
  box.border_color = {0.9f, 0.9f, 0.85f, 0.5f};
  Vec2 size{block.size.w + 16.f, block.size.h + 10.f};
  Vec2 at = tooltip_at_ + Vec2{12, 18};
  // The inner max() keeps the upper bound from going below 0, which std::clamp does not allow; a
  // tooltip wider than the viewport then starts at 0. With a viewport 1280 wide, a 316 wide box
  // and the pointer at 1200, x goes from 1212 to 964.
  at.x = std::clamp(at.x, 0.f, std::max(0.f, viewport_.x - size.x));
  at.y = std::clamp(at.y, 0.f, std::max(0.f, viewport_.y - size.y));
  canvas.set_xform(Xform::translation(at));
  canvas.draw_style_box(box, {{0, 0}, size});
  canvas.draw_text(block, {8, 5});
}

}  // namespace zt::platform
