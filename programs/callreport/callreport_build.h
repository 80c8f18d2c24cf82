// The sales call report program's build record and the routines of its own
// that it names.
#pragma once
#include <cstdint>

#include "framework/frame/program_build.h"
#include "framework/windows/message_table.h"
#include "programs/expense/shared/expense_shared.h"

extern const ProgramBuild callreport_build;

// The start-up sequence and the decoding of the argument vector; never
// returns.
[[noreturn]] void call_report_main(int argc, char** argv);
// The program's return to the shell.
[[noreturn]] void callreport_return_to_shell(int16_t after_error);

// The message boxes: the shared routines over the program's own rows and
// the expense build's database names.
extern const MessageCatalogue callreport_messages;
void callreport_show_start_message(int16_t code);
inline constexpr MessageFamily CALLREPORT_MESSAGES = {
    .catalogue = &callreport_messages,
    .db_errors = &expense_db_errors,
    .show_message = shared_show_message,
    .show_db_error = shared_show_db_error,
    .show_db_missing = shared_show_db_missing,
    .show_start_message = callreport_show_start_message,
};
