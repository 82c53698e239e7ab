/*
 * Writes small JSON scenes into a test directory, loads them through a SceneLoader and checks both
 * the built nodes and the warnings or error text. Two outcomes are kept apart: a bad key, value or
 * child leaves a usable tree plus a warning, while too much nesting or a scene that includes
 * itself gives no tree and a reason. The scenes also cover fonts and theme variations, instances
 * of other scenes, and numbers far outside the int range. Files must be written before the load
 * that reads them, and each test has its own registry and loader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Log.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "platform/Screen.hpp"
#include "platform/Widgets.hpp"
#include "platform/input/TextField.hpp"
#include "platform/text/Fonts.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

// Opening the stream truncates, so writing a path a second time replaces the scene. The instance
// test uses this to break row.json halfway through.
void write(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

// Member order matters: the loader is built from the directory and log of `ts` and the address of
// `reg`, so both must be declared before it. The font callback hands out the addresses of
// `regular` and `bold`, which lets tests tell the fonts apart by pointer.
struct Files {
  test::TestServices ts;
  SceneRegistry reg;
  SceneLoader loader{ts.dir(), &reg, &ts->log()};
  UiFont regular, bold;
  Files() {
    bold.bold = true;
    loader.set_fonts([this](bool b) { return b ? &bold : &regular; });
  }
  // Writes scenes/t/<name>.json, and registers a plain Control for it
  // unless it is only a part of others.
  void scene(const std::string& name, const std::string& json, bool part = false) {
    write(ts.dir() / ("scenes/t/" + name + ".json"), json);
    // The registered() check keeps an id from being added twice. A part stays without a class, and
    // can then only be used as an instance inside another scene.
    if (!part && !reg.registered("scenes/t/" + name)) reg.add("scenes/t/" + name, [] { return std::make_unique<Control>(); });
  }
  std::unique_ptr<Node> load(const std::string& name, std::string* why = nullptr) {
    return loader.instantiate("scenes/t/" + name, why);
  }
};

// A root with a line of nodes below it, `leaf` at depth `depth`.
std::string chain_of(int depth, std::string leaf = R"({"type":"Control"})") {
  // Wraps from the inside out, so the result has depth + 1 nodes: chain_of(2) is root, child,
  // leaf, with the leaf at depth 2.
  for (int i = 0; i < depth; ++i) leaf = R"({"type":"Control","children":[)" + leaf + "]}";
  return leaf;
}

// Both bindings name a node in the row's own scene file and the type it must have. If one can't be
// met, the instance is not built and the loader warns.
class Row : public Screen {
public:
  Bind<Label> caption{this, "Caption"};
  Bind<ProgressBar> bar{this, "Bar"};
};

}  // namespace

TEST(SceneFiles, EveryUnknownKeyWrongValueAndTypeIsWarnedWithItsPlace) {
  struct Case {
    const char* node;  // the one child of the root, inside Box
    const char* warning;
  } cases[] = {
      {R"({"type":"Label","name":"Title","autowarp":true})", R"(scenes/t/s.json: Box/Title: unknown key "autowarp")"},
      {R"({"type":"Label","name":"Title","text":42})", R"(Box/Title: "text" wants a string)"},
      {R"({"type":"Label","name":"Title","preset":"full_screen"})", R"("preset" is "full_screen", not one of)"},
      {R"({"type":"ColorRect","name":"Dim","align":"center"})", R"(Box/Dim: unknown key "align")"},
      {R"({"type":"ColorRect","name":"Dim","color":[1,0]})", R"("color" wants a colour)"},
      {R"({"type":"Panel","name":"P","theme_overrides":{"styles":{"panel":{"radious":4}}}})",
       R"(Box/P: theme_overrides: style panel: unknown key "radious")"},
      {R"({"type":"Panel","name":"P","theme_overrides":{"colour":{}}})", R"(theme_overrides: unknown key "colour")"},
      {R"({"type":"RichTextLabel","name":"R","spans":[{"text":"a","bolt":true}]})", R"(Box/R: span: unknown key "bolt")"},
      {R"({"type":"Button","name":"B","font":"heavy"})", R"("font" is "heavy", not one of regular, bold)"},
      {R"({"type":"Spaceship","name":"Nope"})", "Box/Nope: node of unknown type Spaceship skipped"},
      {R"({"instance":"scenes/t/absent","name":"Part"})", "Box/Part: instance scenes/t/absent skipped: file missing"},
      {R"("just a string")", "Box: a child that is not an object skipped"},
  };
  // A fresh fixture for each case, so the count of one below can't include a warning from an
  // earlier case.
  for (const auto& c : cases) {
    Files f;
    f.scene("s", std::string(R"({"type":"Control","children":[{"type":"VBoxContainer","name":"Box","children":[)") +
                     c.node + "]}]}");
    ASSERT_TRUE(f.load("s")) << c.node;
    // A hard stop, because the next line indexes the first warning. Exactly one also shows that a
    // single mistake isn't reported twice and that the surrounding Box and root raise nothing.
    ASSERT_EQ(f.loader.warnings().size(), 1u) << c.node;
    EXPECT_NE(f.loader.warnings()[0].find(c.warning), std::string::npos) << f.loader.warnings()[0];
  }
}

TEST(SceneFiles, TextFieldsFontsAndVariations) {
  Files f;
  f.scene("s", R"({"type":"Control","children":[
      {"type":"LineEdit","name":"Name","text":"Somchai สมชาย","secret":true},
      {"type":"Button","name":"Chip","variation":"ChipButton","font":"bold","font_size":15},
      {"type":"RichTextLabel","name":"Story","font":"bold","font_size":22},
      {"type":"Label","name":"Plain","theme_overrides":{"fonts":{"font":"bold"}}}]})");
  auto root = f.load("s");
  ASSERT_TRUE(root);
  // The streamed part is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(f.loader.warnings().empty()) << f.loader.warnings().front();
  auto* name = root->find_as<TextField>("Name");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text(), "Somchai สมชาย");
  EXPECT_TRUE(name->secret());
  auto* chip = root->find_as<Button>("Chip");
  EXPECT_EQ(chip->theme_type(), "ChipButton");
  EXPECT_EQ(chip->theme_font("font"), &f.bold);
  EXPECT_EQ(chip->theme_font_size("font_size"), 15);
  auto* story = root->find_as<RichTextLabel>("Story");
  // For a RichTextLabel the short keys "font" and "font_size" land on the theme items normal_font
  // and normal_font_size, unlike a Button, where they keep their names.
  EXPECT_EQ(story->theme_font("normal_font"), &f.bold);
  EXPECT_EQ(story->theme_font_size("normal_font_size"), 22);
  EXPECT_EQ(root->find_as<Label>("Plain")->theme_font("font"), &f.bold);

  // A variation's own items first, then its type's.
  auto theme = std::make_shared<Theme>();
  auto button_look = std::make_shared<StyleBox>();
  theme->set_style("Button", "normal", button_look);
  theme->set_color("Button", "font_color", {1, 1, 1, 1});
  theme->set_color("ChipButton", "font_color", {0, 0, 1, 1});
  // The theme is set on the root only, so the chip has to find it through its parent.
  static_cast<Control*>(root.get())->set_theme(theme);
  // Both types define font_color: the variation's blue wins over Button's white. The "normal"
  // style exists only for Button, so the next lookup falls back to it.
  EXPECT_EQ(chip->theme_color("font_color"), (Color{0, 0, 1, 1}));
  EXPECT_EQ(chip->theme_style("normal"), button_look);
}

TEST(SceneFiles, InstancesBuildAnotherSceneInPlace) {
  Files f;
  f.reg.add_class<Row>("scenes/t/row");
  write(f.ts.dir() / "scenes/t/row.json", R"({"type":"Control","name":"Row","children":[
      {"type":"Label","name":"Caption","text":"Love"},{"type":"ProgressBar","name":"Bar","value":40}]})");
  // Registered without a class, yet "Go" below can still instance it: the node is then made from
  // the type in the file.
  f.scene("chip", R"({"type":"Button","text":"GO"})", true);
  f.scene("s", R"({"type":"Control","children":[
      {"instance":"scenes/t/row","name":"LoveRow"},
      {"instance":"scenes/t/row","name":"CashRow","visible":false,"children":[{"type":"Label","name":"Note"}]},
      {"instance":"scenes/t/chip","type":"Button","name":"Go","text":"GO NOW"},
      {"instance":"scenes/t/chip","type":"Label","name":"Wrong"}]})");
  auto root = f.load("s");
  ASSERT_TRUE(root);
  auto* love = root->get_as<Row>("LoveRow");
  auto* cash = root->get_as<Row>("CashRow");
  ASSERT_TRUE(love && cash);
  // Each instance is bound on its own nodes.
  EXPECT_EQ(love->caption.get(), root->get_node("LoveRow/Caption"));
  EXPECT_EQ(cash->bar.get(), root->get_node("CashRow/Bar"));
  EXPECT_DOUBLE_EQ(cash->bar->value(), 40);
  EXPECT_FALSE(cash->is_visible());
  // Caption and Bar come from row.json, and Note is appended after them by the instancing scene,
  // which is why it sits at index 2.
  ASSERT_EQ(cash->child_count(), 3u);
  EXPECT_EQ(cash->child(2)->name(), "Note");
  EXPECT_EQ(root->get_as<Button>("Go")->text(), "GO NOW");  // keys here go over the file's
  EXPECT_FALSE(root->find("Wrong"));
  // Only the chip asked for as a Label is reported. Caption and Bar occur in both rows without a
  // warning.
  ASSERT_EQ(f.loader.warnings().size(), 1u);
  EXPECT_NE(f.loader.warnings()[0].find("instance scenes/t/chip skipped: its root is not a Label"), std::string::npos);

  // An instance whose bindings fail is reported like a missing part.
  write(f.ts.dir() / "scenes/t/row.json", R"({"type":"Control","children":[{"type":"Label","name":"Caption"}]})");
  f.scene("one", R"({"type":"Control","children":[{"instance":"scenes/t/row","name":"R"}]})");
  // Drops the Label mismatch from the first load, so the count below covers this load alone.
  f.loader.clear_warnings();
  ASSERT_TRUE(f.load("one"));
  ASSERT_EQ(f.loader.warnings().size(), 1u);
  EXPECT_NE(f.loader.warnings()[0].find("scenes/t/row.json: required ProgressBar 'Bar' is missing"), std::string::npos)
      << f.loader.warnings()[0];
}

// Nesting errors end the whole load with a null root, unlike a missing instance, which is merely
// skipped. JSON brackets are limited to 256 levels and nodes to 100, and a scene that reaches
// itself through others is reported with the full chain of ids.
TEST(SceneFiles, NestingIsBoundedWithAClearError) {
  Files f;
  f.scene("a", R"({"type":"Control","children":[{"type":"Control","name":"In","children":[{"instance":"scenes/t/b"}]}]})");
  f.scene("b", R"({"type":"Control","children":[{"instance":"scenes/t/a"}]})");
  // The limit itself is still allowed: a leaf at depth 100 loads, and one level more, at 101, does
  // not.
  f.scene("deepest", chain_of(SceneLoader::kMaxDepth));
  f.scene("too_deep", chain_of(SceneLoader::kMaxDepth + 1));
  f.scene("json_bomb", std::string(5000, '[') + std::string(5000, ']'));
  f.scene("json_bomb_in_children", R"({"type":"Control","children":[)" + std::string(400, '[') +
                                       std::string(400, ']') + "]}");
  // Instances count towards the depth: 60 levels, then 60 more inside.
  f.scene("half", chain_of(60), true);
  // The instance sits at depth 60 and brings a chain of 60 more, so its last leaf is at depth 120.
  // Each half would load by itself, which shows that the count carries on into instances.
  f.scene("two_halves", chain_of(60, R"({"instance":"scenes/t/half"})"));

  struct Case {
    const char* scene;
    const char* error;  // "" when it loads
  } cases[] = {
      {"deepest", ""},
      {"too_deep", "nested deeper than 100 nodes"},
      {"json_bomb", "nested deeper than 256 levels"},
      {"json_bomb_in_children", "nested deeper than 256 levels"},
      {"two_halves", "nested deeper than 100 nodes"},
      {"a", "scene scenes/t/a includes itself (scenes/t/a > scenes/t/b > scenes/t/a)"},
  };
  for (const auto& c : cases) {
    std::string why;
    auto root = f.load(c.scene, &why);
    // An empty expected error means the root must exist. The text check below then passes by
    // itself, since find("") matches at position 0.
    EXPECT_EQ(static_cast<bool>(root), *c.error == '\0') << c.scene;
    EXPECT_NE(why.find(c.error), std::string::npos) << c.scene << ": " << why;
  }

  // A tree built from JSON in code is bounded the same way.
  Json deep = Json::object();
  // Each pass puts the previous object into a new parent's children, giving 200 levels around an
  // empty object, twice the node limit.
  for (int i = 0; i < 200; ++i) deep = Json{{"type", "Control"}, {"children", Json::array({std::move(deep)})}};
  std::string why;
  EXPECT_FALSE(f.loader.build(deep, &why));
  EXPECT_NE(why.find("nested deeper than 100 nodes"), std::string::npos) << why;
}

// Each value is beyond the range of int, and a plain conversion could be undefined or change the
// sign: 18446744073709551615 is 2^64 - 1, which would typically wrap to -1. They are clamped to
// plus or minus 1,000,000 instead, keeping their sign.
TEST(SceneFiles, HugeNumbersAreKeptWithinWhatAScreenCanUse) {
  Files f;
  f.scene("s", R"({"type":"Control","rank":1e300,"children":[
      {"type":"Button","name":"B","font_size":6.7e65,"rank":-9223372036854775807,
       "theme_overrides":{"constants":{"h_separation":18446744073709551615},"font_sizes":{"font_size":-1e30}}},
      {"type":"GridContainer","name":"G","columns":4e18},
      {"type":"MarginContainer","name":"M","margins":[1e39,-1e39,5,6]}]})");
  auto root = f.load("s");
  ASSERT_TRUE(root);
  constexpr int kLimit = 1'000'000;
  EXPECT_EQ(static_cast<Control*>(root.get())->rank(), kLimit);
  auto* b = root->find_as<Button>("B");
  EXPECT_EQ(b->rank(), -kLimit);
  EXPECT_EQ(b->theme_font_size("font_size"), kLimit);  // "font_size" goes over theme_overrides
  EXPECT_EQ(b->theme_constant("h_separation"), kLimit);
  EXPECT_EQ(root->find_as<GridContainer>("G")->columns(), kLimit);
  // 1e39 doesn't even fit a float, whose maximum is about 3.4e38. The first two entries of
  // "margins" are left and top.
  EXPECT_EQ(root->find_as<MarginContainer>("M")->theme_constant("margin_left"), kLimit);
  EXPECT_EQ(root->find_as<MarginContainer>("M")->theme_constant("margin_top"), -kLimit);
}
