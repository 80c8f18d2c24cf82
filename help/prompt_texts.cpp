// The prompt painters of this build for the header icons and utility
// buttons, the keys and keycons, and the lists' scroll bars. A program with
// texts of its own names its own painters in its build record.
#include "framework/frame/run_state.h"
#include "help/mouse_help.h"

// P and K each make one {text, style} piece. Style changes only between pieces, so a line that
// mixes styles is split, and a piece followed by another on its line carries its own trailing
// space.
#define P(t) {t, PROMPT_PLAIN}
#define K(t) {t, PROMPT_KEY}
// Works on a real array only. Inside draw_four_lines the table is already a pointer and sizeof
// would give a wrong count, so callers pass the count along.
#define COUNT(a) static_cast<int>(sizeof(a) / sizeof(a[0]))

namespace {

// A row is the code followed by its lines of pieces. Codes 2080 and 2090 share one wording, so
// keep them in step.
const PromptText ICONS[] = {
    {41, {{P("Left Mouse Button")}, {P("Starts "), K("Activity Tickler")}, {P("Right Mouse Button")},
          {P("Displays "), K("Key Icon")}}},
    {42, {{P("Left Mouse Button")}, {P("Starts "), K("Calendar")}, {P("Right Mouse Button")},
          {P("Displays "), K("Key Icon")}}},
    {43, {{P("Left Mouse Button")}, {P("Starts "), K("Phone Dialer")}, {P("Right Mouse Button")},
          {P("Displays "), K("Key Icon")}}},
    {2050, {{P("Left Mouse Button")}, {P("Starts "), K("Set Area Code")}, {P("Right Mouse Button")},
            {P("Displays "), K("Key Icon")}}},
    {2080, {{P("Left Mouse Button")}, {P("Starts "), K("Transfer "), K("Event")}, {P("Right Mouse Button")},
            {P("Displays "), K("Key Icon")}}},
    {2090, {{P("Left Mouse Button")}, {P("Starts "), K("Transfer "), K("Event")}, {P("Right Mouse Button")},
            {P("Displays "), K("Key Icon")}}},
};

// Line 2 of 3101..3103 names the verb: "Transfer ", or "Print " while
// printing (the key painter swaps it).
const PromptText KEYS[] = {
    {2, {{P("Type "), K("F2 "), P("key to "), K("SAVE")}, {P("and  "), K("EXIT")}, {P("Entry Screen")}}},
    {8, {{P("Type "), K("F2 "), P("key to "), K("SAVE")}, {P("and  "), K("EXIT")}, {P("Entry Screen")}}},
    {16, {{P("Type "), K("F4 "), P("key to "), P("go to ")}, {P("to "), K("Previous "), K("Name")},
          {K("Selection "), P("screen")}}},
    {20, {{P("Type "), K("Esc "), P("key to")}, {K("EXIT "), P("to "), K("Sales Cycle")},
          {K("Planner "), P("Main Menu")}}},
    {29, {{P("Type "), K("F6 "), P("key to go")}, {P("to "), K("Next "), K("Name")},
          {K("Selection "), P("screen")}}},
    {32, {{P("Type "), K("F6 "), P("key to go")}, {P("to "), K("Next "), K("Customer")},
          {K("Selection "), P("screen")}}},
    {35, {{P("Type "), K("F6 "), P("key to go")}, {P("to "), K("Next "), K("Date")},
          {K("Selection "), P("screen")}}},
    {36, {{P("Type "), K("F4 "), P("key to "), P("go to ")}, {P("to "), K("Previous "), K("Customer")},
          {K("Selection "), P("screen")}}},
    {37, {{P("Type "), K("F4 "), P("key to "), P("go to ")}, {P("to "), K("Previous "), K("Date")},
          {K("Selection "), P("screen")}}},
    {3101, {{P("Type "), K("F2 "), P("key to ")}, {K("Transfer "), K("Calendar Events")}}},
    {3102, {{P("Type "), K("F2 "), P("key to ")}, {K("Transfer "), K("Activity Tickler")}, {K("Events")}}},
    {3103, {{P("Type "), K("F2 "), P("key to ")}, {K("Transfer "), K("Report(s)")}}},
    {3300, {{P("Type "), K("Esc "), P("key to")}, {K("EXIT "), P("to "), K("Calendar")}, {P("Main Menu")}}},
    {3310, {{P("Type "), K("Esc "), P("key to")}, {K("EXIT "), P("to "), K("Activity")},
            {K("Tickler "), P("Main Menu")}}},
    {3320, {{P("Type "), K("Esc "), P("key to")}, {K("EXIT "), K("Phone Dialer")}, {P("screen")}}},
};

// Two groups of three, names in 400 to 402 and dates in 403 to 405, each ordered up arrow, scroll
// button, down arrow. Code 404 is thus dragging the button of the date list.
const PromptText LISTS[] = {
    {400, {{P("Click on Scroll Bar or")}, {K("Up Arrow to Scroll Up")}, {K("16 New "), K("Names "), P("from")},
           {K("Customer Name List")}}},
    {401, {{P("Click on Scroll Bar or")}, {K("Drag Scroll Button to")},
           {K("List 16 New "), K("Names "), P("from")}, {K("Customer Name List")}}},
    {402, {{P("Click on Scroll Bar or")}, {K("Down Arrow to Scroll")},
           {P("Down "), K("16 New "), K("Names "), P("from")}, {K("Customer Name List")}}},
    {403, {{P("Click on Scroll Bar or")}, {K("Up Arrow to Scroll Up")}, {K("16 New "), K("Dates "), P("from")},
           {K("Date List")}}},
    {404, {{P("Click on Scroll Bar or")}, {K("Drag Scroll Button to")},
           {K("List 16 New "), K("Dates "), P("from")}, {K("Date List")}}},
    {405, {{P("Click on Scroll Bar or")}, {K("Down Arrow to Scroll")},
           {P("Down "), K("16 New "), K("Dates "), P("from")}, {K("Date List")}}},
};

// A code without a row draws nothing. draw_key_prompt passes the same 15 and 10, so a change here
// alone would make key prompts differ from icon and list prompts.
void draw_four_lines(const PromptText* rows, int count, int16_t code, int16_t x, int16_t y) {
  const PromptText* text = find_prompt_text(rows, count, code);
  if (text) draw_prompt_text(text, x, y, 15, 10);
}

}  // namespace

