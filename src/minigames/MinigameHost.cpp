/*
 * Frames one minigame from mount to result. Entering the tree looks up the scene's nodes, wires
 * SKIP and the keys, and adds the layers the scene lacks; start_game then fills in the texts, puts
 * the game's scene on the stage and begins it. The game's report, SKIP and load errors all run
 * through finish, where done_ lets just the first one out before the overlay is queued for
 * freeing. Node references may be empty, so each step tests the ones it uses. started_ changes the
 * layout once a game has been asked for.
 */
#include "minigames/MinigameHost.hpp"

#include <vector>

#include "autoload/Art.hpp"
#include "autoload/AudioBus.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "minigames/MiniGameChrome.hpp"
#include "minigames/MinigameScene.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Screens.hpp"
#include "platform/Widgets.hpp"
#include "platform/input/Input.hpp"
#include "platform/task/NodeTasks.hpp"
#include "platform/text/Fonts.hpp"

namespace zt {

using namespace platform;

const std::vector<MinigameTableRow>& minigame_table() {
  // Static storage keeps the rows alive for the whole program, so the references handed out by
  // minigame_row stay valid.
  static const std::vector<MinigameTableRow> rows = {
      {"connect4", "scenes/minigames/connect4", "CONNECT 4 — Beat the landlord",
       "DO THIS: drop YOUR green discs — get FOUR in a row."},
      {"plates", "scenes/minigames/plates", "SPINNING PLATES — Dinner rush!",
       "DO THIS: tap plates (keys 1–4) so they keep spinning — fill the green bar."},
      {"investigate", "scenes/minigames/investigate", "INVESTIGATE — Spot the lie", "DO THIS: tap the ONE true clue."},
      {"books", "scenes/minigames/books", "THE BOOKS — Match the till", "DO THIS: flip two cards, match 3 pairs."},
      {"buffalo_boss", "scenes/minigames/buffalo_boss", "BUFFALO BOSS — It was watching",
       "DO THIS: read the buffalo — BELIEVE / DODGE / PAY. 4 hits before 3 fails."},
      {"", "scenes/minigames/auto_stub", "MINI-GAME", "DO THIS: finish the challenge — or press SKIP / Esc"},
  };
  return rows;
}

const MinigameTableRow& minigame_row(std::string_view id) {
  const auto& rows = minigame_table();
  for (const auto& r : rows)
    if (!r.id.empty() && r.id == id) return r;
  // Relies on the stub being the last row. Its empty id is skipped in the loop, so an empty
  // request ends here too.
  return rows.back();
}

namespace {

constexpr const char* kStubScene = "scenes/minigames/auto_stub";

// The low alpha, 0.3 to 0.36, tints the backdrop without hiding it. A mood not listed gets the
// last, warm tint.
Color host_wash(std::string_view mood) {
  if (mood == "night") return {0.02f, 0.08f, 0.18f, 0.36f};
  if (mood == "temple") return {0.1f, 0.06f, 0.02f, 0.34f};
  if (mood == "beach") return {0.04f, 0.12f, 0.16f, 0.3f};
  return {0.06f, 0.04f, 0.02f, 0.32f};
}

Json with_payload(const std::string& tier, int score, Json payload) {
  return Json{{"tier", tier}, {"score", score}, {"payload", std::move(payload)}};
}

// The "error" key is what MiniGameManager::run looks for when it logs a result that was not played
// out.
Json host_error(const std::string& code) { return with_payload("fail", -1, Json{{"error", code}}); }

// Finds a node by its unique name first, then at its path.
template <class T>
T* look(const Node& root, std::string_view name, std::string_view path) {
  if (T* t = root.find_as<T>(name)) return t;
  return root.get_as<T>(path);
}

}  // namespace

MinigameHost::MinigameHost() : UiLayer("MinigameHost", kLayer) { set_process_mode(ProcessMode::Always); }

MinigameHost::~MinigameHost() = default;

// Null while the host is outside a tree, so callers test the result before using it.
Services* MinigameHost::services() const { return tree() ? tree()->services() : nullptr; }

Control* MinigameHost::stage() const { return stage_.get(); }
Control* MinigameHost::game() const { return game_.get(); }

void MinigameHost::enter_tree() {
  set_layer(kLayer);
  set_process_mode(ProcessMode::Always);
  set_up();
}

void MinigameHost::exit_tree() {
  // The teaching step leaves nothing behind on the root.
  if (Services* svc = services())
    if (Screens* screens = svc->find<Screens>())
      for (Node* n : screens->root_children_starting("MiniGameTeach"))
        if (n != this) n->queue_free();
}

// Called on entering the tree and again by start_game, so the references are fresh before the game
// is mounted. A node that isn't found leaves its reference empty, and the later steps then pass
// over it.
void MinigameHost::look_up() {
  panel_ = find_as<PanelContainer>("Panel");
  vbox_ = look<VBoxContainer>(*this, "VBox", "Panel/VBox");
  title_ = look<Label>(*this, "Title", "Panel/VBox/TopBar/Title");
  hint_ = look<Label>(*this, "Hint", "Panel/VBox/Hint");
  stage_ = look<Control>(*this, "Stage", "Panel/VBox/Stage");
  skip_btn_ = look<Button>(*this, "SkipBtn", "Panel/VBox/TopBar/SkipBtn");
  backdrop_ = find_as<TextureRect>("Backdrop");
  wash_ = find_as<ColorRect>("Wash");
  logo_ = find_as<TextureRect>("BrandLogo");
}

void MinigameHost::set_up() {
  look_up();
  if (auto* dim = find_as<ColorRect>("Dim")) {
    // The overlay does not darken the screen beneath it.
    dim->set_color({0, 0, 0, 0});
    dim->set_mouse_filter(MouseFilter::Ignore);
  }
  // Wiring happens once even if the host enters a tree again. With two connections a single press
  // would call skip twice: once to finish, once more to free.
  if (!wired_) {
    wired_ = true;
    if (skip_btn_) skip_btn_->pressed.connect(lifetime().lock(), [this] { skip(); });
    if (Services* svc = services())
      if (Input* input = svc->find<Input>())
        input->listen_keys(this, [this](const InputEvent& e) {
          // Returning false leaves the key to other listeners; that is how the digits 1 to 4 can
          // reach the plates game.
          if (!e.is_key_press()) return false;
          if (e.key != SDLK_ESCAPE && e.key != SDLK_SPACE && !e.is_main_enter()) return false;
          skip();
          return true;
        });
  }
  dress_skip();
  if (panel_) {
    auto look = std::make_shared<StyleBox>();
    look->bg = {0.04f, 0.08f, 0.1f, 0.55f};
    look->set_radius(22);
    look->set_border(4);
    look->border_color = {1.0f, 0.78f, 0.28f, 0.95f};
    look->margin_l = look->margin_r = 14;
    look->margin_t = 8;
    look->margin_b = 10;
    look->shadow_color = {0, 0, 0, 0.55f};
    look->shadow_size = 18;
    panel_->add_style_override("panel", look);
    panel_->set_mouse_filter(MouseFilter::Stop);
  }
  ensure_layers();
  lay_out();
}

// Adds just what is missing, so it can run at mount and again at start. The order counts: the
// backdrop goes in at index 0 and the wash at 1, which draws the tint over the picture and both
// beneath the panel.
void MinigameHost::ensure_layers() {
  Services* svc = services();
  if (!backdrop_) {
    auto* b = insert_child(0, std::make_unique<TextureRect>("Backdrop"));
    b->set_anchors_preset(Preset::FullRect);
    b->set_stretch_mode(StretchMode::KeepAspectCovered);
    b->set_expand(true);
    b->set_mouse_filter(MouseFilter::Ignore);
    backdrop_ = b;
  }
  if (!wash_) {
    auto* w = insert_child(1, std::make_unique<ColorRect>("Wash", Color{0.04f, 0.06f, 0.1f, 0.3f}));
    w->set_anchors_preset(Preset::FullRect);
    w->set_mouse_filter(MouseFilter::Ignore);
    wash_ = w;
  }
  if (!logo_ && vbox_) {
    auto* l = vbox_->insert_child(0, std::make_unique<TextureRect>("BrandLogo"));
    l->set_stretch_mode(StretchMode::KeepAspectCentered);
    l->set_expand(true);
    l->set_mouse_filter(MouseFilter::Ignore);
    if (svc)
      if (std::string path = svc->get<Art>().brand("logo"); !path.empty()) l->set_texture_path(path);
    logo_ = l;
  }
}

// Runs at mount with started_ false and again from start_game with it true; the hint and the logo
// depend on that difference.
void MinigameHost::lay_out() {
  const bool compact = MiniGameChrome::is_compact();
  const bool portrait = MiniGameChrome::is_portrait();
  Fonts* fonts = services() ? &services()->get<Fonts>() : nullptr;
  if (panel_) {
    panel_->set_anchors_preset(Preset::FullRect);
    if (portrait)
      panel_->set_offsets(4, 4, -4, -4);
    else
      panel_->set_offsets(8, 6, -8, -6);
  }
  if (title_) {
    if (fonts) fonts->apply_to_control(title_.get(), true);
    title_->add_color_override("font_color", {1.0f, 0.92f, 0.4f, 1});
    title_->add_font_size_override("font_size", compact ? 20 : 28);
  }
  if (hint_) {
    if (fonts) fonts->apply_to_control(hint_.get(), true);
    hint_->add_color_override("font_color", {0.98f, 1.0f, 0.85f, 1});
    hint_->add_font_size_override("font_size", compact ? 14 : 18);
    // On a compact screen the hint gives its room to the game once play has started; on larger
    // screens it stays.
    hint_->set_visible(!(compact && started_));
  }
  if (skip_btn_) {
    if (fonts) fonts->apply_to_control(skip_btn_.get(), true);
    skip_btn_->set_custom_minimum_size(compact ? Vec2{120, 44} : Vec2{200, 52});
    skip_btn_->add_font_size_override("font_size", compact ? 15 : 18);
  }
  if (stage_) {
    stage_->set_mouse_filter(MouseFilter::Stop);
    stage_->set_clip_contents(true);
    stage_->set_v_size_flags(SizeExpand | SizeFill);
    stage_->set_custom_minimum_size({0, compact ? 160.f : 200.f});
  }
  // Before the start the logo keeps the size it came with. Afterwards it shrinks to a strip 28
  // high, or disappears on a compact screen.
  if (logo_ && started_) {
    logo_->set_custom_minimum_size({0, 28});
    logo_->set_visible(!compact);
  }
}

void MinigameHost::dress_skip() {
  if (!skip_btn_) return;
  skip_btn_->set_text("SKIP");
  skip_btn_->set_tooltip_text("Leave now (counts as OK)");
  skip_btn_->set_modulate({1, 1, 1, 1});
  skip_btn_->set_disabled(false);
  skip_btn_->set_mouse_filter(MouseFilter::Stop);
}

// Mood "night" asks for the picture "scene_night", then for "scene_condo"; if neither has a path,
// the present texture stays. The wash colour is set in any case, even without services.
void MinigameHost::set_mood(std::string_view mood) {
  if (Services* svc = services(); svc && backdrop_) {
    Art& art = svc->get<Art>();
    std::string path = art.bg("scene_" + std::string(mood));
    if (path.empty()) path = art.bg("scene_condo");
    if (!path.empty()) backdrop_->set_texture_path(path);
  }
  if (wash_) wash_->set_color(host_wash(mood));
}

void MinigameHost::start_game(const std::string& id, const Json& ctx_in) {
  const Json ctx = ctx_in.is_object() ? ctx_in : Json::object();
  // Both flags must be set before the steps below: finish ignores a result while done_ is true,
  // and lay_out reads started_.
  done_ = false;
  started_ = true;
  look_up();

  const MinigameTableRow& row = minigame_row(id);
  // The request may bring its own title. One made of blanks is trimmed to nothing and gives way to
  // the table's title.
  std::string title = utf8::trim(js::s(ctx, "title_en"));
  if (title.empty()) title = std::string(row.title);
  if (title_) title_->set_text(Fonts::safe_text(title));
  if (hint_) hint_->set_text(Fonts::safe_text(std::string(row.hint)));

  ensure_layers();
  lay_out();
  set_mood(MiniGameChrome::scene_for_game(id));
  dress_skip();

  // Errors go through finish as well, so the waiting run gets a "fail" result at once instead of
  // sitting out its time cap.
  if (!stage_) return finish(host_error("missing_stage"));
  stage_->free_children();

  Services* svc = services();
  SceneLoader* loader = svc && svc->find<Screens>() ? &svc->get<Screens>().loader() : nullptr;
  std::unique_ptr<Node> made;
  // Two attempts: the game's own scene, then the stub. If the stub stands in, its "ok" still ends
  // the run; if that fails too, the host reports missing_game.
  if (loader && loader->exists(row.scene)) made = loader->instantiate(row.scene);
  if (!made) {
    if (row.scene != kStubScene && hint_) hint_->set_text("Game failed to load — tap SKIP / CONTINUE");
    if (loader && loader->exists(kStubScene)) made = loader->instantiate(kStubScene);
  }
  if (!made) {
    if (hint_) hint_->set_text("Missing game — press SKIP");
    return finish(host_error("missing_game"));
  }
  // `made` still owns the node here, so a root that is not a control is freed on return. The check
  // also makes the static_cast below valid.
  if (!dynamic_cast<Control*>(made.get())) return finish(host_error("bad_game"));

  auto* root = static_cast<Control*>(stage_->add_child(std::move(made)));
  root->set_anchors_preset(Preset::FullRect);
  root->set_offsets(0, 0, 0, 0);
  root->set_h_size_flags(SizeExpand | SizeFill);
  root->set_v_size_flags(SizeExpand | SizeFill);
  root->set_mouse_filter(MouseFilter::Stop);
  root->set_clip_contents(true);
  root->set_process_mode(ProcessMode::Always);
  game_ = root;
  if (auto* scene = dynamic_cast<MinigameScene*>(root)) {
    // Connected before begin, so that a game reporting from inside begin is still heard.
    scene->finished.connect(lifetime().lock(), [this](const Json& result) { finish(result); });
    scene->begin(ctx);
  }
  if (svc && svc->find<Scheduler>()) start_on(svc->get<Scheduler>(), *this, settle_in(game_));
}

// The game is held by reference and looked up again after each wait, because it may be freed
// between frames. A root that is not a MinigameScene is not fitted, but the opening sound still
// plays.
Task<> MinigameHost::settle_in(NodeRef<Control> game) {
  Scheduler& sched = services()->get<Scheduler>();
  for (int i = 0; i < 2; ++i) {
    co_await sched.next_frame();
    if (auto* scene = dynamic_cast<MinigameScene*>(game.get()); scene && scene->fits_board()) scene->fit_board();
  }
  if (Services* svc = services()) svc->get<AudioBus>().play_sfx("ui_open");
}

// The first press reports "ok" with score 0 and {skipped: true}. Once a result is out, another
// press can only ask for the overlay to be freed.
void MinigameHost::skip() {
  if (!done_) {
    finish(with_payload("ok", 0, Json{{"skipped", true}}));
  } else {
    queue_free();
  }
}

// done_ is set before the signal goes out, so a listener that leads back here cannot cause a
// second report; a game that reports after SKIP is dropped the same way. Freeing comes last, so
// listeners still find the host alive.
void MinigameHost::finish(Json result) {
  if (done_) return;
  done_ = true;
  if (Services* svc = services()) svc->get<AudioBus>().play_sfx("ui_close");
  emit_signal(game_finished, result);
  queue_free();
}

ZT_REGISTER_SCENE(MinigameHost::kScene, MinigameHost);

}  // namespace zt
