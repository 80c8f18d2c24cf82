// TORVA9, the calendar as a program of its own: the start-up sequence, the
// dispatch ("49" the import utility; any other launch code the date list
// first in the edit and print modes, today's page or the date menu in the
// others), the page loop and the shared return to the shell.
#include "programs/calendar/calendar_build.h"

#include <cstring>

#include "accessories/date_list.h"
#include "accessories/date_menu.h"
#include "accessories/date_model.h"
#include "accessories/day_screens.h"
#include "accessories/import_utility.h"
#include "framework/frame/frame.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/dos_file.h"
#include "platform/dos_process.h"

namespace {

constexpr int16_t MSG_LOADING_DATE_MENU = 403;
constexpr int16_t MSG_LOADING_CALENDAR = 87;

// The page loop: the date menu where a date is to be chosen, the day, its
// edit loop, and again for a transfer's target day or the next day.
void run_pages() {
  for (;;) {
    const int16_t choose = (run_mode == RUN_MODE_NEW && accessory_submode != 1) || run_mode == RUN_MODE_EVENT_TRANSFER;
    if (choose) {
      show_message(MSG_LOADING_DATE_MENU);
      run_date_menu();
      if (return_mode == 99) return;
    }
    do {
      show_calendar_day();
      if (run_mode == RUN_MODE_LEAVE) return;
      edit_calendar_day();
    } while (run_mode == RUN_MODE_PREV_DATE || run_mode == RUN_MODE_NEXT_DATE);
    if (run_mode != RUN_MODE_EVENT_TRANSFER) return;
  }
}

}  // namespace

void calendar_main(int argc, char** argv) {
  frame_start(argc, argv, "TORVA9.EXE", 9, PROGRAM_CALENDAR);
  standalone_accessory = 9;
  accessory_active[1] = 0;
  calendar_date_moved = 0;
  hover_box_x = 0;
  hover_box_y = 0;
  receive_program_vector(argc, argv, ACCESSORY_VECTOR, &calendar_entry_kind);
  if (run_mode != RUN_MODE_EDIT) read_today();
  if (std::strcmp(shell_arg(argc, argv, 2), "49") == 0) {
    const int16_t imported = run_mode;
    run_import_utility(PROGRAM_CALENDAR);
    run_mode = imported;
  } else {
    int16_t go_on = 1;
    if (run_mode == RUN_MODE_EDIT || run_mode == RUN_MODE_PRINT) {
      if (dos_exists("CALENDAR.TDB")) show_message(MSG_LOADING_CALENDAR);
      select_date_from_list(0, 0);
      if (run_mode == RUN_MODE_LEAVE) {
        run_mode = RUN_MODE_SILENT_EXIT;
        go_on = 0;
      }
    }
    if (go_on) run_pages();
  }
  dos_heap_minimise();
  traps_off();
  return_to_shell_from_module(0);
}

