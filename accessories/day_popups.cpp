// The Activity Tickler and the Calendar opened over a form: the screen saved
// in the accessory's slot, then the accessory's own menu, date choice, date
// list and day screens until its menu is left. The field editor that opened
// it puts the form back afterwards.
#include "accessories/date_list.h"
#include "accessories/date_menu.h"
#include "accessories/date_model.h"
#include "accessories/day_screens.h"
#include "framework/forms/popups.h"
#include "framework/frame/frame.h"
#include "framework/frame/run_state.h"
#include "framework/menus/accessory_menu.h"
#include "framework/windows/screen.h"
#include "framework/windows/screen_stash.h"

namespace {

constexpr int16_t TICKLER = 0;    // its words of accessory_active and accessory_done, its slot
constexpr int16_t CALENDAR = 1;
constexpr int16_t MSG_CALENDAR_DATES = 403;
constexpr int16_t MSG_TICKLER_DATES = 404;
constexpr int16_t NAV_NO_DATE = 11111;   // the date menu was left without a date
constexpr int16_t LIST_CALENDAR = 0;
constexpr int16_t LIST_TICKLER = 1;

// The accessory menu's choice sets the entry kind: 1 new or today, 2 edit.
void take_entry_kind(int16_t* kind) {
  if (run_mode == RUN_MODE_NEW) *kind = 1;
  if (run_mode == RUN_MODE_EDIT) *kind = 2;
}

// After the date menu: false when no date was chosen.
bool date_chosen(int16_t program) {
  if (nav_code == NAV_NO_DATE) {
    show_return_message(program);
    nav_code = 0;
  }
  if (return_mode != RUN_MODE_LEAVE) return true;
  return_mode = 0;
  return false;
}

// One choice of the tickler's menu, the steps one after the other with the
// run mode the one before left.
void tickler_choice() {
  if (run_mode == RUN_MODE_NEW) {
    if (accessory_submode == 6) {
      show_message(MSG_TICKLER_DATES);
      run_date_menu();
    } else {
      read_today();
    }
    if (!date_chosen(PROGRAM_TICKLER)) {
      show_return_message(PROGRAM_TICKLER);
      return;
    }
    run_tickler_day();
    if (run_mode == RUN_MODE_LEAVE) {
      show_return_message(PROGRAM_TICKLER);
      return;
    }
  }
  if (run_mode != RUN_MODE_NEW && run_mode != RUN_MODE_EVENT_TRANSFER) {
    select_date_from_list(LIST_TICKLER, 0);
    if (run_mode == RUN_MODE_LEAVE) return;
    run_tickler_day();
    if (run_mode == RUN_MODE_LEAVE) return;
  }
  if (run_mode == RUN_MODE_EVENT_TRANSFER) {
    run_date_menu();
    if (!date_chosen(PROGRAM_TICKLER)) return;
    run_tickler_day();
    if (run_mode == RUN_MODE_LEAVE) return;
  }
  if (return_mode == RUN_MODE_LEAVE) return_mode = 0;
}

// The calendar's date for a new page or an event transfer; false when none
// was chosen.
bool calendar_date() {
  show_message(MSG_CALENDAR_DATES);
  if (accessory_submode == 2 || accessory_submode == 3) run_date_menu();
  return date_chosen(PROGRAM_CALENDAR);
}

// One choice of the calendar's menu; true when the pop-up ends with it.
bool calendar_choice() {
  if (run_mode == RUN_MODE_EDIT || run_mode == RUN_MODE_PRINT) {
    select_date_from_list(LIST_CALENDAR, 0);
    if (run_mode == RUN_MODE_LEAVE) return false;
  }
  bool choose = (run_mode == RUN_MODE_NEW && accessory_submode != 1) || run_mode == RUN_MODE_EVENT_TRANSFER;
  for (;;) {
    if (choose && !calendar_date()) return false;
    show_calendar_day();
    if (run_mode == RUN_MODE_LEAVE) {
      show_return_message(PROGRAM_CALENDAR);
      return false;
    }
    edit_calendar_day();
    if (run_mode == RUN_MODE_LEAVE) {
      show_return_message(PROGRAM_CALENDAR);
      return false;
    }
    choose = run_mode == RUN_MODE_EVENT_TRANSFER;
    if (!choose && run_mode != RUN_MODE_PREV_DATE && run_mode != RUN_MODE_NEXT_DATE) return true;
  }
}

}  // namespace

void tickler_popup() {
  accessory_active[TICKLER] = 1;
  screen_stash(TICKLER, 1);
  program_number = PROGRAM_TICKLER;
  clear_work_area(15, 1);
  accessory_done[TICKLER] = 0;
  tickler_date_moved = 0;
  for (;;) {
    run_main_menu();
    if (run_mode == RUN_MODE_LEAVE) break;
    take_entry_kind(&tickler_entry_kind);
    tickler_choice();
  }
  accessory_done[TICKLER] = 1;
}

void calendar_popup() {
  accessory_active[CALENDAR] = 1;
  screen_stash(CALENDAR, 1);
  read_today();
  program_number = PROGRAM_CALENDAR;
  clear_work_area(15, 1);
  accessory_done[CALENDAR] = 0;
  calendar_date_moved = 0;
  for (;;) {
    run_main_menu();
    if (run_mode == RUN_MODE_LEAVE) break;
    take_entry_kind(&calendar_entry_kind);
    if (calendar_choice()) break;
  }
  accessory_done[CALENDAR] = 1;
}
