// Every picture the game asks for, looked up through Art in the real asset
// folder, must be there as its own file (a fallback answering is missing
// work), load as a PNG at twice its shown size, and sit on transparency
// where it is meant to be stacked. One contact sheet per family is written
// next to the test program, for people to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autoload/Art.hpp"

namespace fs = std::filesystem;

namespace {

struct Entry {
  std::string label;
  std::string path;      // what Art answered
  std::string expected;  // the picture's own file, relative to the root
};

struct Family {
  std::string name;
  int w, h;          // pixels each picture must have (twice the shown box)
  bool opaque;       // a full picture (sky, scene) rather than a cut-out
  int cell_w, cell_h;
  int cols;
  std::vector<Entry> entries;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
SurfacePtr surface(SDL_Surface* s) { return SurfacePtr(s, &SDL_FreeSurface); }

const std::vector<std::string> kManPoses = {"idle", "cheer", "cheer0",   "duck", "fall", "fallDown",
                                            "hold", "hurt",  "interact", "jump", "run0", "slide",
                                            "talk", "think", "walk0",    "walk1", "wide"};
const std::vector<std::string> kWifePoses = {"idle", "cheer", "cheer0", "hold",  "hurt",  "interact",
                                             "show", "talk",  "think",  "walk0", "walk1", "wide"};
const std::vector<std::string> kCasts = {"ploy", "mint", "fern", "namwan", "fa", "may"};

std::vector<Family> families(zt::Art& art) {
  std::vector<Family> out;
  auto simple = [&](std::string name, int w, int h, bool opaque, int cw, int ch, int cols,
                    const std::vector<std::string>& ids, const std::string& folder,
                    std::function<std::string(const std::string&)> get) {
    Family f{std::move(name), w, h, opaque, cw, ch, cols, {}};
    for (const auto& id : ids) f.entries.push_back({id, get(id), folder + "/" + id + ".png"});
    out.push_back(std::move(f));
  };

  Family man{"man", 460, 540, false, 184, 216, 9, {}};
  for (const auto& p : kManPoses) man.entries.push_back({p, art.zovrek(p), "cast/zovrek_" + p + ".png"});
  out.push_back(std::move(man));

  Family women{"women", 460, 540, false, 138, 162, 12, {}};
  for (const auto& p : kWifePoses) women.entries.push_back({"wife " + p, art.wife(p), "cast/wife_" + p + ".png"});
  for (const auto& c : kCasts)
    for (const auto& p : kWifePoses)
      women.entries.push_back({c + " " + p, art.wife(p, c), "cast/women/" + c + "/wife_" + p + ".png"});
  out.push_back(std::move(women));

  out.push_back({"buffalo", 600, 600, false, 240, 240, 1, {{"buffalo", art.buffalo(), "cast/buffalo.png"}}});
  simple("emotes", 300, 300, false, 120, 120, 9,
         {"alert", "angry", "cash", "cloud", "cool", "dots", "heart", "heartbreak", "idea", "love", "mad", "music",
          "poop", "question", "sad", "shock", "star"},
         "emotes", [&](const std::string& id) { return art.emote(id); });
  simple("food", 192, 192, false, 120, 120, 6,
         {"beer", "broken", "burger", "coconut", "cookie", "dessert", "donut", "fish", "mug", "pizza", "rice"}, "food",
         [&](const std::string& id) { return art.food(id); });
  simple("props", 280, 200, false, 210, 150, 3,
         {"bar_bottle", "motorcycle_red", "motorcycle_green", "motorcycle_pink", "motorcycle_yellow",
          "motorcycle_blue"},
         "props", [&](const std::string& id) { return art.prop(id); });
  simple("fx", 240, 240, false, 150, 150, 4,
         {"flame", "green_particle", "lightning", "pink_particle", "portal", "smoke", "splash_0", "star_particle"},
         "fx", [&](const std::string& id) { return art.fx(id); });
  simple("layers", 2560, 1440, false, 480, 270, 2, {"clouds", "hills", "ground"}, "bg",
         [&](const std::string& id) { return art.bg(id); });
  simple("scenes", 2560, 1440, true, 480, 270, 3,
         {"sky", "scene_airport", "scene_beach", "scene_condo", "scene_night", "scene_temple"}, "bg",
         [&](const std::string& id) { return art.bg(id); });
  out.push_back({"brand", 960, 440, false, 480, 220, 2,
                 {{"logo", art.brand("logo"), "brand/logo_fg.png"},
                  {"logo plate", art.tex("brand/logo.png"), "brand/logo.png"}}});
  out.push_back({"splash", 2560, 1440, true, 640, 360, 1,
                 {{"splash_boot", art.brand("splash_boot"), "brand/splash_boot.png"}}});
  simple("cards", 260, 340, false, 130, 170, 2, {"chance_good", "chance_bad"}, "cards",
         [&](const std::string& id) { return art.card(id); });
  simple("gold", 420, 300, false, 210, 150, 3, {"coin", "baht1", "baht2", "baht3", "baht4", "jewel"}, "gold",
         [&](const std::string& id) { return art.gold(id); });
  return out;
}

Uint8 alpha_at(SDL_Surface* s, int x, int y) {
  const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  Uint8 r, g, b, a;
  SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
  return a;
}

fs::path sheet_dir() {
  char* base = SDL_GetBasePath();
  fs::path dir = base ? fs::path(base) : fs::current_path();
  SDL_free(base);
  return dir / "art_contact_sheets";
}

TTF_Font* label_font() {
  for (const char* p : {ZT_SOURCE_DIR "/assets/fonts/NotoSans-Bold.ttf",
                        "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"})
    if (fs::exists(p))
      if (TTF_Font* f = TTF_OpenFont(p, 13)) return f;
  return nullptr;
}

class ContactSheets : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
    ttf_ = TTF_Init() == 0;
    if (ttf_) font_ = label_font();
  }
  void TearDown() override {
    if (font_) TTF_CloseFont(font_);
    if (ttf_) TTF_Quit();
    IMG_Quit();
  }
  TTF_Font* font_ = nullptr;
  bool ttf_ = false;
};

