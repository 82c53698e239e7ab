#pragma once
// Picture files as the texture cache reads them: the decode, the 2 x 2
// average that halves a picture drawn below its own size, and the half-size
// copies the build writes beside the art with that same average, so a
// picture drawn at half size or less skips decoding its full-size file and
// still shows the very same pixels.
#include <SDL.h>

#include <filesystem>

namespace zt::platform {

// The file decoded: 8-bit RGB or RGBA kept as it comes, anything else made
// ARGB8888. Null when it cannot be read.
SDL_Surface* decode_picture(const std::filesystem::path& file);

// Half the size (2 x 2 pixels averaged, odd edges dropped), as ARGB8888,
// from any 24- or 32-bit surface with 8-bit channels.
SDL_Surface* halved(SDL_Surface* src);

// Whether every pixel is fully opaque (true for a surface with no alpha).
bool all_opaque(SDL_Surface* s);

// Width, height and whether it has an alpha channel, read from a PNG
// file's header with no decoding.
bool png_header(const std::filesystem::path& file, int& w, int& h, bool& alpha);

// Writes halved(full) as a PNG: RGB when every pixel of `full` is opaque
// (so a reader can tell an opaque picture from the copy alone), else RGBA.
bool write_half_copy(SDL_Surface* full, const std::filesystem::path& out);

}  // namespace zt::platform
