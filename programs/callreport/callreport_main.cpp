// TORVA7, the sales call report program: the start-up sequence, the
// decoding of its argument vector with the customer name, the loop of
// reports (the list or the new report's date, then the edit screens, again
// while the user saves and asks for the next report of the customer), and
// its return to the shell.
#include <cstring>

#include "framework/frame/frame.h"
#include "framework/frame/run_state.h"
#include "platform/dos_process.h"
#include "programs/callreport/callreport.h"
#include "programs/callreport/callreport_build.h"

namespace {

// Blanks travel as 0x1F in the customer name; this many bytes of the slot
// get them back.
constexpr int16_t NAME_BLANK_LIMIT = 70;
constexpr int16_t MSG_RETURNING = 19;

}  // namespace

void callreport_return_to_shell(int16_t after_error) {
  leave_to_shell_from(PROGRAM_CALLREPORT, MSG_RETURNING, after_error);
}

void call_report_main(int argc, char** argv) {
  frame_start(argc, argv, "TORVA7.EXE", 7, PROGRAM_CALLREPORT);
  temp_list_count = 0;
  call_report_loop = 0;
  receive_program_vector(argc, argv, FORM_PROGRAM_VECTOR, &entry_kind);
  receive_customer_name(argc, argv, NAME_BLANK_LIMIT);
  dos_heap_minimise();
  if (std::strcmp(shell_arg(argc, argv, 2), "49") == 0) return_to_shell(0);
  for (;;) {
    call_report_list();
    if (run_mode == RUN_MODE_LEAVE) break;
    edit_call_report(1);
    if (call_report_loop != CALL_REPORT_NEXT) break;
    call_report_loop = 0;
    name_slot = 0;
  }
  return_to_shell(0);
}
