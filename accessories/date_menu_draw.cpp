// The pictures of the date selection menu: its title, the year and month
// buttons, the header switches, the bottom bar and the day grid.
#include <cstdio>
#include <cstring>

#include "accessories/date_menu.h"
#include "accessories/date_model.h"
#include "framework/frame/help_ids.h"
#include "framework/frame/run_state.h"
#include "framework/menus/accessory_menu.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "platform/display.h"
#include "platform/text.h"

namespace {

// Paints the date menu from the run state: program_number, run_mode and date_menu_state choose the
// title, the help id and the bar, while month, year_index and day_marks decide what the day grid
// shows. draw_grid_panels clears the calendar box, so it has to come before draw_day_grid, which
// paints nothing where no day falls. Font, spacing, colours and alignment are settings shared by
// all text output, so the painters that draw text themselves set them first.
constexpr int16_t BUTTON_W = 90;
constexpr int16_t BUTTON_H = 15;

// Starts at 0, which means that no title has been drawn yet and there is nothing to cover.
int16_t title_width = 0;   // of the title drawn last, for the cover of state 30

// The letter is measured after font, spacing and face are set, so the label starts exactly where
// the letter ends; measured earlier, the width would follow another painter's settings.
void button_text(int16_t x, int16_t y, const char* letter, const char* label, int16_t letter_colour,
                 int16_t label_colour) {
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(letter_colour, 15);
  txt_draw(x + 8, y + 1, letter);
  int16_t w = static_cast<int16_t>(txt_string_width(letter));
  txt_set_colors(label_colour, 15);
  txt_draw(x + 8 + w, y + 1, label);
}

// A year or month button: normal (state 0) or chosen (state 1).
void draw_button(int16_t x, int16_t y, char letter, const char* label, int16_t state) {
  int16_t fill = state == 1 ? 10 : 5;
  int16_t border = state == 1 ? 1 : 13;
  paint_fill(fill, x, y, x + BUTTON_W, y + BUTTON_H);
  paint_outline(border, x + 1, y + 1, x + BUTTON_W - 1, y + BUTTON_H - 1);
  char letter_text[2] = {letter, '\0'};
  char text[24];
  std::snprintf(text, sizeof text, ") %s", label);
  button_text(x, y, letter_text, text, state == 1 ? 1 : 11, state == 1 ? 1 : 13);
}

// Four outlines, each one pixel further in, make a border four pixels thick: from 380, 100 the
// last one starts at 383, 103.
void nested_frames(int16_t colour, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  for (int16_t i = 0; i < 4; ++i) paint_outline(colour, x1 + i, y1 + i, x2 - i, y2 - i);
}

struct HelpIds {
  int16_t program;
  const char* today;      // run mode 15
  const char* edit;       // 5
  const char* print;      // 10
  const char* other;
  const char* transfer;   // 25
};

// The entry with program 0 has to stay last: set_date_menu_help_id starts from the last entry and
// keeps it when no program matches.
const HelpIds help_ids[] = {
    {PROGRAM_TICKLER, HELP_TICKLER_DATE_MENU, HELP_TICKLER_DATE_MENU_EDIT, HELP_TICKLER_DATE_MENU,
     HELP_TICKLER_DATE_MENU, HELP_TICKLER_DATE_MENU_TRANSFER},
    {PROGRAM_EXPENSE, HELP_EXPENSE_DATE_MENU, HELP_EXPENSE_DATE_MENU_EDIT, HELP_EXPENSE_PRINT, HELP_CALENDAR_DAY,
     HELP_DATE_MENU_TRANSFER},
    {PROGRAM_CALLREPORT, HELP_CALL_DATE_MENU, HELP_CALL_DATE_MENU_EDIT, HELP_DATE_MENU, HELP_DATE_MENU,
     HELP_DATE_MENU_TRANSFER},
    {0, HELP_DATE_MENU, HELP_DATE_MENU_EDIT, HELP_DATE_MENU, HELP_DATE_MENU, HELP_DATE_MENU_TRANSFER},   // calendar, planner and the rest
};

// Gives the title's first words; the two functions below add the rest, and the pieces bring their
// own blanks. The start of an expense range reads " Print Expense Report Start Date Menu ", a new
// calendar page " Set Calendar Select Date Menu ". For the calendar, other run modes leave the
// switch and get Edit or Enter.
const char* title_prefix() {
  switch (program_number) {
    case PROGRAM_TICKLER: return " Activity Tickler ";
    case PROGRAM_CALLREPORT: return " Sales Call Report ";
    case PROGRAM_EXPENSE: return date_menu_range_state() ? " Print " : " ";
    case PROGRAM_CALENDAR:
      if (run_mode == RUN_MODE_NEW) return " Set ";
      if (run_mode == RUN_MODE_EVENT_TRANSFER) return " ";
      break;
    default: break;
  }
  return run_mode == RUN_MODE_EDIT ? " Edit " : " Enter ";
}

const char* title_program_word() {
  if (program_number == PROGRAM_CALENDAR) return "Calendar ";
  if (program_number == PROGRAM_EXPENSE) return "Expense Report ";
  return "";
}

const char* title_mode_word() {
  bool day_file = program_number == PROGRAM_CALENDAR || program_number == PROGRAM_TICKLER;
  if (day_file && run_mode == RUN_MODE_EVENT_TRANSFER) return "Event Transfer ";
  if (program_number == PROGRAM_EXPENSE && date_menu_state == 25) return "Start ";
  if (program_number == PROGRAM_EXPENSE && date_menu_state == 30) return "End ";
  return "Select ";
}

}  // namespace

