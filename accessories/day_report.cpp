// Printing and exporting a calendar or tickler page. A print writes
// CALENDAR.PRN or TICKLER.PRN anew and hands it to the printer on LPT1 (or
// leaves it on disk when printing goes to the file); an export writes
// CALENDAR.TXT or TICKLER.TXT. The printer is checked before the file is
// written, so that a cancelled check writes nothing; a written print file
// is deleted only after the print command succeeded.
#include <cstdio>
#include <cstring>

#include "accessories/date_model.h"
#include "accessories/day_screens.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/icons.h"
#include "framework/windows/message_rows.h"
#include "framework/windows/message_table.h"
#include "framework/frame/printing.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/dos_file.h"
#include "platform/timer.h"

namespace {

constexpr int16_t BUSY_PRINTING = 9;
constexpr int16_t BUSY_CLOSE = 200;
constexpr int16_t NOTICE_NO_REPORT_FILE = 573;
constexpr int16_t CALENDAR_REPORT = 7;
constexpr int16_t TICKLER_REPORT = 8;

const MessageRow notice_rows[] = {
    {NOTICE_NO_REPORT_FILE, 0, MSG_EXTRA_BELLS,
     {{13, STYLE_HEADING, 3, {{"Error", RED_INK}}},
      line_at(33, {"Cannot Create the", INK}),
      line_at(50, {"Report ", RED_INK}, {"File", INK})}},
};
const MessageTable notice_tables[] = {
    {notice_rows, 1},
    framework_message_rows,
};
const MessageCatalogue day_notices = {notice_tables, 2};

// The texts of a report: the hour or activity labels of each line.
void write_calendar_lines(int16_t print) {
  for (int16_t k = 0; k < CALENDAR_LINES; ++k) {
    const char* text = calendar_record.lines[k];
    const int hour = k < 8 ? k + 5 : k - 7;
    if (print) {
      std::fprintf(text_file, "\n\n\n%s     %d:00 %s%cM     %.40s", k == 0 ? "\n" : "", hour, hour < 10 ? " " : "",
                   k <= 6 ? 'A' : 'P', text);
    } else {
      std::fprintf(text_file, "\n%2d:00 \t%.40s", k + 5, text);
    }
  }
  std::fputs(print ? "\n\n\f" : "\n\n\n", text_file);
}

void write_tickler_lines(int16_t print) {
  for (int16_t j = 1; j <= TICKLER_LINES; ++j) {
    const char* text = tickler_record.lines[j - 1];
    if (print)
      std::fprintf(text_file, "\n%s\n\n  Activity %d:   %.60s", j == 1 ? "\n\n" : "", j, text);
    else
      std::fprintf(text_file, "\n%d\t%.60s", j, text);
  }
  std::fputs(print ? "\n\n\f" : "\n\n\n", text_file);
}

// Writes the whole file; false when it cannot be created.
bool write_report_file(int16_t tickler, int16_t print) {
  char name[16];
  std::snprintf(name, sizeof name, "%s.%s", tickler ? "TICKLER" : "CALENDAR", print ? "PRN" : "TXT");
  text_file = dos_fopen(name, "w");
  if (text_file == nullptr) {
    show_message_from(&day_notices, NOTICE_NO_REPORT_FILE);
    return false;
  }
  const char* date = tickler ? tickler_record.date_text : calendar_record.date_text;
  if (!print)
    std::fprintf(text_file, "%.8s\n", date);
  else if (tickler)
    std::fprintf(text_file, "\n\n%32sACTIVITY REPORT\n\n\n\n  Activity Tickler for ", "");
  else
    std::fprintf(text_file, "\n\n%31sCALENDAR INFORMATION\n\n\n\n     Calendar for ", "");
  if (tickler) {
    parse_tickler_date(1);
    build_tickler_header(1);
  } else {
    parse_calendar_date(1);
    build_calendar_header(1);
  }
  std::fprintf(text_file, "%.*s", static_cast<int>(sizeof field_buffer - 1), field_buffer);
  if (tickler)
    write_tickler_lines(print);
  else
    write_calendar_lines(print);
  std::fclose(text_file);
  text_file = nullptr;
  return true;
}

// The print: the printer checked (unless the caller did), the file written,
// then handed to the printer.
void print_day_report(int16_t tickler, int16_t checked) {
  const int16_t report = tickler ? TICKLER_REPORT : CALENDAR_REPORT;
  const int16_t from_icon = print_from_screen == 99;
  if (!checked && check_printer_before_print(report) != 0) return;
  if (!write_report_file(tickler, 1)) return;
  show_busy_box(BUSY_PRINTING, 0, 0);
  if (from_icon) {
    tmr_delay_ticks(18);
    draw_printer_icon(printer_icon_state, 485, 58);
  } else {
    play_loading_animation();
  }
  show_busy_box(BUSY_CLOSE, 0, 0);
  if (printer_state == PRINTER_AVAILABLE) {
    if (check_printer_before_print(report) != 0)
      show_printer_window(static_cast<int16_t>(19 + report));
    else
      print_written_report(report);
  }
}

}  // namespace

int16_t write_calendar_report() {
  if (run_mode == RUN_MODE_EXPORT) {
    write_report_file(0, 0);
    return 0;
  }
  print_day_report(0, print_from_screen == 99);
  if (print_from_screen != 99) run_mode = RUN_MODE_LEAVE;
  return 0;
}

int16_t write_tickler_report() {
  if (run_mode == RUN_MODE_EXPORT)
    write_report_file(1, 0);
  else
    print_day_report(1, 1);
  field_entry_state = 0;
  command_key = 0;
  return 0;
}
