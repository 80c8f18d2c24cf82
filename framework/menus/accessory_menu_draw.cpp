// Drawing of the menu of boxed numbered choices: its forms, the title on its
// plate, the header switches, the item boxes and the bar words.
#include <cstdio>

#include "framework/frame/help_ids.h"
#include "framework/menus/accessory_menu.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/icons.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

// Paints a page of boxed, numbered choices from a MenuForm record and supplies the geometry that
// input needs to match it. The record is picked from program_number and run_mode, then
// draw_main_menu carries it through title, header icons, item boxes and command bar. The bar is
// driven by globals: set_menu_bar_words must store the layout type and key count before
// draw_command_keys runs, because the bar code reads them from there.
const MenuForm calendar_form = {81, " Calendar", "  Main Menu ", 4, 1, 23, 5, HELP_CALENDAR_MENU, 80};
const MenuForm tickler_form = {91, " Activity Tickler", "  Main Menu ", 4, 1, 23, 5, HELP_TICKLER_MENU, 80};
const MenuForm phase_form = {901, " Sales ", "Cycle Plan Select Phase Menu ", 5, 0, 16, 6, HELP_PHASE_MENU, 80};
const MenuForm phase_edit_form = {901, " Sales ", "Cycle Plan Select Phase Menu ", 5, 0, 16, 6, HELP_PHASE_MENU_EDIT, 80};
const MenuForm phase_print_form = {901, " Print ", "Cycle Plan Select Phase Menu ", 6, 0, 6, 7, HELP_PHASE_MENU_PRINT, 80};

// Indexed by item index, so "All" belongs to digit 6, which only the six-item print form reaches.
const char* const phase_names[] = {"Prospect", "Qualify", "Verify", "Commit", "Closing", "All"};

// Bar keys for clicks and prompts, by layout: code and x range.
struct MenuBarKey {
  uint8_t code;
  int16_t x1, x2;
};

struct MenuBar {
  int16_t bar_type;
  MenuBarKey keys[8];
};

// These ranges repeat the key positions of layouts 23, 16 and 6 in command_bar_table.cpp: each
// starts 6 or 7 pixels left of the key's x and ends 44 further on. In layout 23, ESC at 68 gives
// 62 to 106. Move a key in both tables. 'D' equals 0x44, the F10 code.
const MenuBar menu_bars[] = {
    {23, {{27, 62, 106}, {'1', 157, 201}, {'2', 252, 296}, {'3', 347, 391}, {'4', 442, 486}, {'D', 537, 581}}},
    {16,
     {{27, 44, 88}, {'1', 127, 171}, {'2', 210, 254}, {'3', 293, 337}, {'4', 376, 420}, {'5', 459, 503},
      {'D', 542, 586}}},
    {6,
     {{27, 34, 78}, {'1', 108, 152}, {'2', 182, 226}, {'3', 256, 300}, {'4', 330, 374}, {'5', 404, 448},
      {'6', 478, 522}, {'D', 552, 596}}},
};

bool accessory_form(const MenuForm* form) { return form->has_exit != 0; }

void set_menu_text(int16_t foreground, int16_t background) {
  txt_set_font(font_hlv20);
  txt_set_spacing(2);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(foreground, background);
}

}  // namespace

const MenuForms shared_menu_forms = {&calendar_form, &tickler_form, true};

// The run mode matters only once both accessory cases are ruled out; without a phase menu, every
// program but the calendar ends at the tickler form.
const MenuForm* current_menu_form(const MenuForms* forms) {
  if (program_number == PROGRAM_CALENDAR) return forms->calendar;
  if (program_number == PROGRAM_TICKLER || !forms->phase_menu) return forms->tickler;
  if (run_mode == RUN_MODE_PRINT) return &phase_print_form;
  if (run_mode == RUN_MODE_EDIT) return &phase_edit_form;
  return &phase_form;
}

// Two columns, with index 4 centred below them at 220 to 419. In print mode it moves to
// exit_x_in_print, 80 to 279, since the sixth box starts at 360 and would overlap it. An index
// outside 0..5 gets box 0.
Zone menu_item_box(const MenuForm* form, int16_t k) {
  static const int16_t xs[6] = {80, 360, 80, 360, 220, 360};
  static const int16_t ys[6] = {105, 105, 155, 155, 205, 205};
  if (k < 0 || k > 5) k = 0;
  int16_t x = xs[k];
  if (k == 4 && run_mode == RUN_MODE_PRINT) x = form->exit_x_in_print;
  return {x, ys[k], static_cast<int16_t>(x + 199), static_cast<int16_t>(ys[k] + 28)};
}

