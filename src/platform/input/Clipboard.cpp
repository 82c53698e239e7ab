/*
 * Uses SDL's clipboard while its video subsystem is initialised and otherwise a string member,
 * which also takes a write that SDL refuses.
 */
#include "platform/input/Clipboard.hpp"

#include <SDL.h>

namespace zt::platform {

namespace {
bool sdl_clipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

std::string Clipboard::get() {
  if (!sdl_clipboard()) return local_;
  char* raw = SDL_GetClipboardText();
  std::string out = raw ? raw : "";
  // SDL hands over its own allocation, so it is copied first and then freed here.
  SDL_free(raw);
  return out;
}

void Clipboard::set(const std::string& text) {
  if (!sdl_clipboard() || SDL_SetClipboardText(text.c_str()) != 0) local_ = text;
}

}  // namespace zt::platform
