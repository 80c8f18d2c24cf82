// The shared run state of a program: one zero-initialised data area of
// global words that every module reaches directly. All five programs have the
// same set of words; a program that never uses one still has it, zero.
// Values live for the process only; what must reach the next program travels
// in the return vector to the shell or in the record files.
//
// Widths: int16_t and uint8_t are the 16-bit and 8-bit words; texts are
// fixed-size character arrays with a terminating NUL.
#pragma once
#include <cstdint>
#include <cstdio>

#include "framework/frame/codes.h"
#include "framework/frame/help_file.h"
#include "platform/text.h"
#include "platform/vscreen.h"

// ---- RunMode values of `run_mode` ----
constexpr int16_t RUN_MODE_EDIT = 5;
constexpr int16_t RUN_MODE_PRINT = 10;
constexpr int16_t RUN_MODE_NEW = 15;
constexpr int16_t RUN_MODE_TODAY = 20;
constexpr int16_t RUN_MODE_EVENT_TRANSFER = 25;
constexpr int16_t RUN_MODE_EXPORT = 45;
constexpr int16_t RUN_MODE_DELETE = 50;
constexpr int16_t RUN_MODE_PREV_DATE = 58;
constexpr int16_t RUN_MODE_NEXT_DATE = 59;
constexpr int16_t RUN_MODE_LEAVE = 99;
constexpr int16_t RUN_MODE_IMPORTED = 190;   // 190 or 191 after an import run
constexpr int16_t RUN_MODE_SILENT_EXIT = 9999;

// ---- ProgramNumber values of `program_number` ----
constexpr int16_t PROGRAM_PLANNER = 9;
constexpr int16_t PROGRAM_EXPENSE = 6;
constexpr int16_t PROGRAM_CALLREPORT = 5;
constexpr int16_t PROGRAM_TICKLER = 8;
constexpr int16_t PROGRAM_CALENDAR = 7;
constexpr int16_t PROGRAM_PHONE = 2;
constexpr int16_t PROGRAM_IMPORT_BASE = 20;   // 21..29: import working for n - 20

// ---- `keycon_display`, `pointer_shape`, `printer_state` ----
constexpr int16_t KEYCONS_SHOWN = 0;
constexpr int16_t KEYCONS_HIDDEN = 9;
constexpr int16_t POINTER_ARROW = 1;
constexpr int16_t POINTER_OWN = 2;
constexpr int16_t PRINTER_NONE = 0;
constexpr int16_t PRINTER_AVAILABLE = 1;
constexpr int16_t PRINTER_FILE_ONLY = 2;

// One entry of `name_slots`: a 74-byte name and a 31-byte second text.
struct NameSlot {
  char name[74];
  char second[31];
};
static_assert(sizeof(NameSlot) == 105, "a name slot is 105 bytes");

// The organizer parameters record of TRVPARAM.TDB, 18 bytes as stored.
struct OrganizerParams {
  char key[2];              // '2' and a NUL
  int16_t keycon_display;   // 0 shown, 9 hidden
  int16_t video_mode;       // the video mode restored before leaving
  char area_code[4];        // three digits and a NUL
  int16_t spare;            // carried through unchanged
  int16_t printer_state;    // 0, 1, 2
  char rate[3];             // two digits (cents per mile) and a NUL
  char unused;              // byte 17 belongs to no field
};
static_assert(sizeof(OrganizerParams) == 18, "the parameters record is 18 bytes");

// Puts every word back to its start value (zero), the loaded fonts freed
// first; every test starts from it.
void run_state_reset();

// ---- Program identity and flow ----
extern int16_t program_number;
extern int16_t run_mode;
extern int16_t screen_code;
extern int16_t nav_code;
extern int16_t return_mode;
extern int16_t print_from_screen;
extern int16_t entry_kind;
extern int16_t standalone_accessory;
extern int16_t accessory_submode;
extern int16_t event_transfer_state;
extern int16_t temp_list_count;
extern int16_t call_report_loop;
extern uint8_t menu_choice;
extern int16_t saved_program_number;
extern int16_t saved_screen_code;
extern int16_t order_or_quote;        // 1 orders, 2 quotes (subject word of the no-selection box)

