// The date list: the dates of the calendar (kind 0) or tickler (kind 1)
// file, sixteen at a time in key order, two columns of eight; a letter or a
// click picks one. On return name_slot holds the letter of an entry that
// holds a date (its DateText is the second text of that name slot), or
// run_mode is 99.
#pragma once
#include <cstdint>

struct DayFile;

void select_date_from_list(int16_t kind, int16_t unused);

// The title of the list screen of a kind.
void draw_date_list_title(int16_t kind);

// Reads the file of the list and fills and draws the sixteen entries of
// the group the scroll bars show; 0, or -1 when the list cannot be shown
// (a message or error box has said why and run_mode is 99). The one fill of
// every date list: the calendar's, the tickler's, and any other file keyed
// by day whose field 1 is the date text.
int16_t fill_date_list(const DayFile& file, int32_t count);
int16_t fill_calendar_date_list(int16_t first_group, int16_t shown_group);

// The long date of a date text ("December 17, 1996") into text (size
// bytes); false when the text names no day.
bool long_date_of(const char* date_text, char* text, int size);
