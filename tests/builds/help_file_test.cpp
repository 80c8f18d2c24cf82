// The delivered help file against the screens of the suite: for every help
// id the code names, a record whose codes are well formed, whose key lines
// show only keys that screen answers (its bottom bar in the command bar
// tables of the program's build, the keys it takes besides), and whose pages
// fit on the screen, their lines above the footer and their texts inside the
// window. Every record of the file belongs to a named help id.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/keyed_db.h"
#include "framework/frame/frame.h"
#include "framework/frame/help_ids.h"
#include "framework/frame/program_build.h"
#include "framework/frame/run_state.h"
#include "framework/menus/command_bar.h"
#include "help/help_screens.h"
#include "platform/text.h"
#include "programs/calendar/calendar_build.h"
#include "programs/callreport/callreport_build.h"
#include "programs/expense/expense_build.h"
#include "programs/planner/planner_build.h"
#include "programs/tickler/tickler_build.h"
#include "tests/common/run_dir.h"

namespace {

namespace fs = std::filesystem;

struct Builds {
  int16_t program;
  const ProgramBuild* build;
};
const Builds BUILDS[] = {{PROGRAM_PLANNER, &planner_build},   {PROGRAM_EXPENSE, &expense_build},
                         {PROGRAM_CALLREPORT, &callreport_build}, {PROGRAM_TICKLER, &tickler_build},
                         {PROGRAM_CALENDAR, &calendar_build}};

// The command_key code of a function key or Esc on a key line; 0 for others.
uint8_t function_code(char key) {
  // The cap characters follow no single formula: '2' to '5' give 0x3B to 0x3E, '7' to '9' give
  // 0x40 to 0x42, and '1' and 'x' have codes of their own. A result of 0 lets key_fault go on to
  // digits and letters.
  if (key == '1') return 0x44;
  if (key >= '2' && key <= '5') return static_cast<uint8_t>(0x3B + key - '2');
  if (key == '6') return 27;
  if (key >= '7' && key <= '9') return static_cast<uint8_t>(0x40 + key - '7');
  if (key == 'x') return 0x43;
  return 0;
}

// Whether every bar the screen shows, in every program that shows it, holds
// the key.
bool bars_hold(const HelpScreen& screen, uint8_t code) {
  // Stays false when no bar was searched, so a screen without bars is refused the key instead of
  // passing for want of a counterexample.
  bool any = false;
  for (const Builds& b : BUILDS) {
    // Program 0 stands for a screen of all the programs in BUILDS, and then the bars of each one
    // must hold the key.
    if (screen.program != 0 && screen.program != b.program) continue;
    for (int16_t type : screen.bars) {
      if (type == 0) continue;
      const BarLayout* layout = bar_find_layout(b.build->command_bar.tables, type);
      if (layout == nullptr) return false;
      bool found = false;
      // key_count is taken as the index of the last key, hence the <=; BAR_MAX_KEYS keeps the loop
      // inside the array.
      for (int16_t i = 0; i <= layout->key_count && i < BAR_MAX_KEYS; ++i) found |= layout->keys[i].code == code;
      if (!found) return false;
      any = true;
    }
  }
  return any;
}

// What is wrong with the key of line i for its screen; empty when nothing.
std::string key_fault(const HelpScreen& screen, const HelpRecord& record, int i) {
  // A code has its kind in the first character and its key in the third; the second is not looked
  // at here.
  const char kind = record.codes[i][0];
  const char key = record.codes[i][2];
  const uint8_t takes = screen.takes;
  if (kind == HELP_KEY) {
    if (uint8_t code = function_code(key)) {
      if (std::strchr(screen.more_keys, static_cast<char>(code)) != nullptr && code != 0) return "";
      return bars_hold(screen, code) ? "" : "a function key the screen's bar does not have";
    }
    // 'a' to 'i' are the caps of the digits 1 to 9, so 'c' looks for '3' in the bars.
    if (key >= 'a' && key <= 'i')
      return bars_hold(screen, static_cast<uint8_t>('1' + key - 'a')) ? "" : "a digit the screen does not take";
    if (key >= 'k' && key <= 'v')
      return takes & (HELP_TAKES_LIST_LETTERS | HELP_TAKES_DATE_KEYS) ? "" : "a letter the screen does not take";
    return "no key cap";
  }
  if (kind == HELP_WIDE_KEY) {
    if (key < '1' || key > '7') return "no wide key";
    // A screen with date keys takes the wide keys 1, 2, 6 and 7; 3 to 5 need a screen with fields,
    // which takes all seven.
    const bool enter_or_backspace = key == '1' || key == '2' || key == '6' || key == '7';
    if (takes & HELP_TAKES_FIELDS) return "";
    return enter_or_backspace && (takes & HELP_TAKES_DATE_KEYS) ? "" : "a key the screen does not take";
  }
  if (kind == HELP_CHAR_KEY) {
    if (key != 'a' && key != '5') return "no character key";
    return takes & HELP_TAKES_LIST_LETTERS ? "" : "letters the screen does not take";
  }
  if (kind == HELP_SCROLL_BAR) {
    if (key < '1' || key > '8') return "no list kind";
    return takes & HELP_TAKES_SCROLL_BAR ? "" : "a scroll bar the screen does not have";
  }
  // strchr also finds the closing zero of the string, so an empty code would pass as known without
  // the second test.
  if (std::strchr("01Zz89", kind) == nullptr || kind == '\0') return "an unknown kind";
  return "";
}

// Each test works in a scratch directory of its own with copies of the help file, its index and
// the fonts, and finds all records already read into memory in key order.
class HelpFile : public ::testing::Test {
 protected:
  fs::path dir;
  fs::path old_dir;
  std::vector<HelpRecord> records;

