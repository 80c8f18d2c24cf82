// The calendar and tickler day screens: drawing the page (title, date
// heading, header icons, line boxes and texts) and the edit loops that show
// a day, take its lines, save, delete, print, export, step to the previous
// or next day, move the page to another date and transfer marked lines.
#pragma once
#include <cstdint>

#include "accessories/day_records.h"

// ---- Calendar (sixteen hourly lines, 5:00 to 8:00) ----
int16_t show_calendar_day();
int16_t edit_calendar_day();
void draw_calendar_title();
void draw_calendar_header_icons();
void draw_calendar_hour_labels(int16_t y);
// mode 0 all lines, 11 + i line i only (0..15), 1 the transfer view.
void draw_calendar_lines(int16_t x, int16_t y, int16_t mode);

// ---- Activity tickler (eight activities) ----
int16_t run_tickler_day();
void draw_tickler_form(int16_t x, int16_t y);
void draw_tickler_header_icons();
void draw_tickler_lines(int16_t x, int16_t y, int16_t mode);

// ---- Reports ----
int16_t write_calendar_report();
int16_t write_tickler_report();

// ---- Shared pieces of the two screens ----

// The header icons of a day screen: printer, the other accessory and the
// dialer (pictures or keycons), the event-transfer button, the Mouse Help
// icon and the keycon switches.
void draw_day_header_icons(const DayBook* book);
// The event-transfer button in its normal (0) or pressed (1) look.
void draw_event_button(int16_t pressed);
// The box of line `line` (1..line_count) filled and framed.
void draw_day_line_box(const DayBook* book, int16_t line);
// The line's text, cut to the box.
void draw_day_line_text(const DayBook* book, int16_t line);
// Fills a line's box with the halftone highlight of a marked line.
void highlight_day_line(const DayBook* book, int16_t line);
// The text position of line 1..line_count.
int16_t day_line_x(const DayBook* book, int16_t line);
int16_t day_line_y(const DayBook* book, int16_t line);

// The title plate: start and name as one title centred on centre_x.
void draw_day_title(const char* start, const char* name, int16_t centre_x);
// The line texts: mode 0 all lines, 11 + i line i + 1 only (box and text),
// 1 the transfer view (each chosen line gets its transfer slot's text).
void draw_day_lines(const DayBook* book, int16_t mode);

// Today's date compared whole with (month, day, year_index).
int16_t date_is_today();