const PromptText* shared_icon_prompt_text(int16_t code) { return find_prompt_text(ICONS, COUNT(ICONS), code); }

// For 3101 to 3103 the row says "Transfer " even while printing, because the swap is made only in
// draw_key_prompt's copy.
const PromptText* shared_key_prompt_text(int16_t code) { return find_prompt_text(KEYS, COUNT(KEYS), code); }

const PromptText* shared_list_prompt_text(int16_t code) { return find_prompt_text(LISTS, COUNT(LISTS), code); }

void draw_icon_prompt(int16_t code, int16_t x, int16_t y) {
  // These codes have no row in ICONS, so they must leave before the lookup, which would draw
  // nothing. Code 45 is in neither set and shows no prompt.
  if (code == 44 || (code >= 46 && code <= 49) || code == 4999) {
    draw_mouse_button_prompt(code, x, y);
    return;
  }
  draw_four_lines(ICONS, COUNT(ICONS), code, x, y);
}

void draw_key_prompt(int16_t code, int16_t x, int16_t y) {
  const PromptText* text = find_prompt_text(KEYS, COUNT(KEYS), code);
  if (text) {
    // The table row is const and serves later calls too, so the verb is changed in a local copy.
    PromptText shown = *text;
    // [1][0] is the first piece of the second line, so these three rows must keep the verb there.
    // For 3102 the line becomes "Print Activity Tickler".
    if (code >= 3101 && code <= 3103 && run_mode == RUN_MODE_PRINT) shown.lines[1][0].text = "Print ";
    draw_prompt_text(&shown, x, y, 15, 10);
  }
  // Runs for every code, even one with no row in KEYS.
  draw_fkey_prompt(code, x, y);
}

void draw_list_prompt(int16_t code, int16_t x, int16_t y) { draw_four_lines(LISTS, COUNT(LISTS), code, x, y); }
