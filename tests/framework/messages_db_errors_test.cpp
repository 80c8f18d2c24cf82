// The database error boxes: the operation and the database named from the
// code, the special codes, the missing-file box, bells and the restored
// picture.
#include "frame_fixture.h"
#include "framework/windows/screen.h"

using namespace frame_test;

namespace {

struct ErrorCase {
  int16_t code;
  std::vector<std::string> lines;   // after the title, before the button
};

// Below 50 the tens of a code give the operation and the units the database: 19 is 1 for Locking
// and 9 for the Sales Cycle Planner. From 60 to 84 it is the other way round: 73 is 7 for
// Organizer Parameters and 3 for Closing. The 50s name a field, the codes from 100 have texts of
// their own, and 3 and 99 show what is left out when no database or operation line applies.
const ErrorCase error_cases[] = {
    {49, {"Error", "Creating", "Sales Cycle Planner", "Database"}},
    {17, {"Error", "Locking", "Calendar", "Database"}},
    {19, {"Error", "Locking", "Sales Cycle Planner", "Database"}},
    {39, {"Error", "Closing", "Sales Cycle Planner", "Database"}},
    {8, {"Error", "Opening", "Activity Tickler", "Database"}},
    {32, {"Error", "Closing", "Phone List", "Database"}},
    {21, {"Error", "Unlocking", "Customer List", "Database"}},
    {63, {"Error", "Closing", "Help", "Database"}},
    {73, {"Error", "Closing", "Organizer Parameters", "Database"}},
    {70, {"Error", "Opening", "Organizer Parameters", "Database"}},
    {84, {"Error", "Creating", "Product", "Database"}},
    {53, {"Error", "Inserting", "Customer Name ", "in", "Database"}},
    {55, {"Error", "Inserting", "Date ", "in", "Database"}},
    {100, {"Error", "Searching", "for Key"}},
    {101, {"Error", "Incorrect", "Record Size"}},
    {103, {"Date", "Cannot be Blank"}},
    {106, {"Error", "Finding", "First Record"}},
    {107, {"Error", "Finding", "Next Record"}},
    {52, {"Selected ", "Date", "is already in the", "Database"}},
    {250, {"Not Enough Memory", "for Icon Utilities", "Stop All Other WINDOWS Programs", "or Use Main Menu Program"}},
    {3, {"Error", "Opening", "Database"}},
    {99, {"Error", "Opening"}},
};

class DbError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(DbError, NamesOperationAndDatabase) {
  const ErrorCase& c = GetParam();
  start_headless("key ENTER\nwait 1\n");
  paint_pattern(0);
  std::vector<uint8_t> before = page_copy(0);
  // With 9999 a catalogue message would have its title at y 137; here it must stay at 118.
  screen_code = 9999;   // the error box does not move
  testing::internal::CaptureStdout();
  show_db_error(c.code);
  EXPECT_EQ(bells_in(testing::internal::GetCapturedStdout()), 2);
  // Put back before the checks, because a failing ASSERT leaves the test at once and would carry
  // 9999 into the next one.
  screen_code = 0;
  std::vector<TextLine> log = text_log();
  // Two more than the lines, for the title and the button.
  ASSERT_GE(log.size(), c.lines.size() + 2);
  EXPECT_EQ(log[0].text, "Status Window");
  EXPECT_EQ(log[0].y, 118);
  std::vector<std::string> lines;
  // Takes everything between the title and the button, so an extra line fails the comparison as
  // well as a missing one.
  for (size_t i = 1; i < log.size() && log[i].text != "Any Key"; ++i) lines.push_back(log[i].text);
  EXPECT_EQ(lines, c.lines) << c.code;
  EXPECT_EQ(page_copy(0), before);
}

INSTANTIATE_TEST_SUITE_P(Codes, DbError, ::testing::ValuesIn(error_cases));

TEST(DbErrorLayout, ErrorAndOperationAreOneCentredLine) {
  start_headless("key ENTER\nwait 1\n");
  show_db_error(73);
  std::vector<TextLine> log = text_log();
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(log[1].y, 131);
  EXPECT_EQ(log[2].y, 131);
  // The style has to be selected before measuring, since the widths must be those of the font the
  // lines were drawn in.
  set_text_style(STYLE_LINE, 3);
  // The two words are separate texts placed as one: their widths plus the gap are centred on x
  // 320, and the second word starts where the first and the gap end.
  int gap = txt_string_width(" ") + 4;
  int total = txt_string_width("Error") + gap + txt_string_width("Closing");
  EXPECT_EQ(log[1].x, 320 - total / 2);
  EXPECT_EQ(log[2].x, log[1].x + txt_string_width("Error") + gap);
  EXPECT_EQ(log[3].y, 148);
  EXPECT_EQ(log[4].y, 165);
  start_headless("key ENTER\nwait 1\n");
  show_db_error(100);
  // Code 100 has fewer lines than 73, and its first one starts 6 pixels lower.
  EXPECT_EQ(text_log()[1].y, 137);
}

TEST(DbMissing, NamesTheFile) {
  struct Case {
    int16_t which;
    std::vector<std::string> lines;
  };
  // These numbers are a set of their own: Help is 10 here, while the error codes above have it in
  // the 60s.
  const Case cases[] = {
      {11, {"Error ", "Opening", "Months ", "Database", "Database Doesn't Exist"}},
      {10, {"Error ", "Opening", "Help ", "Database", "Database Doesn't Exist"}},
      {9, {"Error ", "Opening", "Sales Cycle Planner ", "Database", "Database Doesn't Exist"}},
  };
  for (const Case& c : cases) {
    start_headless("key x\nwait 1\n");
    show_db_missing(c.which);
    std::vector<std::string> texts = logged_texts();
    ASSERT_GE(texts.size(), c.lines.size() + 1);
    EXPECT_EQ(texts[0], "Status Window");
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 1 + static_cast<long>(c.lines.size())),
              c.lines);
    EXPECT_EQ(text_log()[1].font, "HLV13");
  }
}

}  // namespace
