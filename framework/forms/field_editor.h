// The field editor: the one routine through which every form takes text. It
// edits field_buffer in place on one line of the screen and, while it waits,
// serves the mouse (hover prompts, picks, header icons, bar keys) and the
// accessory hot keys. It ends when the user finishes or leaves the field,
// picks another one, or gives a command; the caller reads field_exit_code
// first, then command_key, prev_field_request, picked_field, field_buffer.
//
// A program's build of the editor is the shared routine edit_field_with
// given its own FieldEditorBuild (named by its build record), or a loop of
// its own made of the steps below (editor_begin, editor_run with its own
// key handling, editor_handle_key ...) plus its differences.
#pragma once
#include <cstdint>

#include "framework/frame/run_state.h"

#include "framework/frame/codes.h"

// `command_key` codes of the keys (extended keys give their scan code).
constexpr uint8_t KEY_ENTER = 13;
constexpr uint8_t KEY_TAB = 9;
constexpr uint8_t KEY_ESC = 27;
constexpr uint8_t KEY_BACKSPACE = 8;
constexpr uint8_t KEY_SHIFT_TAB = 0x0F;
constexpr uint8_t KEY_UP = 0x48;
constexpr uint8_t KEY_DOWN = 0x50;
constexpr uint8_t KEY_LEFT = 0x4B;
constexpr uint8_t KEY_RIGHT = 0x4D;
constexpr uint8_t KEY_HOME = 0x47;
constexpr uint8_t KEY_END = 0x4F;
constexpr uint8_t KEY_INS = 0x52;
constexpr uint8_t KEY_F1 = 0x3B;
constexpr uint8_t KEY_F2 = 0x3C;
constexpr uint8_t KEY_F3 = 0x3D;
constexpr uint8_t KEY_F4 = 0x3E;
constexpr uint8_t KEY_F5 = 0x3F;
constexpr uint8_t KEY_F6 = 0x40;
constexpr uint8_t KEY_F7 = 0x41;
constexpr uint8_t KEY_F8 = 0x42;
constexpr uint8_t KEY_F9 = 0x43;
constexpr uint8_t KEY_F10 = 0x44;
constexpr uint8_t KEY_F11 = 0x85;
constexpr uint8_t KEY_F12 = 0x86;

// `field_exit_code` values: EXIT_* of framework/frame/codes.h.

constexpr int16_t FIELD_MAX_CHARS = 81;    // field_buffer less its terminator

// ---- A build's differences ----

// A bar key's click zone: on layout bar_type, x1..x2 (y 300..334) gives code.
struct BarKeyZone {
  int16_t bar_type;
  uint8_t code;
  int16_t x1, x2;
};

struct EditorCall;
struct ZonePrompt;

// The mouse zones of one kind of screen: its clicks (ZONE_MISSED when the
// click is not on its screens or zones) and its prompts while mouse help is
// on (nothing off its screens). nullptr: the row has none of that kind.
struct EditorScreenRow {
  int16_t (*click)(EditorCall* call, int16_t x, int16_t y);
  void (*hover)(EditorCall* call, int16_t x, int16_t y);
};

struct FieldEditorBuild {
  const BarKeyZone* bar_zones;
  int16_t bar_zone_count;
  const int16_t* digit_screens;    // screens that take only digits
  int16_t digit_screen_count;
  const EditorScreenRow* screens;  // clicks tried in this order; prompts likewise
  int16_t screen_count;
  uint8_t ignored_hot_key;         // an accessory hot key the program does not take (0 none)
  // The program's own handling of an extended key (its scan code, both
  // bytes already read): true when it took the key, false to leave it to
  // the shared handling. nullptr: none.
  bool (*extended_key)(EditorCall* call, uint8_t scan);
};

extern const FieldEditorBuild shared_field_editor;

// ---- The routine ----
int16_t edit_field(int16_t max_chars, int16_t x, int16_t y, int16_t x_right);
int16_t edit_field_with(const FieldEditorBuild* build, int16_t max_chars, int16_t x, int16_t y,
                        int16_t x_right);

// ---- The state of one call and its steps ----

// The caller's run state saved while an accessory runs over the form.
// Besides the words that say which screen runs, the form's words that the
// accessory writes too: the field being typed, the form's date, the name
// slots, the bar's key words and the event transfer.
struct AccessorySave {
  int16_t run_mode, screen_code, program_number, bar_type;
  char help_screen_id[4];
  char field_buffer[82];
  int16_t current_field, field_entry_state, cursor_height_flag;
  int16_t bar_key_count, bar_key_mark, bar_letter_count, bar_letter_mark, bar_letters_off;
  int16_t month, day, year_index, day_of_year, day_serial, date_heading_width;
  char previous_date_text[9];
  NameSlot name_slots[16];
  uint8_t name_slot;
  int16_t event_transfer_state, marked_line_count;
  char line_marks[18];
  int16_t transfer_order[17];
};

