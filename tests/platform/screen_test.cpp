/*
 * Checks screens against real scenes, signals and frames: scene files whose children do or don't
 * match the nodes a screen binds, listeners and coroutine tasks that end with their screen, waits
 * on several signals with a time-out, and a resize hook that builds controls before layout places
 * them. The timed tests step a main loop by fixed frames through one small fixture, so the
 * expected counts follow from frame numbers. Nodes are handed to a tree that owns them, and the
 * tests keep plain pointers to look at them afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Signal.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/MainLoop.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Screen.hpp"
#include "platform/task/FrameClock.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

constexpr double kFrame = 1.0 / 60;

struct Loop {
  test::TestServices t;
  SceneTree tree;
  // Declared last so it is destroyed first, while the tree and services it was built on still
  // exist. Being a pointer, it can wait until the constructor has switched the clock and given the
  // tree its services.
  std::unique_ptr<MainLoop> loop;
  Loop() {
    t->get<FrameClock>().use_stepped();
    tree.set_services(&*t);
    loop = std::make_unique<MainLoop>(*t, tree);
  }
  void frames(int n) { loop->run_frames(n, kFrame); }
  template <class T>
  T* add(std::unique_ptr<T> node) {
    return tree.root().add_child(std::move(node));
  }
};

// The stream is a temporary, closed at the end of its statement, so the whole text is in the file
// before the caller loads it.
void write(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

class Menu : public Screen {
public:
  Bind<Button> go{this, "Go"};
  Bind<Label> title{this, "Box/Title"};
  // Optional excuses absence only: a node named Hint of another type still fails the load, as the
  // last case below shows.
  Bind<Label> hint{this, "Hint", Need::Optional};
  bool ready_seen_bound = false;

protected:
  void on_ready() override { ready_seen_bound = go && title; }
};

}  // namespace

TEST(Screen, BindingsAreCheckedWhenTheSceneLoads) {
  test::TestServices t;
  SceneRegistry reg;
  reg.add_class<Menu>("scenes/menus/menu");
  SceneLoader loader(t.dir(), &reg, &t->log());
  const std::string file = (t.dir() / "scenes/menus/menu.json").string();

  struct Case {
    const char* what;
    const char* children;
    const char* error;  // "" when it loads
    bool hint;
  } cases[] = {
      {"all there", R"([{"type":"Button","name":"Go"},{"type":"VBoxContainer","name":"Box","children":[{"type":"Label","name":"Title"}]},{"type":"Label","name":"Hint"}])",
       "", true},
      {"optional absent", R"([{"type":"Button","name":"Go"},{"type":"VBoxContainer","name":"Box","children":[{"type":"Label","name":"Title"}]}])",
       "", false},
      {"required missing", R"([{"type":"VBoxContainer","name":"Box","children":[{"type":"Label","name":"Title"}]}])",
       "scenes/menus/menu.json: required Button 'Go' is missing", false},
      {"wrong type at a path", R"([{"type":"Button","name":"Go"},{"type":"VBoxContainer","name":"Box","children":[{"type":"Button","name":"Title"}]}])",
       "scenes/menus/menu.json: 'Box/Title' is a Button, not a Label", false},
      {"title not at its path", R"([{"type":"Button","name":"Go"},{"type":"Label","name":"Title"}])",
       "scenes/menus/menu.json: required Label 'Box/Title' is missing", false},
      {"optional of the wrong type", R"([{"type":"Button","name":"Go"},{"type":"VBoxContainer","name":"Box","children":[{"type":"Label","name":"Title"}]},{"type":"Button","name":"Hint"}])",
       "scenes/menus/menu.json: 'Hint' is a Button, not a Label", false},
  };
  for (const auto& c : cases) {
    // Each case overwrites the same file, so the expected results hold only if every instantiate
    // sees the new text.
    write(file, std::string(R"({"type":"Control","children":)") + c.children + "}");
    std::string why;
    auto root = loader.instantiate("scenes/menus/menu", &why);
    EXPECT_EQ(why, c.error) << c.what;
    if (*c.error) {
      EXPECT_FALSE(root) << c.what;
      continue;
    }
    ASSERT_TRUE(root) << c.what;
    // The JSON root says Control; the cast relies on the class registered for this scene path
    // above.
    auto* menu = static_cast<Menu*>(root.get());
    EXPECT_TRUE(menu->is_bound());
    EXPECT_EQ(menu->go.get(), menu->find("Go")) << c.what;
    EXPECT_EQ(menu->title.get(), menu->get_node("Box/Title")) << c.what;
    EXPECT_EQ(static_cast<bool>(menu->hint), c.hint) << c.what;

    SceneTree tree;
    // Ownership moves to the tree here, and joining it is what runs on_ready. The menu pointer
    // stays usable because the tree keeps the node alive.
    tree.root().add_child(std::move(root));
    EXPECT_TRUE(menu->ready_seen_bound) << c.what;
    // A bound node that is freed reads as gone, never as a dangling pointer.
    menu->go->free();
    EXPECT_FALSE(menu->go) << c.what;
  }
}

TEST(Screen, ListenAndTasksEndWithTheScreen) {
  Loop l;
  Signal<int> scored;
  std::vector<int> heard;
  int quiet = 0, ticks = 0, cancelled_ticks = 0;

  auto* s = l.add(std::make_unique<Screen>("S"));
  s->listen(scored, [&](int v) { heard.push_back(v); });
  s->listen(scored, [&] { ++quiet; });  // the arguments may be left out
  auto ticker = [](Screen* self, int* n) -> Task<> {
    for (;;) {
      ++*n;
      co_await self->wait(0.1);
    }
  };
  TaskHandle kept = s->start(ticker(s, &ticks));
  TaskHandle cancelled = s->start(ticker(s, &cancelled_ticks));
  // The lambda is a temporary that is gone after this statement. The screen is therefore a
  // parameter, which the coroutine keeps in its own frame; a capture would dangle when the task
  // resumes.
  TaskHandle finished = s->start([](Screen* self) -> Task<> { co_await self->next_frame(); }(s));
  EXPECT_TRUE(kept.running());
  EXPECT_TRUE(finished.running());

  scored.emit(3);
  l.frames(7);  // ~0.117 s: one wait over
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(cancelled_ticks, 2);
  EXPECT_FALSE(finished.running());

  cancelled.cancel();
  EXPECT_FALSE(cancelled.running());
  l.frames(12);
  // One tick at the start and one after each 0.1 s: 19 frames make about 0.317 s, so three waits
  // are over and the count is 4. The cancelled task stays at 2.
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(cancelled_ticks, 2);

  s->free();
  EXPECT_FALSE(kept.running());
  kept.cancel();  // harmless once the screen is gone
  scored.emit(5);
  l.frames(12);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(heard, std::vector<int>{3});
  EXPECT_EQ(quiet, 1);
  // The three tasks ended in different ways, by returning, by cancel() and by the screen being
  // freed, and none may stay in the scheduler.
  EXPECT_EQ(l.loop->scheduler().task_count(), 0u);
}

TEST(Screen, FirstOfAndTimeOuts) {
  // Which signal is announced on which frame, and what the wait answers.
  struct Case {
    const char* what;
    int a_frame, b_frame;  // 0: never
    double timeout;        // < 0: none
    // Position of the winning signal in the argument list, 0 for a and 1 for b, or -1 for a
    // time-out.
    int want;
    int want_frame;  // frame the task resumed on
  } cases[] = {
      {"b first", 9, 4, -1, 1, 4},
      {"a first", 2, 5, -1, 0, 2},
      {"same frame: the first announced", 3, 3, -1, 0, 3},
      {"in time", 0, 10, 0.5, 1, 10},
      {"time-out first", 0, 40, 0.5, -1, 30},
      {"nothing comes", 0, 0, 0.25, -1, 15},
  };
  for (const auto& c : cases) {
    Loop l;
    Signal<> a;
    Signal<std::string> b;
    auto* s = l.add(std::make_unique<Screen>("S"));
    // Not a possible answer, so a task that never resumed can't pass for a time-out.
    int got = -2;
    uint64_t at = 0;
    auto wait = [](Screen* self, Signal<>* a, Signal<std::string>* b, double timeout, int* got,
                   uint64_t* at) -> Task<> {
      *got = timeout < 0 ? co_await self->first_of(*a, *b) : co_await self->within(timeout, *a, *b);
      *at = self->scheduler().frame();
    };
    s->start(wait(s, &a, &b, c.timeout, &got, &at));
    // Runs past the latest announcement, b in frame 40. By then the 0.5 s time-out has answered at
    // frame 30, and the late signal must not change that.
    for (int f = 1; f <= 45; ++f) {
      l.frames(1);
      // Announced from outside the frame's steps, like input would be.
      if (f == c.a_frame) a.emit();
      if (f == c.b_frame) b.emit("x");
    }
    EXPECT_EQ(got, c.want) << c.what;
    // Announced after frame f's steps, the task resumes in frame f + 1.
    const int resumed = c.want >= 0 ? c.want_frame + 1 : c.want_frame;
    // For example, b announced after frame 4 resumes the task in frame 5, while a time-out needs
    // no extra frame: 0.25 s at 60 frames a second is frame 15.
    EXPECT_EQ(at, static_cast<uint64_t>(resumed)) << c.what;
    // Nothing stays connected or pending once the wait is over.
    EXPECT_EQ(a.size(), 0u) << c.what;
    EXPECT_EQ(b.size(), 0u) << c.what;
    EXPECT_EQ(l.loop->scheduler().timer_count(), 0u) << c.what;
  }
}

namespace {
// Builds one label per row count on every size change, wide or narrow.
class Rebuilder : public Screen {
public:
  std::vector<Vec2> seen;
  Rebuilder() : Screen("Rebuilder") {}

protected:
  void on_resize(Vec2 viewport) override {
    seen.push_back(viewport);
    auto* box = find_as<VBoxContainer>("Rows");
    if (!box) {
      box = add<VBoxContainer>("Rows");
      box->set_anchors_preset(Preset::FullRect);
    }
    // The box is reused between calls, so old rows must go first. Otherwise the two rows built at
    // width 1280 would join the four built at 390, and the test's count of 4 would fail.
    box->free_children();
    for (int i = 0; i < (viewport.x < 600 ? 4 : 2); ++i) {
      auto* row = box->add<Control>("Row" + std::to_string(i));
      row->set_custom_minimum_size({10, 30});
    }
  }
};
}  // namespace

TEST(Screen, ResizeHookRunsBeforeTheLayoutPass) {
  Loop l;
  l.tree.set_viewport_size({1280, 720});
  auto* s = l.add(std::make_unique<Rebuilder>());
  EXPECT_TRUE(s->seen.empty());  // not before the first layout
  // True once layout has really placed the rows: each is at least its minimum 30 high, and the
  // last starts below the others, at 90 or more for four rows. An empty box counts as not placed,
  // which also keeps back() valid.
  auto rows_placed = [&] {
    auto* box = s->find_as<VBoxContainer>("Rows");
    if (!box || box->child_count() == 0) return false;
    for (Node* n : box->children())
      if (static_cast<Control*>(n)->size().y < 30) return false;
    auto* last = static_cast<Control*>(box->children().back());
    return last->position().y >= 30.f * (box->child_count() - 1);
  };
  l.tree.layout();
  ASSERT_EQ(s->seen.size(), 1u);
  EXPECT_TRUE(rows_placed());
  l.tree.layout();  // same size: not again
  EXPECT_EQ(s->seen.size(), 1u);

  l.tree.set_viewport_size({390, 844});
  l.tree.layout();
  ASSERT_EQ(s->seen.size(), 2u);
  EXPECT_EQ(s->seen.back(), (Vec2{390, 844}));
  EXPECT_EQ(s->find("Rows")->child_count(), 4u);
  EXPECT_TRUE(rows_placed());

  // Controls a `resized` handler builds are placed before layout() returns.
  auto* panel = s->add<Control>("Panel");
  panel->set_anchors_preset(Preset::FullRect);
  // Settles the panel at the current viewport before the handler is connected, so the label is
  // built by the change to 800 x 600 below.
  l.tree.layout();
  Control* late = nullptr;
  s->listen(panel->resized, [&] {
    late = panel->add<Label>("Late");
    late->set_custom_minimum_size({50, 20});
  });
  l.tree.set_viewport_size({800, 600});
  l.tree.layout();
  ASSERT_TRUE(late);
  EXPECT_EQ(late->size(), (Vec2{50, 20}));
}
