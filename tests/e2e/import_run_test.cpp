// The database import utility run by TORVA9 and TORVA10 with the launch code
// "49": import files end to end (the stored records byte for byte, the two
// logs, the counts shown), the file-name dialogs, another import, a missing
// calendar file and a lock held by another process.
#include <algorithm>
#include <cstring>

#include "accessories/day_files.h"
#include "frame_run.h"

using namespace frame_e2e;

namespace {

using Bytes = std::string;

// Both log titles are centred on column 42: 32 blanks and half of 20 characters here, 35 blanks
// and half of 14 in the title below. A log without entries still holds its header.
const std::string DUP_HEADER = "\n\n" + std::string(32, ' ') + "Duplicate Record Log\n\n\n\n";
const std::string BAD_HEADER = "\n\n" + std::string(35, ' ') + "Bad Record Log\n\n\n\n";

// What differs between the two accessories, so that the helpers below can build, store and read
// pages of either one.
struct Day {
  const char* program;   // "TORVA9.EXE" or "TORVA10.EXE"
  const char* data_name;
  const FieldDef* fields;
  uint16_t record_size;
  int lines;
  int line_size;
};

// Sizes and fields come from the accessories' own header, so the expected bytes follow the real
// record layout. The file cases point to this object, and its address tells calendar cases from
// tickler cases.
const Day calendar = {"TORVA9.EXE", "CALENDAR.TDB", CALENDAR_FIELDS, sizeof(CalendarRecord),
                      CALENDAR_LINES, CALENDAR_LINE_SIZE};
const Day tickler = {"TORVA10.EXE", "TICKLER.TDB", TICKLER_FIELDS, sizeof(TicklerRecord),
                     TICKLER_LINES, TICKLER_LINE_SIZE};

// A page as stored: key, date text, lines, every byte after a text NUL.
Bytes page(const Day& d, const char* key, const char* date, const Vector& lines = {}) {
  // Filled with NULs first, because pages are compared over their whole size and each text must be
  // followed by NULs up to the end of its place.
  Bytes record(d.record_size, '\0');
  std::memcpy(&record[0], key, std::strlen(key));
  std::memcpy(&record[DAY_KEY_SIZE], date, std::strlen(date));
  // Line i starts i line sizes after the key and the date text; lines that are not given stay
  // empty.
  for (size_t i = 0; i < lines.size(); ++i)
    std::memcpy(&record[DAY_KEY_SIZE + DATE_TEXT_SIZE + i * d.line_size], lines[i].data(), lines[i].size());
  return record;
}

// A log entry: three blanks, the date, "|", every line and "|", two line ends.
std::string entry(const Day& d, const std::string& date, const Vector& lines = {}) {
  std::string out = "   " + date + "|";
  // Missing lines still get their "|", so each entry has the same number of bars: Meeting and
  // Lunch are followed by one bare bar for each line left over.
  for (int i = 0; i < d.lines; ++i) out += (i < static_cast<int>(lines.size()) ? lines[i] : "") + "|";
  return out + "\n\n";
}

class ImportRun : public ProgramRun {
 protected:
  fs::path back;
  // The base class has to make the directory before the stub can be written into it.
  void SetUp() override {
    ProgramRun::SetUp();
    make_shell_stub();
    // Remembered before open_day first changes the current directory of the test process.
    back = fs::current_path();
  }

  // Engine work in the run directory, as another program would do it.
  KeyedDb* open_day(const Day& d, const char* mode) {
    // The database is opened by its bare name, so the whole test process moves into the run
    // directory. It stays there until close_day or the test itself moves back.
    fs::current_path(dir);
    // A missing file is created, which lets store start from nothing.
    if (!fs::exists(dir / d.data_name)) kdb_create(d.data_name, d.record_size, DAY_FIELD_COUNT, d.fields);
    return kdb_open(d.data_name, mode, DAY_FIELD_COUNT, d.fields);
  }
  void close_day(KeyedDb* db) {
    // Closes the handle and returns to the starting directory, so it belongs after each successful
    // open_day.
    kdb_close(db);
    fs::current_path(back);
  }

