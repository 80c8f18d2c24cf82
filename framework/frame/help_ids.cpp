// The table of the suite's help screens (framework/frame/help_ids.h).
#include "framework/frame/help_ids.h"

#include "framework/frame/run_state.h"

namespace {

// Short names for the flag sets keep the table rows readable. They are eight bits wide, so a flag
// above 0x80 would be cut off without an error.
constexpr uint8_t FIELDS = HELP_TAKES_FIELDS;
// The list screens take both flags together, since a select list is worked by letters as well as
// by its scroll bar. A flag added here reaches every row that uses LIST, including the expense
// print row that combines it with DATES.
constexpr uint8_t LIST = HELP_TAKES_LIST_LETTERS | HELP_TAKES_SCROLL_BAR;
// Used by the date menu rows of all programs, so a change here affects the calendar, tickler,
// expense and call report menus alike.
constexpr uint8_t DATES = HELP_TAKES_DATE_KEYS;
// The day screens start an event transfer with F6; F5, F11 and F12 open the
// accessories from every form.
constexpr const char DAY_KEYS[] = "\x40\x3f\x85\x86";
// Holds the codes of DAY_KEYS without the first one, because these forms start no event transfer;
// a key that opens an accessory from every form has to be added to both strings. A hex escape
// swallows every hex digit that follows it, so a plain character such as A or 4 placed right after
// a code would change that code; split the literal there.
constexpr const char FORM_KEYS[] = "\x3f\x85\x86";

}  // namespace

