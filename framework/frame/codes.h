// The codes that travel between screens in the run state: screen codes
// (`screen_code`), navigation codes (`nav_code`) and the field editor's exit
// codes (`field_exit_code`), with the tests of the screen kinds that more
// than one routine asks about.
#pragma once
#include <cstdint>

// ---- Screen codes ----
constexpr int16_t SCREEN_LIST = 99;                // the select lists
// The call report's two edit screens: the meeting (first) and the action
// items with the summary (second), each for a new report and a stored one.
constexpr int16_t SCREEN_CALL_FIRST_NEW = 511;
constexpr int16_t SCREEN_CALL_FIRST_STORED = 512;
constexpr int16_t SCREEN_CALL_SECOND_NEW = 521;
constexpr int16_t SCREEN_CALL_SECOND_STORED = 522;
constexpr int16_t SCREEN_EXPENSE_ENTRY = 611;      // the expense form, a new day
constexpr int16_t SCREEN_EXPENSE_REVIEW = 612;     // ... a stored day, edited or printed
constexpr int16_t SCREEN_EXPENSE_INFO = 699;       // the expense report's personal information
constexpr int16_t SCREEN_CALENDAR_ENTRY = 711;     // the calendar's day screen, a new page
constexpr int16_t SCREEN_CALENDAR_REVIEW = 712;    // ... a stored page, changed or printed
constexpr int16_t SCREEN_TICKLER_ENTRY = 811;      // the tickler's day screen, a new page
constexpr int16_t SCREEN_TICKLER_REVIEW = 812;     // ... a stored page
constexpr int16_t SCREEN_PHASE_MENU = 901;         // the planner's Select Phase Menu
// The planner's phase screens: phase p (0 Prospect .. 4 Closing) is entered
// on 911 + 10 p and reviewed on 912 + 10 p.
constexpr int16_t SCREEN_PHASE_ENTRY = 911;
constexpr int16_t SCREEN_PHASE_REVIEW = 912;
constexpr int16_t SCREEN_PHASE_STEP = 10;
constexpr int16_t SCREEN_AREA_CODE = 1111;         // the dialer's local area code
constexpr int16_t SCREEN_UNDERLINE_CURSOR = 2222;  // a field with an underline cursor
// Fields typed inside a prompt box over the form (the mileage prompts and
// the like): wider text, the pointer kept low, no bar-key flash. On 9999 the
// message box sits lower too.
constexpr int16_t SCREEN_BOX_FIELD_FIRST = 7777;
constexpr int16_t SCREEN_BOX_FIELD_SECOND = 8888;
constexpr int16_t SCREEN_LOW_BOX = 9999;

// ---- Screen kinds (of the current screen_code) ----
// The calendar and tickler day screens.
bool is_day_screen();
// The screens that show a stored entry with its printer icon.
bool is_review_screen();
// The screens on which a new entry is typed (F1 and F4 do nothing there).
bool is_entry_screen();
// The planner's phase screens, entry and review; their phase 0..4 or -1.
bool is_phase_screen();
bool is_phase_entry_screen();
int16_t phase_of_screen();
// The fields typed inside a prompt box.
bool is_box_field_screen();

// ---- Navigation codes ----
// Answers of the question boxes.
constexpr int16_t NAV_LEFT_ANSWER = 97;      // Yes, Save
constexpr int16_t NAV_RIGHT_ANSWER = 99;     // No, Exit, Print
constexpr int16_t NAV_REPLACE_NO = 93;       // No in the replace-entry question
constexpr int16_t NAV_EDIT_EXISTING = 1000;  // Edit in the edit-existing question
// The question a confirm message asks, set by its caller.
constexpr int16_t NAV_ASK_SAVE_EXIT = 81;
constexpr int16_t NAV_ASK_DELETE = 83;       // delete or replace
constexpr int16_t NAV_ASK_SAVE_PRINT = 181;
// The planner's phase screens step to the next or the previous phase.
constexpr int16_t NAV_NEXT_PHASE = 199;
constexpr int16_t NAV_PREVIOUS_PHASE = 499;

// ---- Field editor exit codes ----
constexpr int16_t EXIT_ACCEPTED = 0;
constexpr int16_t EXIT_COMMAND = 2;
constexpr int16_t EXIT_NOTHING_TYPED = 3;
constexpr int16_t EXIT_KEEP_POINTER = 8;   // given by the caller
constexpr int16_t EXIT_PICKED = 9;
