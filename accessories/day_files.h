// The two day files of the desk accessories: the calendar (CALENDAR.TDB, one
// page of sixteen hourly lines of 40 characters per day) and the activity
// tickler (TICKLER.TDB, eight lines of 60 characters per day). Both records
// start with the day's key (the day serial as four digits) and its date text;
// both files are read under LOCK_READ_ALT and changed under LOCK_WRITE_ALT.
// The record buffers hold the page on the screen.
#pragma once
#include <cstdint>

#include "accessories/date_model.h"
#include "engine/keyed_db.h"

constexpr int CALENDAR_LINES = 16;
constexpr int CALENDAR_LINE_SIZE = 41;   // 40 characters and a NUL
constexpr int TICKLER_LINES = 8;
constexpr int TICKLER_LINE_SIZE = 61;    // 60 characters and a NUL

struct CalendarRecord {
  char key[DAY_KEY_SIZE];
  char date_text[DATE_TEXT_SIZE];
  char lines[CALENDAR_LINES][CALENDAR_LINE_SIZE];
};
static_assert(sizeof(CalendarRecord) == 670, "a calendar record is 670 bytes");

struct TicklerRecord {
  char key[DAY_KEY_SIZE];
  char date_text[DATE_TEXT_SIZE];
  char lines[TICKLER_LINES][TICKLER_LINE_SIZE];
};
static_assert(sizeof(TicklerRecord) == 502, "a tickler record is 502 bytes");

constexpr int16_t DAY_FIELD_COUNT = 3;
constexpr int16_t DAY_FIELD_KEY = 0;
constexpr int16_t DAY_FIELD_DATE = 1;

inline constexpr FieldDef CALENDAR_FIELDS[DAY_FIELD_COUNT] = {
    {0, DAY_KEY_SIZE, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "CALENDAR.TDX"},
    {5, DATE_TEXT_SIZE, FT_STRING, 0, ""},
    {14, CALENDAR_LINES * CALENDAR_LINE_SIZE, FT_STRING, 0, ""},
};

inline constexpr FieldDef TICKLER_FIELDS[DAY_FIELD_COUNT] = {
    {0, DAY_KEY_SIZE, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "TICKLER.TDX"},
    {5, DATE_TEXT_SIZE, FT_STRING, 0, ""},
    {14, TICKLER_LINES * TICKLER_LINE_SIZE, FT_STRING, 0, ""},
};

extern CalendarRecord calendar_record;
extern TicklerRecord tickler_record;

// The day file of a kind: 0 calendar, 1 tickler.
constexpr int16_t DAY_KIND_CALENDAR = 0;
constexpr int16_t DAY_KIND_TICKLER = 1;

struct DayFile {
  const char* data_name;     // "CALENDAR.TDB"
  const char* index_name;    // "CALENDAR.TDX"
  const FieldDef* fields;
  uint16_t record_size;
  int16_t open_error;        // database error box codes: open 7 / 8,
  int16_t lock_error;        // lock 17 / 18,
  int16_t close_error;       // close 37 / 38
  int16_t none_on_file;      // message: no dates on file, 365 / 366
  char* date_field;          // the date text of the record buffer
  char* key_field;           // the key of the record buffer
  int16_t popup;             // its word of accessory_active: 1 calendar, 0 tickler
};

// After a box that ends the work on a day file: the accessory opened on its
// own (not as a pop-up over a form) goes back to the shell.
void end_day_file_work(const DayFile& file);

extern const DayFile day_files[2];

// Opens the day file of a kind for reading under its read lock; nullptr when
// it does not exist or cannot be opened (error_word says why), or when the
// lock fails (the handle is closed again and *lock_failed set).
KeyedDb* open_day_file_for_reading(int16_t kind, bool* lock_failed);

// Steps through a file open for reading in key order: 1 when a record is
// current, 0 when there is none (an empty file) or no more, -1 on an error
// of the file (error_word says which).
int16_t day_file_first(KeyedDb* db);
int16_t day_file_next(KeyedDb* db);

// Number of records of the calendar or tickler file; 0 when it cannot be
// read.
int32_t count_calendar_records();
int32_t count_tickler_records();
int32_t count_day_records(int16_t kind);
