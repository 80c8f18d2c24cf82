// The sales call report program's records, shared buffers and routines.
//
// Every report is one 1070-byte record of SCALLREP.TDB, keyed by the
// customer's name, 0x7F, the day serial of the first call date, 0x7F and a
// two-digit sequence number. The screens, the list, the print and the save
// all work on the one record buffer call_report_record.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/keyed_db.h"
#include "framework/frame/program_build.h"

// ---- Records ----
constexpr int CALL_KEY_SIZE = 74;         // the key and its NUL
constexpr int CALL_SERIAL_SIZE = 5;       // four digits and a NUL
constexpr int CALL_DATE_SIZE = 9;         // MM-DD-YY and a NUL
constexpr int CALL_SHORT_SIZE = 31;       // a name, title or product: 30 characters and a NUL
constexpr int CALL_LINE_SIZE = 61;        // a long line: 60 characters and a NUL
constexpr int CALL_PARTICIPANTS = 4;
constexpr int CALL_PRODUCTS = 4;
constexpr int CALL_ACTION_ITEMS = 3;
constexpr int CALL_SUMMARY_LINES = 6;
constexpr int CALL_NAME_LIMIT = 60;       // a customer name is cut to this many characters in a key
constexpr int CALL_SEQUENCE_LIMIT = 99;   // sequence numbers "01" to "99" of one day
constexpr char CALL_KEY_SEPARATOR = 0x7F;
// A key prefix: the name, or for a chained report the name, 0x7F and the
// chain's first day serial; what follows it in a key takes 0x7F, four
// digits, 0x7F, two digits and the NUL.
constexpr int CALL_PREFIX_SIZE = CALL_KEY_SIZE - 8;

struct CallReportRecord {
  char key[CALL_KEY_SIZE];                                // field 0
  char day_serial[CALL_SERIAL_SIZE];                      // field 1
  char date_text[CALL_DATE_SIZE];                         // field 2
  char participants[CALL_PARTICIPANTS][CALL_SHORT_SIZE];  // field 3
  char titles[CALL_PARTICIPANTS][CALL_SHORT_SIZE];        // field 4
  char products[CALL_PRODUCTS][CALL_SHORT_SIZE];          // field 5
  char potential[CALL_LINE_SIZE];                         // field 6
  char action_items[CALL_ACTION_ITEMS][CALL_LINE_SIZE];   // field 7
  char summary[CALL_SUMMARY_LINES][CALL_LINE_SIZE];       // field 8
};
static_assert(sizeof(CallReportRecord) == 1070, "a call report record is 1070 bytes");

constexpr int16_t CALL_FIELD_COUNT = 9;
inline constexpr FieldDef CALL_REPORT_FIELDS[CALL_FIELD_COUNT] = {
    {0, 74, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "SCALLREP.TDX"},
    {74, 5, FT_STRING, 0, ""},
    {79, 9, FT_STRING, 0, ""},
    {88, 124, FT_STRING, 0, ""},
    {212, 124, FT_STRING, 0, ""},
    {336, 124, FT_STRING, 0, ""},
    {460, 61, FT_STRING, 0, ""},
    {521, 183, FT_STRING, 0, ""},
    {704, 366, FT_STRING, 0, ""},
};
// The field table and the record agree on every offset.
static_assert(offsetof(CallReportRecord, day_serial) == CALL_REPORT_FIELDS[1].offset &&
              offsetof(CallReportRecord, date_text) == CALL_REPORT_FIELDS[2].offset &&
              offsetof(CallReportRecord, participants) == CALL_REPORT_FIELDS[3].offset &&
              offsetof(CallReportRecord, titles) == CALL_REPORT_FIELDS[4].offset &&
              offsetof(CallReportRecord, products) == CALL_REPORT_FIELDS[5].offset &&
              offsetof(CallReportRecord, potential) == CALL_REPORT_FIELDS[6].offset &&
              offsetof(CallReportRecord, action_items) == CALL_REPORT_FIELDS[7].offset &&
              offsetof(CallReportRecord, summary) == CALL_REPORT_FIELDS[8].offset);
constexpr const char* CALL_REPORT_FILE = "SCALLREP.TDB";
constexpr const char* CALL_PRINT_FILE = "SCALLREP.PRN";
constexpr const char* CALL_EXPORT_FILE = "SCALLREP.TXT";
constexpr const char* CALL_PRINT_LIST_FILE = "SCALLTMP.TDB";
constexpr const char* CALL_PRINT_LIST_INDEX = "SCALLTMP.TDX";

