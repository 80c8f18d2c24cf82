// The program hooks: steps of the shared date code (the date menu, the form
// date change, the import utility) that each program binds its own way in
// its build record (frame/program_build.h). A program with no use for a hook
// binds the neutral one, which does nothing or returns -1 (0 for the import
// hooks).
#pragma once
#include <cstdint>

// Fills day_marks for the month of the date menu's grid.
void mark_days_with_records();
// After a day is chosen while a date range is collected: 1 go on choosing in
// the grid, 2 start the menu over, any other value ends the menu.
int16_t take_range_date();
// Mouse help over the date menu's header icons; the new hover code.
int16_t hover_date_menu_icons(int16_t x, int16_t y, int16_t hover);
// The caption of the date menu while a range is collected.
void draw_range_caption();
// The form date change's steps of the call report and the expense report.
void set_call_date();
int16_t draw_call_date(int16_t unused, int16_t x, int16_t y);
void set_record_date(int16_t unused);
void build_date_heading();
int16_t draw_date_heading(int16_t x, int16_t y);   // the heading's width
// The import utility's hand-over for the databases of other modules.
int16_t import_database(int16_t kind);
int16_t import_orders_quotes(int16_t kind);