TEST_F(ContactSheets, EveryPictureTheGameAsksForIsDrawn) {
  zt::Art art;  // the real asset folder
  fs::path out_dir = sheet_dir();
  fs::create_directories(out_dir);
  int pictures = 0;
  for (const Family& fam : families(art)) {
    SCOPED_TRACE(fam.name);
    const int label_h = 18;
    const int rows = static_cast<int>((fam.entries.size() + fam.cols - 1) / fam.cols);
    auto sheet = surface(SDL_CreateRGBSurfaceWithFormat(0, fam.cell_w * fam.cols, (fam.cell_h + label_h) * rows, 32,
                                                        SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(sheet);
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0x55, 0x4a, 0x40));
    for (std::size_t i = 0; i < fam.entries.size(); ++i) {
      const Entry& e = fam.entries[i];
      SCOPED_TRACE(e.label);
      const int cx = static_cast<int>(i % fam.cols) * fam.cell_w;
      const int cy = static_cast<int>(i / fam.cols) * (fam.cell_h + label_h);
      // A checkerboard shows where a picture is transparent.
      for (int y = 0; y < fam.cell_h; y += 12)
        for (int x = 0; x < fam.cell_w; x += 12) {
          SDL_Rect sq{cx + x, cy + y, std::min(12, fam.cell_w - x), std::min(12, fam.cell_h - y)};
          bool dark = ((x + y) / 12) % 2;
          SDL_FillRect(sheet.get(), &sq, dark ? SDL_MapRGB(sheet->format, 0xd8, 0xcf, 0xc0)
                                              : SDL_MapRGB(sheet->format, 0xf2, 0xec, 0xe2));
        }
      if (font_) {
        SDL_Color ink{0xff, 0xf4, 0xe0, 0xff};
        if (auto text = surface(TTF_RenderUTF8_Blended(font_, e.label.c_str(), ink))) {
          SDL_Rect at{cx + 4, cy + fam.cell_h + 1, text->w, text->h};
          SDL_BlitSurface(text.get(), nullptr, sheet.get(), &at);
        }
      }
      EXPECT_EQ(e.path, (art.root() / e.expected).string()) << "no picture of its own: " << e.expected;
      if (e.path.empty()) continue;
      auto loaded = surface(IMG_Load(e.path.c_str()));
      ASSERT_TRUE(loaded) << IMG_GetError();
      auto img = surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      ASSERT_TRUE(img);
      ++pictures;
      EXPECT_EQ(img->w, fam.w);
      EXPECT_EQ(img->h, fam.h);
      SDL_LockSurface(img.get());
      const Uint8 corner = alpha_at(img.get(), 0, 0), top = alpha_at(img.get(), img->w / 2, 0);
      SDL_UnlockSurface(img.get());
      if (fam.opaque) {
        EXPECT_EQ(corner, 255) << "a full picture covers its box";
      } else {
        EXPECT_EQ(corner, 0) << "a cut-out stands on transparency";
        EXPECT_EQ(top, 0) << "a cut-out stands on transparency";
      }
      // Fit into the cell, aspect kept, and blend over the checkerboard.
      double k = std::min(static_cast<double>(fam.cell_w) / img->w, static_cast<double>(fam.cell_h) / img->h);
      SDL_Rect fit{0, 0, std::max(1, static_cast<int>(img->w * k)), std::max(1, static_cast<int>(img->h * k))};
      auto small = surface(SDL_CreateRGBSurfaceWithFormat(0, fit.w, fit.h, 32, SDL_PIXELFORMAT_ARGB8888));
      ASSERT_TRUE(small);
      ASSERT_EQ(SDL_SoftStretchLinear(img.get(), nullptr, small.get(), nullptr), 0) << SDL_GetError();
      SDL_SetSurfaceBlendMode(small.get(), SDL_BLENDMODE_BLEND);
      SDL_Rect at{cx + (fam.cell_w - fit.w) / 2, cy + (fam.cell_h - fit.h) / 2, fit.w, fit.h};
      SDL_BlitSurface(small.get(), nullptr, sheet.get(), &at);
    }
    fs::path file = out_dir / (fam.name + ".png");
    EXPECT_EQ(IMG_SavePNG(sheet.get(), file.string().c_str()), 0) << IMG_GetError();
  }
  EXPECT_EQ(pictures, 164) << "every picture of the catalogue, once";
}

