// TORVA10, the activity tickler as a program of its own: the start-up
// sequence, the dispatch by launch code ("1" a page at once or after the
// date menu, "49" the import utility, any other code the date list first)
// and the shared return to the shell.
#include "programs/tickler/tickler_build.h"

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

constexpr int16_t MSG_LOADING_DATE_MENU = 404;
constexpr int16_t MSG_LOADING_TICKLER = 86;

// Pages until no event transfer waits for its target day or the date menu
// is left.
void run_pages() {
  do {
    if (run_mode == RUN_MODE_EVENT_TRANSFER) {
      show_message(MSG_LOADING_DATE_MENU);
      accessory_submode = 6;
    }
    if (accessory_submode == 6)
      run_date_menu();
    else
      read_today();
    if (return_mode == 99) return;
    run_tickler_day();
  } while (run_mode == RUN_MODE_EVENT_TRANSFER);
}

}  // namespace

void tickler_main(int argc, char** argv) {
  frame_start(argc, argv, "TORVA10.EXE", 10, PROGRAM_TICKLER);
  standalone_accessory = 9;
  accessory_active[0] = 0;
  tickler_date_moved = 0;
  hover_box_x = 0;
  hover_box_y = 0;
  receive_program_vector(argc, argv, ACCESSORY_VECTOR, &tickler_entry_kind);
  const char* launch = shell_arg(argc, argv, 2);
  if (std::strcmp(launch, "1") == 0) {
    run_pages();
  } else if (std::strcmp(launch, "49") == 0) {
    const int16_t imported = run_mode;
    run_import_utility(PROGRAM_TICKLER);
    run_mode = imported;
  } else {
    if (dos_exists("TICKLER.TDB")) show_message(MSG_LOADING_TICKLER);
    select_date_from_list(1, 0);
    if (run_mode == RUN_MODE_LEAVE) {
      run_mode = RUN_MODE_SILENT_EXIT;
    } else {
      run_tickler_day();
      if (run_mode == RUN_MODE_EVENT_TRANSFER) run_pages();
    }
  }
  dos_heap_minimise();
  traps_off();
  return_to_shell_from_module(0);
}

