// The calendar and tickler importers of the database import utility
// (import_utility.h) and their pieces. An importer reads the file one page
// a line ("date|line 1|line 2|..."), checks each date, inserts each good page
// under its day serial and logs every rejected line: DUPREC.LOG when a page
// for that date is stored already (the stored page is never changed),
// BADREC.LOG when the date is not valid. A blank line ends the import.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "accessories/day_files.h"

// ---- Checks ----

// One to eight name characters, optionally a dot and one to three
// extension characters; name characters are letters, digits and the signs
// a DOS file name may hold (never a folder separator, blank or wildcard).
bool import_name_is_valid(const char* name);

// The file exists, is no folder and can be read.
bool import_file_readable(const char* name);

// The eight characters of a date field as MM-DD-YY, with the import's own
// rules: years 94 to 99 and 00 to 09, 29 February only in 96, 00, 04, 08.
bool import_date_is_valid(const char* date);

// ---- Reading the import file ----

// What differs between the pages of the two day files (day_files.h): the
// key, the date text and the lines lie at the same places in both.
struct ImportLayout {
  int16_t record_size;   // 670 calendar, 502 tickler
  int16_t line_count;    // 16 or 8
  int16_t line_chars;    // 40 or 60; each line is one byte longer (its NUL)
};

constexpr int16_t IMPORT_DATE_OFFSET = offsetof(CalendarRecord, date_text);
constexpr int16_t IMPORT_DATE_CHARS = DATE_TEXT_SIZE - 1;
constexpr int16_t IMPORT_LINES_OFFSET = offsetof(CalendarRecord, lines);
static_assert(offsetof(TicklerRecord, date_text) == IMPORT_DATE_OFFSET, "date texts lie alike");
static_assert(offsetof(TicklerRecord, lines) == IMPORT_LINES_OFFSET, "lines start alike");

extern const ImportLayout calendar_import_layout;
extern const ImportLayout tickler_import_layout;

// Reads the next line of file into the cleared record: the date field and
// the page's lines, each kept to its size, further fields skipped. A
// carriage return before a line feed is dropped. 1: a page was read (also a
// last line without its line feed); 0: the import ends (a blank line or the
// end of the file).
int16_t read_import_line(FILE* file, uint8_t* record, const ImportLayout* layout);

// Clears the key, the date field and the lines of the record.
void clear_import_record(uint8_t* record, const ImportLayout* layout);

// ---- Logs ----

// DUPREC.LOG and BADREC.LOG created anew with their headers.
void start_import_logs();

// Appends the page of record to DUPREC.LOG (duplicate 1) or BADREC.LOG (0).
int16_t log_import_record(int16_t duplicate, const uint8_t* record, const ImportLayout* layout);
int16_t log_calendar_import(int16_t duplicate);
int16_t log_tickler_import(int16_t duplicate);

// ---- Importers ----

// Import of import_file_name into CALENDAR.TDB or TICKLER.TDB; the argument
// is not read. 0 when the file was read to its end or to a blank line; -5
// after a database error, which has been shown.
int16_t import_calendar(int16_t unused);
int16_t import_tickler(int16_t unused);
