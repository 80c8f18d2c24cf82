// Printer checks and report printing. A report is written to its print file
// first; the file goes to LPT1 through the command processor and is deleted
// only once that command succeeded. Without a printer, or when the command
// fails, the file stays and the user is told "Printing to File" with its name.
#include <cstdio>

#include "framework/windows/icons.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/printing.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/dos_file.h"
#include "platform/dos_process.h"
#include "platform/printer.h"

namespace {

const char* const BASE_NAMES[] = {"SCALLREP", "EXPENSE", "CALENDAR", "TICKLER", "SALESPLN"};

int16_t to_file_window(int16_t report) { return static_cast<int16_t>(19 + report); }

// The paper check: twice "Out of Paper"; 1 cancels when the paper stays out.
// Once the paper is back the printer's readiness is tested again.
int16_t check_paper(int16_t report, int* status);

int16_t ask_make_available(int16_t report, int status) {
  show_printer_window(100);
  printer_state = show_printer_window(2);
  if (printer_state == PRINTER_AVAILABLE) {
    if (lpt_is_ready(lpt_status())) return 0;
    show_printer_window(100);
    printer_state = PRINTER_NONE;
    show_printer_window(31);
    return 1;
  }
  if (lpt_has_paper_trouble(status)) return check_paper(report, &status);
  show_printer_window(to_file_window(report));
  return 0;
}

int16_t check_paper(int16_t report, int* status) {
  show_printer_window(32);
  *status = lpt_status();
  if (lpt_has_paper_trouble(*status)) {
    show_printer_window(32);
    printer_state = PRINTER_NONE;
    return 1;
  }
  if (lpt_is_ready(*status)) {
    printer_state = PRINTER_AVAILABLE;
    return 0;
  }
  return ask_make_available(report, *status);
}

}  // namespace

int16_t lpt_is_ready(int status) { return lpt_status_ready(status) ? 1 : 0; }

int16_t lpt_has_paper_trouble(int status) { return (status & (LPT_IO_ERROR | LPT_NO_PAPER)) ? 1 : 0; }

const char* report_base_name(int16_t report) {
  if (report < 5 || report > 9) return "";
  return BASE_NAMES[report - 5];
}

void report_print_file(int16_t report, char* name, int size) {
  std::snprintf(name, static_cast<size_t>(size), "%s.PRN", report_base_name(report));
}

int16_t check_printer_before_print(int16_t report) {
  if (printer_state == PRINTER_FILE_ONLY) {
    printer_state = PRINTER_NONE;
    show_printer_window(to_file_window(report));
    return 0;
  }
  int status = lpt_status();
  if (lpt_has_paper_trouble(status)) return check_paper(report, &status);
  if (lpt_is_ready(status)) return 0;
  return ask_make_available(report, status);
}

int16_t print_report_file(int16_t op, int16_t report) {
  char file[16];
  report_print_file(report, file, sizeof(file));
  if (op == 1) return static_cast<int16_t>(dos_delete(file));
  char command[40];
  std::snprintf(command, sizeof(command), "TYPE %s>LPT1", file);
  return static_cast<int16_t>(dos_command(command));
}

int16_t print_written_report(int16_t report) {
  if (printer_state != PRINTER_AVAILABLE) return 0;
  const int16_t result = print_report_file(0, report);
  if (result == 0)
    print_report_file(1, report);
  else
    show_printer_window(to_file_window(report));
  return result;
}

void toggle_printer_availability(int16_t) {
  beep_twice();
  hide_mouse();
  gfx_set_line_style(0xFFFF);
  if (printer_state == PRINTER_NONE)
    printer_state = show_printer_window(2);
  else if (printer_state == PRINTER_AVAILABLE)
    printer_state = show_printer_window(3);
  if (printer_state != PRINTER_NONE) printer_state = lpt_is_ready(lpt_status()) ? PRINTER_AVAILABLE : PRINTER_NONE;
  printer_icon_state = ICON_NORMAL;
  if (printer_state == PRINTER_AVAILABLE) {
    show_printer_window(10);
  } else {
    show_printer_window(100);
    printer_icon_state = ICON_PRINTER_OFF;
  }
  draw_printer_icon(printer_icon_state, 485, 58);
  show_mouse();
}
