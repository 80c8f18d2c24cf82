// The key and list prompts of the call report build: the shared texts with
// the rows that name this program's screens (the report list's F4 and F6,
// the edit screens' F6 and Esc, the phone list's Esc) and the scroll bar of
// its report list. The other lists' scroll bars read as in the calendar and
// tickler programs, their second line plain.
#include "help/mouse_help.h"
#include "programs/callreport/form/call_report_form.h"

#define P(t) {t, PROMPT_PLAIN}
#define K(t) {t, PROMPT_KEY}
#define COUNT(a) static_cast<int>(sizeof(a) / sizeof(a[0]))

namespace {

const PromptText KEYS[] = {
    {19, {{P("Type "), K("F4 "), P("key to "), P("go to ")}, {P("to "), K("Previous "), K("Report")},
          {K("Selection "), P("screen")}}},
    {20, {{P("Type "), K("Esc "), P("key to")}, {K("EXIT ")}, {K("Selection "), P("screen")}}},
    {39, {{P("Type "), K("F6 "), P("key to go")}, {P("to "), K("Next "), K("Report")},
          {K("Selection "), P("screen")}}},
    {3030, {{P("Type "), K("F6 "), P("key to go")}, {P("to "), K("Next "), K("Sales Call")},
            {K("Report "), P("screen")}}},
    {3035, {{P("Type "), K("F6 "), P("key to go")}, {P("to "), K("Previous "), K("Sales Call")},
            {K("Report "), P("screen")}}},
    {3040, {{P("Type "), K("Esc "), P("key to")}, {K("EXIT "), P("to "), K("Sales Call")},
            {K("Report "), P("Main Menu")}}},
};

const PromptText LISTS[] = {
    {413, {{P("Click on Scroll Bar or")}, {P("Up Arrow to Scroll Up")}, {K("16 New "), K("Reports "), P("from")},
           {K("Sales Call Report List")}}},
    {414, {{P("Click on Scroll Bar or")}, {P("Drag Scroll Button to")},
           {K("List 16 New "), K("Reports "), P("from")}, {K("Sales Call Report List")}}},
    {415, {{P("Click on Scroll Bar or")}, {P("Down Arrow to Scroll")},
           {P("Down "), K("16 New "), K("Reports "), P("from")}, {K("Sales Call Report List")}}},
};

}  // namespace

void callreport_draw_key_prompt(int16_t code, int16_t x, int16_t y) {
  const PromptText* own = find_prompt_text(KEYS, COUNT(KEYS), code);
  if (own == nullptr) {
    draw_key_prompt(code, x, y);
    return;
  }
  draw_prompt_text(own, x, y, 15, 10);
  draw_fkey_prompt(code, x, y);
}

void callreport_draw_list_prompt(int16_t code, int16_t x, int16_t y) {
  const PromptText* own = find_prompt_text(LISTS, COUNT(LISTS), code);
  if (own == nullptr) {
    draw_day_program_list_prompt(code, x, y, PROMPT_PLAIN);
    return;
  }
  draw_prompt_text(own, x, y, 15, 10);
}