bool date_menu_range_state() { return date_menu_state == 25 || date_menu_state == 30; }

void draw_date_menu_title() {
  char title[96];
  std::snprintf(title, sizeof title, "%s%s%sDate Menu ", title_prefix(), title_program_word(), title_mode_word());
  // The End title is shorter than the Start title, so the ends of the old plate would stay
  // visible. The cover reaches 20 past half the old width on both sides of the centre 320: a width
  // of 200 clears 200 to 440. It must run before title_width takes the new value.
  if (date_menu_state == 30 && title_width > 0)
    paint_fill(15, 300 - title_width / 2, 45, 340 + title_width / 2, 76);
  draw_plate_title(title, 320, 50);
  title_width = text_width_scratch;
}

void set_date_menu_help_id() {
  const HelpIds* ids = &help_ids[sizeof help_ids / sizeof help_ids[0] - 1];
  for (const HelpIds& h : help_ids)
    if (h.program == program_number) {
      ids = &h;
      break;
    }
  const char* id = ids->other;
  if (run_mode == RUN_MODE_NEW) id = ids->today;
  if (run_mode == RUN_MODE_EDIT) id = ids->edit;
  if (run_mode == RUN_MODE_PRINT) id = ids->print;
  if (run_mode == RUN_MODE_EVENT_TRANSFER) id = ids->transfer;
  std::snprintf(help_screen_id, sizeof help_screen_id, "%s", id);
}

// The header switches and, with the keycons shown, bar type 8 with the
// keys Exit and Help; hidden, the help keycon and the restore button.
void set_date_menu_bar() {
  bool range = date_menu_range_state();
  draw_mouse_help_icon(mouse_help_on == 1 ? 10 : 5, 575, 45);
  // This case returns before the bar fields are set, so bar_type and the two counts keep their
  // former values.
  if (keycon_display == KEYCONS_HIDDEN) {
    draw_help_keycon(5, 525, 45);
    draw_keycon(10, range ? 300 : 575, 305);
    return;
  }
  draw_keycon(5, 525, 45);
  txt_set_font(font_bit5x8);
  txt_set_spacing(6);
  txt_set_face(48);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(13, 15);
  // Over the two keys in every state (the range's caption box stands to
  // their right).
  txt_draw(228, 291, "Exit");
  txt_draw(373, 291, "Help");
  bar_type = 8;
  bar_key_count = 1;
  bar_letter_count = -2;
  draw_command_keys(1, 3);
}

// first and last count the buttons from 0; equal values repaint a single button.
void draw_year_buttons(int16_t first, int16_t last, int16_t state, int16_t page) {
  for (int16_t k = first; k <= last && k < 6; ++k) {
    int16_t x = static_cast<int16_t>(45 + 95 * (k % 3));
    int16_t y = static_cast<int16_t>(k < 3 ? 105 : 130);
    char year[8];
    if (k == 5 && page < 2) {
      std::snprintf(year, sizeof year, "More");
    } else {
      // A page holds five years: page 1 starts at index 6, the year 1999. On page 2 the sixth
      // button shows 2009 instead of More, because no year follows index 16.
      int16_t index = static_cast<int16_t>(k == 5 ? LAST_YEAR_INDEX : 5 * page + k + 1);
      std::snprintf(year, sizeof year, "%d", BASE_YEAR + index);
    }
    draw_button(x, y, static_cast<char>('A' + k), year, state);
  }
}

