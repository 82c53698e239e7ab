/*
 * Builds a window, a scene tree and a frame loop, then turns test calls into SDL events followed
 * by stepped frames. The window comes first because the textures and the loop draw with its
 * renderer; if it cannot be opened, the rest stays unset, so a test checks ok() or the result of
 * open() before it steps frames or sends input. Clicks, taps and typing look a control up by name,
 * check that it can be hit at its centre, push events into Input and step the loop so that they
 * take effect. Each drawn frame also runs the layout check, which collects its findings in
 * unlaid_.
 */
#include "support/ScreenHarness.hpp"

#include <cmath>
#include <cstring>
#include <limits>

#include "core/Log.hpp"
#include "platform/Button.hpp"
#include "platform/Canvas.hpp"
#include "platform/Golden.hpp"
#include "platform/Label.hpp"
#include "platform/Screens.hpp"
#include "platform/Widgets.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/TextField.hpp"
#include "platform/task/FrameClock.hpp"
#include "platform/text/Fonts.hpp"
#include "ui/ThemeFactory.hpp"

namespace zt::test {

using namespace platform;

namespace {
constexpr double kFrame = 1.0 / 60;

template <class F>
void each_control(Node* n, F&& f) {
  if (auto* c = dynamic_cast<Control*>(n)) f(c);
  for (std::size_t i = 0; i < n->child_count(); ++i) each_control(n->child(i), f);
}

// The path can be empty; the plain name then stands in, so a message still says which node is
// meant.
std::string place_of(const Node* n) {
  std::string p = n->path();
  return p.empty() ? n->name() : p;
}
}  // namespace

// Also used as a gtest parameter name, which may hold only letters, digits and underscores, so the
// separator has to be a letter.
std::string size_name(ScreenSize s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

ScreenHarness::ScreenHarness(ScreenSize size, SceneRegistry* registry) : size_(size) {
  // Switched before the loop exists, so no frame is timed by the real clock.
  ts_->get<FrameClock>().use_stepped();
  Window::Options o;
  o.width = size.w;
  o.height = size.h;
  o.resizable = false;
  win_ = Window::open(o);
  if (!win_) {
    error_ = Window::error();
    return;
  }
  textures_ = std::make_unique<TextureCache>(win_->renderer());
  // Paths start from the source folder, so the result does not depend on where the test is run
  // from.
  textures_->set_root(ZT_SOURCE_DIR);
  fonts_ = &ts_->get<Fonts>();
  tree_.make_main();
  tree_.set_services(&*ts_);
  tree_.set_text(&fonts_->engine());
  tree_.set_textures(textures_.get());
  tree_.set_has_window(true);
  tree_.set_viewport_size(win_->size());
  tree_.set_default_theme(ui::ThemeFactory::make(*ts_));
  loop_ = std::make_unique<MainLoop>(*ts_, tree_);
  loop_->set_renderer(win_->renderer(), &fonts_->engine(), win_->pixel_scale());
  // The hook holds this, which stays valid because the harness cannot be copied.
  loop_->after_draw = [this](SDL_Renderer*) { check_layout(); };

  auto loader =
      std::make_unique<SceneLoader>(ZT_SOURCE_DIR, registry ? registry : &SceneRegistry::global(), &ts_->log());
  loader->set_fonts([this](bool bold) { return bold ? fonts_->bold() : fonts_->regular(); });
  screens_ = &ts_->get<Screens>();
  screens_->set_loader(std::move(loader));
}

ScreenHarness::~ScreenHarness() {
  // Order matters: nodes go first, while the services, fonts and textures they may use are still
  // there, and bury_freed then finishes the removal. The font engine belongs to ts_, which is
  // declared before the window and so outlives it; its cache is emptied here while the renderer
  // still exists.
  tree_.root().free_children();
  Node::bury_freed();
  if (fonts_) fonts_->engine().clear_cache();
  textures_.reset();
}

Node* ScreenHarness::open(std::string_view path) {
  if (!ok()) return nullptr;
  // Cleared first so that load_warnings() speaks only of the scene opened now.
  screens_->loader().clear_warnings();
  if (!screens_->change_to(path)) {
    error_ = "cannot open " + std::string(path);
    if (!load_warnings().empty()) error_ += ": " + load_warnings().back();
    return nullptr;
  }
  // A scene file the loader had to warn about fails the test that opened it.
  for (const auto& w : load_warnings()) ADD_FAILURE() << w;
  frames(1);
  return screen();
}

Node* ScreenHarness::screen() const { return screens_ ? screens_->current() : nullptr; }

const std::vector<std::string>& ScreenHarness::load_warnings() const {
  // A lasting empty list, because the function returns a reference and there is no loader to ask
  // without a window.
  static const std::vector<std::string> none;
  return screens_ ? screens_->loader().warnings() : none;
}

void ScreenHarness::frames(int n) {
  for (int i = 0; i < n; ++i) loop_->step(kFrame);
}

// Part frames are rounded up: 0.51 s is 30.6 frames and runs 31. The small subtraction keeps a
// whole count whole, so 0.5 s stays at 30 even if the division lands a hair above it.
void ScreenHarness::run(double seconds) { frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-9))); }

