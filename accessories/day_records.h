// Calendar and tickler pages as the day screens edit them: reading a day's
// page, storing and deleting it. A DayBook adds to a day file (day_files.h)
// what the day screens need of it, so that one piece of code serves both.
//
// Two dates can share a DaySerial (31 December 1996 and 1 January 1997, and
// the like). A stored record is a day's page only when its DateText is that
// day: the other day of a shared key sees no page of its own, and saving its
// page asks before the other day's page is replaced.
#pragma once
#include <cstdint>

#include "accessories/day_files.h"

// The page as it was last read or stored: its key and DateText (empty when
// the page on the screen has no stored record), and whether the page has
// been changed since.
struct DayPageState {
  char loaded_key[DAY_KEY_SIZE];
  char loaded_date[DATE_TEXT_SIZE];
  int16_t changed;
};

// One of the two files.
struct DayBook {
  const DayFile* file;
  char* record;                // the record buffer
  int16_t line_count;
  int16_t line_size;           // text and its NUL
  int16_t accessory;           // index of accessory_active (0 tickler, 1 calendar)
  int16_t program;             // program_number while it runs
  int16_t dbe_open;            // database error codes: opening, creating
  int16_t dbe_create;          // locking and closing: the day file's
  int16_t msg_creating;        // the busy notice while the file is created
  int16_t edit_existing_kind;  // ask_edit_existing's kind
  int16_t *date_moved;         // calendar_date_moved / tickler_date_moved
  DayPageState* page;
};

extern const DayBook calendar_book;
extern const DayBook tickler_book;

constexpr int16_t DBE_INSERT = 55;
constexpr int16_t DBE_SEARCH = 100;

// Line 1..line_count of the record buffer.
char* day_line(const DayBook* book, int16_t line);
char* day_key(const DayBook* book);
char* day_date_text(const DayBook* book);
// Clears the sixteen or eight lines.
void clear_day_lines(const DayBook* book);
// 1 when any line from..to holds text.
int16_t day_lines_hold_text(const DayBook* book, int16_t from, int16_t to);

// Shows the database error box; outside the book's pop-up the program then
// returns to the shell. Returns -1 for the caller to pass on.
int16_t fail_day_db(const DayBook* book, int16_t code);

// Reads the stored page under the record buffer's key and DateText into
// `out` (record_size bytes). 1 found, 0 no page of that day (no file, no
// record, or the record of the other day of a shared key), -1 after the
// database error box.
int16_t find_day_page(const DayBook* book, char* out);

// The page was read into the record buffer (or a new page begun): remembers
// its key and DateText (or none) and marks it unchanged.
void note_page_loaded(const DayBook* book, int16_t stored);

// Stores the record buffer. A stored record under the page's key that is
// not the page as loaded is replaced only after the replace question (650);
// a page moved to another date removes the record it was loaded from.
// 0 stored, 1 declined (nothing changed), -1 after the database error box.
int16_t store_day_page(const DayBook* book);

// Deletes the day's stored page (the caller has asked). 0 deleted or
// nothing stored, -1 after the database error box.
int16_t delete_day_page(const DayBook* book);

