// The weekly expense report EXPENSE.PRN: the personal information, one
// column per day of the range (one to seven days, each column the real date
// of its day and its record found by that date's own serial), the week's
// totals and the balance of expenses and travel advances, all summed in
// whole cents. The printer is checked again once the file is written; a
// written file is deleted only after the print command succeeded.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "accessories/date_model.h"
#include "framework/frame/db_open.h"
#include "framework/frame/day_of_year.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/printing.h"
#include "framework/frame/run_state.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/message_rows.h"
#include "framework/windows/message_table.h"
#include "framework/windows/screen.h"
#include "platform/dos_file.h"
#include "platform/timer.h"
#include "programs/expense/expense.h"

namespace {

constexpr int16_t EXPENSE_REPORT = 6;
constexpr int16_t BUSY_PRINTING = 9;
constexpr int16_t BUSY_CLOSE = 200;
constexpr int16_t DBE_OPEN = 6;
constexpr int16_t DBE_LOCK = 16;
constexpr int16_t DBE_CLOSE = 36;
constexpr int16_t DBE_SEARCH = 100;
constexpr int16_t NOTICE_NO_REPORT_FILE = 573;
constexpr int MAX_DAYS = 7;

const MessageRow notice_rows[] = {
    {NOTICE_NO_REPORT_FILE, 0, MSG_EXTRA_BELLS,
     {{13, STYLE_HEADING, 3, {{"Error", RED_INK}}},
      line_at(33, {"Cannot Create the", INK}),
      line_at(50, {"Report ", RED_INK}, {"File", INK})}},
};
const MessageTable notice_tables[] = {{notice_rows, 1}, framework_message_rows};
const MessageCatalogue report_notices = {notice_tables, 2};

// Starts on Saturday to match compute_weekday. The table header takes the weekday modulo 7, so 0
// and 7 both print "Sat".
const char* const WEEKDAYS[7] = {"Sat", "Sun", "Mon", "Tues", "Wed", "Thur", "Fri"};

// One column of the report. amounts[n] holds form line n + 1: indexes 0 to 15 are the expenses
// added into subtotal, and index 16 is the travel advance, which stays out of it.
struct ReportDay {
  char date[6];   // MM-DD
  int16_t weekday;
  char amounts[EXPENSE_LINES][AMOUNT_SIZE];
  char subtotal[TOTAL_SIZE];
  char miles[MILES_SIZE];
};

ReportDay report_days[MAX_DAYS];
// Indexes 0 to 15 are the expense lines, 16 the sum of the daily subtotals and 17 the advances.
// The advance is therefore at 17 here but at 16 in the amounts of a day.
int64_t week_sums[18];
int64_t total_expense = 0;
int64_t total_advance = 0;

// A label column row: its label, the line it prints (0 none), and what
// follows the totals column.
struct Row {
  const char* label;
  // Counted from 1, so the array index is line - 1. The row with 0 prints the miles instead of an
  // amount.
  int16_t line;
  // Carries the second line of a label where there is one, such as "Car" below "Personal:".
  const char* after;
};

const Row ROWS[] = {
    {"Air/Train:", 1, "\n"},   {"Luggage:", 2, "\n"},     {"Taxi:", 3, "\n"},      {"Personal:", 4, "\nCar\n"},
    {"(Mileage)", 0, "\n"},    {"Hotel:", 5, "\n"},       {"Rental Car:", 6, "\nCar\n"},
    {"Gas:", 7, "\n"},         {"Parking:", 8, "\n"},     {"Road Tolls:", 9, "\n"}, {"Breakfast:", 10, "\n"},
    {"Lunch:", 11, "\n"},      {"Dinner:", 12, "\n"},     {"Entertain:", 13, "\n"}, {"Other1:", 14, "\n"},
    {"Other2:", 15, "\n"},     {"Other3:", 16, "\n"},
};

// A value right-aligned in 8 characters; 8 or more as " xxxxxxx".
void put_cell(FILE* f, const char* text) {
  const size_t n = std::strlen(text);
  // At most seven characters are printed, so a blank always separates the columns: "9999.99" fits,
  // "99999.99" is masked.
  if (n >= 8)
    std::fputs(" xxxxxxx", f);
  else
    std::fprintf(f, "%*s", 8, text);
}

// A week sum of the totals column; negative ones in parentheses.
void put_total(FILE* f, int64_t cents, bool parentheses) {
  char text[TOTAL_SIZE];
  format_cents(cents, text, sizeof text);
  if (!parentheses || cents >= 0) {
    put_cell(f, text);
    return;
  }
  // Skips the minus sign, which the parentheses replace. -12.50 leaves "12.50", five characters,
  // so three blanks and "(12.50)" follow: ten characters in all, against eight for a positive sum.
  // The masked form is also ten wide.
  const char* digits = text + 1;
  if (std::strlen(digits) >= 8)
    std::fputs(" (xxxxxxx)", f);
  else
    std::fprintf(f, "%*s(%s)", static_cast<int>(8 - std::strlen(digits)), "", digits);
}

void put_long_date(FILE* f, int16_t m, int16_t d, int16_t index) {
  // index counts years from BASE_YEAR. A month outside 1 to 12 prints no name rather than reading
  // past the table.
  std::fprintf(f, "%s%d, %d", m >= 1 && m <= 12 ? month_names[m] : "", d, BASE_YEAR + index);
}

// Reads the days of the range into report_days and sums them.
void collect_days(KeyedDb* db, int16_t count) {
  for (int64_t& s : week_sums) s = 0;
  total_expense = total_advance = 0;
  month = range_start_month;
  day = range_start_mday;
  year_index = range_start_year;
  // The loop steps by day_of_year, so it must match the start date before the first pass.
  compute_day_of_year();
  for (int16_t k = 0; k < count; ++k) {
    ReportDay& col = report_days[k];
    std::memset(&col, 0, sizeof col);
    std::snprintf(col.date, sizeof col.date, "%02u-%02u", static_cast<unsigned>(month) % 100u,
                  static_cast<unsigned>(day) % 100u);
    col.weekday = compute_weekday();
    // Stands for a day without a record, so the mileage row shows 0.
    std::snprintf(col.miles, sizeof col.miles, "0");
    char date_text[9];
    write_date_text(date_text, month, day, year_index);
    // Must follow the date of this column and precede format_day_key, which builds the key from
    // day_serial.
    compute_day_serial();
    bool found = false;
    if (db != nullptr) {
      char key[EXPENSE_KEY_SIZE];
      format_day_key(key);
      static ExpenseRecord stored;
      const int16_t hit = kdb_find_by_key(db, 0, key);
      if (hit < 0) {
        kdb_close(db);
        fail_expense_db(DBE_SEARCH);
      }
      // The date decides, not the key alone: a record of another day that shares the serial must
      // not appear in this column.
      if (hit == 1 && kdb_get_record(db, &stored) == 0 && std::strncmp(stored.date_text, date_text, 8) == 0) {
        found = true;
        // The precision limits the read to the field, even if the stored text fills it without a
        // terminator.
        for (int n = 0; n < EXPENSE_LINES; ++n) std::snprintf(col.amounts[n], AMOUNT_SIZE, "%.15s", stored.amounts[n]);
        std::snprintf(col.miles, sizeof col.miles, "%.5s", stored.miles);
      }
      if (!found)
        for (auto& amount : col.amounts) std::snprintf(amount, AMOUNT_SIZE, "0.00");
    }
    int64_t subtotal = 0;
    // Stops before index 16, so the advance does not count as an expense.
    for (int n = 0; n < 16; ++n) {
      const int64_t v = text_cents(col.amounts[n]);
      week_sums[n] += v;
      subtotal += v;
    }
    const int64_t advance = text_cents(col.amounts[16]);
    week_sums[17] += advance;
    week_sums[16] += subtotal;
    total_expense += subtotal;
    total_advance += advance;
    format_cents(subtotal, col.subtotal, sizeof col.subtotal);
    // Steps to the next calendar day through its number in the year, then recomputes that number
    // from the resulting date so that the next step starts from a matching pair.
    ++day_of_year;
    day_of_year_to_date();
    compute_day_of_year();
  }
}

void write_table(FILE* f, int16_t count) {
  std::fprintf(f, "\n%12s", "");
  for (int16_t k = 0; k < count; ++k) std::fprintf(f, "%8s", WEEKDAYS[report_days[k].weekday % 7]);
  std::fprintf(f, "\n%-12s", "Date:");
  for (int16_t k = 0; k < count; ++k) {
    const char* d = report_days[k].date;
    // Turns "01-05" into "    1/05": three blanks and five characters make the eight of a cell.
    // The dash at index 2 is skipped.
    std::fprintf(f, "   %c%c/%c%c", d[0] == '0' ? ' ' : d[0], d[1], d[3], d[4]);
  }
  std::fputs("  Totals\n", f);
  for (const Row& row : ROWS) {
    // The mileage row gets no blank line before it, so it sits directly under the "Car" of the
    // personal-car row.
    if (row.line != 0) std::fputs("\n", f);
    std::fprintf(f, "%-12s", row.label);
    if (row.line == 0) {
      long miles = 0;
      for (int16_t k = 0; k < count; ++k) {
        put_cell(f, report_days[k].miles);
        // Miles are whole numbers, so they are summed apart from week_sums and never pass through
        // the cents.
        miles += std::atol(report_days[k].miles);
      }
      std::fprintf(f, "%8ld", miles);
    } else {
      for (int16_t k = 0; k < count; ++k) put_cell(f, report_days[k].amounts[row.line - 1]);
      put_total(f, week_sums[row.line - 1], true);
    }
    std::fputs(row.after, f);
  }
  std::fprintf(f, "\n%-12s", "Expense:");
  for (int16_t k = 0; k < count; ++k) put_cell(f, report_days[k].subtotal);
  put_total(f, week_sums[16], true);
  std::fputs("\nSubtotal\n", f);
  std::fprintf(f, "\n%-12s", "Advance:");
  for (int16_t k = 0; k < count; ++k) put_cell(f, report_days[k].amounts[16]);
  put_total(f, week_sums[17], false);
  std::fputs("\n\n", f);
}

void write_summary(FILE* f) {
  char expense[TOTAL_SIZE], advance[TOTAL_SIZE], balance[TOTAL_SIZE];
  format_cents(total_expense, expense, sizeof expense);
  format_cents(total_advance, advance, sizeof advance);
  const int64_t owed = total_expense - total_advance;
  // The wording of the last line carries the direction, so the amount is printed without a sign.
  // Expenses of 120.50 against an advance of 200.00 give -7950 cents, printed as "You Owe Company"
  // with 79.50. An even balance prints 0.00 under "Company Owes You".
  format_cents(owed < 0 ? -owed : owed, balance, sizeof balance);
  std::fprintf(f, "\nTotal Expense Amount:  %6s$%*s\n\n", "", 14, expense);
  std::fprintf(f, "Total Advance Amount:  %6s$%*s\n\n", "", 14, advance);
  std::fprintf(f, "Amount %s%3s$%*s", owed >= 0 ? "Company Owes You:  " : "You Owe Company:   ", "", 14, balance);
  // The form feed ends the printed page.
  std::fputs("\n\f\n", f);
}

// Reads all days and closes the database before the report file is opened. A database failure thus
// leaves the program before an existing EXPENSE.PRN is overwritten. Returns true only when the
// file was also closed without error.
bool write_file(int16_t count) {
  KeyedDb* db = kdb_open(EXPENSE_FILE, "r", EXPENSE_FIELD_COUNT, EXPENSE_FIELDS);
  // Without a file every day is empty; a file that cannot be used says so.
  if (db == nullptr && !db_file_missing(EXPENSE_FILE)) fail_expense_db(DBE_OPEN);
  // The lock is asked for only with an open file, and the file is closed by hand because
  // fail_expense_db does not return.
  if (db != nullptr && lock_with_retry(db, LOCK_READ_ALT) != 0) {
    kdb_close(db);
    fail_expense_db(DBE_LOCK);
  }
  collect_days(db, count);
  if (db != nullptr && kdb_close(db) != 0) fail_expense_db(DBE_CLOSE);
  FILE* f = dos_fopen("EXPENSE.PRN", "w");
  if (f == nullptr) {
    show_message_from(&report_notices, NOTICE_NO_REPORT_FILE);
    return false;
  }
  std::fprintf(f, "%33sEXPENSE REPORT\n\n", "");
  put_long_date(f, range_start_month, range_start_mday, range_start_year);
  std::fputs(" - ", f);
  put_long_date(f, range_end_month, range_end_mday, range_end_year);
  std::fputs("\n\n", f);
  std::fprintf(f, "Expense Report for:      %.30s\n", expense_info.name);
  std::fprintf(f, "Employee #:              %.15s\n", expense_info.employee);
  std::fprintf(f, "Department or Cost #:    %.15s\n", expense_info.department);
  std::fprintf(f, "Office:                  %.30s\n", expense_info.office);
  write_table(f, count);
  write_summary(f);
  // fclose writes out what is still buffered, so a full disk may show up only here. A false result
  // keeps the file from being printed.
  const bool written = std::fclose(f) == 0;
  if (!written) show_message_from(&report_notices, NOTICE_NO_REPORT_FILE);
  return written;
}

}  // namespace

