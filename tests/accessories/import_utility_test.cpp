// The import utility and the calendar importer in the test process: the
// counts of the hook types, and an insert that fails for another reason than
// a stored page (the error box, the import stopped, both files closed, the
// counts as they really are).
#include <cstring>

#include "accessories/day_files.h"
#include "accessories/import.h"
#include "accessories/import_utility.h"
#include "framework/windows/screen.h"
#include "platform/dos_file.h"
#include "platform/text.h"
#include "tests/framework/frame_fixture.h"

using namespace frame_test;

namespace {

// The counts panel's rows, the first pass of each joined.
std::vector<std::string> counts_shown() {
  // Rows are told apart by height, 14 pixels each: 172, 186, 200 and 214. The font test keeps out
  // other text logged at the same height.
  std::vector<std::string> rows;
  std::vector<TextLine> log = text_log();
  for (int row = 0; row < 4; ++row) {
    std::vector<std::string> pieces;
    for (const TextLine& t : log) {
      if (t.y == 172 + 14 * row && t.font == "HLV13") pieces.push_back(t.text);
    }
    std::string joined;
    // The panel draws each row in two passes, so the log holds its pieces twice. Joining only the
    // first half gives the text once: of four logged pieces, the first two are used.
    for (size_t i = 0; i < pieces.size() / 2; ++i) joined += pieces[i];
    rows.push_back(joined);
  }
  return rows;
}

// Files left by an earlier test would upset the checks that a file does not exist and the record
// counts. A file that is already absent is no error, since the result of the removal is ignored.
void remove_day_files() {
  for (const char* f : {"CALENDAR.TDB", "CALENDAR.TDX", "DUPREC.LOG", "BADREC.LOG", "SCHED.TXT"})
    std::remove((work_dir() / f).c_str());
}

// An entry whose state is zero counts as closed, so one open entry anywhere in the table is enough
// to fail.
bool every_handle_closed() {
  for (const KeyedDb& db : keyed_db_table) {
    if (db.state != 0) return false;
  }
  return true;
}

TEST(ImportUtility, HookTypesAndTypeFourCountNothing) {
  for (int16_t type : {9, 4, 3}) {
    remove_day_files();
    torva_test::write_file(work_dir() / "SCHED.TXT", "12-17-96|Meeting\n");
    start_headless("type SCHED.TXT\nkey ENTER\nkey x\nwait 1\n");
    program_number = 7;
    // The counters start at three different non-zero values, so the zeros on the panel show that
    // the run reset them and did not merely find them empty.
    records_loaded = 5;
    duplicates_count = 6;
    bad_records_count = 7;
    EXPECT_EQ(run_import_utility(type), 0);
    EXPECT_EQ(counts_shown(), (std::vector<std::string>{"0Records from 'SCHED.TXT' Found",
                                                        "0Records Successfully Loaded",
                                                        "0Duplicate Records Not Loaded",
                                                        "0Bad Records Not Loaded"}))
        << type;
    // The import file holds a valid page, so a calendar import would have created the database.
    // Its absence, with that of the duplicate log, shows that no importer ran for these types.
    EXPECT_FALSE(fs::exists(work_dir() / "CALENDAR.TDB"));
    EXPECT_FALSE(fs::exists(work_dir() / "DUPREC.LOG"));
  }
}

TEST(ImportUtility, PromptDrawsItsLinesAroundTheFieldAndEscAbandons) {
  start_headless("key ESC\nwait 1\n");
  std::snprintf(import_file_name, sizeof import_file_name, "OLD.TXT");
  ask_import_file_name(160, 120);
  EXPECT_EQ(command_key, 99);
  EXPECT_STREQ(import_file_name, "");   // cleared when the prompt opens
  std::vector<TextLine> log = text_log();
  ASSERT_GE(log.size(), 16u);
  EXPECT_EQ(log[0].text, "Enter Name of File to Import:");
  EXPECT_EQ(log[0].x, 177);
  EXPECT_EQ(log[0].y, 185);
  EXPECT_EQ(log[1].x, 178);
  // The key line: seven pieces twice, centred on x 319 at y 236.
  const std::vector<std::string> keys = {"Type \"", "Enter", "\" after File Name", "- ",
                                         "Type \"", "Esc",   "\" to Abort"};
  // Text is measured in the current style, so the style of the key line has to be set before the
  // widths are added up. The log was copied earlier and is not affected.
  set_text_style(STYLE_TITLE, 0);
  int width = 0;
  for (const std::string& k : keys) width += txt_string_width(k.c_str());
  // Entries 0 and 1 are the two passes of the title, so the key line fills entries 2 to 15. Its
  // second pass starts at entry 9, one pixel to the right of the first.
  for (size_t i = 0; i < 14; ++i) {
    EXPECT_EQ(log[2 + i].text, keys[i % 7]);
    EXPECT_EQ(log[2 + i].y, 236);
    EXPECT_EQ(log[2 + i].font, "BIT5X8");
  }
  EXPECT_EQ(log[2].x, 319 - width / 2);
  EXPECT_EQ(log[9].x, 320 - width / 2);
  // The field box: dark, light outline, white inside.
  EXPECT_EQ(gfx_get_pixel(0, 233, 206), 5);
  EXPECT_EQ(gfx_get_pixel(0, 234, 207), 13);
  EXPECT_EQ(gfx_get_pixel(0, 236, 209), 15);
}

// The hook ignores its arguments and reports a full disk for every call it gets.
int refuse_writes(int, int, long, long) { return DOS_FAULT_FULL; }

TEST(ImportCalendar, FailedInsertShowsTheInsertBoxAndStopsTheImport) {
  remove_day_files();
  start_headless("key x\nwait 1\n");
  program_number = 7;
  // One stored page, then a disk that takes no more writes.
  ASSERT_EQ(kdb_create("CALENDAR.TDB", sizeof(CalendarRecord), DAY_FIELD_COUNT, CALENDAR_FIELDS), 0);
  KeyedDb* db = kdb_open("CALENDAR.TDB", "r+", DAY_FIELD_COUNT, CALENDAR_FIELDS);
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
  CalendarRecord stored{};
  // 1083 is the day serial of 12-17-96, so the first import line meets a page already stored under
  // the same key.
  std::memcpy(stored.key, "1083", 4);
  std::memcpy(stored.date_text, "12-17-96", 8);
  std::memcpy(stored.lines[0], "stored", 6);
  ASSERT_EQ(kdb_insert(db, &stored), 0);
  ASSERT_EQ(kdb_close(db), 0);
  // The three lines separate the outcomes: the first is a duplicate, the second is new and needs
  // the refused write, and the third has an impossible date. Had reading gone on after the
  // failure, the third would have raised the bad count to 1.
  torva_test::write_file(work_dir() / "SCHED.TXT", "12-17-96|duplicate\n12-18-96|refused\n02-30-96|never read\n");
  std::snprintf(import_file_name, sizeof import_file_name, "SCHED.TXT");

  dos_fault_hook = refuse_writes;
  int16_t result = import_calendar(1);
  // The hook is global, so it is taken out before any check; left in, it would go on refusing
  // writes in later tests.
  dos_fault_hook = nullptr;

  EXPECT_EQ(result, -5);
  EXPECT_EQ(records_loaded, 0);
  EXPECT_EQ(duplicates_count, 1);
  EXPECT_EQ(bad_records_count, 0);
  EXPECT_EQ(text_file, nullptr);
  EXPECT_TRUE(every_handle_closed());
  std::vector<std::string> shown = logged_texts();
  std::vector<std::string> box = {"Error", "Inserting", "Date ", "in", "Database"};
  // The search wants the five pieces next to each other and in this order, so the same words
  // scattered over the screen do not count.
  EXPECT_NE(std::search(shown.begin(), shown.end(), box.begin(), box.end()), shown.end());
  EXPECT_EQ(slurp(work_dir() / "BADREC.LOG"), "\n\n" + std::string(35, ' ') + "Bad Record Log\n\n\n\n");

  db = kdb_open("CALENDAR.TDB", "r", DAY_FIELD_COUNT, CALENDAR_FIELDS);
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(kdb_lock(db, LOCK_READ_ALT), 0);
  // The file is opened afresh to see what is really stored: the failed insert must add no record,
  // and the page from before must still be found by its key with its bytes unchanged.
  EXPECT_EQ(kdb_record_count(db), 1u);
  CalendarRecord back{};
  ASSERT_EQ(kdb_find_by_key(db, DAY_FIELD_KEY, "1083"), 1);
  ASSERT_EQ(kdb_get_record(db, &back), 0);
  EXPECT_EQ(std::memcmp(&back, &stored, sizeof stored), 0);
  kdb_close(db);
  remove_day_files();
}

}  // namespace
