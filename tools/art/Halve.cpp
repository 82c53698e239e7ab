// zt_halve PICTURE COPY: writes the half-size copy of a picture, made with
// the texture cache's own halving, so a screen at 1x reads the copy and
// draws exactly what halving the full picture at run time would draw.
#include <SDL.h>

#include <cstdio>

#include "platform/PictureFiles.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zt_halve PICTURE COPY\n");
    return 2;
  }
  SDL_Surface* full = zt::platform::decode_picture(argv[1]);
  if (!full) {
    std::fprintf(stderr, "zt_halve: cannot read %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  const bool ok = zt::platform::write_half_copy(full, argv[2]);
  SDL_FreeSurface(full);
  if (!ok) {
    std::fprintf(stderr, "zt_halve: cannot write %s: %s\n", argv[2], SDL_GetError());
    return 1;
  }
  return 0;
}
