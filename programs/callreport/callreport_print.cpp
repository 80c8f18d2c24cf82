// The print and the export of the report in call_report_record: a labelled
// page in SCALLREP.PRN, handed to the printer when it is ready, or the bare
// texts one a line in SCALLREP.TXT. Both files are written anew each time,
// with line feeds as their only line ends.
#include <cstdio>
#include <cstring>

#include "framework/frame/frame.h"
#include "framework/frame/printing.h"
#include "framework/frame/program_hooks.h"
#include "framework/frame/run_state.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/icons.h"
#include "framework/windows/screen.h"
#include "platform/dos_file.h"
#include "platform/timer.h"
#include "programs/callreport/callreport.h"

namespace {

constexpr int16_t CALL_REPORT = 5;   // the printing's report code
constexpr int16_t BUSY_PRINTING = 9;
constexpr int NAME_SHOWN = 70;       // characters of the name printed

// One line of the page: its line feeds, its label ("" none), whether a
// colon follows, the blanks after it (every value starts after 18
// characters) and its value (nullptr none).
struct PageLine {
  int feeds;
  const char* label;
  bool colon;
  int pad;
  const char* value;
  int size;
};

constexpr int PAGE_LINES = 23;
constexpr int POTENTIAL_LABEL = 13;   // the line that holds no value

// The page's lines, in the order they are printed and exported.
void page_lines(PageLine lines[PAGE_LINES]) {
  static const char* const PARTICIPANT[4] = {"Participant 1", "Participant 2", "Participant 3", "Participant 4"};
  static const char* const PRODUCT[4] = {"Product 1", "Product 2", "Product 3", "Product 4"};
  static const char* const ACTION[3] = {"Action Item 1", "Action Item 2", "Action Item 3"};
  const CallReportRecord& r = call_report_record;
  int n = 0;
  for (int i = 0; i < CALL_PARTICIPANTS; ++i) {
    lines[n++] = {i == 0 ? 3 : 2, PARTICIPANT[i], true, 2, r.participants[i], CALL_SHORT_SIZE};
    lines[n++] = {1, "Title", true, 10, r.titles[i], CALL_SHORT_SIZE};
  }
  for (int i = 0; i < CALL_PRODUCTS; ++i)
    lines[n++] = {i == 0 ? 3 : 1, PRODUCT[i], true, 6, r.products[i], CALL_SHORT_SIZE};
  lines[n++] = {3, "Business", false, 8, r.potential, CALL_LINE_SIZE};
  lines[n++] = {1, "Potential", true, 5, nullptr, 0};
  for (int i = 0; i < CALL_ACTION_ITEMS; ++i)
    lines[n++] = {i == 0 ? 3 : 2, ACTION[i], true, 2, r.action_items[i], CALL_LINE_SIZE};
  lines[n++] = {3, "Meeting", false, 9, r.summary[0], CALL_LINE_SIZE};
  lines[n++] = {1, "Summary", true, 8, r.summary[1], CALL_LINE_SIZE};
  for (int i = 2; i < CALL_SUMMARY_LINES; ++i) lines[n++] = {1, "", false, 16, r.summary[i], CALL_LINE_SIZE};
}

int value_length(const PageLine& line) {
  if (line.value == nullptr) return 0;
  return static_cast<int>(strnlen(line.value, static_cast<size_t>(line.size - 1)));
}

// The customer's name: the key up to its first 0x7F, at most 70 characters
// (every key of this program holds at most 60, so the name fits one line).
int customer_name_length() {
  const char* key = call_report_record.key;
  int n = 0;
  while (n < NAME_SHOWN && n < CALL_KEY_SIZE && key[n] != '\0' && key[n] != CALL_KEY_SEPARATOR) ++n;
  return n;
}

void write_page(FILE* f, const char* long_date) {
  std::fprintf(f, "\n\n%32sSALES CALL REPORT\n\n\n\n", "");
  std::fprintf(f, "  Customer Name:  %.*s", customer_name_length(), call_report_record.key);
  std::fprintf(f, "\n\n  Call Date:      %s", long_date);
  PageLine lines[PAGE_LINES];
  page_lines(lines);
  for (const PageLine& line : lines) {
    for (int i = 0; i < line.feeds; ++i) std::fputc('\n', f);
    std::fprintf(f, "  %s%s%*s%.*s", line.label, line.colon ? ":" : "", line.pad, "", value_length(line),
                 line.value != nullptr ? line.value : "");
  }
  std::fputs("\n\f", f);
}

void write_export(FILE* f, const char* long_date) {
  std::fprintf(f, "%.*s\n%s\n", customer_name_length(), call_report_record.key, long_date);
  PageLine lines[PAGE_LINES];
  page_lines(lines);
  for (int i = 0; i < PAGE_LINES; ++i) {
    const int length = value_length(lines[i]);
    if (i != POTENTIAL_LABEL && length > 0) std::fprintf(f, "%.*s\n", length, lines[i].value);
  }
  std::fputs("\n\n", f);
}

// Writes the file of the run mode; false (the user told) when it could not
// be made.
bool write_file(bool printing) {
  const char* name = printing ? CALL_PRINT_FILE : CALL_EXPORT_FILE;
  const int16_t notice = printing ? MSG_CALL_NO_PRINT_FILE : MSG_CALL_NO_EXPORT_FILE;
  text_file = dos_fopen(name, "w");
  if (text_file == nullptr) {
    show_message(notice);
    return false;
  }
  if (printing) clear_work_area(15, 1);
  parse_call_date();
  draw_call_date(3, 0, 0);
  char long_date[sizeof field_buffer];
  std::snprintf(long_date, sizeof long_date, "%s", field_buffer);
  if (printing)
    write_page(text_file, long_date);
  else
    write_export(text_file, long_date);
  const bool written = std::ferror(text_file) == 0;
  const bool closed = std::fclose(text_file) == 0;
  text_file = nullptr;
  if (written && closed) return true;
  show_message(notice);
  return false;
}

void send_to_printer() {
  const bool from_icon = print_from_screen == 99;
  if (!from_icon && check_printer_before_print(CALL_REPORT) == 1) return_to_shell(1);
  show_busy_box(BUSY_PRINTING, 0, 0);
  if (from_icon) {
    tmr_delay_ticks(18);
    draw_printer_icon(printer_icon_state, 485, 58);
  } else {
    play_loading_animation();
  }
  if (printer_state != PRINTER_AVAILABLE) return;
  if (check_printer_before_print(CALL_REPORT) == 0)
    print_written_report(CALL_REPORT);
  else
    show_printer_window(static_cast<int16_t>(19 + CALL_REPORT));
}

}  // namespace

int16_t print_call_report() {
  const bool printing = run_mode == RUN_MODE_PRINT;
  if (write_file(printing) && printing) send_to_printer();
  if (printing) print_from_screen = 0;
  field_entry_state = 0;
  command_key = 0;
  return 0;
}
