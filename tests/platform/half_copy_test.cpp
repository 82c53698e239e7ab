#include <gtest/gtest.h>

#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/PictureFiles.hpp"
#include "platform/RenderHarness.hpp"
#include "platform/Widgets.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

// A picture whose every pixel differs from its neighbours, odd-sized; with
// `alpha` some pixels are see-through, else it is saved without alpha.
std::string busy_png(const std::filesystem::path& dir, const std::string& name, int w, int h, bool alpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Uint8 a = alpha ? static_cast<Uint8>((x * 7 + y * 3) % 256) : 255;
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
          SDL_MapRGBA(s->format, static_cast<Uint8>(x * 5 + y), static_cast<Uint8>(y * 9 + x * x), static_cast<Uint8>(x ^ y), a);
    }
  SDL_Surface* save = alpha ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
  std::string file = (dir / (name + ".png")).string();
  IMG_SavePNG(save, file.c_str());
  if (save != s) SDL_FreeSurface(save);
  SDL_FreeSurface(s);
  return file;
}

// The frame's bytes as read back, row after row.
std::vector<uint8_t> frame_bytes(test::RenderHarness& h) {
  h.frame();
  SDL_Surface* shot = h.read();
  std::vector<uint8_t> out;
  const int row = shot->w * shot->format->BytesPerPixel;
  for (int y = 0; y < shot->h; ++y) {
    const auto* p = static_cast<const uint8_t*>(shot->pixels) + static_cast<std::ptrdiff_t>(y) * shot->pitch;
    out.insert(out.end(), p, p + row);
  }
  SDL_FreeSurface(shot);
  return out;
}

struct Drawn {
  std::vector<uint8_t> half_and_less;  // drawn at half and a quarter size
  std::vector<uint8_t> full;           // then at its own size
  bool opaque = false;
  std::size_t peak = 0;  // bytes the cache held at most
};

// Draws `file` at half and a quarter of its size, then at its own size.
Drawn draw(const std::string& file, const std::filesystem::path* pictures, const std::filesystem::path* copies) {
  test::RenderHarness h(640, 400);
  if (pictures) h.textures->set_half_copies(*pictures, *copies);
  auto* a = h.tree.root().add<TextureRect>("Half");
  auto* b = h.tree.root().add<TextureRect>("Quarter");
  Drawn d;
  for (TextureRect* r : {a, b}) {
    r->set_texture_path(file);
    r->set_expand(true);
    r->set_stretch_mode(StretchMode::Stretch);
  }
  const Texture* t = a->texture();
  if (!t) return d;
  a->set_rect({3, 5, t->w / 2.f, t->h / 2.f});
  b->set_rect({300, 5, t->w / 4.f, t->h / 4.f});
  d.opaque = t->opaque;
  d.half_and_less = frame_bytes(h);
  d.peak = h.textures->peak_bytes();
  a->set_rect({3, 5, static_cast<float>(t->w), static_cast<float>(t->h)});
  d.full = frame_bytes(h);
  return d;
}

}  // namespace

// A picture with a half-size copy from the build draws exactly the pixels
// that halving it at run time draws, at half size and below without ever
// decoding the full picture, and at full size from the picture itself. A
// copy older than its picture is not used.
TEST(HalfCopies, DrawWhatRunTimeHalvingDrawsWithoutDecodingThePicture) {
  test::TestServices ts;
  const auto pictures = ts.dir() / "art", copies = ts.dir() / "art_1x";
  std::filesystem::create_directories(pictures / "bg");
  std::filesystem::create_directories(copies / "bg");
  for (bool alpha : {false, true}) {
    SCOPED_TRACE(alpha ? "with alpha" : "opaque");
    const std::string file = busy_png(pictures / "bg", alpha ? "see_through" : "solid", 203, 131, alpha);
    const auto copy = copies / "bg" / std::filesystem::path(file).filename();
    SDL_Surface* full = decode_picture(file);
    ASSERT_NE(full, nullptr);
    ASSERT_TRUE(write_half_copy(full, copy));
    SDL_FreeSurface(full);

    const Drawn plain = draw(file, nullptr, nullptr);
    const Drawn halved = draw(file, &pictures, &copies);
    ASSERT_FALSE(plain.full.empty());
    EXPECT_EQ(plain.opaque, !alpha);
    EXPECT_EQ(halved.opaque, plain.opaque);
    EXPECT_TRUE(halved.half_and_less == plain.half_and_less);
    EXPECT_TRUE(halved.full == plain.full);
    const std::size_t picture_bytes = 203 * 131 * 4;
    EXPECT_GE(plain.peak, picture_bytes);
    EXPECT_LT(halved.peak, picture_bytes);

    std::filesystem::last_write_time(copy, std::filesystem::last_write_time(file) - std::chrono::hours(1));
    EXPECT_GE(draw(file, &pictures, &copies).peak, picture_bytes);
  }
}