// A cut-out keeps its drawing inside the picture with a margin: a figure,
// icon or sticker outline that touches the edge is cut off on the stage.
TEST_F(ContactSheets, NoCutOutTouchesItsEdge) {
  zt::Art art;
  const int margin = 2;  // pixels at twice the shown size: one UI pixel
  for (const Family& fam : families(art)) {
    if (fam.opaque || fam.name == "layers") continue;  // full pictures and backdrop layers cover their box
    for (const Entry& e : fam.entries) {
      if (e.path.empty()) continue;
      auto loaded = surface(IMG_Load(e.path.c_str()));
      ASSERT_TRUE(loaded) << e.path << ": " << IMG_GetError();
      auto img = surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      SDL_LockSurface(img.get());
      int touching = 0;
      std::string where;
      for (int y = 0; y < img->h; ++y)
        for (int x = 0; x < img->w; ++x) {
          if (x >= margin && y >= margin && x < img->w - margin && y < img->h - margin) {
            x = img->w - margin - 1;  // skip the inside of the row
            continue;
          }
          if (alpha_at(img.get(), x, y) == 0) continue;
          if (touching++ == 0) where = std::to_string(x) + "," + std::to_string(y);
        }
      SDL_UnlockSurface(img.get());
      if (touching) ADD_FAILURE() << e.expected << ": " << touching << " px at the edge, first at " << where;
    }
  }
}

