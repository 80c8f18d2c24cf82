// The test form's two screens.
#pragma once
#include <cstdint>

// The list screen (screen code 99) over a list of `count` entries.
void run_list_form(int32_t count);
