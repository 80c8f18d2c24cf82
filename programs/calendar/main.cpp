// TORVA9, the calendar as a program of its own: the start-up sequence, the
// decoding of its argument vector and the shared return to the shell. An
// import run (launch code "49") hands its flag back in the return vector.
#include <cstring>

#include "framework/frame.h"
#include "framework/run_state.h"
#include "platform/dos_process.h"

static void calendar_main(int argc, char** argv) {
  frame_start(argc, argv, "TORVA9.EXE", 9, PROGRAM_CALENDAR);
  standalone_accessory = 9;
  accessory_active[1] = 0;
  calendar_date_moved = 0;
  run_mode = shell_arg_number(argc, argv, 3);
  accessory_submode = shell_arg_number(argc, argv, 4);
  mouse_help_on = shell_arg_number(argc, argv, 5);
  printer_state = shell_arg_number(argc, argv, 6);
  pointer_shape = shell_arg_number(argc, argv, 8);
  set_entry_kind(&calendar_entry_kind);
  dos_heap_minimise();
  if (strcmp(shell_arg(argc, argv, 2), "49") == 0) {
    run_mode = static_cast<int16_t>(shell_arg_number(argc, argv, 7) + RUN_MODE_IMPORTED);
  }
  traps_off();
  return_to_shell_from_module(0);
}

int main(int argc, char** argv) { calendar_main(argc, argv); }
