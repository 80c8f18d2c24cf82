// Pieces shared by the calendar and tickler day screens: the line boxes and
// their texts, the marked-line highlight, the header icons and the
// event-transfer button.
#include <cstdio>
#include <cstring>

#include "accessories/date_model.h"
#include "accessories/day_screens.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/forms/popups.h"
#include "framework/frame/run_state.h"
#include "framework/menus/accessory_menu.h"
#include "framework/windows/screen.h"
#include "framework/windows/icons.h"
#include "platform/text.h"

namespace {

// Where a book's lines stand: columns of `per_column` lines, each column's
// box from box_x1 to box_x2, rows 22 pixels apart from y 115 or 108.
struct LineGeometry {
  int16_t per_column;
  int16_t box_x1[2], box_x2[2];
  int16_t text_x[2];
  int16_t top;
  int16_t text_width;   // widest text shown
};

const LineGeometry CALENDAR_GEOMETRY = {8, {79, 369}, {310, 600}, {81, 371}, 115, 228};
const LineGeometry TICKLER_GEOMETRY = {8, {154, 154}, {560, 560}, {156, 156}, 108, 403};

const LineGeometry& geometry(const DayBook* book) {
  return book == &calendar_book ? CALENDAR_GEOMETRY : TICKLER_GEOMETRY;
}

int16_t column_of(const DayBook* book, int16_t line) {
  return static_cast<int16_t>((line - 1) / geometry(book).per_column);
}

int16_t row_y(const DayBook* book, int16_t line) {
  const LineGeometry& g = geometry(book);
  return static_cast<int16_t>(g.top + 22 * ((line - 1) % g.per_column));
}

void line_text_style() {
  txt_set_font(font_hlv13);
  txt_set_face(32);
  txt_set_inter(1);
  txt_set_colors(5, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

// The other accessory's icon on this screen: 1 tickler (calendar screens),
// 2 calendar (tickler screens).
int16_t other_icon(const DayBook* book) { return book == &calendar_book ? 1 : 2; }

}  // namespace

int16_t day_line_x(const DayBook* book, int16_t line) { return geometry(book).text_x[column_of(book, line)]; }

int16_t day_line_y(const DayBook* book, int16_t line) { return row_y(book, line); }

void draw_day_line_box(const DayBook* book, int16_t line) {
  const LineGeometry& g = geometry(book);
  const int16_t c = column_of(book, line);
  const int16_t y = row_y(book, line);
  gfx_set_line_style(0xFFFF);
  paint_fill(15, g.box_x1[c], y, g.box_x2[c], y + 14);
  paint_outline(5, g.box_x1[c], y, g.box_x2[c], y + 14);
}

void draw_day_line_text(const DayBook* book, int16_t line) {
  const LineGeometry& g = geometry(book);
  char shown[TICKLER_LINE_SIZE];
  std::memset(shown, 0, sizeof shown);
  std::memcpy(shown, day_line(book, line), static_cast<size_t>(book->line_size - 1));
  line_text_style();
  int16_t n = static_cast<int16_t>(std::strlen(shown));
  while (n > 0 && txt_string_width(shown) > g.text_width) shown[--n] = '\0';
  if (n > 0) txt_draw(day_line_x(book, line), row_y(book, line), shown);
}

void highlight_day_line(const DayBook* book, int16_t line) {
  const LineGeometry& g = geometry(book);
  const int16_t c = column_of(book, line);
  const int16_t y = row_y(book, line);
  gfx_set_color(13);
  gfx_set_fill_mask(halftone_pattern);
  gfx_fill_rect(g.box_x1[c] + 1, y + 1, g.box_x2[c] - 1, y + 13);
  gfx_set_fill_mask(nullptr);
}

void draw_event_button(int16_t pressed) {
  if (icon_keycon_flags[4] == 1)
    draw_keycon(pressed ? 32 : 30, 15, 45);
  else
    draw_utility_button(pressed ? 405 : 400, 15, 45);
}

void draw_day_header_icons(const DayBook* book) {
  printer_icon_state = printer_state == PRINTER_NONE ? ICON_PRINTER_OFF : ICON_NORMAL;
  const int16_t hidden = keycon_display == KEYCONS_HIDDEN;
  const int16_t other = other_icon(book);
  static const int16_t KEYCON_OF[] = {0, 25, 20, 15};
  static const int16_t HIDDEN_X[] = {0, 158, 300, 442};
  const int16_t icons[2] = {other, 3};
  for (int i = 0; i < 2; ++i) {
    const int16_t icon = icons[i];
    const int16_t x = hidden ? HIDDEN_X[icon] : static_cast<int16_t>(105 + 50 * i);
    const int16_t y = hidden ? 305 : 45;
    if (icon_keycon_flags[icon] == 1)
      draw_keycon(KEYCON_OF[icon], x, y);
    else
      draw_accessory_icon_picture(icon, x, y);
  }
  draw_event_button(0);
  draw_printer_icon(printer_icon_state, 485, 58);
  draw_mouse_help_icon(mouse_help_on == 1 ? ICON_HIGHLIGHTED : ICON_NORMAL, 585, 45);
  if (hidden) {
    draw_help_keycon(ICON_NORMAL, 535, 45);
    draw_keycon(10, 585, 305);
  } else {
    draw_keycon(5, 535, 45);
  }
}

void draw_day_title(const char* start, const char* name, int16_t centre_x) {
  char title[48];
  std::snprintf(title, sizeof title, "%s%s", start, name);
  draw_plate_title(title, centre_x, 50);
}

void draw_day_lines(const DayBook* book, int16_t mode) {
  if (mode == 0) {
    for (int16_t line = 1; line <= book->line_count; ++line) draw_day_line_text(book, line);
    return;
  }
  if (mode >= 11 && mode < 11 + book->line_count) {
    const int16_t line = static_cast<int16_t>(mode - 10);
    draw_day_line_box(book, line);
    draw_day_line_text(book, line);
    return;
  }
  if (mode != 1) return;
  // The transfer view: each chosen line takes the text of its transfer slot.
  for (int16_t line = 1; line <= book->line_count; ++line) {
    const int16_t n = transfer_order[line];
    if (n <= 0 || n > 16) continue;
    char* text = day_line(book, line);
    std::memset(text, 0, static_cast<size_t>(book->line_size));
    std::memcpy(text, name_slots[n - 1].name, static_cast<size_t>(book->line_size - 1));
    draw_day_line_box(book, line);
    draw_day_line_text(book, line);
  }
}

int16_t date_is_today() {
  const int16_t m = month, d = day, index = year_index, doy = day_of_year, today_doy = today_day_of_year;
  read_today();
  const int16_t same = month == m && day == d && year_index == index;
  month = m;
  day = d;
  year_index = index;
  day_of_year = doy;
  today_day_of_year = today_doy;
  return same;
}
