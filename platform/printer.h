// The printer port LPT1: a status byte as the BIOS printer service gives it
// (0x90 ready) and the target a print command writes to.
#pragma once

int lpt_status();                      // next status byte of TORVA_LPT1_STATUS
int lpt_print_file(const char* name);  // copies a file's bytes to the target; 0 ok
int lpt_status_ready(int status);      // 1: not busy, selected, no time-out, I/O error or paper trouble

// The status a program's first read will give, from the environment alone
// and without starting the platform: what the menu shell shows as the
// printer's state before it starts a program.
int lpt_status_at_start();
