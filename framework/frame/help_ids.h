// The help screens of the suite: every help id that a screen puts into
// help_screen_id is named here, and the table below says which screen shows
// it, which bottom bar that screen carries and what else it takes, so that
// the delivered help file can be held against the screens.
#pragma once
#include <cstdint>

// ---- Desk accessories ----
inline constexpr char HELP_CALENDAR_MENU[] = "006";
inline constexpr char HELP_TICKLER_MENU[] = "008";
inline constexpr char HELP_CALENDAR_TODAY[] = "046";       // today's page, a new one
inline constexpr char HELP_CALENDAR_DAY[] = "047";         // a date chosen from the date menu
inline constexpr char HELP_CALENDAR_DAY_EDIT[] = "049";
inline constexpr char HELP_CALENDAR_PICK[] = "119";        // lines marked for an event transfer
inline constexpr char HELP_TICKLER_DAY[] = "051";
inline constexpr char HELP_TICKLER_TODAY[] = "160";
inline constexpr char HELP_TICKLER_DAY_EDIT[] = "053";
inline constexpr char HELP_TICKLER_PICK[] = "120";
inline constexpr char HELP_CALENDAR_DATE_LIST[] = "048";
inline constexpr char HELP_CALENDAR_DATE_LIST_PRINT[] = "050";
inline constexpr char HELP_TICKLER_DATE_LIST[] = "052";
inline constexpr char HELP_TICKLER_DATE_LIST_PRINT[] = "054";
inline constexpr char HELP_PHONE_LIST[] = "074";
inline constexpr char HELP_DIALER[] = "075";

// ---- The date selection menu, by program and run mode ----
inline constexpr char HELP_DATE_MENU[] = "068";            // calendar, planner, call report print
inline constexpr char HELP_DATE_MENU_EDIT[] = "148";
inline constexpr char HELP_DATE_MENU_TRANSFER[] = "121";   // the target date of an event transfer
inline constexpr char HELP_TICKLER_DATE_MENU[] = "069";
inline constexpr char HELP_TICKLER_DATE_MENU_EDIT[] = "149";
inline constexpr char HELP_TICKLER_DATE_MENU_TRANSFER[] = "122";
inline constexpr char HELP_EXPENSE_DATE_MENU[] = "067";
inline constexpr char HELP_EXPENSE_DATE_MENU_EDIT[] = "147";
inline constexpr char HELP_CALL_DATE_MENU[] = "066";
inline constexpr char HELP_CALL_DATE_MENU_EDIT[] = "146";

// ---- Sales cycle planner ----
inline constexpr char HELP_PLAN_LIST[] = "078";
inline constexpr char HELP_PLAN_LIST_PRINT[] = "159";
inline constexpr char HELP_PHASE_MENU[] = "065";
inline constexpr char HELP_PHASE_MENU_EDIT[] = "089";
inline constexpr char HELP_PHASE_MENU_PRINT[] = "088";
// The phase screens, Prospect to Closing: a new plan, a stored plan.
inline constexpr const char* HELP_PHASE_NEW[5] = {"055", "057", "059", "061", "063"};
inline constexpr const char* HELP_PHASE_STORED[5] = {"056", "058", "060", "062", "064"};

// ---- Expense report ----
inline constexpr char HELP_EXPENSE_DAY[] = "041";
inline constexpr char HELP_EXPENSE_TODAY[] = "150";
inline constexpr char HELP_EXPENSE_DAY_EDIT[] = "043";
inline constexpr char HELP_EXPENSE_LIST[] = "042";
// The date list and the date menu that choose the days of a report.
inline constexpr char HELP_EXPENSE_PRINT[] = "044";
inline constexpr char HELP_EXPENSE_INFO[] = "071";

// ---- Sales call report ----
inline constexpr char HELP_CALL_LIST[] = "038";
inline constexpr char HELP_CALL_LIST_PRINT[] = "155";
inline constexpr char HELP_CALL_FIRST[] = "037";
inline constexpr char HELP_CALL_FIRST_EDIT[] = "039";
inline constexpr char HELP_CALL_SECOND[] = "113";
inline constexpr char HELP_CALL_SECOND_EDIT[] = "114";

// What a screen takes besides the keys of its bottom bar.
constexpr uint8_t HELP_TAKES_FIELDS = 0x01;       // the field editor: Enter, Tab, Shift-Tab, Backspace
constexpr uint8_t HELP_TAKES_LIST_LETTERS = 0x02; // a select list: the letters a to p
constexpr uint8_t HELP_TAKES_DATE_KEYS = 0x04;    // the date menu: letters A to L, digits, Enter, Backspace
constexpr uint8_t HELP_TAKES_SCROLL_BAR = 0x08;   // a list's scroll bar

// One help screen. program: the program whose build draws the bar (0: the
// screen belongs to a desk accessory and shows in every program); bars: the
// bottom bar layouts (bar_type) the screen shows, 0 for none; more_keys: the
// function keys (command_key codes) it answers beyond its bar.
struct HelpScreen {
  const char* id;
  const char* screen;
  int16_t program;
  int16_t bars[2];
  uint8_t takes;
  const char* more_keys;
};

extern const HelpScreen help_screens[];
extern const int help_screen_count;
