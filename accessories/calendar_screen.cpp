// The drawing of the calendar day screen: the title plate, the hour labels
// and line boxes of the two columns (5:00 to 12:00 and 1:00 to 8:00) and the
// line texts, all lines, one line or the transfer view.
#include "accessories/day_screens.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/paint.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/text.h"

namespace {

const char* const HOUR_LABELS[CALENDAR_LINES] = {"5:00",  "6:00",  "7:00", "8:00", "9:00", "10:00",
                                                 "11:00", "12:00", "1:00", "2:00", "3:00", "4:00",
                                                 "5:00",  "6:00",  "7:00", "8:00"};

// Text drawn right-aligned to x, then once more one pixel to the right in
// the highlight colour, for the shadowed look of the labels.
void draw_shadowed_right(int16_t right_x, int16_t y, const char* text, int16_t highlight) {
  const int16_t x = static_cast<int16_t>(right_x - txt_string_width(text));
  txt_set_colors(5, 7);
  txt_draw(x, y, text);
  txt_set_colors(highlight, 7);
  txt_draw(x + 1, y, text);
}

}  // namespace

void draw_calendar_title() {
  const char* start = " Set ";
  int16_t centre = 317;
  if (run_mode == RUN_MODE_EDIT) {
    start = " Edit ";
  } else if (run_mode == RUN_MODE_PRINT) {
    start = " Print ";
  } else if (run_mode == RUN_MODE_EVENT_TRANSFER) {
    start = " Transfer ";
    centre = 335;
  } else if (accessory_submode == 1) {
    start = " Today's ";
    centre = 335;
  }
  draw_day_title(start, "Calendar Information ", static_cast<int16_t>(centre + 5));
}

void draw_calendar_header_icons() { draw_day_header_icons(&calendar_book); }

void draw_calendar_hour_labels(int16_t y) {
  for (int16_t line = 1; line <= CALENDAR_LINES; ++line) draw_day_line_box(&calendar_book, line);
  txt_set_font(font_hlv13);
  txt_set_face(33);
  txt_set_inter(1);
  draw_shadowed_right(194, static_cast<int16_t>(y - 14), "AM", 13);
  draw_shadowed_right(484, static_cast<int16_t>(y - 14), "PM", 13);
  for (int16_t i = 0; i < CALENDAR_LINES; ++i) {
    const int16_t right = i < 8 ? 74 : 364;
    draw_shadowed_right(right, static_cast<int16_t>(y + 22 * (i % 8)), HOUR_LABELS[i], 15);
  }
  txt_set_align(TXT_LEFT, TXT_TOP);
  if (keycon_display != KEYCONS_HIDDEN) show_command_bar(54);
}

void draw_calendar_lines(int16_t, int16_t, int16_t mode) { draw_day_lines(&calendar_book, mode); }
