// The plan report: the "SALES CYCLE PLAN" print file SALESPLN.PRN of one
// phase or of all phases, and the plain export SALESPLN.TXT. Lines end in a
// single line feed; each page ends in a form feed with no line feed after it.
#pragma once
#include <cstdint>

// Writes and (run mode 10) prints the plan in plan_record; command_key holds
// the phase digit ('1'..'5', '6' all phases). Returns 1 when a print started
// from a phase screen's printer icon was cancelled, else 0.
int16_t print_plan_report();

// The phase name (phase 1..5) in capitals and " PHASE" into text_file; in
// export mode also the line feed.
void write_phase_heading(int16_t phase);

// The report texts into text_file: the print report of phase digit '1'..'6'
// and the export of every phase.
void write_plan_print_report(uint8_t phase_digit);
void write_plan_export();
