#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Control.hpp"
#include "platform/SceneTree.hpp"
#include "platform/UiLayer.hpp"

using namespace zt::platform;

namespace {

// Records its notifications and frames into a shared journal.
class Probe : public Control {
public:
  Probe(std::string name, std::vector<std::string>* journal) : Control(std::move(name)), journal_(journal) {}
  void process(double) override { journal_->push_back("process " + name()); }

protected:
  void enter_tree() override { journal_->push_back("enter " + name()); }
  void ready() override { journal_->push_back("ready " + name()); }
  void exit_tree() override { journal_->push_back("exit " + name()); }

private:
  std::vector<std::string>* journal_;
};

std::vector<std::string> names_of(const Node& n) {
  std::vector<std::string> out;
  for (Node* c : n.children()) out.push_back(c->name());
  return out;
}

}  // namespace

TEST(NodeTree, NamesStayUniqueAmongSiblingsAndResolveByNameAndPath) {
  SceneTree tree;
  auto* screen = tree.root().add<Control>("Screen");
  auto* margin = screen->add<Control>("Margin");
  auto* vbox = margin->add<Control>("VBox");
  auto* title = vbox->add<Control>("Title");
  auto* twin = vbox->add<Control>("Title");
  auto* other = screen->add<Control>("Title");  // same name elsewhere in the screen

  EXPECT_EQ(twin->name(), "Title2");
  EXPECT_EQ(other->name(), "Title");
  twin->set_name("Title");  // renaming into a clash is renumbered too
  EXPECT_EQ(twin->name(), "Title2");

  // find() answers the first match in tree order (depth first).
  EXPECT_EQ(screen->find("Title"), title);
  EXPECT_EQ(screen->find("Nope"), nullptr);

  struct Case {
    Node* from;
    const char* path;
    Node* want;
  } cases[] = {
      {screen, "Margin/VBox/Title", title},
      {screen, "Margin/VBox/Title2", twin},
      {screen, "Title", other},
      {vbox, "../..", screen},
      {vbox, "../VBox/./Title", title},
      {screen, ".", screen},
      {screen, "Margin/Missing/Title", nullptr},
      {screen, "Margin/VBox/Title/Deeper", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(c.from->get_node(c.path), c.want) << c.path;
  EXPECT_EQ(title->path(), "/root/Screen/Margin/VBox/Title");
}

TEST(NodeTree, ChildOrderOperations) {
  SceneTree tree;
  Node& p = tree.root();
  for (const char* n : {"A", "B", "C"}) p.add<Node>(n);
  p.insert_child(1, std::make_unique<Node>("X"));
  EXPECT_EQ(names_of(p), (std::vector<std::string>{"A", "X", "B", "C"}));
  p.insert_child(99, std::make_unique<Node>("End"));
  EXPECT_EQ(names_of(p).back(), "End");

  p.move_child(p.get_node("C"), 0);
  EXPECT_EQ(names_of(p), (std::vector<std::string>{"C", "A", "X", "B", "End"}));
  p.get_node("A")->bring_to_front();
  EXPECT_EQ(names_of(p), (std::vector<std::string>{"C", "X", "B", "End", "A"}));
  EXPECT_EQ(p.get_node("B")->index(), 2);

  Node* old = p.get_node("X");
  NodeRef<Node> old_ref(old);
  std::unique_ptr<Node> gone = p.replace_child(old, std::make_unique<Node>("Logo"));
  EXPECT_EQ(names_of(p), (std::vector<std::string>{"C", "Logo", "B", "End", "A"}));
  ASSERT_EQ(gone.get(), old);
  EXPECT_FALSE(gone->has_parent());
  EXPECT_FALSE(gone->is_inside_tree());
  gone.reset();
  EXPECT_FALSE(old_ref.valid());

  // Replacing something that is not a child hands the fresh node back.
  Node stranger("Stranger");
  auto back = p.replace_child(&stranger, std::make_unique<Node>("Fresh"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name(), "Fresh");
}

TEST(NodeTree, FreeNowAndQueuedFreesExpireWeakHandles) {
  SceneTree tree;
  auto* a = tree.root().add<Node>("A");
  auto* a1 = a->add<Node>("A1");
  auto* b = tree.root().add<Node>("B");
  auto* b1 = b->add<Node>("B1");
  NodeRef<Node> ra(a), ra1(a1), rb(b), rb1(b1);
  std::weak_ptr<void> token = a1->lifetime();

  a->free();
  EXPECT_FALSE(ra.valid());
  EXPECT_FALSE(ra1.valid());  // children go with their parent
  EXPECT_TRUE(token.expired());

  // Queued: still there until the end of the frame; queuing a child of a
  // queued parent as well frees nothing twice.
  b1->queue_free();
  b->queue_free();
  b->queue_free();
  EXPECT_TRUE(rb.valid());
  EXPECT_TRUE(b->is_queued_for_deletion());
  tree.flush_frees();
  EXPECT_FALSE(rb.valid());
  EXPECT_FALSE(rb1.valid());
  EXPECT_EQ(tree.root().child_count(), 0u);

  // free_children() empties at once; a node queued while detached is freed
  // by the tree it next enters.
  auto* c = tree.root().add<Node>("C");
  for (int i = 0; i < 3; ++i) c->add<Node>("K");
  c->free_children();
  EXPECT_EQ(c->child_count(), 0u);
  auto loose = std::make_unique<Node>("Loose");
  NodeRef<Node> rl(loose.get());
  loose->queue_free();
  c->add_child(std::move(loose));
  EXPECT_TRUE(rl.valid());
  tree.flush_frees();
  EXPECT_FALSE(rl.valid());

  // The root's own children only: a node without a parent cannot free itself.
  Node lone("Lone");
  EXPECT_FALSE(lone.free());
}

TEST(NodeTree, EnterReadyExitOrderAndReattach) {
  std::vector<std::string> j;
  SceneTree tree;
  auto parent = std::make_unique<Probe>("P", &j);
  parent->add_child(std::make_unique<Probe>("C1", &j));
  parent->add_child(std::make_unique<Probe>("C2", &j));
  EXPECT_TRUE(j.empty());  // nothing happens outside the tree

  int entered = 0, exiting = 0;
  parent->tree_entered.connect([&] { ++entered; });
  parent->tree_exiting.connect([&] { ++exiting; });
  Probe* p = tree.root().add_child(std::move(parent));
  EXPECT_EQ(j, (std::vector<std::string>{"enter P", "enter C1", "enter C2", "ready C1", "ready C2", "ready P"}));
  j.clear();

  std::unique_ptr<Node> held = p->detach();
  EXPECT_EQ(j, (std::vector<std::string>{"exit C2", "exit C1", "exit P"}));
  EXPECT_FALSE(p->is_inside_tree());
  j.clear();

  // Re-attached: entered again, but ready only ever once.
  tree.root().add_child(std::move(held));
  EXPECT_EQ(j, (std::vector<std::string>{"enter P", "enter C1", "enter C2"}));
  EXPECT_EQ(entered, 2);
  EXPECT_EQ(exiting, 1);

  // Freed again from its own exit handler: it leaves once, and is gone.
  j.clear();
  NodeRef<Node> ref(p);
  p->tree_exiting.connect([&] { p->free(); });
  p->free();
  EXPECT_FALSE(ref.valid());
  EXPECT_EQ(j, (std::vector<std::string>{"exit C2", "exit C1", "exit P"}));
  EXPECT_EQ(exiting, 2);
}

TEST(NodeTree, ProcessRunsInTreeOrderAndFollowsPauseModes) {
  std::vector<std::string> j;
  SceneTree tree;
  auto* screen = tree.root().add<Probe>("Screen", &j);
  auto* stage = screen->add<Probe>("Stage", &j);
  auto* overlay = tree.root().add<Probe>("Overlay", &j);
  auto* game = overlay->add<Probe>("Game", &j);
  auto* quiet = tree.root().add<Probe>("Quiet", &j);
  for (Probe* n : {screen, stage, overlay, game}) n->set_processing(true);
  (void)quiet;
  j.clear();

  tree.process(1.0 / 60);
  EXPECT_EQ(j, (std::vector<std::string>{"process Screen", "process Stage", "process Overlay", "process Game"}));

  // Paused: only what runs always (directly or inherited) goes on.
  overlay->set_process_mode(ProcessMode::Always);
  stage->set_process_mode(ProcessMode::Always);
  tree.set_paused(true);
  j.clear();
  tree.process(1.0 / 60);
  EXPECT_EQ(j, (std::vector<std::string>{"process Stage", "process Overlay", "process Game"}));
  game->set_process_mode(ProcessMode::Pausable);
  j.clear();
  tree.process(1.0 / 60);
  EXPECT_EQ(j, (std::vector<std::string>{"process Stage", "process Overlay"}));

  // Switched off, a node is skipped whatever its mode.
  overlay->set_processing(false);
  j.clear();
  tree.process(1.0 / 60);
  EXPECT_EQ(j, (std::vector<std::string>{"process Stage"}));
}

TEST(NodeTree, NodeFreedByAnEarlierProcessIsNotProcessed) {
  std::vector<std::string> j;
  SceneTree tree;
  struct Killer : Probe {
    using Probe::Probe;
    Node* victim = nullptr;
    void process(double dt) override {
      Probe::process(dt);
      if (victim) victim->free();
      victim = nullptr;
    }
  };
  auto* k = tree.root().add<Killer>("Killer", &j);
  auto* v = tree.root().add<Probe>("Victim", &j);
  k->victim = v;
  k->set_processing(true);
  v->set_processing(true);
  j.clear();
  tree.process(0.016);
  EXPECT_EQ(j, (std::vector<std::string>{"process Killer", "exit Victim"}));
}

TEST(NodeTree, DeferredCallsRunAtTheFlushOnceAndNeverForFreedNodes) {
  SceneTree tree;
  auto* a = tree.root().add<Node>("A");
  auto* b = tree.root().add<Node>("B");
  std::vector<std::string> j;
  a->call_deferred([&] {
    j.push_back("a");
    // Queued while flushing: runs in the same flush.
    tree.queue_deferred([&] { j.push_back("late"); });
  });
  b->call_deferred([&] { j.push_back("b"); });
  for (int i = 0; i < 3; ++i) a->call_deferred_once("fit", [&] { j.push_back("fit"); });
  b->call_deferred_once("fit", [&] { j.push_back("fit b"); });
  EXPECT_TRUE(j.empty());
  b->free();
  tree.flush_deferred();
  EXPECT_EQ(j, (std::vector<std::string>{"a", "fit", "late"}));

  // After it ran, the same key can be queued again.
  j.clear();
  a->call_deferred_once("fit", [&] { j.push_back("fit"); });
  tree.flush_deferred();
  EXPECT_EQ(j, (std::vector<std::string>{"fit"}));
}

// ---- draw order and hit-testing ----

namespace {
Control* box(Node& parent, const char* name, Rect2 r) {
  auto* c = parent.add<Control>(name);
  c->set_rect(r);
  return c;
}
std::vector<std::string> draw_names(const SceneTree& tree) {
  std::vector<std::string> out;
  for (auto& it : tree.draw_list()) out.push_back(it.control->name());
  return out;
}
}  // namespace

TEST(NodeTree, DrawOrderByLayerThenRankThenTreeOrder) {
  SceneTree tree;
  auto* screen = box(tree.root(), "Screen", {0, 0, 400, 300});
  auto* cast = box(*screen, "Cast", {0, 0, 100, 100});
  auto* buffalo = box(*cast, "Buffalo", {0, 0, 50, 50});
  auto* floaty = box(*screen, "Float", {0, 0, 100, 100});
  box(*floaty, "Caption", {0, 0, 10, 10});
  auto* subs = tree.root().add<UiLayer>("Subs", 200);
  box(*subs, "Bar", {0, 0, 400, 40});
  auto* overlay = tree.root().add<UiLayer>("Overlay", 120);
  box(*overlay, "Host", {0, 0, 400, 300});
  tree.layout();

  EXPECT_EQ(draw_names(tree),
            (std::vector<std::string>{"Screen", "Cast", "Buffalo", "Float", "Caption", "Host", "Bar"}));
  buffalo->set_rank(20);  // over the captions wherever it stands
  EXPECT_EQ(draw_names(tree),
            (std::vector<std::string>{"Screen", "Cast", "Float", "Caption", "Buffalo", "Host", "Bar"}));
  cast->set_rank(5);  // ranks add up down the tree
  EXPECT_EQ(draw_names(tree),
            (std::vector<std::string>{"Screen", "Float", "Caption", "Cast", "Buffalo", "Host", "Bar"}));
  subs->set_visible(false);
  floaty->hide();
  EXPECT_EQ(draw_names(tree), (std::vector<std::string>{"Screen", "Cast", "Buffalo", "Host"}));
}

TEST(NodeTree, HitTestFollowsLayersRanksClipsFiltersAndTransforms) {
  SceneTree tree;
  auto* screen = box(tree.root(), "Screen", {0, 0, 400, 300});
  auto* stage = box(*screen, "Stage", {100, 100, 100, 100});
  stage->set_clip_contents(true);
  auto* sprite = box(*stage, "Sprite", {50, 50, 100, 100});  // half outside the clip
  auto* inner = box(*sprite, "Inner", {0, 0, 40, 40});
  inner->set_clip_contents(true);
  auto* deep = box(*inner, "Deep", {20, 20, 100, 100});  // clipped by both
  auto* under_ghost = box(*screen, "UnderGhost", {0, 0, 10, 10});
  auto* ghost = box(*screen, "Ghost", {0, 0, 50, 50});
  ghost->set_mouse_filter(MouseFilter::Ignore);
  auto* spinner = box(*screen, "Spinner", {300, 0, 100, 20});
  spinner->set_pivot_centered(true);
  spinner->set_rotation(1.5707963f);  // now a tall bar around x 350
  auto* layer = tree.root().add<UiLayer>("Overlay", 120);
  auto* cover = box(*layer, "Cover", {0, 250, 400, 50});
  tree.layout();

  struct Case {
    Vec2 p;
    Control* want;
  } cases[] = {
      {{120, 120}, stage},
      {{160, 160}, inner},
      {{195, 195}, sprite},
      {{175, 175}, deep},        // inside both clips
      {{190, 160}, sprite},      // inside the stage clip, outside Inner's
      {{220, 220}, screen},      // the sprite's part outside the stage is not hit
      {{5, 5}, under_ghost},     // the ignoring ghost lets it through
      {{25, 25}, screen},
      {{350, 50}, spinner},      // rotated: hit by its own shape
      {{310, 10}, screen},
      {{350, 260}, cover},       // the higher layer wins
      {{500, 500}, nullptr},
  };
  for (const auto& c : cases) {
    Control* got = tree.hit_test(c.p);
    EXPECT_EQ(got, c.want) << c.p.x << "," << c.p.y << " got " << (got ? got->name() : "none");
  }
  deep->hide();
  EXPECT_EQ(tree.hit_test({175, 175}), inner);
  layer->set_visible(false);
  EXPECT_EQ(tree.hit_test({350, 260}), screen);
}

TEST(NodeTree, TransformsAndTintsInheritDownTheTree) {
  SceneTree tree;
  auto* a = box(tree.root(), "A", {100, 50, 200, 100});
  a->set_scale({2, 2});  // about the top-left corner by default
  a->set_modulate({1.2f, 1, 0.5f, 0.5f});
  auto* b = box(*a, "B", {10, 10, 20, 20});
  b->set_modulate({0.5f, 1, 1, 0.5f});
  tree.layout();
  Vec2 p = b->global_xform().apply({0, 0});
  EXPECT_FLOAT_EQ(p.x, 120);
  EXPECT_FLOAT_EQ(p.y, 70);
  auto items = tree.draw_list();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FLOAT_EQ(items[1].modulate.r, 0.6f);
  EXPECT_FLOAT_EQ(items[1].modulate.b, 0.5f);
  EXPECT_FLOAT_EQ(items[1].modulate.a, 0.25f);

  // Centre pivot: a scaled box keeps its centre.
  a->set_pivot_centered(true);
  Vec2 centre = a->global_xform().apply({100, 50});
  EXPECT_FLOAT_EQ(centre.x, 200);
  EXPECT_FLOAT_EQ(centre.y, 100);
}
