// The help window drawn for records with each kind of line: its height from
// the line counts, centred on row 175, where each line's text goes, and the
// footer texts by the last line of the page, the pages and the screen code.
#include <gtest/gtest.h>

#include "help/help_screens.h"
#include "help_fixture.h"

using help_test::Lines;
using help_test::logged_at;

namespace {

// One row gives a page's lines together with the window height they must yield and one text to
// look up, as offsets from the window's top, so rows of different heights share the same checks.
struct WindowCase {
  const char* what;
  Lines lines;
  int height;
  const char* text;     // a text drawn on the page, "" none
  int text_x, text_dy;  // where, below the window's top
};

// The heights are a fixed 52 plus a share for each line: 13 for text, 21 for a key line, 22 for a
// wide one, 19 for a character key and 69 for the scroll bar. The heading row gives 52 + 13 + 13 =
// 78, yet its second text starts at 15 + 26, because the heading advances the drawing position by
// two text lines.
const WindowCase window_cases[] = {
    {"end code first: empty", {{"900", "never shown"}}, 52, "", 0, 0},
    {"one text line", {{"000", "plain"}, {"900", ""}}, 65, "plain", 60, 15},
    {"a heading counts one line but takes two",
     {{"100", "Heading"}, {"000", "under it"}, {"900", ""}}, 78, "under it", 60, 15 + 26},
    {"key line", {{"2w3", "F2 - Saves"}, {"900", ""}}, 73, "F2 -", 106, 19},
    {"wide key line", {{"3w1", "Enter - Next"}, {"900", ""}}, 74, "Enter -", 245, 19},
    {"wide Enter at the narrower column, lower", {{"306", "Enter here"}, {"900", ""}}, 74, "Enter here", 150, 23},
    {"character key line", {{"40a", "Date at"}, {"900", ""}}, 71, "Date at", 105, 15},
    {"scroll bar line", {{"502", "its own text"}, {"900", ""}}, 121, "and drag scroll bar button to move", 105, 15 + 25},
    {"two heights and the column of k", {{"0k0", "moved"}, {"000", "next"}, {"900", ""}}, 91, "next", 60, 15 + 26},
    {"text at x 194", {{"0j0", "moved"}, {"900", ""}}, 65, "moved", 194, 15},
    {"no end code: no lines", {{"000", "not shown"}}, 52, "", 0, 0},
    {"kind Z as a text line", {{"Zk0", "zed"}, {"900", ""}}, 65, "zed", 194, 15},
};

class HelpWindow : public ::testing::TestWithParam<WindowCase> {};

// The record is built in memory, then measured and drawn, so no help file is needed.
TEST_P(HelpWindow, HeightCentringAndLines) {
  const WindowCase& c = GetParam();
  help_test::start("", "050");
  const HelpRecord record = help_test::record_of("050", c.lines);
  const HelpLayout layout = measure_help_record(&record);
  const HelpPage& page = layout.pages[0];
  EXPECT_EQ(page.height, c.height);
  // Halving drops the remainder: a height of 65 gives top 143 and bottom 207, which are 64 apart.
  EXPECT_EQ(page.top, 175 - c.height / 2);
  EXPECT_EQ(page.bottom, 175 + c.height / 2);
  frame_test::clear_text_log();
  draw_help_page(&record, page, 1, layout.has_second, layout.has_end);
  EXPECT_EQ(help_test::pixel(50, page.top - 2), 5);
  EXPECT_EQ(help_test::pixel(52, page.top), 13);
  // Row 13 lies above the first text row at 15, so no letter can cover the sampled pixel.
  EXPECT_EQ(help_test::pixel(60, page.top + 13), 15);   // the body
  EXPECT_EQ(help_test::pixel(55, page.bottom - 2), 5);  // the footer plate
  EXPECT_NE(help_test::pixel(50, page.bottom + 1), 5);
  EXPECT_EQ(logged_at("Help Screen 1"), std::make_pair(320, page.top + 2));
  // The text of an end or page-break line must stay undrawn. For an empty text this also means
  // that no empty string may be logged.
  for (const auto& [code, text] : c.lines)
    if (code[0] == '8' || code[0] == '9') { EXPECT_EQ(logged_at(text).first, -1) << text; }
  if (*c.text != '\0') { EXPECT_EQ(logged_at(c.text), std::make_pair(c.text_x, page.top + c.text_dy)); }
  // This check is picked by the wording of the row's label, so relabelling that row would silently
  // drop it.
  if (std::string(c.what).find("no end") != std::string::npos) { EXPECT_EQ(logged_at("not shown").first, -1); }
}

// Test names may hold only letters, digits and underscores, so the row's index is used instead of
// its label: case3 is the key line. Inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Kinds, HelpWindow, ::testing::ValuesIn(window_cases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

constexpr const char* TEST_LINE = "Type Displayed Keys or Click Left Mouse Button on Keycon To Test -";
constexpr const char* ESC_LINE = "Type Esc to Exit";

struct FooterCase {
  const char* what;
  Lines lines;
  int16_t screen;
  const char* first;   // the footer's first text, "" none
  const char* more;    // "Icon" or "More Keycon" after the test line
};

// Only the last line of page 1 counts: "neither" has a key line but ends in text, so it gets no
// footer text. The dialer row also ends in text, and screen 221 alone brings the test line.
const FooterCase footer_cases[] = {
    {"key line last", {{"000", "a"}, {"2w3", "F2 - b"}, {"900", ""}}, 99, TEST_LINE, "Icon"},
    {"wide key last", {{"3w1", "Enter - b"}, {"900", ""}}, 99, TEST_LINE, "Icon"},
    {"character key last", {{"40a", "b"}, {"900", ""}}, 99, TEST_LINE, "Icon"},
    {"two pages, text last", {{"000", "a"}, {"800", ""}, {"000", "b"}, {"900", ""}}, 99, ESC_LINE, ""},
    {"neither", {{"2w3", "F2 - b"}, {"000", "a"}, {"900", ""}}, 99, "", ""},
    {"scroll bar last, one page", {{"502", "a"}, {"900", ""}}, 99, "", ""},
    {"dialer window", {{"000", "a"}, {"900", ""}}, 221, TEST_LINE, "Icon"},
    {"no end code, second page", {{"2w3", "F2 - b"}, {"800", ""}}, 99, TEST_LINE, "More Keycon"},
};

class HelpFooter : public ::testing::TestWithParam<FooterCase> {};

TEST_P(HelpFooter, TextsByTheLastLine) {
  const FooterCase& c = GetParam();
  help_test::start("", "050", c.screen);
  const HelpRecord record = help_test::record_of("050", c.lines);
  const HelpLayout layout = measure_help_record(&record);
  frame_test::clear_text_log();
  draw_help_page(&record, layout.pages[0], 1, layout.has_second, layout.has_end);
  const int bottom = layout.pages[0].bottom;
  // Both texts are looked up for every row, so a row with an empty first text requires both to be
  // absent.
  for (const char* t : {TEST_LINE, ESC_LINE}) {
    // This compares addresses, not characters, so rows must name the constants rather than repeat
    // their wording.
    if (t == c.first) EXPECT_EQ(logged_at(t).second, bottom - 23) << t;
    else EXPECT_EQ(logged_at(t).first, -1) << t;
  }
  // An empty value leaves this row of the footer unchecked; it does not assert that nothing is
  // there.
  if (*c.more != '\0') { EXPECT_EQ(logged_at(c.more).second, bottom - 13); }
  if (c.first == ESC_LINE) {
    EXPECT_EQ(logged_at("Type Any Other Key or Click Right Mouse Button for Keycon Help").second, bottom - 13);
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, HelpFooter, ::testing::ValuesIn(footer_cases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

namespace {

// The key caps' labels, F10 written with the letter O.
TEST(HelpKeyCaps, LabelsOfTheKeyLines) {
  help_test::start("", "050");
  const HelpRecord record = help_test::record_of(
      "050", {{"2w1", "F10 - a"}, {"2w6", "Esc - b"}, {"2wx", "F9 - c"}, {"2wa", "1 - d"}, {"2wv", "L - e"}, {"900", ""}});
  const HelpLayout layout = measure_help_record(&record);
  frame_test::clear_text_log();
  draw_help_page(&record, layout.pages[0], 1, false, true);
  for (const char* label : {"F1O", "ESC", "F9", "1", "L"}) EXPECT_NE(logged_at(label).first, -1) << label;
  // The lookup matches whole logged strings, so a longer text such as "F10 -" beside the cap does
  // not count as the label.
  EXPECT_EQ(logged_at("F10").first, -1);
}

}  // namespace
