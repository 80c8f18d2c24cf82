// Keycon test mode on a drawn page: typed keys and clicks on caps flash the
// cap and the description, which stays red for a function key and goes back
// for Enter and Tab; keys the page does not show are not taken; the letters
// of the date menu's pages say their years and months; the character-key
// test; the scroll bar picture's thumb moved by its arrows and by a drag.
#include <gtest/gtest.h>

#include "framework/frame/mouse_driver.h"
#include "help/help_screens.h"
#include "help_fixture.h"

using help_test::count_colour;
using help_test::Lines;
using help_test::logged_at;
using help_test::times_logged;

namespace {

const Lines KEYS_PAGE = {{"2w3", "F2 - Saves the page"},   {"0q8", "and leaves it"},
                         {"2wx", "F9 - Dials"},            {"2wa", "1 - First item"},
                         {"3w1", "Enter - Move to next input line"},
                         {"3w3", "Tab - Also the next line"},
                         {"3w4", "Shift+Tab - Move back to previous input line"},
                         {"2wk", "A - A year"},            {"900", ""}};

struct KeyCase {
  const char* what;
  uint8_t key, scan;
  const char* name;   // the key's name, always red
  const char* rest;   // the words after it
  bool stays_red;
};

const KeyCase key_cases[] = {
    {"F2", 0, 0x3C, "F2 -", " Saves the page", true},
    {"F9", 0, 0x43, "F9 -", " Dials", true},
    {"digit 1", '1', 0, "1 -", " First item", true},
    {"Enter", 13, 0, "Enter -", " Move to next input line", false},
    {"Tab", 9, 0, "Tab -", " Also the next line", false},
    {"Shift-Tab", 0, 0x0F, "Shift+Tab -", " Move back to previous input line", false},
};

class KeyconTest : public ::testing::TestWithParam<KeyCase> {
 protected:
  HelpRecord record{};
  HelpView view{};
  void open(const char* id = "050") {
    help_test::start("", id);
    record = help_test::record_of(id, KEYS_PAGE);
    const HelpLayout layout = measure_help_record(&record);
    view = {&record, layout.pages[0], 1, 0};
    draw_help_page(&record, view.page, 1, layout.has_second, layout.has_end);
    frame_test::clear_text_log();
  }
  // The red pixels of a key line's description band.
  int red_at(const char* text) {
    const auto at = logged_at(text);
    return count_colour(at.first, at.second, at.first + 300, at.second + 12, 4);
  }
};

TEST_P(KeyconTest, FlashesTheCapAndItsDescription) {
  const KeyCase& c = GetParam();
  open();
  EXPECT_EQ(test_help_key(&view, c.key, c.scan), 1);
  EXPECT_EQ(times_logged(c.rest), c.stays_red ? 1 : 2) << "drawn red, then left so or plain again";
  if (std::string(c.what) == "F2") { EXPECT_EQ(times_logged("and leaves it"), 1) << "the continuation goes with it"; }
  // A function key's description stays red, the others' are plain again.
  const auto at = logged_at(c.rest);
  EXPECT_EQ(count_colour(at.first + 4, at.second, at.first + 100, at.second + 12, 4) > 0, c.stays_red);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyconTest, ::testing::ValuesIn(key_cases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(KeyconTest, KeysAndClicksThePageDoesNotShowAreNotTaken) {
  open();
  EXPECT_EQ(test_help_key(&view, 0, 0x41), 0);   // F7
  EXPECT_EQ(test_help_key(&view, '2', 0), 0);
  EXPECT_EQ(test_help_key(&view, 'x', 0), 0);
  EXPECT_EQ(test_help_click(&view, 300, 60), 0);
  EXPECT_TRUE(frame_test::text_log().empty());
}

TEST_F(KeyconTest, LettersWithoutACapStayOnPage2AndOnTheDateMenusPages) {
  open("038");
  EXPECT_EQ(test_help_key(&view, 'C', 0), 0);
  view.page_number = 2;
  EXPECT_EQ(test_help_key(&view, 'C', 0), 1);
  EXPECT_EQ(test_help_key(&view, 'M', 0), 0) << "M is no letter of a cap";
  open("068");
  EXPECT_EQ(test_help_key(&view, 'c', 0), 1);
  EXPECT_TRUE(frame_test::text_log().empty()) << "nothing to flash";
}

TEST_F(KeyconTest, AClickOnACapIsItsKey) {
  open();
  const int y = view.page.top + 15;   // the first line: the F2 cap at (66, y + 4)
  EXPECT_EQ(test_help_click(&view, 70, y + 10), 1);
  EXPECT_EQ(times_logged(" Saves the page"), 1);
}

TEST_F(KeyconTest, TheDateMenuLettersSayTheirYearsAndMonths) {
  open("068");
  EXPECT_EQ(test_help_key(&view, 'a', 0), 1);
  EXPECT_TRUE(frame_test::logged("Selects the Year 1994, 1999, or 2004 "));
  view.page_number = 2;
  frame_test::clear_text_log();
  EXPECT_EQ(test_help_key(&view, 'A', 0), 1);
  EXPECT_TRUE(frame_test::logged("January Selected"));
}

TEST(CharacterKeyTest, LettersOfTheListSayWhatTheyPick) {
  help_test::start("", "052");
  const HelpRecord record = help_test::record_of("052", {{"40a", "Date at position"}, {"502", "Scroll"}, {"900", ""}});
  const HelpLayout layout = measure_help_record(&record);
  HelpView view = {&record, layout.pages[0], 1, 0};
  draw_help_page(&record, view.page, 1, false, true);
  frame_test::clear_text_log();
  EXPECT_EQ(test_help_key(&view, 'c', 0), 1);
  EXPECT_EQ(times_logged("Date "), 2);
  EXPECT_EQ(times_logged("c"), 4);   // the cap pressed and raised, the text red and plain
  EXPECT_EQ(test_help_key(&view, 'm', 0), 0);
  EXPECT_EQ(test_help_key(&view, '1', 0), 0);
}

// The thumb's outline (colour 12) in the picture's track, as its top row.
int thumb_row(const HelpView& view) {
  const int track = view.page.top + 15 + 20;
  for (int y = track; y <= track + 30; ++y)
    if (help_test::pixel(72, y) == 12) return y - track;
  return -1;
}

TEST(ScrollBarPicture, ArrowsStepTheThumbAndADragMovesIt) {
  help_test::start("", "052");
  const HelpRecord record = help_test::record_of("052", {{"502", "Scroll"}, {"900", ""}});
  const HelpLayout layout = measure_help_record(&record);
  HelpView view = {&record, layout.pages[0], 1, 0};
  draw_help_page(&record, view.page, 1, false, true);
  const int track = view.page.top + 15 + 20;
  EXPECT_EQ(thumb_row(view), 1);
  EXPECT_EQ(test_help_click(&view, 70, track + 38), 1);   // the down arrow box
  EXPECT_EQ(thumb_row(view), 4);
  EXPECT_EQ(test_help_click(&view, 70, track - 8), 1);    // the up arrow box
  EXPECT_EQ(thumb_row(view), 1);
  EXPECT_EQ(test_help_click(&view, 70, track - 8), 1);
  EXPECT_EQ(thumb_row(view), 1) << "the thumb stops at the top";
  frame_test::start_headless("press 70 " + std::to_string(track + 2) + "\nmove 70 " + std::to_string(track + 20) +
                             "\nrelease 70 " + std::to_string(track + 20) + "\nkey ~\n");
  build_halftone_pattern();
  draw_help_page(&record, view.page, 1, false, true);
  view.thumb = 0;
  ASSERT_TRUE(left_button_down());
  EXPECT_EQ(drag_help_thumb(&view, 70, track + 2), 1);
  EXPECT_EQ(thumb_row(view), 17);
}

}  // namespace
