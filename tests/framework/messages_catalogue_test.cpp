// The message catalogue: each row's texts as drawn, its bells, the busy
// notices that stay open until code 100, the confirm questions' answers in
// nav_code, the lowered box of screen 9999, and the small message routines.
#include "frame_fixture.h"
#include "framework/windows/message_rows.h"
#include "framework/windows/screen.h"

using namespace frame_test;

namespace {

// First n texts of a log. A log shorter than n is returned whole, so the caller's comparison fails
// with both lists printed instead of reading past the end.
std::vector<std::string> prefix(const std::vector<std::string>& all, size_t n) {
  return std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(std::min(n, all.size())));
}

// One message with the program and mode it is shown under. The texts are compared with the start
// of the log only, so whatever is drawn after them, such as a button, needs no entry here.
struct RowCase {
  int16_t code;
  int16_t program;
  int16_t mode;
  std::vector<std::string> texts;   // title and lines, in drawing order
  int bells;
  bool stays_open;
};

// Some rows depend on program and mode as well as the code. Code 500 speaks of Plans and Printing
// for program 9 in mode 10, but of Dates and Editing for program 7 in mode 5. The rows marked as
// staying open are the ones that end in Please Wait.
const RowCase row_cases[] = {
    {1, 9, 0, {"Action Window", "Illegal Input"}, 2, false},
    {2, 9, 0, {"Action Window", "Illegal Input", "Type ", "\"CR\" ", "To", "Exit ", "Date Selection"}, 2, false},
    {3, 9, 0, {"Action Window", "Please Select a", "Customer ", "First"}, 0, false},
    {7, 9, 0, {"Status Window", "No ", "Information ", "on ", "File ", "for Selection"}, 2, false},
    {6, 9, 0, {"Action Window", "Creating", "Sales Cycle Planner", "Database", "Please Wait"}, 0, true},
    {96, 9, 0, {"Action Window", "Loading ", "Sales Cycle", "Planner ", "Customer", "Selection Menu", "Please Wait"},
     0, true},
    {95, 9, 0, {"Action Window", "Loading ", "Calendar", "Selection Menu", "Please Wait"}, 0, true},
    {97, 9, 0, {"Action Window", "Returning To", "Sales Cycle Planner", "Main Menu", "Please Wait"}, 0, true},
    {99, 9, 0, {"Action Window", "Returning To", "Sales TORVA Organizer", "Main Menu", "Please Wait"}, 0, true},
    {405, 9, 0, {"Action Window", "Loading the", "Sales Cycle Planner", "Select Date Menu", "Please Wait"}, 0, true},
    {300, 9, 0, {"Action Window", "Error", "Customer List", "Program Not Installed"}, 0, false},
    {308, 9, 0, {"Action Window", "Error", "Sales Cycle Planner", "Program Not Installed"}, 2, false},
    {310, 9, 0, {"Action Window", "Error", "Select an Entry with", "a ", "Date ", "Displayed"}, 2, false},
    {314, 9, 0, {"Action Window", "Error", "Not an ", "Influencer", " or", "Decision Maker ", "Field"}, 2, false},
    {320, 9, 0, {"Action Window", "Error", "Not ", "the", " Customer", "Name ", "Field"}, 2, false},
    {364, 9, 0, {"Action Window", "No ", "Products", "on File"}, 4, false},
    {370, 9, 0, {"Action Window", "No ", "Customers ", "on ", "File"}, 4, false},
    {398, 2, 20, {"Action Window", "Error", "No ", "Number", " on ", "File", "for ", "Dialing"}, 4, false},
    {399, 2, 5, {"Action Window", "Error", "No ", "Names", " on ", "File", "for ", "Editing"}, 4, false},
    {500, 9, 10, {"Action Window", "Error", "No ", "Plans", " selected", "for ", "Printing"}, 2, false},
    {500, 7, 5, {"Action Window", "Error", "No ", "Dates", " selected", "for ", "Editing"}, 2, false},
    {571, 9, 0, {"Action Window", "Any Key"}, 0, false},
};

class MessageRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(MessageRowTest, TextsBellsAndEnd) {
  const RowCase& c = GetParam();
  // ENTER is there for the messages that wait for a key; the busy notices return without needing
  // it.
  start_headless("key ENTER\nwait 1\n");
  // The patterned page makes a wrongly restored background show up when whole pages are compared.
  paint_pattern(0);
  std::vector<uint8_t> before = page_copy(0);
  program_number = c.program;
  run_mode = c.mode;
  screen_code = 0;
  nav_code = 0;
  testing::internal::CaptureStdout();
  show_message(c.code);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(prefix(logged_texts(), c.texts.size()), c.texts) << c.code;
  EXPECT_EQ(bells_in(out), c.bells) << c.code;
  // A message that has ended must have put back every pixel it covered, while a busy notice must
  // still differ from the old page. Only the second kind is then closed with MSG_CLOSE, which has
  // to restore the same picture.
  EXPECT_EQ(page_copy(0) == before, !c.stays_open) << c.code;
  if (c.stays_open) {
    show_message(MSG_CLOSE);
    EXPECT_EQ(page_copy(0), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MessageRowTest, ::testing::ValuesIn(row_cases));

TEST(MessageLayout, LinesCentredOnTheBoxAndLoweredForScreen9999) {
  for (int16_t screen : {0, 9999}) {
    start_headless("");
    paint_pattern(0);
    std::vector<uint8_t> before = page_copy(0);
    screen_code = screen;
    show_message(97);
    // The lowered box starts 19 pixels further down, and title, lines and both edges move with it:
    // the title is at y 118 normally and at 137 for screen 9999.
    int top = screen == 9999 ? 134 : 115;
    std::vector<TextLine> log = text_log();
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[0].x, 321);
    EXPECT_EQ(log[0].y, top + 3);
    EXPECT_EQ(log[1].y, top + 16);
    EXPECT_EQ(log[2].y, top + 32);
    EXPECT_EQ(log[3].y, top + 48);
    EXPECT_EQ(log[4].y, top + 96);
    EXPECT_EQ(log[1].font, "HLV16");
    EXPECT_EQ(gfx_get_pixel(0, 200, top), 5);
    EXPECT_EQ(gfx_get_pixel(0, 200, top + 110), 5);
    // Closed while screen_code still holds the value it was opened with, so the lowered box is
    // also tested for restoring the lowered area.
    show_message(MSG_CLOSE);
    EXPECT_EQ(page_copy(0), before);
  }
  // The screen code is a global that decides where boxes go; left at 9999 it would lower the boxes
  // of tests that do not set it themselves.
  screen_code = 0;
}

// nav_code works in both directions here: it selects the kind of question before the call and
// holds the answer after it.
struct ConfirmCase {
  int16_t code;
  int16_t nav_before;
  const char* key;
  int16_t nav_after;
  const char* first_button;
};

// For the kinds listed with Yes or Save, the answer replaces nav_code: with 83, y gives 97 and n
// gives 99; with 81, s gives 97 and e gives 99. The rows with nav 0 and with code 55 show the
// other outcome, where the key ends the question but nav_code keeps its old value.
const ConfirmCase confirm_cases[] = {
    {5, 83, "n", 99, "Yes"},  {5, 83, "y", 97, "Yes"},  {5, 81, "s", 97, "Save"}, {5, 81, "e", 99, "Save"},
    {5, 181, "p", 99, "Save"}, {5, 0, "n", 0, "Yes"},   {650, 83, "n", 99, "Yes"}, {655, 83, "y", 97, "Yes"},
    {55, 7, "y", 7, "Yes"},
};

TEST(MessageConfirm, AnswerGoesToNavCode) {
  for (const ConfirmCase& c : confirm_cases) {
    start_headless(std::string("key ") + c.key + "\nwait 1\n");
    nav_code = c.nav_before;
    show_message(c.code);
    EXPECT_EQ(nav_code, c.nav_after) << c.code << " " << c.nav_before << " " << c.key;
    EXPECT_TRUE(logged(c.first_button)) << c.code;
  }
}

// The question's lines as the kind in nav_code selects them, in their fonts
// and colours, before the buttons.
TEST(MessageConfirm, EachKindAsksItsOwnQuestion) {
  struct Case {
    int16_t code, nav;
    std::vector<std::string> texts;
    std::vector<std::string> fonts;   // of the lines after the title
    std::vector<int> red;             // indexes into texts of the red pieces
  };
  const Case cases[] = {
      {5, 83, {"Action Window", "Are You Sure", "That You Want to", "Delete ", "This Entry ?"},
       {"HLV13", "HLV13", "HLV13", "HLV13"}, {3}},
      {5, 81, {"Action Window", "Save ", "or ", "Exit", " ?", "(Exit Does Not Save Input)"},
       {"HLV16", "HLV16", "HLV16", "HLV16", "HLV13"}, {1, 3}},
      {5, 181, {"Action Window", "Save ", "or ", "Print", " ?", "(Save Also Prints Input)"},
       {"HLV16", "HLV16", "HLV16", "HLV16", "HLV13"}, {1, 3}},
      {650, 83, {"Action Window", "Schedule ", "for this Date", "Already in Database", "Replace This ", "Schedule ", "?"},
       {"HLV13", "HLV13", "HLV13", "HLV13", "HLV13", "HLV13"}, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    // One script serves all the cases: y is an answer to the questions of kind 83 and s to that of
    // kind 81.
    start_headless("key ESC\nkey y\nkey s\nwait 1\n");
    nav_code = c.nav;
    show_message(c.code);
    std::vector<TextLine> log = text_log();
    ASSERT_GE(log.size(), c.texts.size()) << c.code << "/" << c.nav;
    for (size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(log[i].text, c.texts[i]) << c.code << "/" << c.nav;
      // Entry 0 is the title, which has no place in the fonts list, so text i is matched with font
      // i - 1.
      if (i > 0) {
        EXPECT_EQ(log[i].font, c.fonts[i - 1]) << c.texts[i];
      }
    }
    // The red pieces, in the row's order of pieces.
    const MessageRow* row = nullptr;
    // The code alone does not identify a row, as code 5 has several; the kind in nav has to match
    // too.
    for (int i = 0; i < framework_message_rows.count; ++i) {
      const MessageRow& r = framework_message_rows.rows[i];
      if (r.code == c.code && r.nav == c.nav) row = &r;
    }
    // Stops here when no row matches, because the loops below go through the row's pointer.
    ASSERT_NE(row, nullptr) << c.code << "/" << c.nav;
    // Texts and fonts were checked against the draw log, but the colours are read from the
    // catalogue row itself. The pieces are numbered as in the texts list, so counting starts at 1,
    // after the title.
    std::vector<int> red;
    int index = 1;
    for (const MessageLine& line : row->lines) {
      for (const TextPiece& piece : line.pieces) {
        // Skipped before the index is raised, so that unused lines and pieces do not shift the
        // numbers. For code 5 with nav 81 the red pieces then come out as 1 and 3, Save and Exit.
        if (line.style == 0 || piece.text == nullptr) continue;
        if (piece.colour == COLOUR_RED) red.push_back(index);
        ++index;
      }
    }
    EXPECT_EQ(red, c.red) << c.code << "/" << c.nav;
  }
}

// With nav_code 0 no kind is selected, so the first text after the title is already the button.
TEST(MessageConfirm, QuestionWithoutItsKindShowsNoLines) {
  start_headless("key y\nwait 1\n");
  nav_code = 0;
  show_message(5);
  std::vector<std::string> texts = logged_texts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Action Window");
  EXPECT_EQ(texts[1], "Yes");
}

TEST(MessageQuestions, ReplaceEntryNamesTheLine) {
  struct Case {
    int16_t kind, line;
    const char* key;
    const char* name;
    int16_t nav;
  };
  const Case cases[] = {
      {2, 7, "y", "12:00 AM Event", 97}, {2, 8, "n", "1:00 PM Event", 93}, {2, 0, "ESC\nkey y", "5:00 AM Event", 97},
      {2, 15, "n", "8:00 PM Event", 93}, {1, 0, "y", "Event 1", 97},       {1, 7, "x\nkey n", "Event 8", 93},
  };
  for (const Case& c : cases) {
    start_headless(std::string("key ") + c.key + "\nwait 1\n");
    paint_pattern(0);
    std::vector<uint8_t> before = page_copy(0);
    ask_replace_entry(c.kind, c.line);
    EXPECT_EQ(prefix(logged_texts(), 4),
              (std::vector<std::string>{"Action Menu", "Replace Existing", c.name, " Entry ?"}));
    EXPECT_EQ(nav_code, c.nav) << c.name;
    EXPECT_EQ(page_copy(0), before);
  }
}

TEST(MessageQuestions, TransferNotices) {
  const std::vector<std::string> expected[4] = {
      {"Choose Locations for", "Transfered Events"},
      {"Select Events", "to Transfer"},
      {"No Events", "Selected"},
      {"Selected Events", "Contain No Information"},
  };
  // The kind is also the index into the expected texts, so their order there matters.
  for (int16_t kind = 0; kind < 4; ++kind) {
    start_headless("key ENTER\nwait 1\n");
    testing::internal::CaptureStdout();
    show_transfer_message(kind);
    EXPECT_EQ(bells_in(testing::internal::GetCapturedStdout()), 2);
    std::vector<std::string> texts = logged_texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(prefix(texts, 3), (std::vector<std::string>{"Action Menu", expected[kind][0], expected[kind][1]}));
  }
}

TEST(MessageStart, ErrorStartingTheOrganizer) {
  start_headless("key ENTER\nwait 1\n");
  paint_pattern(0);
  std::vector<uint8_t> before = page_copy(0);
  testing::internal::CaptureStdout();
  show_start_message(0);
  EXPECT_EQ(bells_in(testing::internal::GetCapturedStdout()), 2);
  EXPECT_EQ(prefix(logged_texts(), 5), (std::vector<std::string>{"Status Window", "Error ", "Starting the",
                                                                 "Sales TORVA Organizer", "Main Menu"}));
  EXPECT_EQ(page_copy(0), before);
}

TEST(MessageStart, AreaCodePromptKeepsItsBackgroundAtTheCorner) {
  // The script is empty because this prompt returns at once and stays on the screen until code 201
  // closes it.
  start_headless("");
  paint_pattern(0);
  paint_pattern(1);
  std::vector<uint8_t> before = page_copy(0);
  // Kept from before the prompt, to prove later that the box's own area on page 1 was not used for
  // saving the background.
  std::vector<uint8_t> page1 = page_copy(1);
  testing::internal::CaptureStdout();
  show_start_message(196);
  EXPECT_EQ(bells_in(testing::internal::GetCapturedStdout()), 4);
  // Each line is expected twice in a row, as the prompt draws it two times.
  EXPECT_EQ(prefix(logged_texts(), 5), (std::vector<std::string>{"Action Window", "Please Enter Your",
                                                                 "Please Enter Your", "Local Area Code",
                                                                 "Local Area Code"}));
  EXPECT_EQ(gfx_get_pixel(0, 300, 200), 7);   // grey body
  // The page-1 copy sits at (0,0); the box's own place on page 1 is untouched.
  EXPECT_EQ(gfx_get_pixel(1, 300, 200), page1[200 * SCREEN_W + 300]);
  show_start_message(201);
  EXPECT_EQ(page_copy(0), before);
}

// 200 and 201 close a box and do nothing else: no bell, no text, no wait.
TEST(MessageStart, CloseCodesOnlyClose) {
  struct Case {
    int16_t code;
    int stored_x, stored_y;   // where the covered picture waits on page 1
  };
  for (const Case& c : {Case{200, BOX_X, BOX_Y}, Case{201, 0, 0}}) {
    start_headless("");
    paint_pattern(1);
    std::vector<uint8_t> page1 = page_copy(1);
    // Page 0 becomes one flat colour, unlike the pattern on page 1, so the pixels copied back can
    // be told from those left alone.
    gfx_set_color(9);
    gfx_fill_rect(0, 0, SCREEN_W - 1, SCREEN_H - 1);
    testing::internal::CaptureStdout();
    show_start_message(c.code);
    EXPECT_EQ(bells_in(testing::internal::GetCapturedStdout()), 0) << c.code;
    EXPECT_TRUE(logged_texts().empty()) << c.code;
    // Both loops include their upper limit, since BOX_W and BOX_H are taken as offsets of the last
    // column and row; the area is BOX_W + 1 by BOX_H + 1 pixels.
    for (int y = 0; y <= BOX_H; ++y) {
      for (int x = 0; x <= BOX_W; ++x) {
        ASSERT_EQ(gfx_get_pixel(0, BOX_X + x, BOX_Y + y), page1[(c.stored_y + y) * SCREEN_W + c.stored_x + x])
            << c.code << " at " << x << "," << y;
      }
    }
    EXPECT_EQ(gfx_get_pixel(0, BOX_X - 1, BOX_Y), 9) << c.code;   // nothing outside the box
  }
}

TEST(Hourglass, BlinksAndStaysDrawnInTheBox) {
  for (int16_t screen : {0, 9999}) {
    start_headless("");
    screen_code = screen;
    gfx_set_color(15);
    // A plain ground of colour 15 under both possible places, so that any 13 or 5 counted below
    // was drawn by the hourglass.
    gfx_fill_rect(200, 115, 440, 250);
    show_hourglass_pause(4);
    // Lowered by the same 19 pixels as the message box, from 183 to 202.
    int top = screen == 9999 ? 202 : 183;
    // Counted after the pause has returned, so the figure must be left on the screen and not end
    // on a blank phase. The limits are loose minimums, not the exact shape; the nine columns left
    // of it, sampled on one row, must keep the ground colour.
    int outline = 0, sand = 0, outside = 0;
    for (int y = top - 2; y <= top + 24; ++y) {
      for (int x = 309; x <= 329; ++x) {
        outline += gfx_get_pixel(0, x, y) == 13;
        sand += gfx_get_pixel(0, x, y) == 5;
      }
    }
    for (int x = 300; x < 309; ++x) outside += gfx_get_pixel(0, x, top + 10) != 15;
    EXPECT_GT(outline, 20);
    EXPECT_GT(sand, 10);
    EXPECT_EQ(outside, 0);
  }
  screen_code = 0;
}

TEST(MessageReturn, ReturningToTheCallingProgram) {
  struct Case {
    int16_t program;
    const char* name;
  };
  // The call report's notice is a row of its own build.
  const Case cases[] = {{9, "Sales Cycle Planner"}, {8, "Activity Tickler"}, {7, "Calendar"}, {2, "Phone List"}};
  for (const Case& c : cases) {
    start_headless("");
    paint_pattern(0);
    show_return_message(c.program);
    EXPECT_EQ(prefix(logged_texts(), 4), (std::vector<std::string>{"Action Window", "Returning To", c.name, "Main Menu"}));
    // The notice also paints the screen behind its box in colour 3, from row 42 down; row 41 must
    // not have that colour.
    EXPECT_EQ(gfx_get_pixel(0, 10, 42), 3);
    EXPECT_EQ(gfx_get_pixel(0, 629, 340), 3);
    EXPECT_NE(gfx_get_pixel(0, 10, 41), 3);
    // The notice does not close itself, so the open box is ended here before the next round
    // begins.
    show_message(MSG_CLOSE);
  }
}

}  // namespace
