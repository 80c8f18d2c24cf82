// The text export of the day on the entry screen: EXPENSE.TXT written anew
// with the day's date, its long date and its labelled amounts.
#include <cstdio>

#include "accessories/date_model.h"
#include "framework/frame/run_state.h"
#include "framework/windows/message_rows.h"
#include "framework/windows/message_table.h"
#include "platform/dos_file.h"
#include "programs/expense/expense.h"

namespace {

// Writes the day held in expense_record to EXPENSE.TXT as labelled lines. LINES sets their order
// and says where each value comes from, and write_expense_day_text walks it once. The record is
// only read, so its total must be up to date before the call. A failure to open or close the file
// ends in the notice defined here.
constexpr int16_t NOTICE_NO_EXPORT_FILE = 574;

const MessageRow notice_rows[] = {
    {NOTICE_NO_EXPORT_FILE, 0, MSG_EXTRA_BELLS,
     {{13, STYLE_HEADING, 3, {{"Error", RED_INK}}},
      line_at(33, {"Cannot Create the", INK}),
      line_at(50, {"Export ", RED_INK}, {"File", INK})}},
};
// The counts, 1 row here and 2 tables below, must follow the arrays.
const MessageTable notice_tables[] = {{notice_rows, 1}, framework_message_rows};
const MessageCatalogue export_notices = {notice_tables, 2};

// The export's lines: a label and the amount line it shows (0 the miles,
// -1 the day total).
struct ExportLine {
  const char* label;
  int16_t line;
};

const ExportLine LINES[] = {
    {"Air/Train:", 1},     {"Luggage:", 2},   {"Taxi:", 3},       {"Personal Car:", 4}, {"(Mileage)", 0},
    {"Hotel:", 5},         {"Rental Car:", 6}, {"Gas:", 7},       {"Parking:", 8},      {"Road Tolls:", 9},
    {"Breakfast:", 10},    {"Lunch:", 11},    {"Dinner:", 12},    {"Entertainment:", 13}, {"Other1:", 14},
    {"Other2:", 15},       {"Other3:", 16},   {"Advance:", 17},   {"Total", -1},
};

}  // namespace

void write_expense_day_text() {
  FILE* f = dos_fopen("EXPENSE.TXT", "w");
  if (f == nullptr) {
    show_message_from(&export_notices, NOTICE_NO_EXPORT_FILE);
    return;
  }
  const char* date = expense_record.date_text;
  std::fprintf(f, "%.8s\n", date);
  int16_t m, d, index;
  // An unreadable date leaves this line blank. The format puts no space after the month, so any
  // gap must come from month_names.
  if (read_date_text(date, &m, &d, &index) == 0) std::fprintf(f, "%s%d, %d", month_names[m], d, BASE_YEAR + index);
  std::fputs("\n", f);
  const int count = static_cast<int>(sizeof LINES / sizeof LINES[0]);
  for (int i = 0; i < count; ++i) {
    const ExportLine& l = LINES[i];
    const char* value = l.line > 0 ? expense_record.amounts[l.line - 1] : (l.line == 0 ? expense_record.miles : expense_record.total);
    // Must pick the same case as the value above: size - 1 caps the characters printed, so a field
    // filled to its end is not read past.
    const int size = l.line > 0 ? AMOUNT_SIZE : (l.line == 0 ? MILES_SIZE : TOTAL_SIZE);
    std::fprintf(f, "%-17s%.*s%s", l.label, size - 1, value, i + 1 < count ? "\n" : "");
  }
  std::fputs("\n\n\n", f);
  // Buffered text may reach the disk only at the close, so a write error can first show here.
  if (std::fclose(f) != 0) show_message_from(&export_notices, NOTICE_NO_EXPORT_FILE);
}
