// DOS services: replacing the running process and the command processor.
#pragma once

// Replaces the process by a program of the current directory, found
// whatever the case of its name; argv[0] is passed as it stands and the
// vector ends with nullptr. Returns -1 only on failure.
int dos_exec_replace(const char* program, char* const argv[]);

// The command processor. It knows "cls", "dir/b DIR> FILE" and
// "TYPE FILE>LPT1" and refuses any other text (returns -1). 0 on success.
int dos_command(const char* command);

void dos_heap_minimise();   // nothing to give back on this system; kept for the call sites
