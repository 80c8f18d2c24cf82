// Windows, frames, status boxes, two-button dialogs, the message catalogue
// and the database error boxes.
//
// A window keeps what it covers on display page 1, which is never shown:
// opening copies the window's rectangle from page 0 to the same place on
// page 1, closing copies it back. Page 1 holds one copy per place, so
// overlapping windows close in the reverse order of opening.
// Every drawing routine leaves the text alignment left and top.
#pragma once
#include <cstdint>

// ---- Text styles of the windows ----
constexpr int16_t STYLE_TITLE = 1;     // BIT5X8, spacing 6, face 48, centred
constexpr int16_t STYLE_WAIT = 2;      // BIT5X8, spacing 6, face 49, centred
constexpr int16_t STYLE_HEADING = 3;   // HLV20 red, inter 3, face 33, centred
constexpr int16_t STYLE_LINE = 4;      // HLV16, face 33, left
constexpr int16_t STYLE_BODY = 5;      // HLV13, face 33, left
constexpr int16_t STYLE_KEY = 6;       // BIT5X7, spacing 6, face 48, left

constexpr int16_t COLOUR_TEXT = 5;
constexpr int16_t COLOUR_RED = 4;

// Sets font, colours (5 on 15, red for the heading), spacing or inter value,
// face and alignment of a style. inter is used by the line and body styles.
void set_text_style(int16_t style, int16_t inter);
void leave_text_left();   // alignment left and top

// One piece of a composed line and its colour.
struct TextPiece {
  const char* text;
  int16_t colour;
};

// Draws pieces left to right as one line centred on centre_x (integer
// division of the total width); the font and settings are the current ones.
// Returns the total width, which is also left in text_width_scratch.
int16_t draw_composed_line(int16_t centre_x, int16_t y, const TextPiece* pieces, int count);
void draw_centred_text(int16_t centre_x, int16_t y, const char* text, int16_t colour);

void beep_twice();   // two BEL characters to the console

// ---- Window store on page 1 ----
void store_window(int16_t x1, int16_t y1, int16_t x2, int16_t y2);     // page 0 -> page 1
void restore_window(int16_t x1, int16_t y1, int16_t x2, int16_t y2);   // page 1 -> page 0

// ---- Windows, frames and status boxes ----
constexpr int16_t BOX_X = 200;   // the standard message box (200,115)-(440,225)
constexpr int16_t BOX_Y = 115;
constexpr int16_t BOX_W = 240;
constexpr int16_t BOX_H = 110;

void draw_window_frame(int16_t x, int16_t y, int16_t extra_width, int16_t extra_height,
                       int16_t body_style);
void draw_action_bar(int16_t kind, int16_t x, int16_t y);
void show_busy_box(int16_t kind, int16_t x, int16_t y);
void draw_text_plate(int16_t centre_x, int16_t y);
void clear_work_area(int16_t colour, int16_t full);
void draw_please_wait_line(int16_t box_y);
void draw_no_selection_text(int16_t code, int16_t box_x, int16_t box_y);
void ask_edit_existing(int16_t kind);
// Stores the standard box, rings twice, draws its frame and its title plate.
void open_standard_box(const char* title);

// ---- Two-button dialogs ----
constexpr int16_t DLG_YES_NO = 100;
constexpr int16_t DLG_SAVE_EXIT = 200;
constexpr int16_t DLG_SAVE_PRINT = 300;
constexpr int16_t DLG_EDIT_OTHER = 400;
constexpr int16_t DLG_FILE_NOT_FOUND = 600;
constexpr int16_t DLG_BAD_FILE_NAME = 620;
constexpr int16_t DLG_IMPORT_MORE = 640;
constexpr int16_t DLG_ANY_KEY = 1000;
constexpr int16_t DLG_ANY_KEY_FIXED = 1100;

// Answer: 1 left button, 2 right button, 0 Esc (kinds that take it).
int16_t ask_dialog_buttons(int16_t kind, int16_t height);
void draw_dialog_buttons(int16_t kind_state, int16_t x, int16_t y);
void draw_key_legend(int16_t kind, int16_t y);

// ---- Message catalogue ----
constexpr int16_t MSG_CLOSE = 100;   // closes the box a busy notice left open

void show_message(int16_t code);
void show_start_message(int16_t code);
void ask_replace_entry(int16_t kind, int16_t line);
void show_transfer_message(int16_t kind);
void draw_not_influencer_text(int16_t box_x, int16_t box_y);

// ---- Database error boxes ----
void show_db_error(int16_t code);
void show_db_missing(int16_t which);

// ---- Hourglass blink of an open message box ----
void show_hourglass_pause(int16_t kind);
