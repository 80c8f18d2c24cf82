// The edit loop that the calendar and tickler day screens share: one line
// edited at a time through edit_field, the lines stored as they are
// accepted, and the page's commands (save, delete, print from the printer
// icon, export, previous and next day, the date heading, the event
// transfer). The screens differ in a few values, given by a DayScreen.
#pragma once
#include <cstdint>

#include "accessories/day_records.h"

struct DayScreen {
  const DayBook* book;
  int16_t max_chars;        // 40 / 60
  int16_t right_from_x;     // right edge: x + right_from_x (calendar) ...
  int16_t right_x;          // ... or this fixed x when not 0 (tickler)
  int16_t picking_state;    // 7777 / 6666: lines are being marked
  int16_t choosing_state;   // 7779 / 6669: the receiving lines are chosen
  int16_t report;           // report code 7 / 8
  int16_t save_pause;       // ticks before the busy box closes after a save
  int16_t tickler;          // 1: the tickler's own steps
};

extern const DayScreen calendar_screen;
extern const DayScreen tickler_screen;

// What ended the loop.
constexpr int16_t DAY_LEFT = 0;       // Esc, or a database error
constexpr int16_t DAY_SAVED = 1;      // saved or deleted: the page is done
constexpr int16_t DAY_MOVED = 2;      // F7 / F8: the date globals hold the new day
constexpr int16_t DAY_TRANSFER = 3;   // marked lines wait in the transfer slots
constexpr int16_t DAY_STRAY = 4;      // another command key

// Runs the loop from line 1 over the page drawn on the screen.
int16_t run_day_edit_loop(const DayScreen* screen);

// The page read into the record buffer for the current date (its key and
// DateText already there): a stored page of that day is read, in the new
// modes after the Edit Existing question. Leaves run_mode 5 for a stored
// page and 15 for a new one, and marks the lines that hold text while
// receiving lines are chosen. -1 after a database error.
int16_t read_day_page(const DayScreen* screen);
