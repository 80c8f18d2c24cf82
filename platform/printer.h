// The printer port LPT1: a status byte as the BIOS printer service gives it
// (0x90 ready) and the target a print command writes to.
#pragma once

int lpt_status();                      // next status byte of TORVA_LPT1_STATUS
int lpt_print_file(const char* name);  // copies a file's bytes to the target; 0 ok
