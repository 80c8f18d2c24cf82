// The planner's entry and main loop.
#pragma once
#include <cstdint>

// The program's entry; never returns (it ends in return_to_shell).
[[noreturn]] int16_t planner_main(int argc, char** argv);
// Runs the screens until the user leaves, saves, deletes or prints.
void planner_loop();