void draw_month_buttons(int16_t first, int16_t last, int16_t state) {
  for (int16_t k = first; k <= last && k < 12; ++k) {
    int16_t x = static_cast<int16_t>(45 + 95 * (k % 3));
    int16_t y = static_cast<int16_t>(180 + 25 * (k / 3));
    // Button 4 lands at x 140, y 205 and reads "E) May"; month_names counts from 1, hence k + 1.
    draw_button(x, y, static_cast<char>('A' + k), month_names[k + 1], state);
  }
}

// y moves only the text. The plate is fixed at 102 to 128, so the two fit together for y 130,
// which puts the text at 104.
void draw_month_title(int16_t y) {
  paint_fill(5, 390, 102, 596, 128);
  paint_outline(13, 391, 103, 595, 127);
  int16_t m = (month >= 1 && month <= 12) ? month : 1;
  char text[48];
  std::snprintf(text, sizeof text, " %s%d Calendar ", month_names[m], BASE_YEAR + year_index);
  txt_set_font(font_hlv13);
  txt_set_spacing(2);
  txt_set_face(33);
  txt_set_colors(13, 15);
  txt_set_align(TXT_CENTER, TXT_TOP);
  txt_draw(495, y - 26, text);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

void draw_weekday_header(int16_t x, int16_t y) {
  static const char* const letters[7] = {"S", "M", "T", "W", "T", "F", "S"};
  txt_set_font(font_bit5x8);
  txt_set_spacing(6);
  txt_set_face(49);
  txt_set_colors(11, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
  // The step of 30 matches the columns of day_cell_corner; change both together.
  for (int16_t c = 0; c < 7; ++c) txt_draw(x + 30 * c, y, letters[c]);
}

// The cell of a day with its number; the number has the frame's colour.
void draw_day_cell(int16_t x, int16_t y, int16_t day_number, int16_t fill, int16_t frame) {
  paint_fill(fill, x + 1, y + 1, x + 25, y + 19);
  paint_outline(frame, x + 2, y + 2, x + 24, y + 18);
  char number[8];
  std::snprintf(number, sizeof number, "%d", day_number);
  txt_set_font(font_hlv16);
  txt_set_spacing(3);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(frame, 15);
  txt_draw(x + 5 + (day_number < 10 ? 9 : 0), y + 2, number);
}

// start is the column of day 1, 0 at the left. With start 5 a month of 31 days needs 36 cells, one
// more than five rows hold; with start 4 it needs exactly 35.
int16_t grid_rows(int16_t start) { return start >= 5 ? 6 : 5; }

// Reverses the day formula of check_grid_day. Day 15 with start 3 is cell 17, column 3 of row 2,
// so its corner is 480, 176.
void day_cell_corner(int16_t day_number, int16_t start, int16_t* x, int16_t* y) {
  int16_t cell = static_cast<int16_t>(day_number - 1 + start);
  *x = static_cast<int16_t>(390 + 30 * (cell % 7));
  *y = static_cast<int16_t>(130 + 23 * (cell / 7));
}

void draw_day_grid(int16_t start, int16_t chosen) {
  for (int16_t r = 0; r < grid_rows(start); ++r) {
    for (int16_t c = 0; c < 7; ++c) {
      // Cells without a day are left as they are, so remains of a longer month vanish only when
      // the box is cleared first.
      if (check_grid_day(c, r, start) != 0) continue;
      int16_t d = static_cast<int16_t>(r * 7 + c - start + 1);
      int16_t x, y;
      day_cell_corner(d, start, &x, &y);
      // The chosen day takes precedence over its record mark; a chosen value of 0 highlights no
      // day.
      if (d == chosen)
        draw_day_cell(x, y, d, 10, 1);
      else if (day_marks[d] == '1')
        draw_day_cell(x, y, d, 13, 5);
      else
        draw_day_cell(x, y, d, 5, 13);
    }
  }
}

int16_t check_grid_day(int16_t column, int16_t row, int16_t start) {
  int16_t d = static_cast<int16_t>(row * 7 + column - start + 1);
  return (d < 1 || d > days_in_month(month, year_index)) ? 2 : 0;
}

void draw_grid_panels() {
  paint_fill(15, 380, 100, 607, 270);
  nested_frames(5, 380, 100, 607, 270);
  // Runs just outside the month buttons, which span 45, 180 to 325, 270.
  nested_frames(15, 35, 175, 335, 275);
  draw_month_title(130);
  draw_weekday_header(400, 118);
}