bool ScreenHarness::run_until(const std::function<bool()>& done, double max_seconds) {
  const int most = static_cast<int>(std::ceil(max_seconds / kFrame - 1e-9));
  // The condition is asked before each frame and once more after the last, so one that already
  // holds runs no frames and one met by the final frame still counts. The default of 60 s allows
  // 3600 frames.
  for (int i = 0; i < most; ++i) {
    if (done()) return true;
    frames(1);
  }
  return done();
}

void ScreenHarness::resize(ScreenSize size) {
  // size_ has to follow the window: the off-screen check, the scaling of finger positions and the
  // golden file name all read it.
  size_ = size;
  win_->set_size(size.w, size.h);
  // What the frame loop does on the window's size-changed event.
  tree_.set_viewport_size({static_cast<float>(size.w), static_cast<float>(size.h)});
}

Control* ScreenHarness::control(std::string_view where) const {
  auto under = [&](Node* at) -> Control* {
    // A slash makes it a path, otherwise the name is searched for. A node that is found but is not
    // a Control gives nullptr, and the search moves on to the overlays.
    Node* n = where.find('/') == std::string_view::npos ? at->find(where) : at->get_node(where);
    return dynamic_cast<Control*>(n);
  };
  Node* s = screen();
  if (!s) return nullptr;
  if (Control* c = under(s)) return c;
  // Then the overlays on the root, the newest first (a minigame, a picker).
  Node& root = const_cast<platform::SceneTree&>(tree_).root();
  // The index is tested before it is lowered, so the walk runs from the last child down to 0 and a
  // root without children is skipped, although the type is unsigned.
  for (std::size_t i = root.child_count(); i-- > 0;)
    if (Node* o = root.child(i); o != s)
      if (Control* c = under(o)) return c;
  return nullptr;
}

void ScreenHarness::press_key(SDL_Keycode key, bool repeat) {
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.sym = key;
  down.key.repeat = repeat ? 1 : 0;
  SDL_Event up = down;
  up.type = SDL_KEYUP;
  // The release is copied from the press, so the repeat mark has to be taken off again.
  up.key.repeat = 0;
  Input& input = ts_->get<Input>();
  input.push_sdl(down);
  frames(1);
  input.push_sdl(up);
  frames(1);
}

