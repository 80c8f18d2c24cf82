// The calendar or tickler day screen drawn again from the page in memory:
// title, date heading, header icons and lines, as the day screen first drew
// them. The text being typed is kept: the date heading is built in
// field_buffer.
#include <cstring>

#include "accessories/date_model.h"
#include "accessories/day_screens.h"
#include "framework/forms/popups.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"

void redraw_day_screen() {
  char typed[sizeof field_buffer];
  std::memcpy(typed, field_buffer, sizeof typed);
  hide_mouse();
  clear_work_area(7, 1);
  if (program_number == PROGRAM_CALENDAR) {
    draw_calendar_title();
    date_heading_width = build_calendar_header(0);
    draw_calendar_header_icons();
    draw_calendar_hour_labels(115);
    draw_calendar_lines(0, 115, 0);
  } else {
    date_heading_width = build_tickler_header(0);
    draw_tickler_form(75, 108);
    draw_tickler_header_icons();
    draw_tickler_lines(75, 108, 0);
  }
  std::memcpy(field_buffer, typed, sizeof field_buffer);
  show_mouse();
}
