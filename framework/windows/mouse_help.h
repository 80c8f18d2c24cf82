// The mouse-help routines the framework calls while the pointer rests on a
// field, key, icon or scroll bar. They are defined by the help routines (or a
// program's own build of them) and the date menu, and linked in with the
// program.
#pragma once
#include <cstdint>

#include "framework/windows/screen.h"

constexpr int16_t MH_ERASE = 1000;       // puts the covered picture back
constexpr int16_t MH_FRAME_ONLY = 60;    // the frame with an empty text area

// Shows the prompt of `code` with its top-left corner at (x, y), or for
// MH_ERASE puts back what the box at (x, y) covered.
void show_mouse_help(int16_t code, int16_t x, int16_t y);

// Field and line painters, called after a frame-only box at the same corner;
// each clears the text area first.
void show_hour_line_prompt(int16_t code, int16_t x, int16_t y);
void show_activity_line_prompt(int16_t code, int16_t x, int16_t y);
void show_prospect_field_prompt(int16_t code, int16_t x, int16_t y);
void show_qualify_field_prompt(int16_t code, int16_t x, int16_t y);
void show_status_field_prompt(int16_t code, int16_t x, int16_t y);

// The date menu's own prompts (its panels, the lists' name selection and
// the dialer's Dial key: codes 990..992, 299, 231), painted by the date
// menu's routines.
void draw_date_menu_prompt(int16_t code, int16_t x, int16_t y);

// ---- Prompt lines as pieces ----

// One piece of a prompt line: the composed-line piece of the windows, its
// text and colour (5 plain, 4 key word); a piece without text ends the line.
using PromptPiece = TextPiece;

constexpr int16_t PROMPT_PLAIN = 5;
constexpr int16_t PROMPT_KEY = 4;

// The prompt text settings: BIT5X7, spacing 6, face 48, on background 15.
void set_prompt_text_style();

// Draws one line of pieces centred on centre_x: a single piece with the text
// kit's centred alignment, several pieces measured and drawn from the left.
void draw_prompt_pieces(const PromptPiece* pieces, int count, int16_t centre_x, int16_t y);
