// The expense program's hooks of the shared date code: the marks of the
// days that have records, the header prompts of the date menu, the caption
// and start date of the report's range, the range hand-over and the text
// of the range messages.
#include <cstdio>
#include <cstring>

#include "accessories/date_model.h"
#include "framework/frame/db_open.h"
#include "framework/frame/day_of_year.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/windows/mouse_help.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "platform/keyboard.h"
#include "platform/text.h"
#include "programs/expense/expense.h"

// Serves the date picking of the expense report: marks the days on file, takes the two ends of a
// range and draws the prompts and messages that go with them. date_menu_state drives the range. In
// state 25 take_expense_range_date stores a start and moves to 30, and in state 30 it checks an
// end against that start and moves to 35. The start waits in the range_start globals between the
// two calls, so the start has to be taken first. The drawing helpers share the text settings, and
// each sets its own before it draws.
int16_t range_start_mday = 0;
int16_t range_end_year = 0;
int16_t range_end_month = 0;
int16_t range_end_mday = 0;
int16_t range_end_day = 0;
int16_t range_day_count = 0;

namespace {

// The DBE codes tell fail_expense_db which database step failed.
constexpr int16_t DBE_OPEN = 6;
constexpr int16_t DBE_LOCK = 16;
constexpr int16_t DBE_CLOSE = 36;
constexpr int16_t DBE_SEARCH = 100;
constexpr int16_t MSG_END_BEFORE_START = 422;

bool inside(int16_t x, int16_t y, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// compute_day_of_year works on the global date, so that date is swapped out for the call and put
// back with day_of_year. Callers can therefore ask about a date without losing the current one.
int16_t day_of_year_of(int16_t m, int16_t d, int16_t index) {
  const int16_t keep[3] = {month, day, year_index};
  const int16_t keep_doy = day_of_year;
  month = m;
  day = d;
  year_index = index;
  compute_day_of_year();
  const int16_t doy = day_of_year;
  month = keep[0];
  day = keep[1];
  year_index = keep[2];
  day_of_year = keep_doy;
  return doy;
}

void text_style(int16_t colour) {
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  txt_set_face(33);
  txt_set_colors(colour, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

}  // namespace

void mark_expense_days() {
  // The marks are the characters '0' and '1', not the numbers. They are reset before the file is
  // opened, so a missing file leaves the whole month unmarked.
  std::memset(day_marks, '0', sizeof day_marks);
  KeyedDb* db = kdb_open(EXPENSE_FILE, "r", EXPENSE_FIELD_COUNT, EXPENSE_FIELDS);
  if (db == nullptr) {
    if (!db_file_missing(EXPENSE_FILE)) fail_expense_db(DBE_OPEN);
    return;
  }
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) {
    kdb_close(db);
    fail_expense_db(DBE_LOCK);
  }
  const uint32_t count = kdb_record_count(db);
  // An empty file skips the positioning, because a failed search here ends in fail_expense_db.
  if (count > 0 && (kdb_first_by_key(db, 0) != 0 || kdb_sync_key_cursor(db, 0) != 0)) {
    kdb_close(db);
    fail_expense_db(DBE_SEARCH);
  }
  // The record count caps the walk as well as the key cursor, so the loop ends after count records
  // at the latest.
  for (uint32_t i = 0; i < count && kdb_has_current_key(db, 0); ++i) {
    static ExpenseRecord scan;
    if (kdb_get_record(db, &scan) != 0) break;
    int16_t m, d, index;
    // The day number is the index itself: a record of the 14th in the shown month and year sets
    // day_marks[14]. Records whose text does not read as a date are passed over.
    if (read_date_text(scan.date_text, &m, &d, &index) == 0 && m == month && index == year_index) day_marks[d] = '1';
    if (kdb_next_by_key(db, 0) != 0) break;
  }
  if (kdb_close(db) != 0) fail_expense_db(DBE_CLOSE);
}

// The day comes from slot 0 but month and year from the globals, so this must run after the slot
// is written and before the globals are cleared.
void draw_range_start_date() {
  const char* entry = name_slots[0].second;
  char text[40];
  // A leading zero becomes a blank, so day "07" is drawn as " 7".
  const char tens = entry[3] == '0' ? ' ' : entry[3];
  std::snprintf(text, sizeof text, "%s%c%c, %d", month >= 1 && month <= 12 ? month_names[month] : "", tens, entry[4],
                BASE_YEAR + year_index);
  text_style(5);
  hide_mouse();
  const int16_t w = static_cast<int16_t>(txt_string_width(text));
  // Centred on x 495: a text 120 wide starts at 435.
  text_width_scratch = static_cast<int16_t>(495 - w / 2);
  txt_draw(text_width_scratch, 307, text);
  show_mouse();
}

// Returns 2 when the start was taken and an end is still needed, 1 when the end was refused, and 0
// when the range is complete or no range is being picked.
int16_t take_expense_range_date() {
  if (date_menu_state != 25 && date_menu_state != 30) return 0;
  NameSlot& slot = name_slots[date_menu_state == 25 ? 0 : 1];
  std::memset(slot.second, 0, sizeof slot.second);
  write_date_text(slot.second, month, day, year_index);
  if (date_menu_state == 25) {
    date_menu_state = 30;
    range_start_day = day_of_year_of(month, day, year_index);
    draw_range_start_date();
    range_start_year = year_index;
    range_start_month = month;
    range_start_mday = day;
    range_start_serial = day_serial;
    // The current date is cleared only after it was drawn and copied to the range_start globals;
    // the end is then picked from a blank date.
    day_serial = day = month = year_index = 0;
    hide_mouse();
    for (int16_t i = 0; i <= 3; ++i) paint_outline(15, 380 + i, 100 - i, 607 - i, 270 + i);
    set_mouse_position(620, 300);
    show_mouse();
    return 2;
  }
  date_menu_state = 35;
  range_end_day = day_of_year_of(month, day, year_index);
  // An end in the next year is counted on from the start's year. From day 364 of a 365-day year to
  // January 2 the end becomes 2 + 365 = 367, and the count below 367 - 364 + 1 = 4.
  if (year_index == range_start_year + 1) range_end_day = static_cast<int16_t>(range_end_day + 365 + is_leap_index(range_start_year));
  range_day_count = static_cast<int16_t>(range_end_day - range_start_day + 1);
  // Both ends count, so a range of one day gives 1 and anything lower means the end lies before
  // the start. The state goes back to 30, so the next pick is again taken as the end.
  if (year_index < range_start_year || range_day_count < 1) {
    show_message(MSG_END_BEFORE_START);
    date_menu_state = 30;
    show_mouse();
    return 1;
  }
  program_number = saved_program_number;
  range_end_year = year_index;
  range_end_month = month;
  range_end_mday = day;
  // The start becomes the current date again, and its day of year and serial are worked out anew
  // because the globals held the end.
  year_index = range_start_year;
  month = range_start_month;
  day = range_start_mday;
  compute_day_of_year();
  compute_day_serial();
  screen_code = saved_screen_code;
  return 0;
}

void draw_expense_range_caption() {
  hide_mouse();
  paint_fill(5, 390, 281, 596, 299);
  paint_outline(13, 391, 282, 595, 298);
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  txt_set_face(33);
  txt_set_colors(11, 5);
  txt_set_align(TXT_LEFT, TXT_TOP);
  const char* caption = "Expense Report Start Date";
  txt_draw(495 - txt_string_width(caption) / 2, 283, caption);
  show_mouse();
}

// Returns the code of the help box now shown, or 0, and expects that value back as hover on the
// next call. Codes 47 and 49 share one area, and the keycon setting decides which of them holds.
int16_t hover_expense_date_menu_icons(int16_t x, int16_t y, int16_t hover) {
  const bool hidden = keycon_display == KEYCONS_HIDDEN;
  const bool range = date_menu_state == 25 || date_menu_state == 30;
  struct Zone {
    int16_t x1, y1, x2, y2, code, box_x, box_y;
    bool holds;
  };
  const bool waiting = kbd_hit() != 0;
  const Zone zones[] = {
      {575, 45, 615, 73, 46, 490, 81, true},
      {525, 45, 565, 73, 47, 460, 81, !hidden},
      {525, 45, 565, 73, 49, 460, 81, hidden},
      {575, 305, 615, 333, 48, 490, 245, hidden && !range && !waiting},
      {300, 305, 340, 333, 48, 245, 245, hidden && range && !waiting},
  };
  for (const Zone& z : zones) {
    if (!z.holds) continue;
    const bool in = inside(x, y, z.x1, z.y1, z.x2, z.y2);
    if (hover == 0 && in) {
      show_mouse_help(z.code, z.box_x, z.box_y);
      return z.code;
    }
    // Code 48 stands for two zones with different boxes, so the box position must match too before
    // the box is erased.
    if (hover == z.code && !in && hover_box_x == z.box_x && hover_box_y == z.box_y) {
      show_mouse_help(MH_ERASE, z.box_x, z.box_y);
      return 0;
    }
  }
  return hover;
}

void draw_date_range_error_text(int16_t box_x, int16_t box_y, int16_t message) {
  beep_twice();
  txt_set_font(font_hlv20);
  txt_set_spacing(1);
  txt_set_face(33);
  txt_set_colors(4, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_draw(320 - txt_string_width("Error") / 2, box_y + 15, "Error");
  text_style(5);
  // The message number picks the word: 422 - 420 = 2 gives "End Day must be the Same" over "or
  // After the Start Day".
  if (message >= 420 && message <= 422) {
    static const char* const WORDS[3] = {"Year", "Month", "Day"};
    const char* word = WORDS[message - 420];
    char end[16], start[16];
    std::snprintf(end, sizeof end, "End %s", word);
    std::snprintf(start, sizeof start, "Start %s", word);
    const TextPiece first[2] = {{end, 4}, {" must be the Same", 5}};
    const TextPiece second[2] = {{"or After the ", 5}, {start, 4}};
    draw_composed_line(static_cast<int16_t>(box_x + 115), static_cast<int16_t>(box_y + 36), first, 2);
    draw_composed_line(static_cast<int16_t>(box_x + 115), static_cast<int16_t>(box_y + 51), second, 2);
  } else if (message == 423 || message == 424) {
    draw_centred_text(320, static_cast<int16_t>(box_y + 36), "Expense Report must be", 5);
    const TextPiece line[2] = {{message == 423 ? "1 Week" : "1 Year", 4}, {" or Less", 5}};
    draw_composed_line(static_cast<int16_t>(box_x + 115), static_cast<int16_t>(box_y + 51), line, 2);
  }
  leave_text_left();
}
