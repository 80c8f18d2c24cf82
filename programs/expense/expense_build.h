// The expense report program's build record and the routines of its own
// that it names.
#pragma once
#include <cstdint>

#include "framework/frame/program_build.h"

extern const ProgramBuild expense_build;

// The start-up sequence and the decoding of the argument vector; never
// returns.
[[noreturn]] void expense_main(int argc, char** argv);
// The program's return to the shell.
[[noreturn]] void expense_return_to_shell(int16_t after_error);
