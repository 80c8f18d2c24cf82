// The Icon Help screen after the help pages: the header icons in a column,
// each with a line that says what it does, and on the dialer window and the
// day screens the screen's utility button. A left click flashes an entry; a
// right click switches the tickler, calendar and dialer icons and the
// utility button (the entries marked "[R]") between picture and keycon; a
// key or a right click anywhere else ends the screen. The switches are the
// screen's own: the icons of the real screen stay as they were.
#include <cstdio>
#include <cstring>

#include "framework/forms/zones.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "help/help_screens.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

constexpr int16_t ICON_X = 70;
constexpr int16_t SPACING = 33;
constexpr int16_t UTILITY_Y = 47;
constexpr int16_t UTILITY_ENTRY = 4;   // as draw_icon_help_entry numbers it

// The layout of one call, chosen by the screen code.
struct IconHelpLayout {
  int16_t utility;      // the utility button's code, 0 none
  int16_t kind;         // its description: 5 Set Local Area Code, 6 event transfer
  int16_t first_line_y;
  int16_t start;        // the icon column: entry k at start + 33 k
  int16_t footer_y;
};

IconHelpLayout choose_layout() {
  if (screen_code == 221) return {50, 5, 28, 47, 316};
  if (screen_code == 711 || screen_code == 712 || screen_code == 811 || screen_code == 812)
    return {400, 6, 28, 47, 316};
  return {0, 0, 44, 30, 300};
}

const char* const DESCRIPTIONS[7] = {
    "Starts Activity Tickler. Returns to current program.",
    "Starts Calendar Manager. Returns to current program.",
    "Starts Automatic Phone Dialer. Returns to current program.",
    "Prints on-screen information. Returns to current program.",
    "Turns Keycon display on and off.",
    "Displays HELP screens when Keycon display is turned off.",
    "Turns Mouse Help on and off.",
};

int16_t entry_y(const IconHelpLayout& layout, int16_t k) { return static_cast<int16_t>(layout.start + SPACING * k); }

// Entry k's picture in a look (5 normal, 10 pressed).
void draw_icon_picture(int16_t k, int16_t look, int16_t y) {
  switch (k) {
    case 1: draw_tickler_icon(look, ICON_X, y); break;
    case 2: draw_calendar_icon(look, ICON_X, y); break;
    case 3: draw_dialer_icon(look, ICON_X, y); break;
    case 4: draw_printer_icon(look, ICON_X, static_cast<int16_t>(y + 13)); break;
    case 5: draw_keycon(look == ICON_HIGHLIGHTED ? 10 : 5, ICON_X, y); break;
    case 6: draw_help_keycon(look, ICON_X, y); break;
    case 7: draw_mouse_help_icon(look, ICON_X, y); break;
    default: break;
  }
}

int16_t utility_code(int16_t look) {
  const IconHelpLayout layout = choose_layout();
  return static_cast<int16_t>(layout.utility + (look == ICON_HIGHLIGHTED ? 5 : 0));
}

// The keycon of an "[R]" entry (1 tickler, 2 calendar, 3 dialer, 4 utility).
int16_t entry_keycon(int16_t entry, int16_t look) {
  static const int16_t CODES[] = {0, 25, 20, 15, 30};
  int16_t code = CODES[entry];
  if (entry == UTILITY_ENTRY && utility_code(ICON_NORMAL) < 100) code = static_cast<int16_t>(code + 70);
  return static_cast<int16_t>(code + (look == ICON_HIGHLIGHTED ? 2 : 0));
}

void draw_footer(int16_t p) {
  gfx_set_line_style(0xFFFF);
  paint_fill(5, 55, p - 5, 585, p + 22);
  gfx_set_color(5);
  gfx_line(55, p - 5, 585, p - 5);
  gfx_set_color(13);
  gfx_line(55, p - 4, 585, p - 4);
  paint_outline(5, 55, p - 3, 585, p + 22);
  paint_outline(11, 56, p - 2, 584, p + 21);
  set_text_style(STYLE_TITLE, 0);
  txt_set_align(TXT_LEFT, TXT_TOP);
  TextPiece test[2] = {{"Click Left Mouse Button On Icon To Test - ", 13}, {"Type Any Key To Exit", COLOUR_RED}};
  draw_composed_line(320, static_cast<int16_t>(p + 1), test, 2);
  TextPiece right[3] = {{"Click Right Mouse Button on Icon with ", 15},
                        {"[R]", COLOUR_RED},
                        {" Displayed to Show Key Icon", 15}};
  draw_composed_line(320, static_cast<int16_t>(p + 11), right, 3);
  leave_text_left();
}

bool on_row(int16_t x, int16_t y, int16_t row_y, int16_t right) {
  return x >= ICON_X && x <= right && y >= row_y && y <= row_y + 28;
}

// A left click on an entry: description and icon (or its keycon) pressed,
// then back to normal.
void flash_entry(const IconHelpLayout& layout, int16_t k) {
  const int16_t y = entry_y(layout, k);
  const bool keycon = k <= 3 && icon_help_keycon_flags[k] != 0;
  hide_mouse();
  clear_help_line(y);
  draw_icon_descriptions(k, 1, layout.start, SPACING);
  if (keycon) draw_keycon(entry_keycon(k, ICON_HIGHLIGHTED), ICON_X, y);
  else draw_icon_picture(k, ICON_HIGHLIGHTED, y);
  show_mouse();
  tmr_delay_ticks(18);
  hide_mouse();
  if (keycon) draw_keycon(entry_keycon(k, ICON_NORMAL), ICON_X, y);
  else draw_icon_picture(k, ICON_NORMAL, y);
  clear_help_line(y);
  draw_icon_descriptions(k, 0, layout.start, SPACING);
  show_mouse();
}

