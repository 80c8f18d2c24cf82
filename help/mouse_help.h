// The mouse-help prompt box: a framed box with a few lines of text shown
// while the pointer rests on a field, key, icon, menu box or scroll bar, its
// erase, and the painters of the prompt texts by code. The routines the
// framework calls are declared in framework/windows/mouse_help.h.
#pragma once
#include <cstdint>

#include "framework/frame/program_build.h"
#include "framework/windows/mouse_help.h"

void draw_mouse_help_frame(int16_t x, int16_t y);

// The shared dispatcher, named by the build records.
void shared_show_mouse_help(int16_t code, int16_t x, int16_t y);
// The dispatcher's work: the box, then every family painter of the record
// whose codes hold `code`; without the planner's families the phase menu
// codes (901..919) and the phase info codes (98, 99) show the frame only.
void dispatch_mouse_help(int16_t code, int16_t x, int16_t y, bool planner_families);

// Family painters, each called with the code and the box's corner; the
// dispatcher reaches those of the build record's mouse-help family.
void draw_menu_box_prompt(int16_t code, int16_t x, int16_t y);
void draw_icon_prompt(int16_t code, int16_t x, int16_t y);
void draw_mouse_button_prompt(int16_t code, int16_t x, int16_t y);
void draw_key_prompt(int16_t code, int16_t x, int16_t y);
void draw_fkey_prompt(int16_t code, int16_t x, int16_t y);
void draw_list_prompt(int16_t code, int16_t x, int16_t y);
void draw_phase_menu_prompt(int16_t code, int16_t x, int16_t y);
void draw_phase_info_prompt(int16_t code, int16_t x, int16_t y);

// ---- Prompt texts as pieces ----

constexpr int PROMPT_LINE_PIECES = 4;
constexpr int PROMPT_LINES = 5;

// The text of one prompt code: up to five lines of up to four pieces; a line
// whose first piece is empty stays blank and keeps its place.
struct PromptText {
  int16_t code;
  PromptPiece lines[PROMPT_LINES][PROMPT_LINE_PIECES];
};

// Draws the lines of `text` in a box at (x, y); line i at y + first + i * step.
void draw_prompt_text(const PromptText* text, int16_t x, int16_t y, int16_t first, int16_t step);

// Fills the text area of the box at (x, y) with colour 15.
void clear_prompt_area(int16_t x, int16_t y);

// The entry of `code` in a table, or nullptr.
const PromptText* find_prompt_text(const PromptText* table, int count, int16_t code);

// The help routines' texts of the icon, key and list prompts (nullptr for a
// code they have no text for).
const PromptText* shared_icon_prompt_text(int16_t code);
const PromptText* shared_key_prompt_text(int16_t code);
const PromptText* shared_list_prompt_text(int16_t code);
const PromptText* shared_fkey_prompt_text(int16_t code);

// The key, list and icon prompts of the calendar and tickler programs: the
// help routines' texts with a few of their own, their plain words in
// `plain` (the key words stay in colour 4); the function-key and
// mouse-button lines are the shared ones.
void draw_day_program_key_prompt(int16_t code, int16_t x, int16_t y, int16_t plain);
void draw_day_program_list_prompt(int16_t code, int16_t x, int16_t y, int16_t plain);
void draw_day_program_icon_prompt(int16_t code, int16_t x, int16_t y, int16_t plain);
// The phase-menu prompts of a program without the planner's phase menu.
void draw_no_phase_menu_prompt(int16_t code, int16_t x, int16_t y);

// The help routines' build of the family, whole.
inline constexpr MouseHelpFamily SHARED_MOUSE_HELP = {
    .show_mouse_help = shared_show_mouse_help,
    .draw_menu_box_prompt = draw_menu_box_prompt,
    .draw_icon_prompt = draw_icon_prompt,
    .draw_key_prompt = draw_key_prompt,
    .draw_list_prompt = draw_list_prompt,
    .draw_phase_menu_prompt = draw_phase_menu_prompt,
    .draw_phase_info_prompt = draw_phase_info_prompt,
};
