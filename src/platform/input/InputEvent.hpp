#pragma once
// One input event as the game sees it: pointer (mouse and touch alike, in UI
// pixels), wheel, key, and text entry (committed text and the composition
// an input method is still editing, as Thai keyboards send).
#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/Geometry.hpp"

namespace zt::platform {

struct InputEvent {
  enum class Type { PointerButton, PointerMotion, Wheel, Key, Text, TextEditing };

  Type type = Type::PointerMotion;

  // Pointer: position in UI pixels; button 1 = left (a touch counts as left).
  Vec2 position;
  int button = 1;
  bool touch = false;

  // Buttons and keys: pressed (true) or released.
  bool pressed = false;

  // Wheel: steps, positive x right, positive y away from the player.
  Vec2 wheel;

  // Keys: SDL key code and modifiers; echo marks an automatic repeat.
  SDL_Keycode key = SDLK_UNKNOWN;
  uint16_t mods = 0;
  bool echo = false;

  // Text: the committed text, or the composition being edited (with the
  // cursor inside it, in code points).
  std::string text;
  int edit_cursor = 0;

  // ---- helpers for the keys the screens use ----
  bool is_key_press() const { return type == Type::Key && pressed && !echo; }
  // The main Enter key only (the keypad's Enter is a different key).
  bool is_main_enter() const { return type == Type::Key && key == SDLK_RETURN; }
  // 1 to 4 for those digits on the main row or the keypad, else 0.
  int digit_1_to_4() const;

  // ---- makers (the event pump and scripted tests use them) ----
  static InputEvent pointer_button(Vec2 at, bool down, int button = 1, bool touch = false);
  static InputEvent pointer_motion(Vec2 at, bool touch = false);
  static InputEvent wheel_at(Vec2 at, Vec2 steps);
  static InputEvent key_event(SDL_Keycode key, bool down, bool echo = false, uint16_t mods = 0);
  static InputEvent text_input(std::string text);
  static InputEvent text_editing(std::string composition, int cursor = 0);
};

}  // namespace zt::platform
