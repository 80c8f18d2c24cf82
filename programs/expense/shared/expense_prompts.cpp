// The mouse-help dispatcher of the expense build, which the call report,
// the tickler and the calendar carry too: the shared dispatcher without the
// planner's phase families. And the expense program's own key and list
// painters: the shared texts with the rows that differ here.
#include "framework/frame/run_state.h"
#include "help/mouse_help.h"
#include "programs/expense/shared/expense_shared.h"

#define P(t) {t, PROMPT_PLAIN}
#define K(t) {t, PROMPT_KEY}
#define COUNT(a) static_cast<int>(sizeof(a) / sizeof(a[0]))

namespace {

// 3101 and 3102 say "Print" in every run mode; 3022 has only the line that
// the function-key painter leaves empty; 3103, the phone list's F2, has no
// text of its own.
const PromptText KEYS[] = {
    {8, {{P("Type "), K("F2 "), P("key to "), K("SAVE")}, {P("and  "), K("EXIT "), P("Information")},
         {P("Entry Screen")}}},
    {20, {{P("Type "), K("Esc "), P("key to")}, {K("EXIT "), P("to "), K("Expense Report")}, {P("Main Menu")}}},
    {21, {{P("Type "), K("F2 "), P("key to "), K("SAVE")}, {P("and  "), K("EXIT")}, {P("Entry Screen")}}},
    {3022, {{}, {P("Employee Information")}}},
    {3023, {{P("Type "), K("F2 "), P("key to "), K("SAVE")}, {P("and  "), K("Print")}, {P("Employee Information")}}},
    {3101, {{P("Type "), K("F2 "), P("key to ")}, {K("Print "), K("Calendar Events")}}},
    {3102, {{P("Type "), K("F2 "), P("key to ")}, {K("Print "), K("Activity Tickler")}, {K("Events")}}},
    {3320, {{P("Type "), K("Esc "), P("key to")}, {K("EXIT "), P("Phone Dialer")}, {P("screen")}}},
};

// The scroll bar of the customer name list loses its fourth line; both
// lists' bars have their second line in plain colour.
const PromptText LISTS[] = {
    {400, {{P("Click on Scroll Bar or")}, {P("Up Arrow to Scroll Up")}, {K("16 New "), K("Names "), P("from")}}},
    {401, {{P("Click on Scroll Bar or")}, {P("Drag Scroll Button to")}, {K("List 16 New "), K("Names "), P("from")}}},
    {402, {{P("Click on Scroll Bar or")}, {P("Down Arrow to Scroll")}, {P("Down "), K("16 New "), K("Names "), P("from")}}},
    {403, {{P("Click on Scroll Bar or")}, {P("Up Arrow to Scroll Up")}, {K("16 New "), K("Dates "), P("from")},
           {K("Date List")}}},
    {404, {{P("Click on Scroll Bar or")}, {P("Drag Scroll Button to")}, {K("List 16 New "), K("Dates "), P("from")},
           {K("Date List")}}},
    {405, {{P("Click on Scroll Bar or")}, {P("Down Arrow to Scroll")},
           {P("Down "), K("16 New "), K("Dates "), P("from")}, {K("Date List")}}},
};

// The phone list's Esc goes back to its Selection screen.
const PromptText PHONE_LIST_ESC = {
    20, {{P("Type "), K("Esc "), P("key to")}, {K("EXIT")}, {K("Selection "), P("screen")}}};

// The text of a key code: this build's, else the shared one, whose F2 keys
// of the date lists and the phone list (3101..3103) say "Print" while
// printing.
const PromptText* key_text(int16_t code, PromptText* shown) {
  if (code == 20 && program_number == PROGRAM_PHONE) return &PHONE_LIST_ESC;
  if (const PromptText* own = find_prompt_text(KEYS, COUNT(KEYS), code)) return own;
  const PromptText* shared = shared_key_prompt_text(code);
  if (shared == nullptr) return nullptr;
  *shown = *shared;
  if (code >= 3101 && code <= 3103 && run_mode == RUN_MODE_PRINT) shown->lines[1][0].text = "Print ";
  return shown;
}

}  // namespace

void expense_show_mouse_help(int16_t code, int16_t x, int16_t y) { dispatch_mouse_help(code, x, y, false); }

void expense_draw_key_prompt(int16_t code, int16_t x, int16_t y) {
  PromptText shown;
  if (const PromptText* text = key_text(code, &shown)) draw_prompt_text(text, x, y, 15, 10);
  draw_fkey_prompt(code, x, y);
}

void expense_draw_list_prompt(int16_t code, int16_t x, int16_t y) {
  const PromptText* text = find_prompt_text(LISTS, COUNT(LISTS), code);
  if (text == nullptr) text = shared_list_prompt_text(code);
  if (text != nullptr) draw_prompt_text(text, x, y, 15, 10);
}
