// The picture of the daily expense form: the title, header and boxes, the
// seventeen amounts and the total, the commit of a typed amount, and the
// date heading with the record's date.
#include <cstdio>
#include <cstring>

#include "accessories/date_menu.h"
#include "accessories/date_model.h"
#include "framework/forms/popups.h"
#include "framework/frame/day_of_year.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/params.h"
#include "framework/frame/run_state.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "platform/text.h"
#include "programs/expense/expense.h"

// Draws the daily form and keeps its amounts, total and date heading in step with the record.
// Amounts live as text in expense_record and as cents in line_cents; compute_day_total fills the
// cents and the sum from the text, after which commit_expense_amount adjusts both by the
// difference. The heading is built into this shared buffer by expense_build_date_heading and
// painted by expense_draw_date_heading, so it must be built again after the date changes.
// expense_set_record_date writes the date globals into the record.
char date_heading_text[64] = {};

namespace {

// Boxes and labels use this origin, while amounts use the x and y handed in, so callers must pass
// the same values for the two to line up.
constexpr int16_t X0 = 32;
constexpr int16_t Y0 = 109;

const char* const LABELS[EXPENSE_LINES] = {
    "Air/Train:", "Luggage:", "Taxi:", "Personal Car:", "Hotel:", "Rental Car:", "Gas:", "Parking:",
    "Road Tolls:", "Breakfast:", "Lunch:", "Dinner:", "Entertainment:", "Other 1:", "Other 2:", "Other 3:",
    "Travel Advance:",
};

void amount_style() {
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  txt_set_face(32);
  txt_set_colors(5, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

// Where line n's amount ends on the right, and its row.
int16_t amount_right(int16_t line, int16_t x) { return static_cast<int16_t>(x + (line <= 9 ? 265 : 565)); }
int16_t amount_y(int16_t line, int16_t y) { return static_cast<int16_t>(y + 20 * (line <= 9 ? line - 1 : line - 10)); }

// The width is measured in the current font, so amount_style must have been called first.
void draw_right_aligned(int16_t right, int16_t y, const char* text) {
  txt_draw(right - txt_string_width(text), y, text);
}

void draw_title() {
  const char* verb = " Enter ";
  if (run_mode == RUN_MODE_EDIT) verb = " Edit ";
  if (run_mode == RUN_MODE_PRINT) verb = " Print ";
  if (run_mode == RUN_MODE_NEW && expense_today_flag) verb = " Today's ";
  char title[48];
  std::snprintf(title, sizeof title, "%sExpense Report ", verb);
  txt_set_font(font_hlv16);
  txt_set_spacing(3);
  txt_set_face(33);
  txt_set_colors(14, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
  // The width goes into the shared variable before draw_text_plate, which is handed only a
  // position.
  text_width_scratch = static_cast<int16_t>(txt_string_width(title));
  draw_text_plate(315, 50);
  txt_draw(320 - text_width_scratch / 2, 50, title);
}

// The second pass, one pixel to the right, leaves the text colours at 15 on 15, so whatever draws
// next must set its own.
void draw_embossed(int16_t x, int16_t y, const char* text) {
  txt_set_colors(5, 15);
  txt_draw(x, y, text);
  txt_set_colors(15, 15);
  txt_draw(x + 1, y, text);
}

void draw_boxes_and_labels() {
  gfx_set_line_style(0xFFFF);
  // Nine rows in two columns make 18 boxes: the seventeen lines and, at the bottom right, the
  // total at x 472, y 268.
  for (int16_t r = 0; r < 9; ++r)
    for (int16_t c = 0; c < 2; ++c) {
      const int16_t x1 = static_cast<int16_t>(X0 + 140 + 300 * c);
      const int16_t y1 = static_cast<int16_t>(Y0 + 20 * r - 1);
      paint_fill(15, x1, y1, x1 + 135, y1 + 14);
      paint_outline(5, x1, y1, x1 + 135, y1 + 14);
    }
  txt_set_font(font_hlv13);
  txt_set_spacing(2);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
  draw_embossed(X0 - 1, Y0 - 26, "Expense Report for:");
  for (int16_t n = 1; n <= EXPENSE_LINES; ++n) {
    const int16_t x = static_cast<int16_t>(n <= 9 ? X0 - 1 : X0 + 299);
    draw_embossed(x, amount_y(n, Y0), LABELS[n - 1]);
  }
  draw_embossed(X0 + 299, Y0 + 160, "Total Expense:");
  // Runs one past the last line so that the total gets its dollar sign too.
  for (int16_t n = 1; n <= EXPENSE_LINES + 1; ++n) {
    const int16_t x = static_cast<int16_t>(n <= 9 ? X0 + 129 : X0 + 429);
    draw_embossed(x, amount_y(n, Y0), "$");
  }
}

void draw_header() {
  printer_icon_state = printer_state == PRINTER_NONE ? ICON_PRINTER_OFF : ICON_NORMAL;
  draw_mouse_help_icon(mouse_help_on == 1 ? ICON_HIGHLIGHTED : ICON_NORMAL, 585, 45);
  shown_bar_id = 60;
  redraw_form_header(keycon_display, 0);
}

}  // namespace

void draw_expense_form() {
  hide_mouse();
  clear_work_area(7, 1);
  draw_title();
  screen_code = run_mode == RUN_MODE_NEW ? SCREEN_EXPENSE_ENTRY : SCREEN_EXPENSE_REVIEW;
  if (run_mode != RUN_MODE_PRINT) draw_header();
  draw_boxes_and_labels();
  show_mouse();
}

void draw_expense_amounts(int16_t x, int16_t y) {
  hide_mouse();
  amount_style();
  for (int16_t n = 1; n <= EXPENSE_LINES; ++n) {
    char text[AMOUNT_SIZE];
    // The precision stops the copy at the field's size, even if the stored text has no terminator.
    std::snprintf(text, sizeof text, "%.*s", AMOUNT_SIZE - 1, expense_record.amounts[n - 1]);
    draw_right_aligned(amount_right(n, x), amount_y(n, y), text);
  }
  show_mouse();
}

void clear_amount_box(int16_t line, int16_t part, int16_t x, int16_t y) {
  if (line == 4 && part > 1) return;
  const int16_t top = amount_y(line, y);
  if (line <= 9) {
    const int16_t left = static_cast<int16_t>(x + (line == 4 ? 167 : 141));
    paint_fill(15, left, top, x + 274, top + 12);
  } else {
    paint_fill(15, x + 441, top, x + 574, top + 12);
  }
}

void compute_day_total() {
  day_total = 0;
  for (int16_t n = 1; n <= EXPENSE_LINES; ++n) {
    line_cents[n - 1] = text_cents(expense_record.amounts[n - 1]);
    // The last line is the travel advance and is subtracted: a hotel of 100.00 and an advance of
    // 30.00 give 7000 cents.
    day_total += n == EXPENSE_LINES ? -line_cents[n - 1] : line_cents[n - 1];
  }
}

void commit_expense_amount(int16_t line, int16_t x, int16_t y) {
  char text[AMOUNT_SIZE];
  if (line == 4) {
    std::snprintf(text, sizeof text, "%.*s", AMOUNT_SIZE - 1, field_buffer);
  } else {
    char typed[AMOUNT_SIZE];
    std::snprintf(typed, sizeof typed, "%.9s", field_buffer);
    normalise_amount(typed, text, sizeof text);
  }
  // The whole field is cleared first, so nothing of a longer old amount remains behind the new
  // text.
  std::memset(expense_record.amounts[line - 1], 0, AMOUNT_SIZE);
  std::snprintf(expense_record.amounts[line - 1], AMOUNT_SIZE, "%s", text);
  hide_mouse();
  clear_amount_box(line, 0, x, y);
  amount_style();
  draw_right_aligned(amount_right(line, x), amount_y(line, y), text);
  show_mouse();
  const int64_t old = line_cents[line - 1];
  line_cents[line - 1] = text_cents(text);
  const int64_t sign = line == EXPENSE_LINES ? -1 : 1;
  // Changing luggage from 12.50 to 20.00 adds 2000 - 1250 = 750. The same change to the advance
  // takes 750 off.
  day_total += sign * (line_cents[line - 1] - old);
  // Compares values, not text, so typing the same amount again does not mark the day as changed.
  if (old != line_cents[line - 1]) day_changed = 1;
  show_expense_total(x, y);
}

void show_expense_total(int16_t x, int16_t y) {
  // The text, also stored in the record, holds the size without a sign; the screen shows a
  // negative total by colour and parentheses.
  format_cents(day_total < 0 ? -day_total : day_total, day_total_text, sizeof day_total_text);
  std::memset(expense_record.total, 0, TOTAL_SIZE);
  std::snprintf(expense_record.total, TOTAL_SIZE, "%s", day_total_text);
  // Printing needs the record's total but has no form to paint, so it stops here.
  if (run_mode == RUN_MODE_PRINT || print_from_screen == 99) return;
  hide_mouse();
  paint_fill(15, x + 441, y + 161, x + 574, y + 172);
  amount_style();
  if (day_total >= 0) {
    draw_right_aligned(x + 565, y + 160, day_total_text);
  } else {
    char shown[TOTAL_SIZE + 2];
    std::snprintf(shown, sizeof shown, "(%s)", day_total_text);
    txt_set_colors(4, 15);
    // The right edge is 4 pixels further out than for a positive total, to leave room for the
    // closing parenthesis.
    draw_right_aligned(x + 569, y + 160, shown);
  }
  show_mouse();
}

// ---- The date heading and the record's date ----

void append_month_name(int16_t tens, int16_t units) {
  int16_t m = month;
  // Edit mode reads the month from the date text's digits: '0' and '7' give 7, '1' and '2' give
  // 12. Other modes use the month global.
  if (run_mode == RUN_MODE_EDIT && tens >= '0' && units >= '0') m = static_cast<int16_t>(10 * (tens - '0') + units - '0');
  if (m < 1 || m > 12) return;
  const size_t used = std::strlen(date_heading_text);
  std::snprintf(date_heading_text + used, sizeof date_heading_text - used, "%s", month_names[m]);
}

void expense_build_date_heading() {
  compute_day_of_year();
  format_weekday_name(compute_weekday());
  // The weekday name is picked up from field_buffer, which is then cleared, so typed text must be
  // committed before the heading is built.
  std::snprintf(date_heading_text, sizeof date_heading_text, "%.30s", field_buffer);
  std::memset(field_buffer, 0, sizeof field_buffer);
  append_month_name(expense_record.date_text[0], expense_record.date_text[1]);
  const size_t used = std::strlen(date_heading_text);
  char* end = date_heading_text + used;
  const size_t room = sizeof date_heading_text - used;
  if (run_mode == RUN_MODE_EDIT) {
    // A leading zero in the day becomes a space, so 05 is shown as 5 with a blank before it.
    const char tens = expense_record.date_text[3] == '0' ? ' ' : expense_record.date_text[3];
    std::snprintf(end, room, "%c%c, %d", tens, expense_record.date_text[4], BASE_YEAR + year_index);
  } else if (run_mode == RUN_MODE_NEW) {
    std::snprintf(end, room, "%d, %d", day, BASE_YEAR + year_index);
  }
}

int16_t expense_draw_date_heading(int16_t x, int16_t y) {
  txt_set_font(font_hlv13);
  txt_set_spacing(2);
  txt_set_face(32);
  txt_set_align(TXT_LEFT, TXT_TOP);
  const int16_t w = static_cast<int16_t>(txt_string_width(date_heading_text));
  hide_mouse();
  gfx_set_line_style(0xFFFF);
  paint_fill(15, x + 140, y, x + 144 + w, y + 14);
  paint_outline(5, x + 140, y, x + 144 + w, y + 14);
  txt_set_colors(5, 15);
  txt_draw(x + 142, y, date_heading_text);
  show_mouse();
  // Drawing the heading also rebuilds the record's key.
  build_expense_key();
  return static_cast<int16_t>(w + 2);
}

void expense_set_record_date(int16_t mode) {
  if (mode == 0) {
    // The menu works on the date globals, so they are kept here and put back if the user leaves
    // it; the record's date text is then left untouched.
    const int16_t keep[5] = {month, day, year_index, day_of_year, day_serial};
    run_date_menu();
    if (return_mode == RUN_MODE_LEAVE) {
      month = keep[0];
      day = keep[1];
      year_index = keep[2];
      day_of_year = keep[3];
      day_serial = keep[4];
      return;
    }
  }
  std::memset(expense_record.date_text, 0, sizeof expense_record.date_text);
  write_date_text(expense_record.date_text, month, day, year_index);
}