::testing::AssertionResult ScreenHarness::reachable(std::string_view where, Vec2& at) const {
  Control* c = control(where);
  if (!c) return ::testing::AssertionFailure() << "no control " << where;
  if (!c->is_visible_in_tree()) return ::testing::AssertionFailure() << where << " is hidden";
  Rect2 r = c->global_rect();
  at = r.pos + r.size * 0.5f;
  if (at.x < 0 || at.y < 0 || at.x >= size_.w || at.y >= size_.h)
    return ::testing::AssertionFailure() << where << " is off screen (centre " << at.x << "," << at.y << ")";
  // A hit on a child of the control counts as well, such as a label inside a button; anything else
  // on top at that point makes it covered.
  Control* hit = tree_.hit_test(at);
  if (hit != c && !(hit && c->is_ancestor_of(hit)))
    return ::testing::AssertionFailure() << where << " is covered at its centre by "
                                         << (hit ? place_of(hit) : std::string("nothing"));
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ScreenHarness::press(std::string_view where, bool touch) {
  // Earlier calls may have changed the tree since the last layout, and the centre is taken from
  // the laid-out rectangle.
  tree_.layout();
  Vec2 at;
  if (auto r = reachable(where, at); !r) return r;
  press_at(at, touch);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ScreenHarness::double_click(std::string_view where) {
  tree_.layout();
  Vec2 at;
  if (auto r = reachable(where, at); !r) return r;
  // Each press takes two frames, so the second goes down two frames after the first, about 33 ms
  // on the stepped clock.
  press_at(at, false);
  press_at(at, false);
  return ::testing::AssertionSuccess();
}

void ScreenHarness::press_at(Vec2 at, bool touch) {
  Input& input = ts_->get<Input>();
  SDL_Event down{}, up{};
  if (touch) {
    down.type = SDL_FINGERDOWN;
    down.tfinger.touchId = 1;
    // Each tap is a new finger. SDL gives finger positions as fractions of the window, so x 195 on
    // a 390 wide screen is sent as 0.5.
    down.tfinger.fingerId = next_finger_++;
    down.tfinger.x = at.x / static_cast<float>(size_.w);
    down.tfinger.y = at.y / static_cast<float>(size_.h);
    down.tfinger.pressure = 1;
    up = down;
    up.type = SDL_FINGERUP;
  } else {
    // The pointer is moved first, so it already stands over the control when the button goes down.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<Sint32>(at.x);
    move.motion.y = static_cast<Sint32>(at.y);
    input.push_sdl(move);
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    down.button.x = static_cast<Sint32>(at.x);
    down.button.y = static_cast<Sint32>(at.y);
    up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.state = SDL_RELEASED;
  }
  // Pressed in one frame, let go in the next.
  input.push_sdl(down);
  frames(1);
  input.push_sdl(up);
  frames(1);
}

::testing::AssertionResult ScreenHarness::type(std::string_view field, std::string_view text) {
  auto* f = dynamic_cast<TextField*>(control(field));
  if (!f) return ::testing::AssertionFailure() << "no text field " << field;
  if (auto r = click(field); !r) return r;
  Input& input = ts_->get<Input>();
  // Text events carry no target, so without this check the text could end up in another field.
  if (input.focused() != f) return ::testing::AssertionFailure() << field << " did not take the focus";
  // Text entry events carry at most 31 bytes: cut between characters.
  while (!text.empty()) {
    // The loop steps back while the next byte continues a UTF-8 character. Eleven Thai letters of
    // three bytes make 33 bytes: the first try of 31 would split the last letter, so 30 go out
    // first and 3 after. The zeroed event leaves the text terminated.
    std::size_t n = std::min<std::size_t>(text.size(), SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, text.data(), n);
    input.push_sdl(e);
    text.remove_prefix(n);
  }
  frames(1);
  return ::testing::AssertionSuccess();
}

std::string ScreenHarness::shown_text(std::string_view where) const {
  Control* c = control(where);
  if (auto* l = dynamic_cast<Label*>(c)) return l->shown_text();
  if (auto* b = dynamic_cast<Button*>(c)) return b->text();
  if (auto* r = dynamic_cast<RichTextLabel*>(c)) return r->plain_text();
  if (auto* f = dynamic_cast<TextField*>(c)) return f->display_text();
  // A missing control ends here too, since a cast of nullptr gives nullptr, so "" can mean empty,
  // absent or of another type.
  return {};
}

double ScreenHarness::bar_value(std::string_view where) const {
  if (auto* b = dynamic_cast<ProgressBar*>(control(where))) return b->value();
  // NaN is equal to nothing, itself included, so a comparison with a missing bar fails.
  return std::numeric_limits<double>::quiet_NaN();
}

Surface ScreenHarness::screenshot() {
  if (!ok()) return nullptr;
  tree_.layout();
  Canvas canvas(win_->renderer(), &fonts_->engine(), win_->pixel_scale());
  // Cleared to opaque black so that nothing of the last frame shows where the tree draws nothing.
  canvas.clear({0, 0, 0, 1});
  tree_.draw(canvas);
  return Surface(win_->read_pixels());
}

std::string ScreenHarness::compare_golden(const std::string& name) {
  Surface shot = screenshot();
  return match_golden(shot.get(), name + "_" + size_name(size_));
}

void ScreenHarness::check_layout() {
  // Where everything was drawn, then where layout puts it.
  std::vector<std::pair<NodeRef<Control>, Rect2>> drawn;
  // The positions are copied before layout() overwrites them. NodeRef is used because a control
  // may be gone by the time it is looked at again.
  for (const DrawItem& item : tree_.draw_list()) drawn.emplace_back(item.control, item.control->global_rect());
  tree_.layout();
  for (auto& [ref, was] : drawn) {
    Control* c = ref.get();
    if (!c) continue;
    Rect2 now = c->global_rect();
    // Up to half a pixel is let through as rounding: a shift of 0.4 passes, 0.6 is recorded.
    if (std::fabs(now.pos.x - was.pos.x) > 0.5f || std::fabs(now.pos.y - was.pos.y) > 0.5f ||
        std::fabs(now.size.x - was.size.x) > 0.5f || std::fabs(now.size.y - was.size.y) > 0.5f) {
      unlaid_.push_back("frame " + std::to_string(loop_->frames()) + ": " + place_of(c));
      return;
    }
  }
}

}  // namespace zt::test