// Rows are filled by position, so their columns must keep the member order of HelpScreen. The
// third column names the program a screen belongs to, with 0 on the calendar, tickler, phone and
// shared date menu rows. The number pair holds a second value in just three rows: the two transfer
// picks with 54 and 55, and the expense print row with 5 and 8. That last row serves a list and a
// date menu at once: 5 is the number of the other list rows, 8 that of the other date menus, and
// its flags join LIST and DATES in the same way.
const HelpScreen help_screens[] = {
    {HELP_CALENDAR_MENU, "calendar main menu", 0, {23, 0}, 0, ""},
    {HELP_TICKLER_MENU, "activity tickler main menu", 0, {23, 0}, 0, ""},
    {HELP_CALENDAR_TODAY, "calendar day, today's page", 0, {54, 0}, FIELDS, DAY_KEYS},
    {HELP_CALENDAR_DAY, "calendar day, a chosen date", 0, {54, 0}, FIELDS, DAY_KEYS},
    {HELP_CALENDAR_DAY_EDIT, "calendar day, a stored page", 0, {55, 0}, FIELDS, DAY_KEYS},
    {HELP_CALENDAR_PICK, "calendar day, lines marked for a transfer", 0, {54, 55}, FIELDS, DAY_KEYS},
    {HELP_TICKLER_DAY, "tickler day, a chosen date", 0, {54, 0}, FIELDS, DAY_KEYS},
    {HELP_TICKLER_TODAY, "tickler day, today's page", 0, {54, 0}, FIELDS, DAY_KEYS},
    {HELP_TICKLER_DAY_EDIT, "tickler day, a stored page", 0, {55, 0}, FIELDS, DAY_KEYS},
    {HELP_TICKLER_PICK, "tickler day, lines marked for a transfer", 0, {54, 55}, FIELDS, DAY_KEYS},
    {HELP_CALENDAR_DATE_LIST, "calendar date list", 0, {5, 0}, LIST, ""},
    {HELP_CALENDAR_DATE_LIST_PRINT, "calendar date list, print", 0, {5, 0}, LIST, ""},
    {HELP_TICKLER_DATE_LIST, "tickler date list", 0, {5, 0}, LIST, ""},
    {HELP_TICKLER_DATE_LIST_PRINT, "tickler date list, print", 0, {5, 0}, LIST, ""},
    {HELP_PHONE_LIST, "phone list", 0, {5, 0}, LIST, ""},
    {HELP_DIALER, "phone dialer window", 0, {20, 0}, 0, ""},
    {HELP_DATE_MENU, "date menu", 0, {8, 0}, DATES, ""},
    {HELP_DATE_MENU_EDIT, "date menu, a stored entry", 0, {8, 0}, DATES, ""},
    {HELP_DATE_MENU_TRANSFER, "date menu, event transfer", 0, {8, 0}, DATES, ""},
    {HELP_TICKLER_DATE_MENU, "tickler date menu", 0, {8, 0}, DATES, ""},
    {HELP_TICKLER_DATE_MENU_EDIT, "tickler date menu, a stored page", 0, {8, 0}, DATES, ""},
    {HELP_TICKLER_DATE_MENU_TRANSFER, "tickler date menu, event transfer", 0, {8, 0}, DATES, ""},
    {HELP_EXPENSE_DATE_MENU, "expense date menu", PROGRAM_EXPENSE, {8, 0}, DATES, ""},
    {HELP_EXPENSE_DATE_MENU_EDIT, "expense date menu, a stored day", PROGRAM_EXPENSE, {8, 0}, DATES, ""},
    {HELP_CALL_DATE_MENU, "call report date menu", PROGRAM_CALLREPORT, {8, 0}, DATES, ""},
    {HELP_CALL_DATE_MENU_EDIT, "call report date menu, a stored report", PROGRAM_CALLREPORT, {8, 0}, DATES, ""},
    {HELP_PLAN_LIST, "plan list", PROGRAM_PLANNER, {5, 0}, LIST, ""},
    {HELP_PLAN_LIST_PRINT, "plan list, print", PROGRAM_PLANNER, {5, 0}, LIST, ""},
    {HELP_PHASE_MENU, "phase menu, a new plan", PROGRAM_PLANNER, {16, 0}, 0, ""},
    {HELP_PHASE_MENU_EDIT, "phase menu, a stored plan", PROGRAM_PLANNER, {16, 0}, 0, ""},
    {HELP_PHASE_MENU_PRINT, "phase menu, print", PROGRAM_PLANNER, {6, 0}, 0, ""},
    {HELP_PHASE_NEW[0], "Prospect phase, a new plan", PROGRAM_PLANNER, {30, 0}, FIELDS, FORM_KEYS},
    {HELP_PHASE_STORED[0], "Prospect phase, a stored plan", PROGRAM_PLANNER, {14, 0}, FIELDS, FORM_KEYS},
    {HELP_PHASE_NEW[1], "Qualify phase, a new plan", PROGRAM_PLANNER, {30, 0}, FIELDS, FORM_KEYS},
    {HELP_PHASE_STORED[1], "Qualify phase, a stored plan", PROGRAM_PLANNER, {14, 0}, FIELDS, FORM_KEYS},
    {HELP_PHASE_NEW[2], "Verify phase, a new plan", PROGRAM_PLANNER, {30, 0}, FIELDS, FORM_KEYS},
    {HELP_PHASE_STORED[2], "Verify phase, a stored plan", PROGRAM_PLANNER, {14, 0}, FIELDS, FORM_KEYS},
    {HELP_PHASE_NEW[3], "Commit phase, a new plan", PROGRAM_PLANNER, {30, 0}, FIELDS, FORM_KEYS},
    {HELP_PHASE_STORED[3], "Commit phase, a stored plan", PROGRAM_PLANNER, {14, 0}, FIELDS, FORM_KEYS},
    {HELP_PHASE_NEW[4], "Closing phase, a new plan", PROGRAM_PLANNER, {30, 0}, FIELDS, FORM_KEYS},
    {HELP_PHASE_STORED[4], "Closing phase, a stored plan", PROGRAM_PLANNER, {14, 0}, FIELDS, FORM_KEYS},
    {HELP_EXPENSE_DAY, "expense day, a new day", PROGRAM_EXPENSE, {60, 0}, FIELDS, FORM_KEYS},
    {HELP_EXPENSE_TODAY, "expense day, today", PROGRAM_EXPENSE, {60, 0}, FIELDS, FORM_KEYS},
    {HELP_EXPENSE_DAY_EDIT, "expense day, a stored day", PROGRAM_EXPENSE, {14, 0}, FIELDS, FORM_KEYS},
    {HELP_EXPENSE_LIST, "expense date list", PROGRAM_EXPENSE, {5, 0}, LIST, ""},
    {HELP_EXPENSE_PRINT, "expense date list and date menu, print", PROGRAM_EXPENSE, {5, 8}, LIST | DATES, ""},
    {HELP_EXPENSE_INFO, "expense personal information", PROGRAM_EXPENSE, {22, 0}, FIELDS, FORM_KEYS},
    {HELP_CALL_LIST, "call report list", PROGRAM_CALLREPORT, {5, 0}, LIST, ""},
    {HELP_CALL_LIST_PRINT, "call report list, print", PROGRAM_CALLREPORT, {5, 0}, LIST, ""},
    {HELP_CALL_FIRST, "call report, the meeting of a new report", PROGRAM_CALLREPORT, {11, 0}, FIELDS, FORM_KEYS},
    {HELP_CALL_FIRST_EDIT, "call report, the meeting of a stored report", PROGRAM_CALLREPORT, {7, 0}, FIELDS,
     FORM_KEYS},
    {HELP_CALL_SECOND, "call report, action items of a new report", PROGRAM_CALLREPORT, {11, 0}, FIELDS, FORM_KEYS},
    {HELP_CALL_SECOND_EDIT, "call report, action items of a stored report", PROGRAM_CALLREPORT, {7, 0}, FIELDS,
     FORM_KEYS},
};

// Taken from the array itself, so a new row is counted without further change; the rows above give
// 53. It has to be worked out in this file, after the table, because a declaration without a bound
// elsewhere does not tell the compiler the array's size.
const int help_screen_count = sizeof help_screens / sizeof help_screens[0];