// The codes of the report file's database error boxes.
constexpr int16_t CALL_DBE_OPEN = 5;
constexpr int16_t CALL_DBE_LOCK = 15;
constexpr int16_t CALL_DBE_UNLOCK = 25;
constexpr int16_t CALL_DBE_CLOSE = 35;
constexpr int16_t CALL_DBE_CREATE = 45;
constexpr int16_t CALL_DBE_KEY_EXISTS = 51;
constexpr int16_t CALL_DBE_INSERT = 53;
constexpr int16_t CALL_DBE_SEARCH = 100;
// call_report_loop while the user asked to save and start the next report.
constexpr int16_t CALL_REPORT_NEXT = 3333;
constexpr int CALL_LIST_ENTRIES = 16;

// The program's own message rows.
constexpr int16_t MSG_CALL_DAY_FULL = 372;        // all sequence numbers of the day are taken
constexpr int16_t MSG_CALL_NO_PRINT_FILE = 573;   // the print file cannot be made
constexpr int16_t MSG_CALL_NO_EXPORT_FILE = 574;  // the export file cannot be made

// ---- Shared buffers ----
extern CallReportRecord call_report_record;
// The customer's key prefix the list and the scans look for.
extern char call_report_pattern[CALL_KEY_SIZE];
// The call dates of the list page shown, by letter "a" to "p".
extern char call_list_dates[CALL_LIST_ENTRIES][CALL_DATE_SIZE];
// call_report_loop is a word of the run state (framework/frame/run_state.h).

// ---- Program (callreport_main.cpp) ----
// (call_report_main and callreport_return_to_shell: callreport_build.h)

// ---- Records (callreport_records.cpp) ----
// Stores, replaces, deletes, prints or exports the report in
// call_report_record, chosen by command_key and run_mode.
int16_t save_call_report();
// The number of stored reports of the customer in call_report_pattern; 0
// when there is no file, -1 when it cannot be opened, locked or closed.
int32_t count_customer_call_reports();
// The day serial of the date globals into the record's serial field.
void build_call_day_serial();
// The record's call date into the date globals; the day of the year, -1
// (and the globals unchanged) when the field names no day.
int16_t parse_call_date();
// call_report_pattern := a key prefix from a name slot's text, its name cut
// to CALL_NAME_LIMIT characters.
void set_call_report_pattern(const char* text);
// Gives call_report_record the key of a new report: the prefix in
// call_report_pattern, the day serial of the date globals and the first free
// sequence number of that day. 0 done; 1 all of them are taken (the key is
// left empty).
int16_t choose_call_report_key();
// True when key is one of the customer's reports: it starts with the name
// part of call_report_pattern and 0x7F.
bool is_customer_report(const char* key);
// Steps db (open and read-locked) to the customer's first (first true) or
// next report in key order and reads it into call_report_record: 1 read, 0
// no more, -1 the engine failed.
int16_t next_customer_report(KeyedDb* db, bool first);
// The database error box of the program's file, then the return to the
// shell after an error; the second closes db first, keeping the engine's
// code of the failure.
[[noreturn]] void fail_call_report_db(int16_t code);
[[noreturn]] void close_call_reports_and_fail(KeyedDb* db, int16_t code);
// The file open and read-locked; nullptr when it does not exist. Any other
// failure ends the program with its box.
KeyedDb* open_call_reports_to_read();
// Closes db; a failure ends the program with its box.
void close_call_reports(KeyedDb* db);

// ---- List (callreport_list.cpp) ----
// A new report (run_mode 15): its call date and key; otherwise the list of
// the customer's reports and the one picked read into call_report_record.
// run_mode 99 when the user left or there is nothing to pick.
void call_report_list();

// ---- Edit screens ----
// Both screens of the report, starting with `screen`.
void edit_call_report(int16_t screen);

// ---- Print and export (callreport_print.cpp) ----
// Prints (run_mode 10) or exports (45) the report in call_report_record.
int16_t print_call_report();

// ---- Date hooks (callreport_hooks.cpp) ----
void callreport_mark_days();
void callreport_set_call_date();
// kind 0 on a plate, 2 plain, 3 into field_buffer; the width drawn.
int16_t callreport_draw_call_date(int16_t kind, int16_t x, int16_t y);
extern const ProgramHooks callreport_hooks;
