// TORVA7, the sales call report program: the start-up sequence, the
// decoding of its argument vector with the customer name, and its return to
// the shell.
#include "programs/callreport/callreport_build.h"

#include "framework/frame/frame.h"
#include "framework/frame/run_state.h"
#include "platform/dos_process.h"

// Blanks travel as 0x1F in the customer name; this many bytes of the slot
// get them back.
constexpr int16_t NAME_BLANK_LIMIT = 70;

void callreport_return_to_shell(int16_t after_error) { leave_to_shell_from(PROGRAM_CALLREPORT, 19, after_error); }

void call_report_main(int argc, char** argv) {
  frame_start(argc, argv, "TORVA7.EXE", 7, PROGRAM_CALLREPORT);
  temp_list_count = 0;
  receive_program_vector(argc, argv, FORM_PROGRAM_VECTOR, &entry_kind);
  receive_customer_name(argc, argv, NAME_BLANK_LIMIT);
  dos_heap_minimise();
  return_to_shell(0);
}