  // Puts pages in place before the program runs. The write lock is taken before the first insert,
  // and the file is closed again so that the program can open it.
  void store(const Day& d, const std::vector<Bytes>& pages) {
    KeyedDb* db = open_day(d, "r+");
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
    for (const Bytes& p : pages) ASSERT_EQ(kdb_insert(db, p.data()), 0);
    close_day(db);
  }

  // Every stored page in key order.
  std::vector<Bytes> stored(const Day& d) {
    std::vector<Bytes> out;
    // Checked before open_day, which would create the file: a database that was never made counts
    // as no pages.
    if (!fs::exists(dir / d.data_name)) return out;
    KeyedDb* db = open_day(d, "r");
    // A value no real page can equal, so a failed open is not mistaken for an empty database.
    if (db == nullptr) return {"open failed"};
    Bytes record(d.record_size, '\0');
    if (kdb_lock(db, LOCK_READ_ALT) == 0 && kdb_first_by_key(db, DAY_FIELD_KEY) == 0) {
      // Walks the key order until there is no next page. The limit of 100 ends the walk even if
      // the key chain runs in a circle.
      while (kdb_has_current_key(db, DAY_FIELD_KEY) && out.size() < 100) {
        if (kdb_get_record(db, &record[0]) != 0) break;
        out.push_back(record);
        if (kdb_next_by_key(db, DAY_FIELD_KEY) != 0) break;
      }
    }
    close_day(db);
    return out;
  }

  // The flag is entry 7 of the vector, and the program hands it back to the shell as the entry
  // before the last.
  int run_import(const Day& d, const std::string& script, const char* flag = "0") {
    return run(d.program, {d.program, d.program, "49", "15", "0", "1", "1", flag, "2"}, script);
  }

  // The first pass of one row of the counts panel, its pieces joined.
  std::vector<std::string> counts_shown() {
    std::vector<std::string> rows;
    std::vector<torva_test::TextLine> log = torva_test::read_text_log(dir / "text.log");
    for (int row = 0; row < 4; ++row) {
      std::vector<std::string> pieces;
      for (const auto& t : log) {
        // The four rows stand 14 pixels apart, at y 172, 186, 200 and 214; the font keeps out
        // other texts at the same height.
        if (t.y == 172 + 14 * row && t.font == "HLV13") pieces.push_back(t.text);
      }
      std::string joined;
      // The panel is drawn twice, so only the first half of the pieces is joined. This holds for a
      // log with a single import; no blank is put between the pieces, hence "13Records".
      for (size_t i = 0; i < pieces.size() / 2; ++i) joined += pieces[i];
      rows.push_back(joined);
    }
    return rows;
  }

