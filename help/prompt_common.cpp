// The prompt painters that are the same in every program: the calendar and
// tickler menu boxes, the mouse-button lines of the header switches and the
// function keys. Each line is a row of pieces, plain words in colour 5 and
// key words in colour 4.
#include "framework/frame/run_state.h"
#include "help/mouse_help.h"

// Expands to a braced initializer of text and colour, not to an expression, so it fits inside the
// tables below but cannot be passed through a macro or operator that needs a value.
#define P(t) {t, PROMPT_PLAIN}
#define K(t) {t, PROMPT_KEY}
// Right for real arrays only: on a pointer parameter, such as the rows of draw_four_lines, it
// would divide the size of a pointer. The cast gives the int that find_prompt_text takes as its
// count.
#define COUNT(a) static_cast<int>(sizeof(a) / sizeof(a[0]))

namespace {

// Calendar (161..165, keycons 271..275) and tickler (181..185, 281..285)
// main menus; five lines.
const PromptText MENU_BOXES[] = {
    {161, {{P("Type '"), K("1"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on Menu Box")}, {P("to Begin "), K("Today's")}, {K("Calendar "), P("Function")}}},
    {162, {{P("Type '"), K("2"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on Menu Box")}, {P("to Begin "), K("Set "), K("Calendar")}, {P("Function")}}},
    {163, {{P("Type '"), K("3"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on Menu Box")}, {P("to Begin "), K("Edit "), K("Calendar")}, {P("Function")}}},
    {164, {{P("Type '"), K("4"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on Menu Box")}, {P("to Begin "), K("Print "), K("Calendar")}, {P("Function")}}},
    {165, {{P("Type "), K("ESC "), P("or Point and")}, {P("Click Left Mouse")}, {P("Button on Menu Box")}, {P("to exit the "), K("Calendar")}, {P("Main Menu")}}},
    {271, {{P("Type '"), K("1"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on the "), K("1"), P(" Keycon")}, {P("to Begin "), K("Today's")}, {K("Calendar "), P("Function")}}},
    {272, {{P("Type '"), K("2"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on the "), K("2"), P(" Keycon")}, {P("to Begin "), K("Set "), K("Calendar")}, {P("Function")}}},
    {273, {{P("Type '"), K("3"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on the "), K("3"), P(" Keycon")}, {P("to Begin "), K("Edit "), K("Calendar")}, {P("Function")}}},
    {274, {{P("Type '"), K("4"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on the "), K("4"), P(" Keycon")}, {P("to Begin "), K("Print "), K("Calendar")}, {P("Function")}}},
    {275, {{P("Type "), K("ESC "), P("or Point and")}, {P("Click Left Mouse")}, {P("Button on "), K("ESC "), P("Keycon")}, {P("to exit the "), K("Calendar")}, {P("Main Menu")}}},
    {181, {{P("Type '"), K("1"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on Menu Box")}, {P("to Begin "), K("Today's")}, {K("Tickler "), P("Function")}}},
    {182, {{P("Type '"), K("2"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on Menu Box")}, {P("to Begin "), K("Set "), K("Activity")}, {K("Tickler "), P("Function")}}},
    {183, {{P("Type '"), K("3"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on Menu Box")}, {P("to Begin "), K("Edit "), K("Activity")}, {K("Tickler "), P("Function")}}},
    {184, {{P("Type '"), K("4"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on Menu Box")}, {P("to Begin "), K("Print "), K("Activity")}, {K("Tickler "), P("Function")}}},
    {185, {{P("Type "), K("ESC "), P("or Point and")}, {P("Click Left Mouse")}, {P("Button on Menu Box")}, {P("to exit the "), K("Activity")}, {K("Tickler "), P("Main Menu")}}},
    {281, {{P("Type '"), K("1"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on the "), K("1"), P(" Keycon")}, {P("to Begin "), K("Today's")}, {K("Tickler "), P("Function")}}},
    {282, {{P("Type '"), K("2"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on the "), K("2"), P(" Keycon")}, {P("to Begin "), K("Set "), K("Activity")}, {K("Tickler "), P("Function")}}},
    {283, {{P("Type '"), K("3"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on the "), K("3"), P(" Keycon")}, {P("to Begin "), K("Edit "), K("Activity")}, {K("Tickler "), P("Function")}}},
    {284, {{P("Type '"), K("4"), P("' or Point and")}, {P("Click Left Mouse")}, {P("Button on the "), K("4"), P(" Keycon")}, {P("to Begin "), K("Print "), K("Activity")}, {K("Tickler "), P("Function")}}},
    {285, {{P("Type "), K("ESC "), P("or Point and")}, {P("Click Left Mouse")}, {P("Button on "), K("ESC "), P("Keycon")}, {P("to exit the "), K("Activity")}, {K("Tickler "), P("Main Menu")}}},
};

// Found by code, so the order of the rows is free, but a repeated code would hide the later row.
// Lines and pieces left out are zero-initialized, and their null text is what ends a row of pieces
// or leaves a line blank: code 46 fills two lines and the other three draw nothing. Code 44 uses
// four lines, the most that fit the spacing of draw_four_lines.
const PromptText MOUSE_BUTTONS[] = {
    {44, {{P("Left Mouse Button "), P("prints")}, {K("On-Screen Information")}, {P("Right Mouse Button")},
          {P("(De)"), K("Activates "), P("Printer")}}},
    {46, {{P("Turns Mouse Help")}, {K("On"), P(" or "), K("Off")}}},
    {47, {{P("Turns Keycon Display")}, {K("Off")}}},
    {48, {{P("Turns Keycon Display")}, {K("On")}}},
    {49, {{P("Shows "), K("HELP "), P("screens")}, {P("when Keycon display")}, {P("is turned off")}}},
    {4999, {{P("Point and Click")}, {P("Left Mouse Button")}, {P("to "), K("Change Date")}}},
};

// "F1O" is written with the letter O, as on the help screens' key caps.
const PromptText FKEYS[] = {
    {5, {{P("Type "), K("F1O"), P(" key to ")}, {P("display "), K("HELP "), P(" screens")}}},
    {11, {{P("Type "), K("F1O"), P(" key to ")}, {P("display "), K("HELP "), P(" screens")}}},
    {23, {{P("Type "), K("F1O"), P(" key to ")}, {P("display "), K("HELP "), P(" screens")}}},
    {33, {{P("Type "), K("F1O"), P(" key to ")}, {P("display "), K("HELP "), P(" screens")}}},
    {7, {{P("Type "), K("F1 "), P("key to "), K(" DELETE")}, {P("Information "), P("stored in")},
         {P("Record "), P("and "), K("EXIT")}}},
    {25, {{P("Type "), K("F1 "), P("key to "), K(" DELETE")}, {P("Information "), P("stored in")},
          {P("Record "), P("and "), K("EXIT")}}},
    {9, {{P("Type "), K("F4 "), P("key to "), K("EXPORT")}, {P("Information "), P("to "), K("ASCII")},
         {K("File "), P("and "), K("EXIT")}}},
    {3000, {{P("Type "), K("F7 "), P("key to go to")}, {K("Previous "), K("Day's")}, {P("Activity Tickler")}}},
    {3001, {{P("Type "), K("F8 "), P("key to go to")}, {K("Next "), K("Day's")}, {P("Activity Tickler")}}},
    {3002, {{P("Type "), K("F9 "), P("key to "), P("transfer")}, {P("selected events to the")},
            {P("next "), K("Activity Tickler")}, {P("Date")}}},
    {3010, {{P("Type "), K("F7 "), P("key to go to")}, {K("Previous "), K("Day's")}, {P("Calendar")}}},
    {3011, {{P("Type "), K("F8 "), P("key to go to")}, {K("Next "), K("Day's")}, {P("Calendar")}}},
    {3012, {{P("Type "), K("F9 "), P("key to "), P("transfer")}, {P("selected events to the")},
            {P("next "), K("Calendar "), P("Date")}}},
    {3022, {{P("Type "), K("F9 "), P("key to "), K("Print")}, {}, {K("Without Saving")}}},
    {3110, {{P("Type "), K("F7 "), P("key to go to")}, {K("Previous "), K("Day's")}, {P("Expense Report")}}},
    {3111, {{P("Type "), K("F8 "), P("key to go to")}, {K("Next "), K("Day's")}, {P("Expense Report")}}},
};

// The four-line families draw at y + 15, 25, 35 and 45.
void draw_four_lines(const PromptText* rows, int count, int16_t code, int16_t x, int16_t y) {
  // A code without a row gives nullptr and nothing is drawn, so a caller may pass codes that the
  // table does not hold.
  const PromptText* text = find_prompt_text(rows, count, code);
  // The fourth line lands at y + 15 + 3 * 10 = y + 45. A fifth would land at y + 55, below the
  // text area that ends at y + 53, so rows for this spacing must keep their fifth line empty.
  // Nothing is cleared here: the lines go over whatever the box already shows, which after
  // draw_mouse_help_frame is a blank area.
  if (text) draw_prompt_text(text, x, y, 15, 10);
}

}  // namespace

// The dispatcher sends all codes from 160 to 289 except 231 here, far more than the table holds.
// The picture boxes and their keycons have separate rows, 161 and 271 for instance, because the
// third line names what to click.
void draw_menu_box_prompt(int16_t code, int16_t x, int16_t y) {
  // Clearing comes before the lookup, so a code without a row, such as 170, leaves an empty text
  // area and not the words of an earlier prompt.
  clear_prompt_area(x, y);
  const PromptText* text = find_prompt_text(MENU_BOXES, COUNT(MENU_BOXES), code);
  // Five lines need the tighter step of 8: they start at y + 14, 22, 30, 38 and 46, and the last
  // still begins inside the area that ends at y + 53. With a step of 10 the fifth would start at y
  // + 54, on the frame's outline.
  if (text) draw_prompt_text(text, x, y, 14, 8);
}

// Reached directly from draw_day_program_icon_prompt for codes 44, 46 to 49 and 4999, which
// returns right after, so these lines keep PROMPT_PLAIN whatever plain colour that program passes.
// A code added to the table also has to be added to the test there, or the calendar and tickler
// programs look it up among the icon texts.
void draw_mouse_button_prompt(int16_t code, int16_t x, int16_t y) {
  draw_four_lines(MOUSE_BUTTONS, COUNT(MOUSE_BUTTONS), code, x, y);
}

// Hands out the table's own row, which lives as long as the program and is shared by its users. A
// painter that wants other colours has to change a copy, as draw_day_program_key_prompt does when
// it recolours the first piece.
const PromptText* shared_fkey_prompt_text(int16_t code) { return find_prompt_text(FKEYS, COUNT(FKEYS), code); }

// Draws without clearing, so it can add its lines to a box another painter has worked on. Rows
// keep their places: code 3022 has an empty second line, so its words stand at y + 15 and y + 35
// with a gap at y + 25.
void draw_fkey_prompt(int16_t code, int16_t x, int16_t y) { draw_four_lines(FKEYS, COUNT(FKEYS), code, x, y); }
