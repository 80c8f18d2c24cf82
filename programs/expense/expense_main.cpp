// TORVA8, the expense report program: the start-up sequence, the decoding
// of its argument vector and its return to the shell.
#include "programs/expense/expense_build.h"

#include "framework/frame/frame.h"
#include "framework/frame/run_state.h"
#include "platform/dos_process.h"

// 1 when the shell asked for today's expenses (run mode 20 becomes 15).
int16_t expense_today_flag = 0;

void expense_return_to_shell(int16_t after_error) { leave_to_shell_from(PROGRAM_EXPENSE, 20, after_error); }

void expense_main(int argc, char** argv) {
  frame_start(argc, argv, "TORVA8.EXE", 8, PROGRAM_EXPENSE);
  expense_date_moved = 0;
  expense_today_flag = 0;
  receive_program_vector(argc, argv, EXPENSE_VECTOR, nullptr);
  if (run_mode == RUN_MODE_TODAY) {
    expense_today_flag = 1;
    run_mode = RUN_MODE_NEW;
  }
  dos_heap_minimise();
  return_to_shell(0);
}
