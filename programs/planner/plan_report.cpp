// Printing and exporting a plan. A print writes SALESPLN.PRN anew, checks the
// printer, and hands the file to LPT1 (or leaves it on disk when printing
// goes to the file); an export writes SALESPLN.TXT and leaves its busy box
// open for the caller to close. Only the report file itself is closed.
#include "programs/planner/plan_report.h"

#include <cstdio>

#include "framework/frame/frame.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/icons.h"
#include "framework/frame/printing.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/dos_file.h"
#include "platform/timer.h"
#include "programs/planner/plan_messages.h"

namespace {

constexpr const char* PRINT_FILE = "SALESPLN.PRN";
constexpr const char* EXPORT_FILE = "SALESPLN.TXT";
constexpr int16_t REPORT_PLANNER = 9;
constexpr int16_t BUSY_EXPORTING = 5;
constexpr int16_t BUSY_PRINTING = 9;

bool from_screen() { return print_from_screen == 99; }

// Opens a report file into text_file; tells the user when it cannot be made.
bool open_report(const char* name) {
  text_file = dos_fopen(name, "w");
  if (text_file != nullptr) return true;
  show_plan_notice(PLAN_NOTICE_NO_REPORT_FILE);
  return false;
}

void close_report() {
  fclose(text_file);
  text_file = nullptr;
}

void remove_print_file() {
  if (dos_exists(PRINT_FILE)) print_report_file(1, REPORT_PLANNER);
}

// A cancelled print: the print file goes; from a phase screen's printer icon
// the screen goes on with its edits, otherwise the program ends.
int16_t cancel_print() {
  remove_print_file();
  if (from_screen()) return 1;
  return_to_shell(1);
}

int16_t print_report() {
  if (!open_report(PRINT_FILE)) {
    if (from_screen()) return 1;
    return_to_shell(1);
  }
  if (!from_screen()) clear_work_area(15, 1);
  write_plan_print_report(command_key);
  close_report();
  if (check_printer_before_print(REPORT_PLANNER) != 0) return cancel_print();
  show_busy_box(BUSY_PRINTING, 0, 0);
  if (from_screen()) {
    tmr_delay_ticks(18);
    draw_printer_icon(printer_icon_state, 485, 58);
  } else {
    play_loading_animation();
  }
  if (printer_state == PRINTER_AVAILABLE) {
    if (check_printer_before_print(REPORT_PLANNER) != 0) {
      show_busy_box(200, 0, 0);
      return cancel_print();
    }
    print_written_report(REPORT_PLANNER);
  }
  if (!from_screen()) run_mode = RUN_MODE_LEAVE;
  return 0;
}

void export_report() {
  if (!open_report(EXPORT_FILE)) {
    show_busy_box(BUSY_EXPORTING, 0, 0);
    return;
  }
  show_busy_box(BUSY_EXPORTING, 0, 0);
  write_plan_export();
  close_report();
}

}  // namespace

int16_t print_plan_report() {
  if (run_mode == RUN_MODE_EXPORT) {
    export_report();
    return 0;
  }
  return print_report();
}
