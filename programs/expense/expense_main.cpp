// TORVA8, the expense report program: the start-up sequence, the decoding
// of its argument vector into one of its flows (a new day or today, a
// stored day from the date list, the weekly report, straight back) and its
// return to the shell.
#include <cstring>

#include "framework/frame/frame.h"
#include "framework/frame/printing.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/dos_file.h"
#include "platform/dos_process.h"
#include "programs/expense/expense.h"
#include "programs/expense/expense_build.h"

// 1 when the shell asked for today's expenses (run mode 20 becomes 15).
int16_t expense_today_flag = 0;

namespace {

constexpr int16_t MSG_LOADING_EXPENSE = 85;
constexpr int16_t MSG_RETURNING = 20;
constexpr int16_t EXPENSE_REPORT = 6;

void edit_stored_day() {
  if (dos_exists(EXPENSE_FILE) && run_mode != RUN_MODE_PRINT) show_message(MSG_LOADING_EXPENSE);
  expense_date_list(0);
  if (run_mode == RUN_MODE_LEAVE) return;
  run_mode = RUN_MODE_EDIT;
  edit_expense_day();
}

void print_report() {
  if (check_printer_before_print(EXPENSE_REPORT) == 1) return_to_shell(1);
  run_mode = RUN_MODE_PRINT;
  edit_expense_day();
  if (return_mode == RUN_MODE_LEAVE) {
    return_mode = 0;
    return;
  }
  clear_work_area(7, 1);
  edit_personal_info();
  if (run_mode != RUN_MODE_LEAVE) write_expense_report();
}

}  // namespace

void expense_return_to_shell(int16_t after_error) { leave_to_shell_from(PROGRAM_EXPENSE, MSG_RETURNING, after_error); }

void expense_main(int argc, char** argv) {
  frame_start(argc, argv, "TORVA8.EXE", 8, PROGRAM_EXPENSE);
  expense_date_moved = 0;
  expense_today_flag = 0;
  hover_box_x = 0;
  hover_box_y = 0;
  receive_program_vector(argc, argv, EXPENSE_VECTOR, nullptr);
  if (run_mode == RUN_MODE_TODAY) {
    expense_today_flag = 1;
    run_mode = RUN_MODE_NEW;
  }
  dos_heap_minimise();
  const char* code = shell_arg(argc, argv, 2);
  if (std::strcmp(code, "3") == 0) {
    edit_stored_day();
  } else if (std::strcmp(code, "4") == 0) {
    print_report();
  } else if (std::strcmp(code, "49") != 0) {
    if ((run_mode < RUN_MODE_PRINT || run_mode > RUN_MODE_TODAY) && dos_exists(EXPENSE_FILE))
      show_message(MSG_LOADING_EXPENSE);
    edit_expense_day();
  }
  return_to_shell(0);
}
