// The key, list and icon prompts of the calendar and tickler programs. They
// show the help routines' texts, with the plain words in the program's own
// colour, except for a few codes: the date lists' F2 key always prints, the
// dialer's Esc names "Phone Dialer" as a plain word, the scroll-bar prompts
// have a plain second line, and the phone list's Esc key (20) and its F2
// key (3103) show the texts of the call report and the planner builds.
#include "framework/frame/run_state.h"
#include "help/mouse_help.h"

#define P(t) {t, PROMPT_PLAIN}
#define K(t) {t, PROMPT_KEY}
#define COUNT(a) static_cast<int>(sizeof(a) / sizeof(a[0]))

namespace {

const PromptText KEYS[] = {
    {20, {{P("Type "), K("Esc "), P("key to")}, {K("EXIT")}, {K("Selection "), P("screen")}}},
    {3101, {{P("Type "), K("F2 "), P("key to ")}, {K("Print "), K("Calendar Events")}}},
    {3102, {{P("Type "), K("F2 "), P("key to ")}, {K("Print "), K("Activity Tickler")}, {K("Events")}}},
    {3320, {{P("Type "), K("Esc "), P("key to")}, {K("EXIT "), P("Phone Dialer")}, {P("screen")}}},
};

const PromptText LISTS[] = {
    {400, {{P("Click on Scroll Bar or")}, {P("Up Arrow to Scroll Up")}, {K("16 New "), K("Names "), P("from")},
           {K("Customer Name List")}}},
    {401, {{P("Click on Scroll Bar or")}, {P("Drag Scroll Button to")}, {K("List 16 New "), K("Names "), P("from")},
           {K("Customer Name List")}}},
    {402, {{P("Click on Scroll Bar or")}, {P("Down Arrow to Scroll")}, {P("Down "), K("16 New "), K("Names "), P("from")},
           {K("Customer Name List")}}},
    {403, {{P("Click on Scroll Bar or")}, {P("Up Arrow to Scroll Up")}, {K("16 New "), K("Dates "), P("from")},
           {K("Date List")}}},
    {404, {{P("Click on Scroll Bar or")}, {P("Drag Scroll Button to")}, {K("List 16 New "), K("Dates "), P("from")},
           {K("Date List")}}},
    {405, {{P("Click on Scroll Bar or")}, {P("Down Arrow to Scroll")}, {P("Down "), K("16 New "), K("Dates "), P("from")},
           {K("Date List")}}},
};

// Draws the text with its plain pieces in `plain`.
void draw_in_colour(const PromptText* text, int16_t x, int16_t y, int16_t plain) {
  PromptText shown = *text;
  for (auto& line : shown.lines)
    for (PromptPiece& piece : line)
      if (piece.colour == PROMPT_PLAIN) piece.colour = plain;
  draw_prompt_text(&shown, x, y, 15, 10);
}

}  // namespace

void draw_day_program_key_prompt(int16_t code, int16_t x, int16_t y, int16_t plain) {
  const PromptText* text = find_prompt_text(KEYS, COUNT(KEYS), code);
  if (text == nullptr) text = shared_key_prompt_text(code);
  if (text != nullptr) {
    PromptText shown = *text;
    if (code == 3103 && run_mode == RUN_MODE_PRINT) shown.lines[1][0].text = "Print ";
    draw_in_colour(&shown, x, y, plain);
  }
  // On the delete, export, previous, next and transfer keys the program's
  // own painter draws "Type " and the key; the rest stays the shared lines'.
  const PromptText* fkey = shared_fkey_prompt_text(code);
  const bool own_start = code == 7 || code == 9 || (code >= 3000 && code <= 3012);
  if (fkey == nullptr) return;
  PromptText shown = *fkey;
  if (own_start && shown.lines[0][0].colour == PROMPT_PLAIN) shown.lines[0][0].colour = plain;
  draw_prompt_text(&shown, x, y, 15, 10);
}

void draw_day_program_list_prompt(int16_t code, int16_t x, int16_t y, int16_t plain) {
  const PromptText* text = find_prompt_text(LISTS, COUNT(LISTS), code);
  if (text == nullptr) text = shared_list_prompt_text(code);
  if (text != nullptr) draw_in_colour(text, x, y, plain);
}

void draw_day_program_icon_prompt(int16_t code, int16_t x, int16_t y, int16_t plain) {
  if (code == 44 || (code >= 46 && code <= 49) || code == 4999) {
    draw_mouse_button_prompt(code, x, y);
    return;
  }
  const PromptText* text = shared_icon_prompt_text(code);
  if (text != nullptr) draw_in_colour(text, x, y, plain);
}

void draw_no_phase_menu_prompt(int16_t, int16_t, int16_t) {}