// k must be one of the form's own items: the box lookup falls back to item 0, but the label tables
// are indexed with k directly.
void draw_menu_item(const MenuForm* form, int16_t k, int16_t highlighted) {
  Zone box = menu_item_box(form, k);
  int16_t x = box.x1, y = box.y1;
  gfx_set_color(highlighted ? 10 : 5);
  gfx_fill_rect(x, y, x + 200, y + 28);
  gfx_set_color(highlighted ? 1 : 13);
  gfx_rect(x + 1, y + 1, x + 199, y + 27);
  bool exit_item = accessory_form(form) && k == 4;
  char text[32];
  const char* word = program_number == PROGRAM_CALENDAR ? "Calendar" : "Tickler";
  static const char* const verbs[] = {"Today's ", "Set ", "Edit ", "Print "};
  if (exit_item)
    snprintf(text, sizeof text, "Exit");
  else if (accessory_form(form))
    snprintf(text, sizeof text, "%s%s", verbs[k], word);
  else
    snprintf(text, sizeof text, "%s Phase%s", phase_names[k], k == 5 ? "s" : "");
  set_menu_text(highlighted ? 1 : 11, 15);
  int16_t text_x;
  if (exit_item) {
    txt_draw(x + 12, y + 4, "ESC) ");
    text_x = static_cast<int16_t>(x + 12 + txt_string_width("ESC) "));
  } else {
    char digit[2] = {static_cast<char>('1' + k), '\0'};
    txt_draw(x + 12, y + 4, digit);
    txt_draw(x + 12 + txt_string_width(digit) + 1, y + 4, ")");
    // The label's start is measured from the fixed text "3) ", not the digit drawn, so labels line
    // up whatever the width of their digit.
    text_x = static_cast<int16_t>(x + (accessory_form(form) ? 14 : 13) + txt_string_width("3) "));
  }
  set_menu_text(highlighted ? 1 : 13, highlighted ? 15 : 14);
  txt_draw(text_x, y + 4, text);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

void draw_plate_title(const char* title, int16_t centre_x, int16_t y) {
  txt_set_font(font_hlv16);
  txt_set_spacing(3);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(14, 15);
  // The plate call is passed no width, so the measured width is stored first; the title is then
  // centred with the same value.
  text_width_scratch = static_cast<int16_t>(txt_string_width(title));
  draw_text_plate(static_cast<int16_t>(centre_x - 5), y);
  txt_draw(centre_x - text_width_scratch / 2, y, title);
}

// bar_key_count is the index of the last key, not a total: 5 means six keys. The letter count of
// -2 keeps bar_draw_keys from drawing letter keys.
void set_menu_bar_words(const MenuForm* form) {
  bar_key_mark = 0;
  bar_type = form->bar_type;
  bar_key_count = form->bar_key_count;
  bar_letter_mark = -1;
  bar_letter_count = -2;
}

bool menu_bar_key_range(const MenuForm* form, uint8_t code, int16_t* x1, int16_t* x2) {
  for (const MenuBar& bar : menu_bars) {
    if (bar.bar_type != form->bar_type) continue;
    for (const MenuBarKey& key : bar.keys) {
      // Unused slots are zero-filled, so the x2 test stops code 0 from matching one. On a miss x1
      // and x2 stay untouched.
      if (key.code == code && key.x2 > 0) {
        *x1 = key.x1;
        *x2 = key.x2;
        return true;
      }
    }
  }
  return false;
}

void draw_main_menu(const MenuForm* form) {
  screen_code = form->screen_code;
  clear_work_area(15, 1);
  char title[64];
  snprintf(title, sizeof title, "%s%s", form->title_start, form->title_end);
  draw_plate_title(title, 320, 68);
  draw_mouse_help_icon(mouse_help_on == 1 ? 10 : 5, 575, 45);
  if (keycon_display == KEYCONS_HIDDEN) {
    draw_keycon(10, 575, 305);
    gfx_set_color(15);
    gfx_fill_rect(100, 255, 540, 286);
    draw_help_keycon(5, 525, 45);
  } else {
    draw_keycon(5, 525, 45);
  }
  // An accessory form counts only its digit items, so its fifth box, Exit, is added here.
  int16_t count = accessory_form(form) ? 5 : form->items;
  for (int16_t k = 0; k < count; k++) draw_menu_item(form, k, 0);
  set_menu_bar_words(form);
  if (keycon_display != KEYCONS_HIDDEN) draw_command_keys(1, 3);
  tmr_delay_ticks(4);
  draw_action_bar(1, 100, 255);
  txt_set_align(TXT_LEFT, TXT_TOP);
}
