// The test form's two screens and its build record.
#pragma once
#include <cstdint>

#include "framework/frame/program_build.h"

extern const ProgramBuild formtest_build;

// The list screen (screen code 99) over a list of `count` entries.
void run_list_form(int32_t count);
