/*
 * Builds input events and maps digit keys to numbers. Each maker starts from a default event and
 * fills in the fields for its type, so readers must check type before trusting the rest.
 */
#include "platform/input/InputEvent.hpp"

namespace zt::platform {

// Releases and automatic repeats give a digit too; a caller wanting one answer per press also
// checks is_key_press().
int InputEvent::digit_1_to_4() const {
  if (type != Type::Key) return 0;
  switch (key) {
    case SDLK_1: case SDLK_KP_1: return 1;
    case SDLK_2: case SDLK_KP_2: return 2;
    case SDLK_3: case SDLK_KP_3: return 3;
    case SDLK_4: case SDLK_KP_4: return 4;
    default: return 0;
  }
}

InputEvent InputEvent::pointer_button(Vec2 at, bool down, int button, bool touch) {
  InputEvent e;
  e.type = Type::PointerButton;
  e.position = at;
  e.pressed = down;
  e.button = button;
  e.touch = touch;
  return e;
}

// button keeps its default of 1 here, which does not mean that the left button is held.
InputEvent InputEvent::pointer_motion(Vec2 at, bool touch) {
  InputEvent e;
  e.type = Type::PointerMotion;
  e.position = at;
  e.touch = touch;
  return e;
}

InputEvent InputEvent::wheel_at(Vec2 at, Vec2 steps) {
  InputEvent e;
  e.type = Type::Wheel;
  e.position = at;
  e.wheel = steps;
  return e;
}

InputEvent InputEvent::key_event(SDL_Keycode key, bool down, bool echo, uint16_t mods) {
  InputEvent e;
  e.type = Type::Key;
  e.key = key;
  e.pressed = down;
  e.echo = echo;
  e.mods = mods;
  return e;
}

InputEvent InputEvent::text_input(std::string text) {
  InputEvent e;
  e.type = Type::Text;
  e.text = std::move(text);
  return e;
}

InputEvent InputEvent::text_editing(std::string composition, int cursor) {
  InputEvent e;
  e.type = Type::TextEditing;
  e.text = std::move(composition);
  e.edit_cursor = cursor;
  return e;
}

}  // namespace zt::platform
