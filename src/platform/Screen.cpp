/*
 * Resolves the nodes a screen declares, runs its tasks and calls its ready and resize steps. Each
 * binding adds itself to the screen's list while it is constructed, and bind_nodes() later walks
 * that list. ready() binds if that has not happened yet, adds a layout hook and then calls
 * on_ready(). A running task is represented by a token whose lasting owner is the screen's tasks_,
 * so removing the token there marks the task as ended for handles and scheduler alike.
 */
#include "platform/Screen.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "core/Log.hpp"
#include "core/Services.hpp"
#include "platform/SceneTree.hpp"

namespace zt::platform {

std::string demangled_type_name(const std::type_info& type) {
  int status = 0;
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && raw ? raw : type.name();
  std::free(raw);
  // Keeps what follows the last "::", so "zt::platform::Button" becomes "Button".
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

BindingBase::BindingBase(Screen* owner, std::string where, Need need) : where_(std::move(where)), need_(need) {
  if (owner) owner->bindings_.push_back(this);
}

void TaskHandle::cancel() {
  if (Screen* s = owner_.get()) s->forget_task(token_);
  token_.reset();
}

Screen::Screen(std::string name) : Control(std::move(name)) { set_anchors_preset(Preset::FullRect); }

Screen::~Screen() = default;

bool Screen::bind_nodes(std::string* error) {
  std::vector<std::string> problems;
  for (BindingBase* b : bindings_) {
    b->clear();
    const std::string& at = b->where();
    // A slash selects path lookup: "Margin/VBox/Go" goes to get_node(), plain "Go" to find().
    Node* node = at.find('/') == std::string::npos ? find(at) : get_node(at);
    if (!node) {
      if (b->required()) problems.push_back("required " + b->wanted_type() + " '" + at + "' is missing");
      continue;
    }
    if (!b->take(node)) {
      const auto* c = dynamic_cast<const Control*>(node);
      std::string is = c ? c->type_name() : node->type_name();
      problems.push_back("'" + at + "' is a " + is + ", not a " + b->wanted_type());
    }
  }
  bound_ = problems.empty();
  if (!bound_) {
    // Binding is all or nothing: one problem also clears the bindings that did match.
    for (BindingBase* b : bindings_) b->clear();
    if (error) {
      error->clear();
      for (const auto& p : problems) *error += (error->empty() ? "" : "; ") + p;
    }
  }
  return bound_;
}

Services& Screen::services() const {
  Services* svc = tree() ? tree()->services() : nullptr;
  if (!svc) throw std::logic_error("Screen " + name() + " is not in a tree with services");
  return *svc;
}

Scheduler& Screen::scheduler() const { return services().get<Scheduler>(); }

TaskHandle Screen::start(Task<> task) {
  auto token = std::make_shared<int>(0);
  std::weak_ptr<void> weak = token;
  // Stored before owned() is called, so that a task ending during that call finds its token here
  // to remove.
  tasks_.push_back(token);
  Task<> run = owned(std::move(task), NodeRef<Screen>(this), weak);
  scheduler().start(weak, std::move(run), pause_mode());
  return TaskHandle(NodeRef<Screen>(this), weak);
}

// Static, with its arguments held in the coroutine frame, so the frame can outlive the screen; the
// NodeRef then yields null and nothing is forgotten.
Task<> Screen::owned(Task<> inner, NodeRef<Screen> screen, std::weak_ptr<void> token) {
  // However the task ends (done, thrown, or its frame destroyed), the screen
  // stops counting it.
  struct Forget {
    NodeRef<Screen> screen;
    std::weak_ptr<void> token;
    ~Forget() {
      if (Screen* s = screen.get()) s->forget_task(token);
    }
  } forget{screen, std::move(token)};
  co_await inner;
}

void Screen::forget_task(const std::weak_ptr<void>& token) {
  // An expired token means the task was already forgotten, which makes a second call harmless.
  auto held = token.lock();
  if (!held) return;
  std::erase_if(tasks_, [&](const std::shared_ptr<int>& t) { return t == held; });
}

void Screen::ready() {
  // A screen with no bindings skips this and stays unbound. When binding fails here, on_ready()
  // still runs, with every binding cleared.
  if (!bound_ && !bindings_.empty()) {
    std::string why;
    if (!bind_nodes(&why) && tree() && tree()->services()) tree()->services()->log().warn("Screen " + name() + ": " + why);
  }
  if (SceneTree* t = tree()) {
    NodeRef<Screen> self(this);
    t->add_layout_hook(lifetime(), [self](Vec2 viewport) {
      if (Screen* s = self.get()) s->resize_hook(viewport);
    });
  }
  on_ready();
}

void Screen::resize_hook(Vec2 viewport) {
  if (!is_inside_tree() || (viewport.x == laid_out_for_.x && viewport.y == laid_out_for_.y)) return;
  // Recorded before on_resize(), so a nested call with the same size returns early.
  laid_out_for_ = viewport;
  on_resize(viewport);
}

}  // namespace zt::platform
