// The accessory sub-menu of the expense build, which the call report, the
// tickler and the calendar carry too: the Calendar and Activity Tickler
// main menus without the planner's phase menu; the Exit box stands at x 220
// in every run mode.
#include "framework/frame/help_ids.h"
#include "framework/menus/accessory_menu.h"
#include "programs/expense/shared/expense_shared.h"

namespace {

const MenuForm calendar_form = {81, " Calendar", "  Main Menu ", 4, 1, 23, 5, HELP_CALENDAR_MENU, 220};
const MenuForm tickler_form = {91, " Activity Tickler", "  Main Menu ", 4, 1, 23, 5, HELP_TICKLER_MENU, 220};
const MenuForms forms = {&calendar_form, &tickler_form, false};

}  // namespace

int16_t expense_run_main_menu() { return run_menu_of(&forms); }
