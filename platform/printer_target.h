// What LPT1 stands for, shared by the printer port and the status the menu
// shell shows before any program runs: the status list's entries, the
// target's usability and the split of a print command. Only files of the
// platform include this header.
#pragma once
#include <cstddef>

constexpr int LPT_STATUS_READY = 0x90;
constexpr int LPT_STATUS_NOT_READY = 0x00;
constexpr int LPT_MAX_ARGS = 32;

// The n-th entry of a comma list of status bytes (the last when n is past
// it); -1 when the list holds no number.
int lpt_status_entry(const char* list, int n);

// 1 when the target can take a print: a path whose file is writable or whose
// folder is, or '|' and a command found on PATH (or given with its path).
int lpt_target_usable(const char* target);

// Splits a command on blanks into argv (pointers into words); the count.
int lpt_split_command(const char* command, char* words, size_t size, char* argv[LPT_MAX_ARGS + 1]);