void flash_utility(const IconHelpLayout& layout) {
  const bool keycon = icon_help_keycon_flags[UTILITY_ENTRY] != 0;
  hide_mouse();
  if (keycon) draw_keycon(entry_keycon(UTILITY_ENTRY, ICON_HIGHLIGHTED), ICON_X, UTILITY_Y);
  else draw_utility_button(static_cast<int16_t>(layout.utility + 5), ICON_X, UTILITY_Y);
  draw_utility_description(1, layout.kind, UTILITY_Y);
  show_mouse();
  tmr_delay_ticks(18);
  hide_mouse();
  if (keycon) draw_keycon(entry_keycon(UTILITY_ENTRY, ICON_NORMAL), ICON_X, UTILITY_Y);
  else draw_utility_button(layout.utility, ICON_X, UTILITY_Y);
  draw_utility_description(0, layout.kind, UTILITY_Y);
  show_mouse();
}

void switch_entry(int16_t entry, int16_t y) {
  hide_mouse();
  // The utility's keycon is 90 wide, the others' 40: the description beside
  // them stays.
  paint_fill(15, ICON_X, y, ICON_X + (entry == UTILITY_ENTRY ? 90 : 41), y + 28);
  icon_help_keycon_flags[entry] = draw_icon_help_entry(icon_help_keycon_flags[entry], entry, ICON_NORMAL, y);
  show_mouse();
}

}  // namespace

void draw_icon_descriptions(int16_t which, int16_t highlighted, int16_t y, int16_t spacing) {
  select_help_font();
  for (int16_t k = 1; k <= 7; ++k) {
    if (which != 0 && which != k) continue;
    const int16_t ty = static_cast<int16_t>(y + k * spacing + 9);
    int16_t x = 128;
    if (k <= 3) {
      txt_set_colors(COLOUR_RED, 15);
      txt_draw(x, ty, "[R] ");
      x = 152;
    }
    txt_set_colors(highlighted ? COLOUR_RED : COLOUR_TEXT, 15);
    txt_draw(x, ty, DESCRIPTIONS[k - 1]);
  }
}

void draw_utility_description(int16_t highlighted, int16_t kind, int16_t y) {
  const char* words = "Set Local Area Code";
  if (kind == 6) words = screen_code == 811 || screen_code == 812 ? "Activity Tickler Event Transfer"
                                                                   : "Calendar Event Transfer";
  char text[80];
  std::snprintf(text, sizeof text, "Enters %s Utility.", words);
  paint_fill(15, 166, y, 535, y + 28);
  select_help_font();
  txt_set_colors(COLOUR_RED, 15);
  txt_draw(166, y + 9, "[R] ");
  txt_set_colors(highlighted ? COLOUR_RED : COLOUR_TEXT, 15);
  txt_draw(190, y + 9, text);
}

int16_t draw_icon_help_entry(int16_t as_keycon_now, int16_t entry, int16_t look, int16_t y) {
  int16_t shown_as_keycon = 0;
  if (as_keycon_now) {
    if (entry == UTILITY_ENTRY) draw_utility_button(utility_code(look), ICON_X, y);
    else draw_icon_picture(entry, look, y);
  } else {
    draw_keycon(entry_keycon(entry, look), ICON_X, y);
    shown_as_keycon = 1;
  }
  tmr_delay_ticks(6);
  return shown_as_keycon;
}

void show_icon_help() {
  std::memset(icon_help_keycon_flags, 0, sizeof icon_help_keycon_flags);
  const IconHelpLayout layout = choose_layout();
  hide_mouse();
  select_help_font();
  txt_set_colors(COLOUR_TEXT, 15);
  txt_draw(ICON_X, layout.first_line_y, "Click on any icon to activate the function described.");
  if (layout.utility != 0) {
    draw_utility_button(layout.utility, ICON_X, UTILITY_Y);
    draw_utility_description(0, layout.kind, UTILITY_Y);
  }
  for (int16_t k = 1; k <= 7; ++k) draw_icon_picture(k, ICON_NORMAL, entry_y(layout, k));
  draw_icon_descriptions(0, 0, layout.start, SPACING);
  draw_footer(layout.footer_y);
  leave_text_left();
  for (;;) {
    show_mouse();
    MouseRegs status = {3, 0, 0, 0, nullptr};
    call_mouse_driver(&status);
    int16_t x, y;
    if (take_click(&x, &y)) {
      if (layout.utility != 0 && on_row(x, y, UTILITY_Y, 148)) {
        flash_utility(layout);
        continue;
      }
      for (int16_t k = 1; k <= 7; ++k)
        if (on_row(x, y, entry_y(layout, k), 110)) flash_entry(layout, k);
      continue;
    }
    if (take_right_click(&x, &y)) {
      if (layout.utility != 0 && on_row(x, y, UTILITY_Y, 148)) {
        switch_entry(UTILITY_ENTRY, UTILITY_Y);
        continue;
      }
      int16_t hit = 0;
      for (int16_t k = 1; k <= 3; ++k)
        if (on_row(x, y, entry_y(layout, k), 110)) hit = k;
      if (hit == 0) break;
      switch_entry(hit, entry_y(layout, hit));
      continue;
    }
    if (kbd_hit()) {
      if (kbd_read() == 0) kbd_read();
      break;
    }
  }
}