// ---- Keyboard, mouse and icons ----
extern uint8_t command_key;
extern int16_t mouse_help_on;
extern int16_t pointer_shape;
extern int16_t keycon_display;
extern int16_t icon_keycon_flags[8];   // indices 1..7 are used
extern int16_t hover_box_x;
extern int16_t hover_box_y;
extern int16_t hover_row;
extern int16_t mouse_release_count;
extern char help_screen_id[4];         // three ASCII digits and a NUL
extern HelpRecord help_record;         // the help record read last
extern VirtualScreen help_screen_save; // the screen under the help viewer
extern int16_t icon_help_keycon_flags[8];   // Icon Help entries 1..7 shown as keycons

// ---- Field editor and forms ----
extern char field_buffer[82];
extern int16_t field_exit_code;
extern int16_t field_entry_state;
extern int16_t prev_field_request;
extern int16_t picked_field;
extern int16_t last_picked_line;      // the day-screen line picked last
extern int16_t current_field;
extern int16_t cursor_height_flag;
extern int16_t date_heading_width;
extern char line_marks[18];
extern int16_t marked_line_count;
extern int16_t transfer_order[17];
extern char pick_help_screen_id[4];   // help_screen_id kept while lines are marked or chosen

// ---- Names, lists and scroll bars ----
extern NameSlot name_slots[16];
extern uint8_t name_slot;
extern uint8_t pick_slot;
extern int16_t list_track_top;
extern int16_t list_thumb_y;
extern int16_t list_thumb_prev;
extern int16_t list_thumb_moved;
extern int16_t list_bar_redraw;
extern int16_t list_bar_mouse_y;
extern int16_t page_thumb_y;
extern int16_t page_thumb_prev;
extern int16_t page_thumb_moved;
extern int16_t page_bar_redraw;
extern int16_t page_bar_mouse_y;
extern int16_t list_page;
extern int16_t list_bars_drawn;
extern char picked_products[6][31];
extern int16_t plan_label_widths[8];

// ---- Command bar ----
extern int16_t bar_type;
extern int16_t shown_bar_id;   // the bar id the current screen's bar was drawn with
extern int16_t bar_key_count;
extern int16_t bar_key_mark;
extern int16_t bar_letter_count;
extern int16_t bar_letter_mark;
extern int16_t bar_letters_off;
extern int16_t bar_flash_step;

// ---- Dates ----
extern int16_t month;
extern int16_t day;
extern int16_t year_index;
extern int16_t day_of_year;
extern int16_t day_serial;
extern int16_t today_day_of_year;
extern char previous_date_text[9];
extern int16_t tickler_date_moved;
extern int16_t calendar_date_moved;
extern int16_t expense_date_moved;
extern int16_t tickler_entry_kind;
extern int16_t calendar_entry_kind;
extern int16_t date_menu_state;
extern int16_t range_start_year;
extern int16_t range_start_month;
extern int16_t range_start_serial;
extern int16_t range_start_day;
extern char day_marks[32];

// ---- Accessories ----
extern int16_t accessory_active[3];   // 0 tickler, 1 calendar, 2 phone dialer
extern int16_t accessory_done[3];
extern VirtualScreen screen_slots[4];

// ---- Printing, files, parameters ----
extern int16_t printer_state;
extern int16_t printer_icon_state;
extern FILE* text_file;
extern OrganizerParams params_record;
extern int16_t params_spare_word;      // the record's spare word, carried through
extern char local_area_code[4];
extern char mileage_rate[4];           // '.', two digits, NUL

// ---- Drawing and counters ----
extern uint8_t halftone_pattern[8];
extern int16_t text_width_scratch;
extern TextFont* font_hlv13;
extern TextFont* font_hlv16;
extern TextFont* font_hlv20;
extern TextFont* font_ssm15;
extern TextFont* font_bit5x8;
extern TextFont* font_bit5x7;
extern int32_t records_loaded;
extern char import_file_name[13];      // up to 8 characters, a dot, an extension
extern int32_t duplicates_count;
extern int32_t bad_records_count;
