// Host keys of the window backend as the BIOS key buffer gives them: control
// keys as their bytes, Ctrl-letters as 1..26, the extended keys as 0 and
// their scan codes, and the keys that the traps decide on. Printable
// characters arrive through the host's text input, so that the keyboard
// layout and Shift are the host's.
#include <SDL.h>

#include "platform/backend.h"

namespace {

struct KeyMap {
  int sdl;
  int code;
};

constexpr KeyMap PLAIN_KEYS[] = {
    {SDLK_RETURN, 13},    {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27}, {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},
    {SDLK_F1, WINDOW_KEY_EXTENDED + 0x3B},  {SDLK_F2, WINDOW_KEY_EXTENDED + 0x3C},
    {SDLK_F3, WINDOW_KEY_EXTENDED + 0x3D},  {SDLK_F4, WINDOW_KEY_EXTENDED + 0x3E},
    {SDLK_F5, WINDOW_KEY_EXTENDED + 0x3F},  {SDLK_F6, WINDOW_KEY_EXTENDED + 0x40},
    {SDLK_F7, WINDOW_KEY_EXTENDED + 0x41},  {SDLK_F8, WINDOW_KEY_EXTENDED + 0x42},
    {SDLK_F9, WINDOW_KEY_EXTENDED + 0x43},  {SDLK_F10, WINDOW_KEY_EXTENDED + 0x44},
    {SDLK_F11, WINDOW_KEY_EXTENDED + 0x85}, {SDLK_F12, WINDOW_KEY_EXTENDED + 0x86},
    {SDLK_UP, WINDOW_KEY_EXTENDED + 0x48},  {SDLK_DOWN, WINDOW_KEY_EXTENDED + 0x50},
    {SDLK_LEFT, WINDOW_KEY_EXTENDED + 0x4B}, {SDLK_RIGHT, WINDOW_KEY_EXTENDED + 0x4D},
    {SDLK_HOME, WINDOW_KEY_EXTENDED + 0x47}, {SDLK_END, WINDOW_KEY_EXTENDED + 0x4F},
    {SDLK_PAGEUP, WINDOW_KEY_EXTENDED + 0x49}, {SDLK_PAGEDOWN, WINDOW_KEY_EXTENDED + 0x51},
    {SDLK_INSERT, WINDOW_KEY_EXTENDED + 0x52}, {SDLK_DELETE, WINDOW_KEY_EXTENDED + 0x53},
    {SDLK_PRINTSCREEN, WINDOW_KEY_SPECIAL + SPECIAL_PRTSC},
    {SDLK_SYSREQ, WINDOW_KEY_SPECIAL + SPECIAL_SYSRQ},
};

// The keypad's second meaning while Num Lock is off.
constexpr KeyMap KEYPAD_KEYS[] = {
    {SDLK_KP_8, WINDOW_KEY_EXTENDED + 0x48}, {SDLK_KP_2, WINDOW_KEY_EXTENDED + 0x50},
    {SDLK_KP_4, WINDOW_KEY_EXTENDED + 0x4B}, {SDLK_KP_6, WINDOW_KEY_EXTENDED + 0x4D},
    {SDLK_KP_7, WINDOW_KEY_EXTENDED + 0x47}, {SDLK_KP_1, WINDOW_KEY_EXTENDED + 0x4F},
    {SDLK_KP_9, WINDOW_KEY_EXTENDED + 0x49}, {SDLK_KP_3, WINDOW_KEY_EXTENDED + 0x51},
    {SDLK_KP_0, WINDOW_KEY_EXTENDED + 0x52}, {SDLK_KP_PERIOD, WINDOW_KEY_EXTENDED + 0x53},
};

int lookup(const KeyMap* table, int count, int sdl) {
  for (int i = 0; i < count; ++i)
    if (table[i].sdl == sdl) return table[i].code;
  return WINDOW_KEY_NONE;
}

}  // namespace

int window_key_code(int sdl_keycode, int sdl_modifiers) {
  bool ctrl = (sdl_modifiers & KMOD_CTRL) != 0;
  bool shift = (sdl_modifiers & KMOD_SHIFT) != 0;
  bool alt = (sdl_modifiers & KMOD_ALT) != 0;
  if (sdl_keycode == SDLK_PAUSE || sdl_keycode == SDLK_CANCEL)
    return ctrl ? WINDOW_KEY_SPECIAL + SPECIAL_CTRL_BREAK : WINDOW_KEY_NONE;
  if (sdl_keycode == SDLK_PRINTSCREEN && alt) return WINDOW_KEY_SPECIAL + SPECIAL_SYSRQ;
  if (ctrl && sdl_keycode >= SDLK_a && sdl_keycode <= SDLK_z) {
    if (sdl_keycode == SDLK_c) return WINDOW_KEY_SPECIAL + SPECIAL_CTRL_C;
    if (sdl_keycode == SDLK_s) return WINDOW_KEY_SPECIAL + SPECIAL_CTRL_S;
    if (sdl_keycode == SDLK_p) return WINDOW_KEY_SPECIAL + SPECIAL_CTRL_P;
    return sdl_keycode - SDLK_a + 1;
  }
  if (sdl_keycode == SDLK_TAB && shift) return WINDOW_KEY_EXTENDED + 0x0F;
  if (!(sdl_modifiers & KMOD_NUM)) {
    int keypad = lookup(KEYPAD_KEYS, (int)(sizeof KEYPAD_KEYS / sizeof KEYPAD_KEYS[0]), sdl_keycode);
    if (keypad != WINDOW_KEY_NONE) return keypad;
  }
  return lookup(PLAIN_KEYS, (int)(sizeof PLAIN_KEYS / sizeof PLAIN_KEYS[0]), sdl_keycode);
}
