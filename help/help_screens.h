// The help screens of the current context (help_screen_id), read from
// TRVHELP.TDB. show_help_screens is declared in framework/windows/help_screens.h.
#pragma once

#include "framework/windows/help_screens.h"

// Reads the help record whose key is in the help buffer; sets run_mode 99 on
// failure.
void load_help_record();
