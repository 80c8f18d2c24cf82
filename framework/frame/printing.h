// Printer checks and report printing: the LPT1 status test, the printer
// status windows, the check before a report, the printer icon's toggle and
// the print command. A report is written to its print file (base name and
// ".PRN"); with a printer it is handed to LPT1 and deleted afterwards.
#pragma once
#include <cstdint>

// LPT1 status bits as the BIOS printer service gives them.
constexpr int LPT_TIMEOUT = 0x01;
constexpr int LPT_IO_ERROR = 0x08;
constexpr int LPT_SELECTED = 0x10;
constexpr int LPT_NO_PAPER = 0x20;
constexpr int LPT_NOT_BUSY = 0x80;

int16_t lpt_is_ready(int status);           // none of 0x29, both 0x80 and 0x10
int16_t lpt_has_paper_trouble(int status);  // any of 0x28

// The report base name ("SALESPLN") and print file name ("SALESPLN.PRN") of
// report code 5..9; empty for other codes.
const char* report_base_name(int16_t report);
void report_print_file(int16_t report, char* name, int size);

// 0 go on (printer_state 1 printer or 0 file), 1 cancel the printing.
int16_t check_printer_before_print(int16_t report);

// op 0: "TYPE file>LPT1" to the command processor, its result; op 1: deletes
// the print file, the delete's result.
int16_t print_report_file(int16_t op, int16_t report);

// Hands the written print file to the printer when printer_state is 1 and
// deletes it once that succeeded; otherwise it stays and the user is told
// "Printing to File" with its name. Returns the print command's result (0
// when nothing was sent).
int16_t print_written_report(int16_t report);

// The answer for kinds 2 and 3 (1 printer available), else 0.
int16_t show_printer_window(int16_t kind);

void toggle_printer_availability(int16_t click_kind);
