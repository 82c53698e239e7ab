/*
 * Checks how a scene id becomes a tree: the id is validated, matched to a JSON file and a
 * registered class, and the file's nodes are then built into an object of that class. One large
 * scene is compared property by property, then moved into a SceneTree so that the class can look
 * up its nodes. Broken input is covered at two levels: a bad file, id or root type gives null and
 * a reason, while a bad node inside a good file is skipped or takes defaults with the rest kept.
 * Trees built straight from JSON, without a registry entry, come last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Log.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/UiLayer.hpp"
#include "platform/Widgets.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

// `new_game` stays null after loading and is filled in ready(), which runs when the node enters a
// tree. Reading it before then gives null.
class MenuScreen : public Control {
public:
  MenuScreen() : Control("MainMenu") {}
  Button* new_game = nullptr;

protected:
  void ready() override { new_game = find_as<Button>("NewGameBtn"); }
};

// A root class that is not a Control, used both for the type mismatch and for the layer number.
// Its 120 is only the starting value, which a "layer" key in the file replaces.
class HostLayer : public UiLayer {
public:
  HostLayer() : UiLayer("MinigameHost", 120) {}
};

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// a loader opens the file.
void write(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

// `ts` and `reg` come before `loader` because its initializer uses them. Of the registered ids,
// "unwritten" never gets a file, which provides the case of a class without one.
struct Fixture {
  test::TestServices ts;
  SceneRegistry reg;
  SceneLoader loader{ts.dir(), &reg, &ts->log()};
  Fixture() {
    reg.add("scenes/menus/main_menu", [] { return std::make_unique<MenuScreen>(); });
    reg.add("scenes/minigames/minigame_host", [] { return std::make_unique<HostLayer>(); });
    reg.add("scenes/menus/unwritten", [] { return std::make_unique<Control>(); });
  }
};

}  // namespace

TEST(Scenes, PathsAreIdsAndExistMeansFileAndClass) {
  Fixture f;
  write(f.ts.dir() / "scenes/menus/main_menu.json", R"({"type": "Control"})");
  write(f.ts.dir() / "scenes/menus/orphan.json", R"({"type": "Control"})");
  write(f.ts.dir() / "secret.json", R"({"type": "Control"})");
  // Gives the forbidden ids something to find: this one has a class, and scenes/../secret would
  // lead to the existing secret.json. They must be turned down for their form alone.
  f.reg.add("../secret", [] { return std::make_unique<Control>(); });

  struct Case {
    const char* path;
    bool valid, exists;
  } cases[] = {
      {"scenes/menus/main_menu", true, true},
      {"scenes/menus/orphan", true, false},     // a file but no class
      {"scenes/menus/unwritten", true, false},  // a class but no file
      {"scenes/menus/main_menu.json", false, false},
      {"../secret", false, false},
      {"scenes/../secret", false, false},
      {"/etc/passwd", false, false},
      {"scenes//main_menu", false, false},
      {"scenes/menus/main menu", false, false},
      {"scenes/menus/", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    // valid_path() judges only the text of the id, so orphan and unwritten pass it. exists()
    // further needs both the file and the class.
    EXPECT_EQ(SceneLoader::valid_path(c.path), c.valid) << c.path;
    EXPECT_EQ(f.loader.exists(c.path), c.exists) << c.path;
  }
  EXPECT_EQ(f.loader.file_for("scenes/menus/main_menu"), f.ts.dir() / "scenes/menus/main_menu.json");
  // A refused id yields an empty path, not one that points outside the scene directory.
  EXPECT_TRUE(f.loader.file_for("../secret").empty());
}

TEST(Scenes, LoadingBuildsTheTreeIntoTheRegisteredClass) {
  Fixture f;
  write(f.ts.dir() / "scenes/menus/main_menu.json", R"({
    "type": "Control", "name": "Ignored", "preset": "full_rect",
    "children": [
      { "type": "Label", "name": "Brand", "text": "Zovrek ซอฟเร็ก", "align": "center", "valign": "center",
        "autowrap": true, "modulate": [1, 0.5, 0.5, 0.8], "mouse_filter": "pass",
        "theme_overrides": { "font_sizes": { "font_size": 40 }, "colors": { "font_color": [1, 1, 0] },
                             "constants": { "outline_size": 4 },
                             "styles": { "normal": { "bg": [0.1, 0.2, 0.3, 0.5], "radius": [1, 2, 3, 4], "border": 2,
                                                     "margins": [5, 6, 7, 8], "shadow_size": 4,
                                                     "shadow_offset": [0, 3] } } } },
      { "type": "MarginContainer", "name": "Margin", "margins": [10, 20, 30, 40],
        "children": [ { "type": "HBoxContainer", "name": "HBox", "alignment": "center",
          "children": [ { "type": "VBoxContainer", "name": "MenuCol", "size_flags_h": "expand_fill",
            "children": [
              { "type": "Button", "name": "NewGameBtn", "text": "NEW GAME\nเริ่มใหม่", "tooltip": "Start", "disabled": true },
              { "type": "ProgressBar", "name": "Bar", "min": 0, "max": 50, "value": 20 },
              { "type": "GridContainer", "name": "Grid", "columns": 7 },
              { "type": "TextureRect", "name": "Logo", "texture": "assets/art/brand/logo.png",
                "stretch": "keep_aspect_covered", "expand": true },
              { "type": "RichTextLabel", "name": "Detail", "fit_content": true,
                "spans": [ { "text": "Bold", "bold": true }, { "text": " and plain", "color": [1, 0, 0, 1] } ] }
            ] } ] } ] },
      { "type": "ColorRect", "name": "Dim", "color": [0, 0, 0, 0.5], "anchors": [0, 0.42, 1, 1],
        "offsets": [10, 0, -10, -10], "min_size": [20, 30], "rank": 20, "clip": true, "visible": false,
        "pivot": "center", "scale": [1.2, 0.9], "rotation": -0.4, "process_mode": "always" }
    ] })");
  std::string why;
  auto root = f.loader.instantiate("scenes/menus/main_menu", &why);
  ASSERT_TRUE(root) << why;
  // The file only says Control, so this cast succeeds only if the registered factory made the
  // root.
  auto* menu = dynamic_cast<MenuScreen*>(root.get());
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->name(), "MainMenu");  // the class keeps its own name
  // The root drops the file's name but still takes its other keys: the full_rect preset puts the
  // right anchor at 1.
  EXPECT_EQ(menu->anchor(Side::Right), 1);

  auto* brand = menu->get_as<Label>("Brand");
  ASSERT_TRUE(brand);
  EXPECT_EQ(brand->text(), "Zovrek ซอฟเร็ก");
  EXPECT_EQ(brand->h_align(), HAlign::Center);
  EXPECT_EQ(brand->v_align(), VAlign::Center);
  EXPECT_TRUE(brand->autowrap());
  EXPECT_EQ(brand->modulate(), (Color{1, 0.5f, 0.5f, 0.8f}));
  EXPECT_EQ(brand->mouse_filter(), MouseFilter::Pass);
  EXPECT_EQ(brand->theme_font_size("font_size"), 40);
  // The file gives three components, and the missing alpha becomes 1.
  EXPECT_EQ(brand->theme_color("font_color"), (Color{1, 1, 0, 1}));
  EXPECT_EQ(brand->theme_constant("outline_size"), 4);
  StyleRef st = brand->theme_style("normal");
  ASSERT_TRUE(st);
  EXPECT_EQ(st->bg, (Color{0.1f, 0.2f, 0.3f, 0.5f}));
  // Lists of corners run clockwise from the top left, so the third of [1, 2, 3, 4] is the bottom
  // right. The single border number 2 reaches the top side too, and the fourth margin, 8, is the
  // bottom one.
  EXPECT_EQ(st->radius_br, 3);
  EXPECT_EQ(st->border_t, 2);
  EXPECT_EQ(st->margin_b, 8);
  EXPECT_EQ(st->shadow_offset, (Vec2{0, 3}));

  // get_as() here follows a full path, which also proves the nesting. The find_as() calls below
  // search by name at any depth.
  auto* btn = menu->get_as<Button>("Margin/HBox/MenuCol/NewGameBtn");
  ASSERT_TRUE(btn);
  EXPECT_EQ(btn->text(), "NEW GAME\nเริ่มใหม่");
  EXPECT_EQ(btn->tooltip_text(), "Start");
  EXPECT_TRUE(btn->disabled());
  EXPECT_EQ(menu->get_as<MarginContainer>("Margin")->theme_constant("margin_bottom"), 40);
  EXPECT_EQ(menu->get_as<HBoxContainer>("Margin/HBox")->alignment(), BoxAlign::Center);
  EXPECT_EQ(menu->find_as<Control>("MenuCol")->h_size_flags(), SizeExpandFill);
  EXPECT_DOUBLE_EQ(menu->find_as<ProgressBar>("Bar")->value(), 20);
  EXPECT_DOUBLE_EQ(menu->find_as<ProgressBar>("Bar")->max_value(), 50);
  EXPECT_EQ(menu->find_as<GridContainer>("Grid")->columns(), 7);
  auto* logo = menu->find_as<TextureRect>("Logo");
  EXPECT_EQ(logo->texture_path(), "assets/art/brand/logo.png");
  EXPECT_EQ(logo->stretch_mode(), StretchMode::KeepAspectCovered);
  EXPECT_TRUE(logo->expand());
  auto* detail = menu->find_as<RichTextLabel>("Detail");
  ASSERT_EQ(detail->spans().size(), 2u);
  EXPECT_TRUE(detail->spans()[0].bold);
  EXPECT_EQ(detail->plain_text(), "Bold and plain");
  // Span colours are stored as bytes, so the file's 1 becomes 255.
  EXPECT_EQ(detail->spans()[1].color, (Rgba{255, 0, 0, 255}));

  auto* dim = menu->get_as<ColorRect>("Dim");
  EXPECT_EQ(dim->color(), (Color{0, 0, 0, 0.5f}));
  // Anchors and offsets are listed as left, top, right, bottom: 0.42 is the second anchor and -10
  // the fourth offset.
  EXPECT_FLOAT_EQ(dim->anchor(Side::Top), 0.42f);
  EXPECT_EQ(dim->offset(Side::Bottom), -10);
  EXPECT_EQ(dim->custom_minimum_size(), (Vec2{20, 30}));
  EXPECT_EQ(dim->rank(), 20);
  EXPECT_TRUE(dim->clip_contents());
  EXPECT_FALSE(dim->is_visible());
  EXPECT_TRUE(dim->pivot_centered());
  EXPECT_EQ(dim->scale(), (Vec2{1.2f, 0.9f}));
  EXPECT_FLOAT_EQ(dim->rotation(), -0.4f);
  EXPECT_EQ(dim->process_mode(), ProcessMode::Always);

  // The class finds its nodes when the screen enters the tree.
  SceneTree tree;
  // Ownership moves to the tree, but `menu` and `btn` still point at the same nodes. Entering the
  // tree runs ready(), which sets new_game.
  tree.root().add_child(std::move(root));
  EXPECT_EQ(menu->new_game, btn);
}

TEST(Scenes, BadFilesAndBadNodesFailSoftly) {
  Fixture f;
  // The class registered for this id is a UiLayer, so a file whose root is a Control doesn't fit
  // it. The next file breaks at the JSON level instead.
  write(f.ts.dir() / "scenes/minigames/minigame_host.json", R"({"type": "Control"})");
  write(f.ts.dir() / "scenes/menus/main_menu.json", "{ not json");
  struct Case {
    const char* path;
    const char* why;
  } cases[] = {
      {"scenes/minigames/minigame_host", "root is not a Control"},
      {"scenes/menus/main_menu", "not a JSON object"},
      {"scenes/menus/unwritten", "file missing"},
      {"scenes/nobody/here", "no class registered"},
      {"../etc/passwd", "not a scene path"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(f.loader.instantiate(c.path, &why), nullptr) << c.path;
    // Compared in full, not as a part of the text, so changing the wording of a reason breaks this
    // test.
    EXPECT_EQ(why, c.why) << c.path;
  }

  // Inside a good file: unknown types are skipped, a name used twice in the
  // screen is renumbered, an unsafe picture path is refused, wrong types
  // take their defaults.
  write(f.ts.dir() / "scenes/menus/main_menu.json", R"({
    "type": "Control", "visible": "yes please", "rank": "high",
    "children": [
      { "type": "Label", "name": "Title", "text": 42 },
      { "type": "Spaceship", "name": "Nope" },
      { "type": "VBoxContainer", "name": "Box", "children": [ { "type": "Label", "name": "Title" } ] },
      { "type": "TextureRect", "name": "Pic", "texture": "../../home/secret.png" },
      "not a node"
    ] })");
  // Removes what the failed loads above logged, so the warned() checks below can only match this
  // load.
  f.ts->log().clear();
  auto root = f.loader.instantiate("scenes/menus/main_menu");
  ASSERT_TRUE(root);
  // A value of the wrong type leaves the default in place: visible stays true and rank stays 0.
  EXPECT_TRUE(static_cast<Control*>(root.get())->is_visible());
  EXPECT_EQ(static_cast<Control*>(root.get())->rank(), 0);
  // Title, Box and Pic remain. The Spaceship and the bare string are left out without stopping the
  // nodes after them.
  EXPECT_EQ(root->child_count(), 3u);
  EXPECT_EQ(root->get_as<Label>("Title")->text(), "");
  // The two Titles have different parents, so the tree itself would accept both names. The loader
  // numbers them across the whole screen, which keeps a search by name unambiguous.
  EXPECT_TRUE(root->get_node("Box/Title2"));
  EXPECT_TRUE(root->get_as<TextureRect>("Pic")->texture_path().empty());
  EXPECT_TRUE(f.ts->log().warned("Spaceship"));
  EXPECT_TRUE(f.ts->log().warned("Title used twice"));
  EXPECT_TRUE(f.ts->log().warned("picture path refused"));
}

TEST(Scenes, LayerRootsAndBuildingWithoutAClass) {
  Fixture f;
  write(f.ts.dir() / "scenes/minigames/minigame_host.json",
        R"({ "type": "UiLayer", "layer": 130, "children": [ { "type": "PanelContainer", "name": "Panel" } ] })");
  auto host = f.loader.instantiate("scenes/minigames/minigame_host");
  ASSERT_TRUE(host);
  // The file's 130 replaces the 120 set by the HostLayer constructor.
  EXPECT_EQ(static_cast<UiLayer*>(host.get())->layer(), 130);
  EXPECT_TRUE(host->get_as<PanelContainer>("Panel"));

  // build() takes the JSON directly and needs neither id nor class, so the root's type and name
  // come from the data, unlike MenuScreen, which kept its own name.
  auto built = f.loader.build(Json::parse(R"({ "type": "HBoxContainer", "name": "Row",
      "children": [ { "type": "Button", "name": "A" }, { "type": "Button", "name": "B" } ] })"));
  ASSERT_TRUE(built);
  EXPECT_EQ(built->type_name(), std::string("HBoxContainer"));
  EXPECT_EQ(built->name(), "Row");
  EXPECT_EQ(built->child_count(), 2u);
  std::string why;
  // As a child an unknown type is skipped with a warning, but here it is the root, so nothing is
  // left to return and the reason goes to `why`.
  EXPECT_FALSE(f.loader.build(Json::parse(R"({ "type": "Nope" })"), &why));
  EXPECT_EQ(why, "unknown type Nope");
}
