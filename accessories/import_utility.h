// The database import utility of the calendar (database type 7) and the
// activity tickler (type 8), run when the shell starts either program with
// the launch code "49". It asks for the name of a text file, checks the name
// and that the file can be read, hands the import to the importer of the
// database (import.h), shows the counts and offers another import.
#pragma once
#include <cstdint>

// Database types: 7 calendar, 8 activity tickler, 3 orders and quotes, 4,
// any other value the running program's own database (its import hook).
// Runs until the user declines another import; -5 when the importer stopped
// it, the answer of the aborted box after an abort, else 0.
int16_t run_import_utility(int16_t database_type);

// The file-name prompt of the utility's window at (x, y). On return
// command_key is 99 when the import was abandoned; otherwise
// import_file_name names a readable file and "Importing" is shown.
int16_t ask_import_file_name(int16_t x, int16_t y);

// The "IMPORT" / "ABORTED" status box and its Any Key wait; the answer.
int16_t show_import_aborted(int16_t kind, int16_t x, int16_t y);
