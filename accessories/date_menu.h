// The date selection menu: year buttons, month buttons and the day grid of
// the chosen month, built from the month table. The chosen date is left in
// the date globals (day, month, year_index, day_of_year, day_serial); Esc,
// or a month table that cannot be read, leaves run_mode and return_mode 99.
#pragma once
#include <cstdint>

#include "accessories/months_file.h"

void run_date_menu();

// The month record of year_index into months_record; 0 when read, -1 when
// the table cannot be opened or read (error_word says why) and 1 when it
// holds no record of that year.
int16_t load_months_record();
extern MonthsRecord months_record;

// 2 when the cell (column, row) of a grid whose first day stands in column
// start is no day of the current month, else 0.
int16_t check_grid_day(int16_t column, int16_t row, int16_t start);

// Marks in day_marks the days of month/year_index that have a record in the
// calendar or tickler file.
void mark_calendar_days();
void mark_tickler_days();
void mark_day_file_days(int16_t kind);

// ---- Drawing ----
void draw_date_menu_title();
void set_date_menu_help_id();
void set_date_menu_bar();
// state 0 normal, 1 chosen; buttons first..last (0..5) of page 0..2.
void draw_year_buttons(int16_t first, int16_t last, int16_t state, int16_t page);
// state 0 normal, 1 chosen; buttons first..last (0..11).
void draw_month_buttons(int16_t first, int16_t last, int16_t state);
void draw_month_title(int16_t y);
void draw_weekday_header(int16_t x, int16_t y);
void draw_day_cell(int16_t x, int16_t y, int16_t column, int16_t fill, int16_t frame);
// The grid panel with its frames, the month title and the weekday letters.
void draw_grid_panels();
// The cells of the month with its first day in column
// start; the day `chosen` (0 none) highlighted.
void draw_day_grid(int16_t start, int16_t chosen);
// The cell of a day of the grid: its top-left corner.
void day_cell_corner(int16_t day_number, int16_t start, int16_t* x, int16_t* y);
// Grid rows of a month whose first day stands in column start.
int16_t grid_rows(int16_t start);

// Clicks on the header switches: Mouse Help icon, keycon-display keycon,
// restore button. Returns the new hover state.
int16_t click_date_menu_icons(int16_t x, int16_t y, int16_t hover);
// 1 when the date menu is in one of the expense program's range states.
bool date_menu_range_state();