struct EditorCall {
  const FieldEditorBuild* build;
  int16_t max_chars, x, y, x_right;
  int16_t pos;             // cursor index into field_buffer
  int16_t cursor_x;
  int16_t insert;          // 0 overwrite (the start of every call), 1 insert
  int16_t first_visible;   // index of the first character shown
  int16_t help_icon;       // the call's own Mouse Help icon state: 0 off, 10 on
  int16_t hover;           // code of the prompt box shown, 0 none
  int16_t store_ready;     // screen_stash op 0 reported a ready store
  int16_t line_count;      // running count of the day-screen line clicks
  int16_t entered_empty;   // the text was empty when the field was entered
  int16_t cursor_h;
  int16_t cursor_drawn;
  int16_t spacing;         // inter-character pixels of the text
  int16_t finished;        // the call ends: result holds its return value
  int16_t result;
  int16_t keep_cursor;     // leave the cursor drawn on exit (Esc, F8, F9 keys)
  int16_t keep_stores;     // leave the screen stores installed on exit (a screen kept by the caller)
  AccessorySave saved[3];
  int16_t opened[3];       // this call opened the accessory and holds its saved state
  int16_t saved_keycon_display;
};

// Step results of the dispatchers.
constexpr int16_t ZONE_MISSED = 0;       // nothing matched
constexpr int16_t ZONE_HANDLED = 1;    // handled, the wait goes on
constexpr int16_t ZONE_EXIT = 2;       // the call ends (call->finished set)

void editor_begin(EditorCall* call, const FieldEditorBuild* build, int16_t max_chars, int16_t x, int16_t y,
                  int16_t x_right);
// The wait of a begun call until it ends: the cursor, the mouse (presses,
// taps, hover prompts) and each waiting key through handle_key
// (editor_handle_key, or a program's own that hands on to it).
void editor_run(EditorCall* call, void (*handle_key)(EditorCall* call));
void editor_draw_cursor(EditorCall* call);
void editor_erase_cursor(EditorCall* call);
void editor_select_text_style();
void editor_finish(EditorCall* call, int16_t result);   // exit: cursor, line style, store release

int16_t editor_text_length();
int16_t editor_char_width(char c);
int16_t editor_is_digit_screen(const EditorCall* call);
// The day screen's receiving lines are being chosen for an event transfer.
int16_t editor_transfer_choosing();
void editor_flash_bar_key(uint8_t code);

// Typing and the line display.
void editor_type_char(EditorCall* call, char c);
void editor_backspace(EditorCall* call);
void editor_move_left(EditorCall* call);
void editor_move_right(EditorCall* call);
void editor_move_home(EditorCall* call);
void editor_move_end(EditorCall* call);
void editor_redraw_line(EditorCall* call);

// Keys: reads one waiting key (both bytes of an extended key) and acts.
void editor_handle_key(EditorCall* call);
void editor_show_help(EditorCall* call);

// Mouse.
int16_t editor_click(EditorCall* call, int16_t x, int16_t y);
int16_t editor_click_header(EditorCall* call, int16_t x, int16_t y);
int16_t editor_click_bar(EditorCall* call, int16_t x, int16_t y);
void editor_hover(EditorCall* call, int16_t x, int16_t y);

// The rows of the framework's screens (field_editor_table.h names them).
int16_t editor_click_day_lines(EditorCall* call, int16_t x, int16_t y);
void editor_hover_day_screens(EditorCall* call, int16_t x, int16_t y);
int16_t editor_click_phase_fields(EditorCall* call, int16_t x, int16_t y);
void editor_hover_phase_fields(EditorCall* call, int16_t x, int16_t y);

// The bar-key prompts of the phase screens, the program's own: shown while
// the pointer is on the bar and no prompt is open, erased when it leaves the
// key. Entry screens end in 1 (hover codes 911..915), edit screens in 2
// (921..927).
struct PhaseKeyPrompts {
  const ZonePrompt* entry_keys;
  int16_t entry_count;
  const ZonePrompt* edit_keys;
  int16_t edit_count;
};
void editor_hover_phase_keys(EditorCall* call, int16_t x, int16_t y, const PhaseKeyPrompts* prompts);

// Accessories: k 1 tickler, 2 calendar, 3 phone dialer.
void editor_open_accessory(EditorCall* call, int16_t k);