  bool logged_at(const std::string& text, int x, int y) {
    for (const auto& t : torva_test::read_text_log(dir / "text.log")) {
      if (t.text == text && t.x == x && t.y == y) return true;
    }
    return false;
  }
};

// Five characters more than a calendar line keeps: the stored line must end after the 40th, before
// "bcdef".
std::string forty_five() { return std::string(40, 'a') + "bcdef"; }

// A date and 20 fields, more than a calendar page has lines; only F1 to F16 are expected in the
// stored page.
std::string twenty_fields() {
  std::string line = "03-02-97";
  for (int i = 1; i <= 20; ++i) line += "|F" + std::to_string(i);
  return line;
}

// Both ends are included: numbered(1, 16) gives F1 to F16.
Vector numbered(int from, int to) {
  Vector out;
  for (int i = from; i <= to; ++i) out.push_back("F" + std::to_string(i));
  return out;
}

struct FileCase {
  const char* what;
  const Day* day;
  // When empty, no database is made beforehand and the import has to create it.
  std::vector<Bytes> before;   // pages stored before the import
  std::string file;            // SCHED.TXT
  // Includes the pages of "before" that must survive; a duplicate never replaces the stored page.
  std::vector<Bytes> after;    // every page stored after it, in key order
  std::string duplicates;      // DUPREC.LOG after its header
  std::string bad;             // BADREC.LOG after its header
  // Number and text stand without a blank, and the wording follows the number: "1Record" but
  // "0Records" and "2Records".
  Vector counts;               // the four rows of the counts panel
};

// Found is the sum of the other three counts: in the first case 13 lines give 5 loaded, 1
// duplicate and 7 bad. The page key is a four-digit day serial, so 02-29-00 with 2252 sorts last.
// Serials can meet at a year's end: 12-31-96 is 14 days after 1083 and 01-01-97 is four days
// before 1101, so both are 1097 and the second is refused.
const FileCase file_cases[] = {
    {"good, duplicate and bad lines, leap days, long lines, many fields",
     &calendar,
     {page(calendar, "1101", "01-05-97", {"stored"})},
     "12-17-96|Meeting|Lunch\n01-05-97|new text\n02-29-97|x\n13-01-97|x\n04-31-97|x\n01-00-97|x\n01-05-93|x\n"
     "1-5-97|x\n02-29-98|x\n02-29-00|leap 2000\n02-29-96|leap 1996\n03-01-97|" + forty_five() + "\n" +
         twenty_fields() + "\n",
     {page(calendar, "0791", "02-29-96", {"leap 1996"}), page(calendar, "1083", "12-17-96", {"Meeting", "Lunch"}),
      page(calendar, "1101", "01-05-97", {"stored"}), page(calendar, "1156", "03-01-97", {std::string(40, 'a')}),
      page(calendar, "1157", "03-02-97", numbered(1, 16)), page(calendar, "2252", "02-29-00", {"leap 2000"})},
     entry(calendar, "01-05-97", {"new text"}),
     entry(calendar, "02-29-97", {"x"}) + entry(calendar, "13-01-97", {"x"}) + entry(calendar, "04-31-97", {"x"}) +
         entry(calendar, "01-00-97", {"x"}) + entry(calendar, "01-05-93", {"x"}) + entry(calendar, "1-5-97", {"x"}) +
         entry(calendar, "02-29-98", {"x"}),
     {"13Records from 'sched.txt' Found", "5Records Successfully Loaded", "1Duplicate Record Not Loaded",
      "7Bad Records Not Loaded"}},
    {"a blank line in the middle ends the import",
     &calendar,
     {},
     "12-17-96|first\n\n12-18-96|never read\n",
     {page(calendar, "1083", "12-17-96", {"first"})},
     "",
     "",
     {"1Records from 'sched.txt' Found", "1Record Successfully Loaded", "0Duplicate Records Not Loaded",
      "0Bad Records Not Loaded"}},
    {"a DOS file: CRLF line ends, its blank line ends the import",
     &calendar,
     {},
     "12-17-96|first|second\r\n02-30-96|bad\r\n\r\n12-18-96|never read\r\n",
     {page(calendar, "1083", "12-17-96", {"first", "second"})},
     "",
     entry(calendar, "02-30-96", {"bad"}),
     {"2Records from 'sched.txt' Found", "1Record Successfully Loaded", "0Duplicate Records Not Loaded",
      "1Bad Record Not Loaded"}},
    {"a last line without its line feed is imported",
     &calendar,
     {},
     "12-17-96|first\n12-18-96|last",
     {page(calendar, "1083", "12-17-96", {"first"}), page(calendar, "1084", "12-18-96", {"last"})},
     "",
     "",
     {"2Records from 'sched.txt' Found", "2Records Successfully Loaded", "0Duplicate Records Not Loaded",
      "0Bad Records Not Loaded"}},
    {"two dates of one serial: the second is a duplicate",
     &calendar,
     {},
     "12-31-96|old year\n01-01-97|new year\n",
     {page(calendar, "1097", "12-31-96", {"old year"})},
     entry(calendar, "01-01-97", {"new year"}),
     "",
     {"2Records from 'sched.txt' Found", "1Record Successfully Loaded", "1Duplicate Record Not Loaded",
      "0Bad Records Not Loaded"}},
    {"tickler lines keep 60 characters and eight fields",
     &tickler,
     {page(tickler, "1083", "12-17-96", {"stored"})},
     "12-17-96|dup\n03-02-97|" + std::string(60, 't') + "xyz|F2|F3|F4|F5|F6|F7|F8|F9|F10\n00-01-97|bad\n",
     {page(tickler, "1083", "12-17-96", {"stored"}),
      page(tickler, "1157", "03-02-97", {std::string(60, 't'), "F2", "F3", "F4", "F5", "F6", "F7", "F8"})},
     entry(tickler, "12-17-96", {"dup"}),
     entry(tickler, "00-01-97", {"bad"}),
     {"3Records from 'sched.txt' Found", "1Record Successfully Loaded", "1Duplicate Record Not Loaded",
      "1Bad Record Not Loaded"}},
};

class ImportFile : public ImportRun, public ::testing::WithParamInterface<FileCase> {};

TEST_P(ImportFile, StoresThePagesLogsTheRestAndShowsTheCounts) {
  const FileCase& c = GetParam();
  if (!c.before.empty()) store(*c.day, c.before);
  torva_test::write_file(dir / "SCHED.TXT", c.file);
  // The name typed in lower case finds the file; any key but M ends.
  EXPECT_EQ(run_import(*c.day, "type sched.txt\nkey ENTER\nkey x\n"), 0);
  // Compares number, order and each byte of the pages, so an extra page or leftover bytes after a
  // text fail too.
  EXPECT_EQ(stored(*c.day), c.after);
  // With no duplicates expected, the log must hold the header alone.
  EXPECT_EQ(read("DUPREC.LOG"), DUP_HEADER + c.duplicates);
  EXPECT_EQ(read("BADREC.LOG"), BAD_HEADER + c.bad);
  EXPECT_EQ(counts_shown(), c.counts);
  // The return vector names the accessory, 7 for the calendar and 8 for the tickler, and carries
  // the launch code 49 and the flag "0" back.
  EXPECT_EQ(lines("shell_args.txt"),
            (Vector{"TORVA.EXE", "10", c.day == &calendar ? "7" : "8", "1", "49", "0", "2"}));
}

INSTANTIATE_TEST_SUITE_P(Files, ImportFile, ::testing::ValuesIn(file_cases),
                         [](const auto& info) { return std::to_string(info.index); });

// Runs two imports in one program run: the first creates the database and loads both pages, the
// second finds both already stored.
TEST_F(ImportRun, MissingCalendarFileIsCreatedAndAnotherImportFindsDuplicates) {
  torva_test::write_file(dir / "SCHED.TXT", "12-17-96|Meeting|Lunch\n12-18-96|Call\n");
  // M imports the same file again: every page is a duplicate now.
  EXPECT_EQ(run_import(calendar, "type SCHED.TXT\nkey ENTER\nkey m\ntype SCHED.TXT\nkey ENTER\nkey ESC\n", "1"), 0);
  EXPECT_EQ(stored(calendar), (std::vector<Bytes>{page(calendar, "1083", "12-17-96", {"Meeting", "Lunch"}),
                                                  page(calendar, "1084", "12-18-96", {"Call"})}));
  // One header only, although two imports ran, followed by the entries of the second.
  EXPECT_EQ(read("DUPREC.LOG"),
            DUP_HEADER + entry(calendar, "12-17-96", {"Meeting", "Lunch"}) + entry(calendar, "12-18-96", {"Call"}));
  Vector shown = texts();
  Vector creating = {"Creating", "Calendar", "Database"};
  EXPECT_NE(std::search(shown.begin(), shown.end(), creating.begin(), creating.end()), shown.end());
  // The second import finds the database in place and must not announce its creation again.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Creating"), 1);
  // The second round's counts: nothing loaded, two duplicates.
  std::vector<std::string> loaded;
  for (const auto& t : torva_test::read_text_log(dir / "text.log")) {
    // The height is that of the row of loaded records, and x picks the number from one of the
    // panel's two drawings, which leaves one text for each import.
    if (t.y == 186 && t.x == 189) loaded.push_back(t.text);
  }
  EXPECT_EQ(loaded, (Vector{"2", "0"}));
  // The import flag comes back: run mode 191.
  EXPECT_EQ(lines("shell_args.txt"), (Vector{"TORVA.EXE", "10", "7", "1", "49", "1", "2"}));
}

TEST_F(ImportRun, AnImportedPageOpensInTheCalendar) {
  torva_test::write_file(dir / "SCHED.TXT", "12-17-96|Meeting|Lunch\n");
  EXPECT_EQ(run_import(calendar, "type SCHED.TXT\nkey ENTER\nkey x\n"), 0);
  // Removed so that the texts checked below can only come from the calendar run and not from the
  // import.
  fs::remove(dir / "text.log");
  // The date list of the stored pages, its first entry, then Esc twice.
  EXPECT_EQ(run("TORVA9.EXE", {"TORVA9.EXE", "TORVA9.EXE", "2", "5", "3", "1", "1", "0", "2"},
                "key a\nkey ESC\nkey ESC\nkey ESC\n"),
            0);
  EXPECT_TRUE(has_text("Tuesday - December 17, 1996"));
  // The two fields of the import line become the first two lines of the page, 22 pixels apart.
  EXPECT_TRUE(logged_at("Meeting", 81, 115));
  EXPECT_TRUE(logged_at("Lunch", 81, 137));
}

// The tickler uses the same import but must name itself, not the calendar, while its file is
// created.
TEST_F(ImportRun, TicklerFileIsCreatedWithItsOwnMessage) {
  torva_test::write_file(dir / "SCHED.TXT", "12-17-96|Call the office\n");
  EXPECT_EQ(run_import(tickler, "type SCHED.TXT\nkey ENTER\nkey x\n"), 0);
  EXPECT_EQ(stored(tickler), (std::vector<Bytes>{page(tickler, "1083", "12-17-96", {"Call the office"})}));
  Vector shown = texts();
  Vector creating = {"Creating", "Activity Tickler", "Database"};
  EXPECT_NE(std::search(shown.begin(), shown.end(), creating.begin(), creating.end()), shown.end());
}

// ABCDEFGHI has nine characters, one more than a name may have. The first x leaves the message and
// the second the aborted box.
TEST_F(ImportRun, BadNameAbortsTheImportWithoutLogs) {
  EXPECT_EQ(run_import(calendar, "type ABCDEFGHI.TXT\nkey ENTER\nkey x\nkey x\n"), 0);
  Vector shown = texts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "' Isn't A Valid File Name"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "File Names Must Be 1 to 8 Characters"), shown.end());
  Vector aborted = {"IMPORT", "IMPORT", "ABORTED", "ABORTED"};
  EXPECT_NE(std::search(shown.begin(), shown.end(), aborted.begin(), aborted.end()), shown.end());
  // The name is refused before anything is written: neither the logs nor the database may exist.
  EXPECT_FALSE(fs::exists(dir / "DUPREC.LOG"));
  EXPECT_FALSE(fs::exists(dir / "BADREC.LOG"));
  EXPECT_FALSE(fs::exists(dir / "CALENDAR.TDB"));
  EXPECT_EQ(lines("shell_args.txt"), (Vector{"TORVA.EXE", "10", "7", "1", "49", "0", "2"}));
}

