// The calendar program's build record and the routines of its own
// that it names.
#pragma once
#include <cstdint>

#include "framework/frame/program_build.h"

extern const ProgramBuild calendar_build;

// The start-up sequence and the decoding of the argument vector; never
// returns.
[[noreturn]] void calendar_main(int argc, char** argv);
