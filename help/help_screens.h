// The help screens of the current context (help_screen_id), read from
// TRVHELP.TDB.
#pragma once

void show_help_screens();

// Reads the help record whose key is in the help buffer; sets run_mode 99 on
// failure.
void load_help_record();
