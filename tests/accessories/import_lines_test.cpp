// The pieces of the import that work without a screen: the file-name check,
// the date check, reading import lines into a page's record and the log
// entries, each on a table of cases.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "accessories/import.h"
#include "framework/frame/run_state.h"
#include "tests/common/run_dir.h"

namespace {

namespace fs = std::filesystem;

// The name is checked on its text alone, so no file has to exist. The refused names each break one
// rule: a ninth character before the dot, nothing before the dot, a dot with no extension, a
// fourth extension character, a second dot, a path separator, a space or a wildcard. Lower case
// and signs such as - and $ are accepted.
TEST(ImportName, OneToEightCharactersAndAnExtensionOfOneToThree) {
  run_state_reset();
  struct Case {
    const char* name;
    bool valid;
  };
  const Case cases[] = {
      {"SCHED.TXT", true},     {"sched.txt", true},      {"ABCDEFGH.TXT", true}, {"A", true},
      {"A.B", true},           {"NOEXT", true},          {"MY-DAYS.$$$", true},  {"ABCDEFGHI.TXT", false},
      {"ABCDEFGHI", false},    {"", false},              {".TXT", false},        {"SCHED.", false},
      {"SCHED.TEXT", false},   {"A.B.C", false},         {"..\\SCHED", false},   {"../SCHED", false},
      {"DIR\\FILE.TXT", false}, {"MY FILE.TXT", false},  {"*.TXT", false},       {"SCHED?.TXT", false},
  };
  for (const Case& c : cases) EXPECT_EQ(import_name_is_valid(c.name), c.valid) << c.name;
}

TEST(ImportDate, TheImportsOwnRules) {
  run_state_reset();
  struct Case {
    const char* date;
    bool valid;
  };
  // The years run from 94 to 09, so 01-05-93 and 01-05-10 fall just outside on either side.
  // 02-29-00 is valid because 2000 was a leap year, while 02-29-01 is not. Month, day and year
  // each need two digits with dashes between them, which is why 1-5-97 is refused although it
  // names a real day.
  const Case cases[] = {
      {"12-17-96", true},  {"02-29-96", true},  {"02-29-00", true},  {"02-29-04", true},  {"02-29-08", true},
      {"01-01-94", true},  {"12-31-09", true},  {"04-30-97", true},  {"01-31-99", true},  {"02-28-97", true},
      {"02-29-97", false}, {"02-29-98", false}, {"02-29-01", false}, {"02-30-96", false}, {"13-01-97", false},
      {"00-05-97", false}, {"04-31-97", false}, {"06-31-97", false}, {"09-31-97", false}, {"11-31-97", false},
      {"01-32-97", false}, {"01-40-97", false}, {"01-00-97", false}, {"01-05-93", false}, {"01-05-10", false},
      {"01-05-89", false}, {"1-5-97", false},   {"01/05/97", false}, {"01-05-9", false},  {"AB-05-97", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // Nine zeroed bytes with at most eight copied leave a terminator in place whatever the length
    // of the case. A short date such as 1-5-97 reaches the check as six characters followed by
    // zeros.
    char field[9] = {};
    std::strncpy(field, c.date, 8);
    EXPECT_EQ(import_date_is_valid(field), c.valid) << c.date;
  }
}

// A page as its record holds it: the date field and the lines.
std::vector<uint8_t> page(const ImportLayout& layout, const std::string& date, const std::vector<std::string>& lines) {
  // The record starts as zeros because the tests compare it byte for byte, unused slots included.
  // Each line takes line_chars + 1 bytes, so with 40 characters to a line the third one starts 82
  // bytes after the first. The copies add no terminator and cut nothing: a caller must pass lines
  // that fit their slot.
  std::vector<uint8_t> record(static_cast<size_t>(layout.record_size), 0);
  std::memcpy(record.data() + IMPORT_DATE_OFFSET, date.data(), date.size());
  for (size_t i = 0; i < lines.size(); ++i)
    std::memcpy(record.data() + IMPORT_LINES_OFFSET + i * (layout.line_chars + 1), lines[i].data(), lines[i].size());
  return record;
}

// Every page that read_import_line gives for the text, until it says the
// import ends.
std::vector<std::vector<uint8_t>> read_all(const ImportLayout& layout, const std::string& text) {
  FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  // A stream that has just been written must be repositioned before it is read, and the reader has
  // to begin at the first byte.
  std::rewind(file);
  std::vector<std::vector<uint8_t>> pages;
  // The 0xEE fill makes a byte that clear_import_record misses show up as a difference from the
  // zeros of the expected page.
  std::vector<uint8_t> record(static_cast<size_t>(layout.record_size), 0xEE);
  clear_import_record(record.data(), &layout);
  while (read_import_line(file, record.data(), &layout) == 1) {
    pages.push_back(record);
    // Without clearing again, a short line would keep the tail of a longer one from the page
    // before, and missing fields would keep its text.
    clear_import_record(record.data(), &layout);
    // A reader that never reported the end would loop here for ever; eleven pages are more than
    // any case expects.
    if (pages.size() > 10) break;
  }
  std::fclose(file);
  return pages;
}

TEST(ImportLines, FieldsAreKeptToTheirSizesAndABlankLineEndsTheImport) {
  run_state_reset();
  const ImportLayout& cal = calendar_import_layout;
  const ImportLayout& tick = tickler_import_layout;
  std::string forty(40, 'x');
  std::string sixty(60, 'y');
  std::vector<std::string> sixteen;
  for (int i = 1; i <= 16; ++i) sixteen.push_back("L" + std::to_string(i));
  // Twenty fields are four more than the calendar's sixteen lines and twelve more than the
  // tickler's eight, so both layouts have a surplus to drop.
  std::string twenty_fields = "03-04-97";
  for (int i = 1; i <= 20; ++i) twenty_fields += "|L" + std::to_string(i);

  struct Case {
    const char* what;
    const ImportLayout* layout;
    std::string text;
    std::vector<std::vector<uint8_t>> pages;
  };
  // Reading does not judge the date: 1-5-97 and the cut 12-17-19 still come back as pages. What
  // exceeds a field is skipped up to the next bar, so in 12-17-1996|a the line is still "a". An
  // empty field keeps its place, which puts "third" in the second slot. A line holding only CR LF
  // counts as blank, so 01-04-97 is never reached.
  const Case cases[] = {
      {"two hour lines", &cal, "12-17-96|Meeting|Lunch\n", {page(cal, "12-17-96", {"Meeting", "Lunch"})}},
      {"45 characters kept to 40", &cal, "12-17-96|" + forty + "12345\n", {page(cal, "12-17-96", {forty})}},
      {"a tickler line keeps 60", &tick, "12-17-96|" + sixty + "zz|b\n", {page(tick, "12-17-96", {sixty, "b"})}},
      {"twenty fields keep sixteen", &cal, twenty_fields + "\n", {page(cal, "03-04-97", sixteen)}},
      {"a tickler keeps eight", &tick, twenty_fields + "\n",
       {page(tick, "03-04-97", std::vector<std::string>(sixteen.begin(), sixteen.begin() + 8))}},
      {"the date keeps eight", &cal, "12-17-1996|a\n", {page(cal, "12-17-19", {"a"})}},
      {"missing fields stay empty", &cal, "1-5-97\n", {page(cal, "1-5-97", {})}},
      {"a blank line ends it", &cal, "01-02-97|a\n\n01-03-97|b\n", {page(cal, "01-02-97", {"a"})}},
      {"a CRLF file", &cal, "01-02-97|a\r\n01-03-97|b\r\n\r\n01-04-97|c\r\n",
       {page(cal, "01-02-97", {"a"}), page(cal, "01-03-97", {"b"})}},
      {"no final line feed", &cal, "01-02-97|a\n01-03-97|b", {page(cal, "01-02-97", {"a"}), page(cal, "01-03-97", {"b"})}},
      {"a lone CR is kept", &cal, "01-02-97|a\rb\n", {page(cal, "01-02-97", {"a\rb"})}},
      {"an empty first line", &cal, "\n01-02-97|a\n", {}},
      {"an empty file", &cal, "", {}},
      {"empty fields in between", &cal, "01-02-97||third\n", {page(cal, "01-02-97", {"", "third"})}},
  };
  for (const Case& c : cases) EXPECT_EQ(read_all(*c.layout, c.text), c.pages) << c.what;
}

// The import functions under test take bare file names, so each test runs with a fresh scratch
// directory as the current one.
class ImportFiles : public ::testing::Test {
 protected:
  fs::path dir;
  fs::path back;
  void SetUp() override {
    run_state_reset();
    dir = torva_test::make_scratch_dir("torva_import_files");
    back = fs::current_path();
    fs::current_path(dir);
  }
  void TearDown() override {
    // The process has to leave the directory before it is deleted; otherwise later tests would
    // start in a current directory that no longer exists.
    fs::current_path(back);
    fs::remove_all(dir);
  }
};

TEST_F(ImportFiles, HeadersAndEntriesStopAtTheFirstUnprintableCharacter) {
  const std::string dup_header = "\n\n" + std::string(32, ' ') + "Duplicate Record Log\n\n\n\n";
  const std::string bad_header = "\n\n" + std::string(35, ' ') + "Bad Record Log\n\n\n\n";
  // The old log has a lower-case name, so the start must find it whatever the case and empty it.
  // BADREC.LOG does not exist yet and is created.
  torva_test::write_file(dir / "duprec.log", "left from before\n");
  start_import_logs();
  EXPECT_EQ(torva_test::slurp(dir / "duprec.log"), dup_header);
  EXPECT_EQ(torva_test::slurp(dir / "BADREC.LOG"), bad_header);

  // The tab is the unprintable character: the entry keeps "Lunch" and loses " at one".
  std::vector<uint8_t> cal = page(calendar_import_layout, "12-17-96", {"Meeting", "Lunch\tat one"});
  EXPECT_EQ(log_import_record(1, cal.data(), &calendar_import_layout), 0);
  std::vector<uint8_t> tick = page(tickler_import_layout, "1-5-97", {"Call"});
  EXPECT_EQ(log_import_record(0, tick.data(), &tickler_import_layout), 0);
  EXPECT_EQ(log_import_record(0, tick.data(), &tickler_import_layout), 0);

  // Every line slot ends in a bar, used or not: Meeting and Lunch take two of the calendar's
  // sixteen and fourteen bare bars follow. The tickler entry below has one line and seven bare
  // bars. It appears twice because logging appends.
  EXPECT_EQ(torva_test::slurp(dir / "duprec.log"), dup_header + "   12-17-96|Meeting|Lunch|" + std::string(14, '|') + "\n\n");
  std::string tick_entry = "   1-5-97|Call|" + std::string(7, '|') + "\n\n";
  EXPECT_EQ(torva_test::slurp(dir / "BADREC.LOG"), bad_header + tick_entry + tick_entry);
}

TEST_F(ImportFiles, ReadableMeansAFileThatOpensWhateverTheCaseOfItsName) {
  torva_test::write_file(dir / "SCHED.TXT", "01-02-97|a\n");
  torva_test::write_file(dir / "EMPTY.TXT", "");
  // On Linux, fopen in read mode can succeed on a directory, so a successful open alone would not
  // be enough to refuse this one.
  fs::create_directory(dir / "FOLDER.TXT");
  EXPECT_TRUE(import_file_readable("SCHED.TXT"));
  EXPECT_TRUE(import_file_readable("sched.txt"));
  EXPECT_TRUE(import_file_readable("EMPTY.TXT"));
  EXPECT_FALSE(import_file_readable("NOFILE.TXT"));
  EXPECT_FALSE(import_file_readable("FOLDER.TXT"));
}

}  // namespace
