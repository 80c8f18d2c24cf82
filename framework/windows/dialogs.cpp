// The two-button dialog: buttons and key legend of a dialog kind drawn into
// a box, the wait for a key or a click, the pressed-button animation. The
// pointer is shown while the dialog waits, and the driver's show/hide counter
// is left as the dialog found it; a click that answers is taken whole (its
// release read off), so that the next screen does not take it again.
// Both bytes of an extended key are read: in the kinds that answer only
// letters it answers nothing, in the kinds with an any-key answer it gives
// that answer (never the letter its scan code happens to equal).
#include <cstdio>

#include "framework/frame/mouse_driver.h"
#include "framework/windows/import_panels.h"
#include "framework/windows/paint.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

constexpr int ANY = 0;   // key column: any other key

// Kind family: its labels, legend pieces and keys. Legend pieces with odd
// index are key names, drawn in red.
struct DialogDef {
  int16_t family;
  const char* left_label;    // nullptr: no left button
  const char* right_label;
  const char* legend[7];
  int left_key;              // upper-case letter answering 1
  int right_key;             // letter answering 2, or ANY
  int takes_esc;             // Esc answers 0
};

const DialogDef dialogs[] = {
    {DLG_YES_NO, "Yes", "No", {"Type \"", "Y", "\" or \"", "N", "\" or \"", "Esc", "\" to Exit"}, 'Y', 'N', 0},
    {DLG_SAVE_EXIT, "Save", "Exit", {"Type \"", "S", "\" or \"", "E", "\" or \"", "Esc", "\" to Exit"}, 'S', 'E', 0},
    {DLG_SAVE_PRINT, "Save", "Print", {"Type \"", "S", "\" or \"", "P", "\" or \"", "Esc", "\" to Exit"}, 'S', 'P', 0},
    {DLG_EDIT_OTHER, "Edit", "Other Key", {"Type \"", "E", "\" or \"", "Any Other Key", "\""}, 'E', ANY, 1},
    {DLG_FILE_NOT_FOUND, "Try Again", "Other Key",
     {"Type \"", "T", "\" to Try Again or \"", "Any Other Key", "\" to Exit"}, 'T', ANY, 1},
    {DLG_IMPORT_MORE, "More", "Other Key",
     {"Type \"", "M", "\" to Import More or \"", "Any Other Key", "\" to Exit"}, 'M', ANY, 1},
    {DLG_ANY_KEY, nullptr, "Any Key", {"Type \"", "Any Key", "\" to Continue"}, 0, ANY, 1},
};

int16_t family_of(int16_t kind_or_state) {
  if (kind_or_state >= 1000) return DLG_ANY_KEY;
  if (kind_or_state >= 640 && kind_or_state < 660) return DLG_IMPORT_MORE;
  return static_cast<int16_t>(kind_or_state - kind_or_state % 100);
}

const DialogDef* dialog_def(int16_t kind_or_state) {
  int16_t family = family_of(kind_or_state);
  for (const DialogDef& d : dialogs) {
    if (d.family == family) return &d;
  }
  return nullptr;
}

void draw_button(int x, int y, int pressed, const char* label, int label_x) {
  static const int raised[4] = {5, 13, 5, 7};
  static const int sunk[4] = {15, 5, 15, 5};
  const int* colours = pressed ? sunk : raised;
  for (int i = 0; i < 4; ++i) paint_fill(colours[i], x + i, y + 37 + i, x + 70 - i, y + 57 - i);
  set_text_style(STYLE_TITLE, 0);
  txt_set_colors(pressed ? 13 : 5, 15);
  txt_draw(label_x, y + 44, label);
  txt_set_colors(15, 15);
  txt_draw(label_x + 1, y + 44, label);
}

// The answer of one key byte, or -1 when the kind does not take it.
int key_answer(const DialogDef* def, int key, int extended) {
  if (extended) return def->right_key == ANY ? 2 : -1;
  if (key == 27) return def->takes_esc ? 0 : -1;
  if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
  if (def->left_key != 0 && key == def->left_key) return 1;
  if (def->right_key == ANY || key == def->right_key) return 2;
  return -1;
}

// The import kinds' panel above their buttons, at the box's button origin.
void draw_import_panel(int16_t kind, int b, int v) {
  if (kind == DLG_IMPORT_MORE) {
    draw_import_counts(program_number, static_cast<int16_t>(b), static_cast<int16_t>(v - 70));
    return;
  }
  draw_error_heading(static_cast<int16_t>(b), static_cast<int16_t>(v - 90));
  if (kind == DLG_BAD_FILE_NAME) {
    draw_bad_file_name_text(static_cast<int16_t>(b), static_cast<int16_t>(v - 90));
  } else {
    draw_file_not_found_text(static_cast<int16_t>(b), static_cast<int16_t>(v - 90));
  }
}

}  // namespace

