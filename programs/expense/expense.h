// The expense report program's own records, globals and routines: the day
// records of EXPENSE.TDB and the personal information of EXPENINF.TDB, the
// daily entry screen, the date list, the personal information screen and
// the weekly report.
//
// Money is kept in whole cents (int64_t) from the moment a text is read:
// every line, total, week sum and balance is an exact sum of cents, and
// texts are made from cents only when they are drawn, stored or written.
#pragma once
#include <cstdint>

#include "engine/keyed_db.h"

// ---- Records ----
constexpr int EXPENSE_LINES = 17;
constexpr int AMOUNT_SIZE = 16;
constexpr int TOTAL_SIZE = 21;
constexpr int EXPENSE_KEY_SIZE = 6;   // "NNNN", a NUL and a spare byte
constexpr int MILES_SIZE = 6;         // five digits and a NUL

struct ExpenseRecord {
  char key[EXPENSE_KEY_SIZE];
  char date_text[9];
  char rate[3];
  char miles[MILES_SIZE];
  char amounts[EXPENSE_LINES][AMOUNT_SIZE];
  char total[TOTAL_SIZE];
};
static_assert(sizeof(ExpenseRecord) == 317, "an expense record is 317 bytes");

struct ExpenseInfoRecord {
  char name[31];
  char employee[16];
  char department[16];
  char office[31];
};
static_assert(sizeof(ExpenseInfoRecord) == 94, "a personal information record is 94 bytes");

constexpr int16_t EXPENSE_FIELD_COUNT = 6;
inline constexpr FieldDef EXPENSE_FIELDS[EXPENSE_FIELD_COUNT] = {
    {0, 6, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "EXPENSE.TDX"},
    {6, 9, FT_STRING, 0, ""},
    {15, 3, FT_STRING, 0, ""},
    {18, 6, FT_STRING, 0, ""},
    {24, 272, FT_STRING, 0, ""},
    {296, 21, FT_STRING, 0, ""},
};
constexpr int16_t INFO_FIELD_COUNT = 4;
inline constexpr FieldDef INFO_FIELDS[INFO_FIELD_COUNT] = {
    {0, 31, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "EXPENINF.TDX"},
    {31, 16, FT_STRING, 0, ""},
    {47, 16, FT_STRING, 0, ""},
    {63, 31, FT_STRING, 0, ""},
};
constexpr const char* EXPENSE_FILE = "EXPENSE.TDB";
constexpr const char* INFO_FILE = "EXPENINF.TDB";

// ---- Program globals ----
extern ExpenseRecord expense_record;
extern ExpenseInfoRecord expense_info;
extern int64_t line_cents[EXPENSE_LINES];   // the values of the day's amount texts
extern int64_t day_total;                    // lines 1 to 16 less line 17
extern char day_total_text[TOTAL_SIZE];
extern char loaded_date_text[9];             // the DateText the day was loaded with ("" none)
extern char loaded_key[EXPENSE_KEY_SIZE];    // its key
extern char miles_text[MILES_SIZE];
extern char date_heading_text[64];
extern int16_t expense_today_flag;
extern int16_t day_changed;                  // the day changed since it was loaded or saved
extern int16_t range_end_year, range_end_month, range_end_mday, range_end_day, range_day_count;
extern int16_t range_start_mday;
extern int16_t resume_cursor_x, resume_cursor_y, resume_position;

// ---- Money texts (expense_money.cpp) ----
// The value of a text in cents as the run time's text-to-number conversion
// reads it: an optional sign, digits, a point and decimals (further decimals
// are dropped); a text without a leading number is 0.
int64_t text_cents(const char* text);
// cents as "[-]D.DD" into out (size bytes).
void format_cents(int64_t cents, char* out, int size);
// The typed text of an amount line as the line keeps it: empty "0.00",
// without a point the commas removed and ".00" appended, with a point the
// part before it without commas, the point and two decimals ('0' for a
// missing one, a third dropped).
void normalise_amount(const char* typed, char* out, int size);
// Miles times a rate of cents per mile, as the amount text of line 4.
void mileage_amount(const char* miles, const char* rate, char* out, int size);

// ---- Records (expense_records.cpp) ----
void build_expense_key();
void format_day_key(char* key);
int16_t load_expense_day();
int16_t save_expense_day();   // 0 stored or nothing to store, 1 declined, -1 error shown
int32_t count_expense_records(int16_t unused);
// Marks the day on screen as loaded from its own stored record (or not).
void note_day_loaded(int16_t stored);
// 0, or -1 after the database error box (the caller returns to the shell).
[[noreturn]] void fail_expense_db(int16_t code);

// ---- Entry screen (expense_entry.cpp, expense_form.cpp, expense_mileage.cpp) ----
void edit_expense_day();
void draw_expense_form();
void draw_expense_amounts(int16_t x, int16_t y);
void commit_expense_amount(int16_t line, int16_t x, int16_t y);
void clear_amount_box(int16_t line, int16_t part, int16_t x, int16_t y);
void show_expense_total(int16_t x, int16_t y);
void compute_day_total();
void expense_build_date_heading();
void append_month_name(int16_t tens, int16_t units);
int16_t expense_draw_date_heading(int16_t x, int16_t y);
void expense_set_record_date(int16_t mode);
// The mileage step of line 4: from_rate_box 1 when the rate box was clicked.
// Returns the editor's exit as the other lines give it (field_exit_code).
int16_t run_mileage_step(int16_t from_rate_box);   // 0 the amount was computed

// ---- Date list (expense_list.cpp) ----
int16_t expense_date_list(int16_t unused);

// ---- Personal information (expense_info.cpp) ----
int16_t edit_personal_info();
void draw_personal_info_form(int16_t x, int16_t y);
void draw_personal_info_values(int16_t item, int16_t x, int16_t y);

// ---- Report and export (expense_report.cpp, expense_export.cpp) ----
int16_t write_expense_report();
void write_expense_day_text();

// ---- Hooks (expense_hooks.cpp) ----
void mark_expense_days();
int16_t take_expense_range_date();
void draw_range_start_date();
void draw_expense_range_caption();
int16_t hover_expense_date_menu_icons(int16_t x, int16_t y, int16_t hover);
void draw_date_range_error_text(int16_t box_x, int16_t box_y, int16_t message);

// ---- Field prompts (expense_field_prompts.cpp) ----
void show_expense_field_prompt(int16_t code, int16_t x, int16_t y);
struct EditorCall;
// The expense screens' prompts of the field editor's hover dispatch.
void hover_expense_fields(EditorCall* call, int16_t x, int16_t y);