TEST_F(ImportRun, NotFoundTryAgainReopensTheFieldWithItsText) {
  torva_test::write_file(dir / "SCHED.TXT", "12-17-96|found at last\n");
  std::string script = "type NOFILE.TXT\nkey ENTER\nkey t\n";
  // NOFILE.TXT has ten characters, and the reopened field still holds them. Ten backspaces clear
  // it; with fewer, the rest would stand in front of the new name.
  for (int i = 0; i < 10; ++i) script += "key BACKSPACE\n";
  script += "type SCHED.TXT\nkey ENTER\nkey x\n";
  EXPECT_EQ(run_import(calendar, script), 0);
  Vector shown = texts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Can't Be Found or Doesn't Exist"), shown.end());
  // The field is drawn again with the refused name before it is edited.
  EXPECT_TRUE(logged_at("NOFILE.TXT", 250, 209));
  EXPECT_EQ(stored(calendar), (std::vector<Bytes>{page(calendar, "1083", "12-17-96", {"found at last"})}));
  // The accepted name in the "Importing" line, drawn twice.
  Vector importing = {"Importing ' ", "SCHED.TXT", " '", "Importing ' ", "SCHED.TXT", " '"};
  EXPECT_NE(std::search(shown.begin(), shown.end(), importing.begin(), importing.end()), shown.end());
}

