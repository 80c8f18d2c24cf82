// The key caps the help pages draw: function, digit and letter keys, the
// wide keys (Enter, Backspace, Tab, Shift) and the small character keys.
// All are the framework's key top (draw_key_top) with a label of their own;
// a pressed cap is drawn 2 pixels left and down with the dark face and a
// white label.
#include "help/help_screens.h"

#include "framework/frame/run_state.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "platform/text.h"

namespace {

constexpr int16_t PRESSED = 50;

// The label of a function, digit or letter key; nullptr for none.
const char* fkey_label(int16_t key, char* buffer) {
  static const char* const NAMED[] = {nullptr, "F1O", "F1", "F2", "F3", "F4", "ESC", "F6", "F7", "F8"};
  if (key >= 1 && key <= 9) return NAMED[key];
  if (key == 120) return "F9";
  if (key >= 97 && key <= 105) {
    buffer[0] = static_cast<char>('1' + key - 97);
    return buffer;
  }
  if (key >= 107 && key <= 118) {
    buffer[0] = static_cast<char>('A' + key - 107);
    return buffer;
  }
  return nullptr;
}

const char* wide_label(int16_t kind) {
  switch (kind) {
    case 1: case 6: case 7: return "Enter";
    case 2: return "Backspace";
    case 3: case 5: return "Tab";
    case 4: return "Shift";
    default: return nullptr;
  }
}

void label_font() {
  txt_set_font(font_bit5x7);
  txt_set_face(48);
  txt_set_spacing(6);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

}  // namespace

void draw_fkey_cap(int16_t key, int16_t x, int16_t y) {
  char one[2] = {0, 0};
  const char* label = fkey_label(key, one);
  const bool pressed = label == nullptr && (label = fkey_label(static_cast<int16_t>(key - PRESSED), one));
  if (label == nullptr) return;
  paint_fill(15, x - 6, y, x + 22, y + 20);
  const int dx = pressed ? -2 : 0, dy = pressed ? 2 : 0;
  draw_key_top(pressed ? 1 : 0, 17, static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy));
  label_font();
  txt_set_colors(pressed ? 15 : 5, pressed ? 5 : 15);
  const int len = label[1] == '\0' ? 1 : (label[2] == '\0' ? 2 : 3);
  txt_draw(x + dx + (len == 1 ? 6 : len == 2 ? 4 : 1), y + dy + 4, label);
}

void draw_wide_key(int16_t kind, int16_t x, int16_t y) {
  const char* label = wide_label(kind);
  const bool pressed = label == nullptr && (label = wide_label(static_cast<int16_t>(kind - PRESSED)));
  if (label == nullptr) return;
  paint_fill(15, x - 13, y, x + 66, y + 20);
  const int dx = pressed ? -2 : 0, dy = pressed ? 2 : 0;
  draw_key_top(pressed ? 1 : 0, 68, static_cast<int16_t>(x - 7 + dx), static_cast<int16_t>(y + dy));
  label_font();
  txt_set_colors(pressed ? 15 : 5, pressed ? 5 : 15);
  txt_draw(x + 27 + dx - txt_string_width(label) / 2, y + dy + 4, label);
}

void draw_char_key(int16_t character, int16_t state, int16_t x, int16_t y) {
  const bool pressed = state == 9;
  paint_fill(15, x - 8, y - 3, x + 20, y + 17);
  const int dx = pressed ? -2 : 0, dy = pressed ? 2 : 0;
  draw_key_top(pressed ? 1 : 0, 18, static_cast<int16_t>(x - 2 + dx), static_cast<int16_t>(y - 3 + dy));
  const char text[2] = {static_cast<char>(character), '\0'};
  txt_set_font(font_bit5x8);
  txt_set_face(48);
  txt_set_spacing(6);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(pressed ? 15 : 5, pressed ? 5 : 15);
  const int narrow = (character == '1' || character == 'i' || character == 'l') ? 1 : 0;
  txt_draw(x + 5 + narrow + dx, y + 2 + dy, text);
}

void select_help_font() {
  txt_set_font(font_hlv13);
  txt_set_inter(2);
  txt_set_face(32);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

void clear_help_line(int16_t y) { paint_fill(15, 128, y, 535, y + 28); }
