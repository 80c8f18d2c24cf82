// Icons and keycons: key caps, keycon buttons, the header's help keycon,
// Mouse Help switch, accessory and printer icons, and the sixteen-entry
// two-column list with its highlight bar and scroll bars.
#pragma once
#include <cstdint>

constexpr int16_t ICON_NORMAL = 5;
constexpr int16_t ICON_HIGHLIGHTED = 10;
constexpr int16_t ICON_PRINTER_OFF = 3;

// A key cap of about 24 x 19 pixels; the code chooses face and label.
void draw_key_cap(int16_t code, int16_t x, int16_t y);
// The picture of every key cap seen from above, without its label: the top
// (x, y)-(x + width, y + 18) with its bevels reaching 4 pixels further out;
// dark draws the pressed face (colour 5) in place of the light one.
void draw_key_top(int16_t dark, int16_t width, int16_t x, int16_t y);

// A keycon button, 40 pixels wide (80 for 30..99, 90 for 100 and above).
void draw_keycon(int16_t code, int16_t x, int16_t y);

void draw_help_keycon(int16_t state, int16_t x, int16_t y);
void draw_mouse_help_icon(int16_t state, int16_t x, int16_t y);   // 5 off, 10 on
void draw_tickler_icon(int16_t state, int16_t x, int16_t y);
void draw_calendar_icon(int16_t state, int16_t x, int16_t y);
void draw_dialer_icon(int16_t state, int16_t x, int16_t y);
void draw_printer_icon(int16_t state, int16_t x, int16_t y);      // 5, 3 or 10

// The two-line utility button, 80 by 28: 50 "SET AREA" / "CODE", 400
// "TRANSFER" / "EVENTS"; 55 and 405 their pressed looks.
void draw_utility_button(int16_t code, int16_t x, int16_t y);

// List entry `letter` ('a'..'p'): column 8 is the left column (x 85), any
// other value the right one (x 350).
void draw_list_entry(int16_t letter, int16_t column, int16_t y);
void highlight_list_entry(int16_t letter);

// Puts the scroll bars on a list of `entry_count` entries (once per list).
void list_scroll_bar(int32_t entry_count);

// The calendar's and tickler's long-date painter of a date list entry.
int16_t draw_date_list_entry(int16_t entry, int16_t x, int16_t y, int16_t group, int16_t shown_group);
