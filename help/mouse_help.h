// The mouse-help prompt box: a framed box with a few lines of text shown
// while the pointer rests on a field, key, icon, menu box or scroll bar, its
// erase, and the painters of the prompt texts by code.
#pragma once
#include <cstdint>

constexpr int16_t MH_ERASE = 1000;       // puts the covered picture back
constexpr int16_t MH_FRAME_ONLY = 60;    // the frame with an empty text area

// Shows the prompt of `code` with its top-left corner at (x, y), or for
// MH_ERASE puts back what the box at (x, y) covered.
void show_mouse_help(int16_t code, int16_t x, int16_t y);
void draw_mouse_help_frame(int16_t x, int16_t y);

// Family painters, each called with the code and the box's corner.
void draw_menu_box_prompt(int16_t code, int16_t x, int16_t y);
void draw_icon_prompt(int16_t code, int16_t x, int16_t y);
void draw_mouse_button_prompt(int16_t code, int16_t x, int16_t y);
void draw_key_prompt(int16_t code, int16_t x, int16_t y);
void draw_fkey_prompt(int16_t code, int16_t x, int16_t y);
void draw_list_prompt(int16_t code, int16_t x, int16_t y);
void draw_phase_menu_prompt(int16_t code, int16_t x, int16_t y);
void draw_phase_info_prompt(int16_t code, int16_t x, int16_t y);

// Field and line painters, called after a frame-only box at the same corner;
// each clears the text area first.
void show_hour_line_prompt(int16_t code, int16_t x, int16_t y);
void show_activity_line_prompt(int16_t code, int16_t x, int16_t y);
void show_prospect_field_prompt(int16_t code, int16_t x, int16_t y);
void show_qualify_field_prompt(int16_t code, int16_t x, int16_t y);
void show_status_field_prompt(int16_t code, int16_t x, int16_t y);

// ---- Prompt texts as pieces ----

// One piece of a prompt line: its text and colour (5 plain, 4 key word).
struct PromptPiece {
  int16_t colour;
  const char* text;   // nullptr ends the line
};

constexpr int PROMPT_LINE_PIECES = 4;
constexpr int PROMPT_LINES = 5;

// The text of one prompt code: up to five lines of up to four pieces; a line
// whose first piece is empty stays blank and keeps its place.
struct PromptText {
  int16_t code;
  PromptPiece lines[PROMPT_LINES][PROMPT_LINE_PIECES];
};

constexpr int16_t PROMPT_PLAIN = 5;
constexpr int16_t PROMPT_KEY = 4;

// The prompt text settings: BIT5X7, spacing 6, face 48, on background 15.
void set_prompt_text_style();

// Draws one line of pieces centred on centre_x: a single piece with the text
// kit's centred alignment, several pieces measured and drawn from the left.
void draw_prompt_pieces(const PromptPiece* pieces, int count, int16_t centre_x, int16_t y);

// Draws the lines of `text` in a box at (x, y); line i at y + first + i * step.
void draw_prompt_text(const PromptText* text, int16_t x, int16_t y, int16_t first, int16_t step);

// Fills the text area of the box at (x, y) with colour 15.
void clear_prompt_area(int16_t x, int16_t y);

// The entry of `code` in a table, or nullptr.
const PromptText* find_prompt_text(const PromptText* table, int count, int16_t code);