  void SetUp() override {
    dir = torva_test::make_scratch_dir("torva_help_file");
    ASSERT_FALSE(dir.empty());
    torva_test::copy_files(TORVA_BIN_DIR, dir, {"TRVHELP.TDB", "TRVHELP.TDX"});
    torva_test::copy_fonts(TORVA_BIN_DIR, dir);
    old_dir = fs::current_path();
    fs::current_path(dir);
    run_state_reset();
    load_fonts();
    KeyedDb* db = kdb_open(HELP_FILE, "r", HELP_FIELD_COUNT, HELP_FIELDS);
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(kdb_lock(db, LOCK_READ_ALT), 0);
    // An empty file is not asked for its first key. Later rounds end when the step to the next key
    // fails or leaves no current key.
    bool more = kdb_record_count(db) > 0 && kdb_first_by_key(db, 0) == 0;
    while (more) {
      HelpRecord record;
      ASSERT_EQ(kdb_get_record(db, &record), 0);
      records.push_back(record);
      more = kdb_next_by_key(db, 0) == 0 && kdb_has_current_key(db, 0);
    }
    EXPECT_EQ(kdb_close(db), 0);
  }
  void TearDown() override {
    run_state_reset();
    // Leaves the scratch directory before deleting it, so the test process does not stay in a
    // directory that is gone.
    fs::current_path(old_dir);
    fs::remove_all(dir);
  }

  const HelpRecord* find(const char* id) const {
    for (const HelpRecord& r : records)
      if (std::strcmp(r.key, id) == 0) return &r;
    return nullptr;
  }
};

TEST_F(HelpFile, EveryScreenHasAWellFormedRecordOfKeysItAnswers) {
  for (int s = 0; s < help_screen_count; ++s) {
    const HelpScreen& screen = help_screens[s];
    SCOPED_TRACE(std::string(screen.id) + " " + screen.screen);
    const HelpRecord* record = find(screen.id);
    ASSERT_NE(record, nullptr) << "no record";
    // The first end line stops the loop, so what follows it in the record is not checked. The end
    // line itself goes through key_fault too, so HELP_END must be among the kinds accepted there.
    int ends = 0, page_ends = 0;
    for (int i = 0; i < HELP_LINES && ends == 0; ++i) {
      ends += record->codes[i][0] == HELP_END;
      page_ends += record->codes[i][0] == HELP_PAGE_END;
      EXPECT_EQ(key_fault(screen, *record, i), "") << "line " << i << ": " << record->texts[i];
    }
    EXPECT_EQ(ends, 1) << "no end code within the 30 lines";
    EXPECT_LE(page_ends, 1);
  }
}

TEST_F(HelpFile, EveryPageFitsOnTheScreenAndItsLinesInTheWindow) {
  for (const HelpRecord& record : records) {
    SCOPED_TRACE(record.key);
    const HelpLayout layout = measure_help_record(&record);
    for (int p = 0; p < (layout.has_second ? 2 : 1); ++p) {
      const HelpPage& page = layout.pages[p];
      EXPECT_GE(page.top, 2) << "page " << p + 1;
      EXPECT_LE(page.bottom, 349) << "page " << p + 1;
      HelpLine lines[HELP_LINES];
      const int count = layout_help_page(&record, page, lines);
      ASSERT_GT(count, 0) << "page " << p + 1 << " is empty";
      const HelpLine& last = lines[count - 1];
      // The bottom 29 rows are kept for the footer: on a page ending at 349 the last line has to
      // end at 320 or above.
      EXPECT_LE(last.y + last.height, page.bottom - 29) << "page " << p + 1 << " runs into its footer";
      // Widths depend on the selected font, so the help font must be chosen before
      // txt_string_width measures the texts.
      select_help_font();
      for (int n = 0; n < count; ++n)
        EXPECT_LE(lines[n].text_x + txt_string_width(record.texts[lines[n].index]), 582)
            << "wider than the window: " << record.texts[lines[n].index];
    }
  }
}

TEST_F(HelpFile, EveryRecordBelongsToAHelpIdOfTheCode) {
  std::set<std::string> named;
  for (int s = 0; s < help_screen_count; ++s) named.insert(help_screens[s].id);
  // Without this check a file with no records would pass, as the loop below would have nothing to
  // compare.
  EXPECT_FALSE(records.empty());
  for (const HelpRecord& record : records) EXPECT_TRUE(named.count(record.key)) << record.key;
}

}  // namespace
