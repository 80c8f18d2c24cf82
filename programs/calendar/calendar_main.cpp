// TORVA9, the calendar as a program of its own: the start-up sequence, the
// decoding of its argument vector and the shared return to the shell. An
// import run (launch code "49") runs the database import utility and hands
// its flag back in the return vector.
#include "programs/calendar/calendar_build.h"

#include <cstring>

#include "accessories/import_utility.h"
#include "framework/frame/frame.h"
#include "framework/frame/run_state.h"
#include "platform/dos_process.h"

void calendar_main(int argc, char** argv) {
  frame_start(argc, argv, "TORVA9.EXE", 9, PROGRAM_CALENDAR);
  standalone_accessory = 9;
  accessory_active[1] = 0;
  calendar_date_moved = 0;
  receive_accessory_vector(argc, argv, &calendar_entry_kind);
  if (std::strcmp(shell_arg(argc, argv, 2), "49") == 0) {
    // The imported run mode (the import flag + 190) goes back to the shell.
    const int16_t imported = run_mode;
    run_import_utility(PROGRAM_CALENDAR);
    run_mode = imported;
  }
  dos_heap_minimise();
  traps_off();
  return_to_shell_from_module(0);
}