// The result is always 0; a failure is shown to the user, not returned. Called from the screen, it
// leaves the work area as it is and uses a short delay in place of the animation.
int16_t write_expense_report() {
  const bool from_screen = print_from_screen == 99;
  if (!from_screen) clear_work_area(15, 1);
  // collect_days moves these five variables through the week, so the caller's day is put back
  // afterwards, even when no file was written.
  const int16_t keep[5] = {month, day, year_index, day_of_year, day_serial};
  int16_t count = range_day_count;
  if (count < 1) count = 1;
  // report_days has room for seven columns, so a longer range is cut to its first seven days.
  if (count > MAX_DAYS) count = MAX_DAYS;
  const bool written = write_file(count);
  month = keep[0];
  day = keep[1];
  year_index = keep[2];
  day_of_year = keep[3];
  day_serial = keep[4];
  if (written) {
    show_busy_box(BUSY_PRINTING, 0, 0);
    if (from_screen)
      tmr_delay_ticks(18);
    else
      play_loading_animation();
    show_busy_box(BUSY_CLOSE, 0, 0);
    if (printer_state == PRINTER_AVAILABLE) {
      if (check_printer_before_print(EXPENSE_REPORT) != 0)
        show_printer_window(static_cast<int16_t>(19 + EXPENSE_REPORT));
      else
        print_written_report(EXPENSE_REPORT);
    }
  }
  field_entry_state = 0;
  command_key = 0;
  return 0;
}