TEST_F(ImportRun, EscInTheFieldAbortsAndAFolderIsNoFile) {
  // A folder whose name is valid for a file, so the refusal must come from the search and not from
  // the name check.
  fs::create_directory(dir / "DAYS.TXT");
  EXPECT_EQ(run_import(tickler, "type DAYS.TXT\nkey ENTER\nkey x\nkey x\n"), 0);
  Vector shown = texts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Can't Be Found or Doesn't Exist"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "ABORTED"), shown.end());
  // The second run must not show the message that the first one did, so the old log has to go.
  fs::remove(dir / "text.log");
  EXPECT_EQ(run_import(tickler, "type SCHED\nkey ESC\nkey x\n"), 0);
  shown = texts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "ABORTED"), shown.end());
  // Esc leaves the field without looking for the typed name.
  EXPECT_EQ(std::find(shown.begin(), shown.end(), "Can't Be Found or Doesn't Exist"), shown.end());
  EXPECT_FALSE(fs::exists(dir / "TICKLER.TDB"));
}

TEST_F(ImportRun, HeldLockShowsTheLockBoxAndLosesNothing) {
  const Bytes kept = page(calendar, "1083", "12-17-96", {"kept"});
  store(calendar, {kept});
  torva_test::write_file(dir / "SCHED.TXT", "12-18-96|not now\n");
  // This process keeps the write lock while the program runs as a process of its own.
  KeyedDb* held = open_day(calendar, "r+");
  ASSERT_NE(held, nullptr);
  ASSERT_EQ(kdb_lock(held, LOCK_WRITE_ALT), 0);
  // Only the directory changes here; the handle stays open, and the lock with it, until the
  // program has ended.
  fs::current_path(back);
  EXPECT_EQ(run_import(calendar, "type SCHED.TXT\nkey ENTER\nkey x\n"), 0);
  // The database was opened by a relative name, so it is closed from the same directory; close_day
  // then moves back.
  fs::current_path(dir);
  close_day(held);
  Vector shown = texts();
  Vector box = {"Error", "Locking", "Calendar", "Database"};
  EXPECT_NE(std::search(shown.begin(), shown.end(), box.begin(), box.end()), shown.end());
  // Neither the old page is lost nor the new one added.
  EXPECT_EQ(stored(calendar), std::vector<Bytes>{kept});
  EXPECT_FALSE(fs::exists(dir / "DUPREC.LOG"));
  // A failed lock still ends in the normal return to the shell, with the same vector as after an
  // import.
  EXPECT_EQ(lines("shell_args.txt"), (Vector{"TORVA.EXE", "10", "7", "1", "49", "0", "2"}));
}

}  // namespace