// The layered backdrop stacks: each layer above the sky leaves the sky
// showing at the top and covers the bottom.
TEST_F(ContactSheets, BackdropLayersStack) {
  zt::Art art;
  for (const char* id : {"clouds", "hills", "ground"}) {
    SCOPED_TRACE(id);
    auto img = surface(IMG_Load(art.bg(id).c_str()));
    ASSERT_TRUE(img) << IMG_GetError();
    auto argb = surface(SDL_ConvertSurfaceFormat(img.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_LockSurface(argb.get());
    EXPECT_EQ(alpha_at(argb.get(), 0, 0), 0);
    EXPECT_EQ(alpha_at(argb.get(), argb->w - 1, 0), 0);
    if (std::string(id) != "clouds") {
      EXPECT_EQ(alpha_at(argb.get(), 0, argb->h - 1), 255);
      EXPECT_EQ(alpha_at(argb.get(), argb->w / 2, argb->h - 1), 255);
    }
    SDL_UnlockSurface(argb.get());
  }
}

}  // namespace

namespace {

// Where a picture is solid, on a coarse grid (8 x 8 pixels a cell): what
// its silhouette looks like at stage size.
std::vector<bool> silhouette(const std::string& path, int& w, int& h) {
  auto loaded = surface(IMG_Load(path.c_str()));
  if (!loaded) return {};
  auto img = surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  const int cell = 8;
  w = img->w / cell, h = img->h / cell;
  std::vector<bool> out(static_cast<size_t>(w * h));
  SDL_LockSurface(img.get());
  for (int y = 0; y < h * cell; ++y)
    for (int x = 0; x < w * cell; ++x)
      if (alpha_at(img.get(), x, y) > 128) out[static_cast<size_t>((y / cell) * w + x / cell)] = true;
  SDL_UnlockSurface(img.get());
  return out;
}

}  // namespace

// Every pose of a character reads as itself at stage size: any two of its
// pictures differ in at least 100 cells of their silhouettes (an arm's worth
// of the figure moved: an arm held to the body in one pose and flung out in
// the other), not merely in a face or a prop.
TEST_F(ContactSheets, EachCharactersPosesHaveSilhouettesOfTheirOwn) {
  zt::Art art;
  std::vector<std::pair<std::string, std::vector<std::string>>> characters;
  std::vector<std::string> man;
  for (const auto& p : kManPoses) man.push_back(art.zovrek(p));
  characters.push_back({"the man", man});
  for (const auto& c : kCasts) {
    std::vector<std::string> poses;
    for (const auto& p : kWifePoses) poses.push_back(art.wife(p, c));
    characters.push_back({c, poses});
  }
  size_t fewest = SIZE_MAX;
  std::string closest;
  for (const auto& [who, files] : characters) {
    std::vector<std::vector<bool>> masks;
    for (const auto& f : files) {
      int w = 0, h = 0;
      masks.push_back(silhouette(f, w, h));
      ASSERT_FALSE(masks.back().empty()) << f;
    }
    for (size_t a = 0; a < masks.size(); ++a)
      for (size_t b = 0; b < a; ++b) {
        size_t differ = 0;
        for (size_t i = 0; i < masks[a].size(); ++i) differ += masks[a][i] != masks[b][i];
        const std::string pair =
            who + ": " + fs::path(files[a]).stem().string() + " and " + fs::path(files[b]).stem().string();
        if (differ < fewest) fewest = differ, closest = pair;
        EXPECT_GE(differ, 100u) << pair << " read alike: their silhouettes differ in " << differ << " cells";
      }
  }
  std::printf("[ poses    ] the two most alike: %s, %zu cells apart\n", closest.c_str(), fewest);
}