void draw_dialog_buttons(int16_t kind_state, int16_t x, int16_t y) {
  const DialogDef* def = dialog_def(kind_state);
  if (def == nullptr) return;
  int s = kind_state % 100;
  if (kind_state >= 1000 && kind_state <= 1999) s += 10;
  if (kind_state >= 640 && kind_state <= 660) s -= 40;
  int pressed = s % 2;
  if (pressed) {
    x = static_cast<int16_t>(x - 2);
    y = static_cast<int16_t>(y + 2);
  }
  int left = (s == 0 || s == 1 || s == 2) && def->left_label != nullptr;
  int right = s == 0 || s == 3 || s == 4 || s == 10 || s == 13 || s == 14;
  int redrawn = s != 0 && s != 10;
  if (left) {
    if (redrawn) paint_fill(15, x + 28, y + 35, x + 102, y + 59);
    draw_button(x + 30, y, pressed, def->left_label, x + 66);
  }
  if (right) {
    if (redrawn) paint_fill(15, x + 128, y + 35, x + 202, y + 59);
    draw_button(x + 130, y, pressed, def->right_label, x + 166);
  }
  leave_text_left();
}

void draw_key_legend(int16_t kind, int16_t y) {
  const DialogDef* def = dialog_def(kind);
  if (def == nullptr) return;
  set_text_style(STYLE_KEY, 0);
  char whole[128] = "";
  int used = 0;
  for (const char* piece : def->legend) {
    if (piece == nullptr) break;
    used += snprintf(whole + used, sizeof whole - used, "%s", piece);
    if (used >= static_cast<int>(sizeof whole)) break;
  }
  int x = 320 - txt_string_width(whole) / 2;
  for (int i = 0; i < 7 && def->legend[i] != nullptr; ++i) {
    txt_set_colors(i % 2 ? COLOUR_RED : COLOUR_TEXT, 15);
    txt_draw(x - i, y + 65, def->legend[i]);
    x += txt_string_width(def->legend[i]);
  }
  leave_text_left();
}

int16_t ask_dialog_buttons(int16_t kind, int16_t height) {
  const DialogDef* def = dialog_def(kind);
  if (def == nullptr) return 0;
  bool own_box = kind >= 600 && kind <= 699;
  int x0 = 205, y0 = own_box ? 140 : 135, w = 230, p = 290;
  if (kind != DLG_ANY_KEY_FIXED) {
    y0 -= height / 2;
    p += 30;
  }
  if (kind == DLG_IMPORT_MORE) p += 40;
  int v = y0 + height - 3;
  if (own_box) {
    w = 320;
    x0 = 160;
    if (kind == DLG_IMPORT_MORE) {
      height = static_cast<int16_t>(height + 20);
      y0 += 15;
    }
  }
  set_mouse_position(320, static_cast<int16_t>(p));
  int box_bottom = v + height + 80 < SCREEN_H ? v + height + 80 : SCREEN_H - 1;
  if (own_box) {
    store_window(static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x0 + w),
                 static_cast<int16_t>(box_bottom));
    draw_window_frame(static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(w - 200),
                      height, 0);
    set_text_style(STYLE_TITLE, 0);
    txt_draw(321, y0 + 3, "Action Window");
    leave_text_left();
  }
  int b = kind >= 1000 ? x0 - 50 : x0;
  if (own_box) {
    draw_import_panel(kind, b, v);
    if (kind == DLG_BAD_FILE_NAME) kind = DLG_FILE_NOT_FOUND;   // from here on the same dialog
    if (kind == DLG_IMPORT_MORE) v += 35;
    b += 45;
    v += 5;
  }
  draw_dialog_buttons(kind, static_cast<int16_t>(b), static_cast<int16_t>(v));
  draw_key_legend(kind, static_cast<int16_t>(v));
  if (kind == DLG_IMPORT_MORE) draw_import_again_text(static_cast<int16_t>(b), static_cast<int16_t>(v - 110));

  int answer = -1;
  const int16_t found = begin_pointer_wait();
  // A click from before the question does not answer it; a click during it,
  // on a button or not, is taken whole (held or a quick tap), so that none
  // is left to count again on the screen after the question.
  MouseRegs release = {6, 0, 0, 0, nullptr};
  call_mouse_driver(&release);
  while (answer < 0) {
    if (!kbd_hit()) {
      int mx, my;
      if (left_button_down()) {
        my = mouse_y();
        mx = mouse_x();
        take_button_release(0);
      } else {
        release = {6, 0, 0, 0, nullptr};
        call_mouse_driver(&release);
        if (release.bx == 0) continue;
        mx = release.cx;
        my = release.dx;
      }
      if (my >= v + 37 && my <= v + 57) {
        if (mx >= b + 30 && mx <= b + 100) answer = 1;
        if (mx >= b + 130 && mx <= b + 200) answer = 2;
      }
      continue;
    }
    hide_mouse();
    int key = kbd_read();
    int extended = 0;
    if (key == 0) {
      kbd_read();
      extended = 1;
    }
    answer = key_answer(def, key, extended);
    if (answer == 0) {
      end_pointer_wait(found);
      return 0;
    }
    if (answer < 0) show_mouse();
  }
  hide_mouse();
  int pressed_state = answer == 1 ? 1 : 3;
  draw_dialog_buttons(static_cast<int16_t>(kind + pressed_state), static_cast<int16_t>(b),
                      static_cast<int16_t>(v));
  tmr_delay_ticks(3);
  draw_dialog_buttons(static_cast<int16_t>(kind + pressed_state + 1), static_cast<int16_t>(b),
                      static_cast<int16_t>(v));
  tmr_delay_ticks(3);
  end_pointer_wait(found);
  if (kind == DLG_FILE_NOT_FOUND) {
    restore_window(static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x0 + w),
                   static_cast<int16_t>(box_bottom));
  }
  return static_cast<int16_t>(answer);
}
