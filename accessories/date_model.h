// The suite's dates: a year index 1..16 (1994..2009) with a month and a day
// in the run state, the day serial that keys every dated record, the stored
// date text MM-DD-YY, the long date of the day-screen headings, the weekday
// (0 Saturday .. 6 Friday) and today's date from the clock.
//
// The day serial is (index - 1) * 365, plus one for each of 3, 6, 9, 12 and
// 15 that the date has passed (the index above it, or equal to it from March
// or on 29 February), plus the day of the year. Stored keys depend on this
// exact formula, its steps of three and its shared serials included: 31
// December 1996 and 1 January 1997 are both 1097, and three more pairs
// likewise. A record therefore belongs to the day its date text names, not
// only to its key.
#pragma once
#include <cstdint>

constexpr int16_t FIRST_YEAR_INDEX = 1;
constexpr int16_t LAST_YEAR_INDEX = 16;
constexpr int16_t BASE_YEAR = 1993;        // year = BASE_YEAR + index
constexpr int DATE_TEXT_SIZE = 9;          // MM-DD-YY and a NUL
constexpr int DAY_KEY_SIZE = 5;            // four digits and a NUL

// "January " .. "December " (each with its trailing blank), index 1..12;
// entry 0 is empty.
extern const char* const month_names[13];

// 1 when the year index is one of 1..16.
inline bool year_index_valid(int16_t index) { return index >= FIRST_YEAR_INDEX && index <= LAST_YEAR_INDEX; }
// Days of a month of a year index (29 in February of a leap index); 0 for a
// month or an index out of range.
int16_t days_in_month(int16_t month_number, int16_t index);
// 1 when (month, day, index) is a day of the sixteen years.
bool date_valid(int16_t month_number, int16_t day_number, int16_t index);

// day_serial from year_index, month, day and day_of_year.
void compute_day_serial();
// Weekday of day_of_year in year_index: 0 Saturday .. 6 Friday.
int16_t compute_weekday();
// field_buffer := the weekday's name followed by "day - " ("Wednesday - ").
void format_weekday_name(int16_t weekday);
// Today from the clock into day, month, year_index, day_of_year and
// today_day_of_year; the heading font is selected and text_width_scratch
// holds the width of the long date with a blank for a leading zero of the
// day. Returns day_of_year.
int16_t read_today();

// The date text of (month, day, index), NUL included, into text (9 bytes).
void write_date_text(char* text, int16_t month_number, int16_t day_number, int16_t index);
// Reads a date text; 0 and the date when it names a day of the sixteen
// years, else -1 and nothing written.
int16_t read_date_text(const char* text, int16_t* month_number, int16_t* day_number, int16_t* index);
// The serial of day_serial as four digits and a NUL into key (5 bytes).
void write_day_key(char* key);

// The date text of the current date into the calendar or tickler record.
void format_calendar_date();
void format_tickler_date();
// from 0: the date list entry chosen by name_slot is first copied into the
// record's date field; from 1: the record's date field as it is. The field
// is copied into previous_date_text and the date globals are set from it,
// then day_of_year is computed and returned. A field that names no day of
// the sixteen years leaves the date globals as they were and gives -1.
int16_t parse_calendar_date(int16_t from);
int16_t parse_tickler_date(int16_t from);

// Heading of the day screens: type 0 builds the long date, puts the record
// key and draws the heading plate at y 83, returning its width; type 1
// builds the text and the key and copies the text into field_buffer; type 2
// only puts the key. Types 1 and 2 return 0.
int16_t build_calendar_header(int16_t type);
int16_t build_tickler_header(int16_t type);
