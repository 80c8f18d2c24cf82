// The help screens the framework opens on F10. They are defined by the help
// routines and linked in with the program.
#pragma once

// Shows the help screens of the current context (help_screen_id), read from
// TRVHELP.TDB.
void show_help_screens();
