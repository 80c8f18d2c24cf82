// The organizer parameters on the byte layout of TRVPARAM.TDB: loading into
// the run state, saving back with the saved video mode and the spare word
// carried through, the digit check, and a missing file that stays missing.
#include <algorithm>
#include <array>
#include <cstring>

#include "engine/keyed_db.h"
#include "frame_fixture.h"
#include "framework/frame/params.h"
#include "platform/dos_file.h"

using namespace frame_test;

namespace {

using Record = std::array<uint8_t, 18>;

// Builds the 18 stored bytes by hand, so that the tests do not depend on the program's own struct.
// Words are stored low byte first: 0x1234 at offset 10 becomes 34 12. Area code and rate are cut
// to 3 and 2 characters and get no terminator. Bytes that nothing sets stay zero, which the
// comparisons of whole records rely on.
Record make_record(char key, int keycon, int video, const char* area, int spare, int printer, const char* rate) {
  Record r{};
  r[0] = static_cast<uint8_t>(key);
  auto word = [&r](int at, int v) {
    r[at] = static_cast<uint8_t>(v & 0xFF);
    r[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
  };
  word(2, keycon);
  word(4, video);
  memcpy(&r[6], area, strnlen(area, 3));
  word(10, spare);
  word(12, printer);
  memcpy(&r[14], rate, strnlen(rate, 2));
  return r;
}

class Params : public ::testing::Test {
 protected:
  // Removes the data file and its index, then clears the globals that loading fills, as they would
  // otherwise keep the values of the test before.
  void SetUp() override {
    start_headless("");
    dos_delete("TRVPARAM.TDB");
    dos_delete("TRVPARAM.TDX");
    memset(&params_record, 0, sizeof params_record);
    keycon_display = printer_state = params_spare_word = 0;
    memset(mileage_rate, 0, sizeof mileage_rate);
    memset(local_area_code, 0, sizeof local_area_code);
  }
  void TearDown() override {
    dos_delete("TRVPARAM.TDB");
    dos_delete("TRVPARAM.TDX");
  }

  // Creates the file and inserts the records under lock type 4, the write lock. It returns nothing
  // because the ASSERT macros need a void function; a failure in here ends this helper, not the
  // test that called it.
  static void write_file(const std::vector<Record>& records) {
    ASSERT_EQ(kdb_create("TRVPARAM.TDB", 18, PARAMS_FIELD_COUNT, PARAMS_FIELDS), 0);
    KeyedDb* db = kdb_open("TRVPARAM.TDB", "r+", PARAMS_FIELD_COUNT, PARAMS_FIELDS);
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(kdb_lock(db, 4), 0);
    for (const Record& r : records) ASSERT_EQ(kdb_insert(db, r.data()), 0);
    ASSERT_EQ(kdb_close(db), 0);
  }

  // Returns the records in the order of key 0, or an empty list if the file can't be opened or has
  // no first record.
  static std::vector<Record> read_file() {
    std::vector<Record> out;
    KeyedDb* db = kdb_open("TRVPARAM.TDB", "r", PARAMS_FIELD_COUNT, PARAMS_FIELDS);
    if (db == nullptr) return out;
    kdb_lock(db, 3);
    if (kdb_first_by_key(db, 0) == 0) {
      do {
        Record r{};
        kdb_get_record(db, r.data());
        // The first record is already current when the loop is entered, so it is stored before
        // moving on. Mind the different results: 0 is success for the first record, while the loop
        // continues on 1 together with a current key.
        out.push_back(r);
      } while (kdb_next_by_key(db, 0) == 1 && kdb_has_current_key(db, 0));
    }
    kdb_close(db);
    return out;
  }
};

TEST_F(Params, LoadFillsTheRunState) {
  write_file({make_record('2', 9, 3, "415", 0x1234, 1, "32")});
  load_parameters();
  EXPECT_EQ(keycon_display, 9);
  EXPECT_EQ(printer_state, 1);
  EXPECT_EQ(params_spare_word, 0x1234);
  EXPECT_STREQ(local_area_code, "415");
  // The file holds just the digits 32; loading puts the point in front.
  EXPECT_STREQ(mileage_rate, ".32");
  EXPECT_EQ(params_record.video_mode, 3);
  // Loading only keeps the video mode in the record; setting it is a separate call.
  restore_video_mode();
  EXPECT_EQ(gfx_current_video_mode(), 3);
}

TEST_F(Params, SaveCarriesVideoModeAndSpareWordOnTheByteLayout) {
  write_file({make_record('2', 0, 3, "415", 0x1234, 1, "32")});
  load_parameters();
  keycon_display = 9;
  printer_state = 2;
  snprintf(mileage_rate, sizeof mileage_rate, ".45");
  snprintf(local_area_code, sizeof local_area_code, "212");
  params_record.video_mode = 77;   // the file's value wins over the memory copy
  save_parameters(0, 0, 0, 0);
  std::vector<Record> stored = read_file();
  ASSERT_EQ(stored.size(), 1u);
  // The rate goes back without its point, .45 as 45, while video mode 3 and the spare word are the
  // ones that were in the file.
  EXPECT_EQ(stored[0], make_record('2', 9, 3, "212", 0x1234, 2, "45"));
  load_parameters();
  EXPECT_EQ(keycon_display, 9);
  EXPECT_STREQ(mileage_rate, ".45");
}

TEST_F(Params, NonDigitsBecomeNul) {
  struct Case {
    const char* area;
    const char* rate;
    const char* loaded_area;
    const char* loaded_rate;
  };
  // A character that is not a digit becomes a zero byte and so ends the string: 4a5 loads as 4,
  // even though a digit follows, and two leading blanks leave nothing. An empty rate still gets
  // its point.
  const Case cases[] = {
      {"415", "3x", "415", ".3"}, {"4a5", "25", "4", ".25"}, {"", "", "", "."}, {"  1", "9", "", ".9"},
  };
  for (const Case& c : cases) {
    // Run again for each case, because the file of the case before has to go before a new one is
    // created.
    SetUp();
    write_file({make_record('2', 0, 0, c.area, 0, 0, c.rate)});
    load_parameters();
    EXPECT_STREQ(local_area_code, c.loaded_area) << c.area;
    EXPECT_STREQ(mileage_rate, c.loaded_rate) << c.rate;
  }
}

// The file opens but holds no record with key 2, so the values of record 1 must not be taken over.
// The rate becomes a lone point here, unlike the empty string that a missing file leaves.
TEST_F(Params, OnlyRecordTwoCounts) {
  write_file({make_record('1', 9, 3, "415", 7, 1, "32")});
  load_parameters();
  EXPECT_EQ(keycon_display, 0);
  EXPECT_EQ(printer_state, 0);
  EXPECT_EQ(params_spare_word, 0);
  EXPECT_STREQ(local_area_code, "");
  EXPECT_STREQ(mileage_rate, ".");
  EXPECT_EQ(params_record.key[0], '2');
}

TEST_F(Params, DigitCheckOnlyWhenAsked) {
  write_file({make_record('2', 0, 3, "415", 0, 1, "32")});
  load_parameters();
  snprintf(local_area_code, sizeof local_area_code, "4a5");
  // With zeros as arguments the area code is stored as it is, letter included.
  save_parameters(0, 0, 0, 0);
  EXPECT_EQ(read_file().at(0), make_record('2', 0, 3, "4a5", 0, 1, "32"));
  // With 9 first, the three characters given are checked and the letter is stored as a zero byte.
  save_parameters(9, '4', 'a', '5');
  Record expected = make_record('2', 0, 3, "4", 0, 1, "32");
  // Set by hand because make_record stops at the end of the string 4. The check blanks only the
  // wrong character, so the stored bytes are 4, zero, 5.
  expected[8] = '5';
  EXPECT_EQ(read_file().at(0), expected);
}

TEST_F(Params, MissingFileIsNeverCreated) {
  load_parameters();
  EXPECT_EQ(keycon_display, 0);
  EXPECT_EQ(printer_state, 0);
  EXPECT_STREQ(mileage_rate, "");
  keycon_display = 9;
  testing::internal::CaptureStdout();
  save_parameters(0, 0, 0, 0);
  save_parameters(9, 1, 2, 3);
  // No bell and, below, no text: a missing file is passed over silently by loading and saving
  // alike.
  EXPECT_EQ(bells_in(testing::internal::GetCapturedStdout()), 0);
  EXPECT_FALSE(dos_exists("TRVPARAM.TDB"));
  EXPECT_FALSE(dos_exists("TRVPARAM.TDX"));
  EXPECT_TRUE(text_log().empty());
}

// A lock held by another program: load and save show the locking box, leave
// the file and the run state alone, and close their handle every time (more
// failed calls than the engine has handles, then an open still succeeds).
TEST_F(Params, HeldLockShowsItsBoxAndClosesTheHandle) {
  Record stored = make_record('2', 9, 3, "415", 7, 1, "32");
  write_file({stored});
  std::string script;
  // One ENTER for each box: KDB_SLOTS + 1 rounds with one failed load and one failed save apiece.
  for (int i = 0; i < 2 * (KDB_SLOTS + 1); ++i) script += "key ENTER\n";
  start_headless(script);
  KeyedDb* holder = kdb_open("TRVPARAM.TDB", "r+", PARAMS_FIELD_COUNT, PARAMS_FIELDS);
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(kdb_lock(holder, 4), 0);
  for (int i = 0; i <= KDB_SLOTS; ++i) {
    load_parameters();
    keycon_display = 0;
    save_parameters(0, 0, 0, 0);
  }
  EXPECT_EQ(keycon_display, 0);
  EXPECT_STREQ(local_area_code, "");
  std::vector<std::string> box = {"Status Window", "Error", "Locking", "Organizer Parameters", "Database"};
  std::vector<std::string> texts = logged_texts();
  ASSERT_GE(texts.size(), box.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + static_cast<long>(box.size())), box);
  // Exactly one box for each call; a call that got past the lock or gave up silently would lower
  // the count.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Locking"), 2 * (KDB_SLOTS + 1));
  KeyedDb* later = kdb_open("TRVPARAM.TDB", "r", PARAMS_FIELD_COUNT, PARAMS_FIELDS);
  EXPECT_NE(later, nullptr) << "error word " << error_word;
  if (later != nullptr) kdb_close(later);
  // The lock must be given up before the file is read back, and the last load then shows that the
  // parameters can be used normally again.
  ASSERT_EQ(kdb_lock(holder, 0), 0);
  ASSERT_EQ(kdb_close(holder), 0);
  EXPECT_EQ(read_file(), std::vector<Record>{stored});
  load_parameters();
  EXPECT_EQ(keycon_display, 9);
}

TEST_F(Params, RateBoxShowsTheRate) {
  snprintf(mileage_rate, sizeof mileage_rate, ".31");
  draw_rate_box(0, 100, 100);
  EXPECT_EQ(gfx_get_pixel(0, 100, 100), 1);
  EXPECT_EQ(gfx_get_pixel(0, 113, 107) == 13 || gfx_get_pixel(0, 113, 107) == 5, true);
  std::vector<TextLine> log = text_log();
  // Checked before the second box is drawn, as that one may add to the log. The text sits 3 pixels
  // right of the box's corner and 1 below it.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, ".31");
  EXPECT_EQ(log[0].x, 103);
  EXPECT_EQ(log[0].y, 101);
  EXPECT_EQ(log[0].font, "HLV13");
  draw_rate_box(9, 200, 100);
  EXPECT_EQ(gfx_get_pixel(0, 201, 113), 10);
}

}  // namespace
