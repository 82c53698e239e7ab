// The web page's start: the same game and start-up as the desktop's main,
// plus two calls the page (and its browser test) can ask the running game:
// where a named control stands on the canvas, and which screen and run are
// up. The page hands its query to the game as `--query`, as a desktop start
// would.
#include <emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "autoload/DemandDeck.hpp"
#include "autoload/DevMode.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Services.hpp"
#include "platform/App.hpp"
#include "platform/Control.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Screens.hpp"
#include "ui/GameStart.hpp"

namespace {
// The running game, for the calls from the page (which carry no context of
// their own). Set once at start-up; the game lives as long as the page.
zt::Services* g_svc = nullptr;
zt::platform::SceneTree* g_tree = nullptr;
std::string g_answer;
}  // namespace

extern "C" {

// The screen on show and the run behind it, as JSON.
EMSCRIPTEN_KEEPALIVE const char* zt_web_state() {
  nlohmann::json j = nlohmann::json::object();
  if (g_svc) {
    zt::Services& svc = *g_svc;
    j["screen"] = svc.get<zt::platform::Screens>().current_path();
    j["mode"] = svc.get<zt::GameState>().current_mode;
    j["day"] = svc.get<zt::GameState>().day;
    j["card"] = svc.get<zt::DemandDeck>().last_card.id;
    j["has_save"] = svc.get<zt::SaveManager>().has_save();
    j["spoken_caption_en"] = svc.get<zt::DevMode>().spoken_caption_en();
  }
  g_answer = j.dump();
  return g_answer.c_str();
}

// The canvas rectangle "x y w h" (UI pixels) of the first visible control
// with that name, or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* zt_web_rect(const char* name) {
  g_answer.clear();
  if (!g_tree || !name) return g_answer.c_str();
  std::vector<zt::platform::Node*> todo{&g_tree->root()};
  while (!todo.empty()) {
    zt::platform::Node* n = todo.back();
    todo.pop_back();
    auto* c = dynamic_cast<zt::platform::Control*>(n);
    if (c && !c->is_visible_in_tree()) continue;
    if (c && n->name() == name) {
      zt::platform::Rect2 r = c->global_rect();
      g_answer = std::to_string(r.pos.x) + " " + std::to_string(r.pos.y) + " " + std::to_string(r.size.x) + " " +
                 std::to_string(r.size.y);
      break;
    }
    const std::vector<zt::platform::Node*> kids = n->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) todo.push_back(*it);
  }
  return g_answer.c_str();
}
}

int main(int argc, char** argv) {
  zt::platform::GameHooks hooks = zt::ui::game_hooks();
  auto start = hooks.start;
  hooks.start = [start](zt::platform::AppContext& app) {
    g_svc = &app.svc;
    g_tree = &app.tree;
    start(app);
  };
  return zt::platform::run_app(argc, argv, hooks);
}
