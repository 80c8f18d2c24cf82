// Host keys of the window as the key buffer gets them.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/backend.h"

namespace {

// Checks window_key_code row by row: each entry pairs an SDL key and its modifiers with the code
// expected for the key buffer.
struct KeyCase {
  int sym, mod, code;
};

// Short names for the bases added to a scan code or a special key's number, so F1 is EXT + 0x3B.
constexpr int EXT = WINDOW_KEY_EXTENDED;
constexpr int SPC = WINDOW_KEY_SPECIAL;

// Plain letters give no code here, while Ctrl turns them into 1 to 26, except C, S and P, which
// are special keys. Without Num Lock, keypad 8 is the up arrow, 0x48.
const KeyCase KEYS[] = {
    {SDLK_RETURN, 0, 13},
    {SDLK_KP_ENTER, KMOD_NUM, 13},
    {SDLK_ESCAPE, 0, 27},
    {SDLK_TAB, 0, 9},
    {SDLK_TAB, KMOD_LSHIFT, EXT + 0x0F},
    {SDLK_BACKSPACE, 0, 8},
    {SDLK_F1, 0, EXT + 0x3B},
    {SDLK_F10, 0, EXT + 0x44},
    {SDLK_F11, 0, EXT + 0x85},
    {SDLK_F12, 0, EXT + 0x86},
    {SDLK_UP, 0, EXT + 0x48},
    {SDLK_DOWN, 0, EXT + 0x50},
    {SDLK_LEFT, 0, EXT + 0x4B},
    {SDLK_RIGHT, 0, EXT + 0x4D},
    {SDLK_HOME, 0, EXT + 0x47},
    {SDLK_END, 0, EXT + 0x4F},
    {SDLK_PAGEUP, 0, EXT + 0x49},
    {SDLK_PAGEDOWN, 0, EXT + 0x51},
    {SDLK_INSERT, 0, EXT + 0x52},
    {SDLK_DELETE, 0, EXT + 0x53},
    {SDLK_KP_8, 0, EXT + 0x48},
    {SDLK_KP_8, KMOD_NUM, WINDOW_KEY_NONE},   // a digit, from the text input
    {SDLK_a, 0, WINDOW_KEY_NONE},
    {SDLK_a, KMOD_LSHIFT, WINDOW_KEY_NONE},
    {SDLK_a, KMOD_LCTRL, 1},
    {SDLK_z, KMOD_RCTRL, 26},
    {SDLK_c, KMOD_LCTRL, SPC + SPECIAL_CTRL_C},
    {SDLK_s, KMOD_LCTRL, SPC + SPECIAL_CTRL_S},
    {SDLK_p, KMOD_LCTRL, SPC + SPECIAL_CTRL_P},
    {SDLK_PAUSE, KMOD_LCTRL, SPC + SPECIAL_CTRL_BREAK},
    {SDLK_PAUSE, 0, WINDOW_KEY_NONE},
    {SDLK_PRINTSCREEN, 0, SPC + SPECIAL_PRTSC},
    {SDLK_PRINTSCREEN, KMOD_LALT, SPC + SPECIAL_SYSRQ},
    {SDLK_SYSREQ, 0, SPC + SPECIAL_SYSRQ},
};

TEST(InputWindowKeys, HostKeysToBiosBytes) {
  // The key name tells which entry failed, as the loop goes on after a mismatch.
  for (const KeyCase& k : KEYS) EXPECT_EQ(window_key_code(k.sym, k.mod), k.code) << SDL_GetKeyName(k.sym);
}

}  // namespace
