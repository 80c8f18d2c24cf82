// The bottom command bar on the framebuffer and in the text log: layouts and
// captions of the bar ids, key cells, caps and labels, the pressed-key
// animation and the letter keys of the select lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_fixture.h"
#include "framework/menus/command_bar.h"

namespace {

struct BarCase {
  int16_t bar_id;
  int16_t screen;
  // Both counts are the index of the last key, not a number of keys: 3 goes with four labels, 15
  // with the letters a to p, and -2 means no letter keys at all.
  int16_t type, key_count, letter_count;
  std::vector<std::string> captions;   // "text@x", all at y 291
  std::vector<std::string> labels;     // "text@x,y" of the raised keys
};

// The screen decides the layout as much as the bar id does: id 11 gives type 30 on screen 911 but
// 14 on 952, and id 54 gives 54 on 811 but 55 on 712, where Delete and Export join the row.
const BarCase BARS[] = {
    {5, 99, 5, 3, 15, {"Exit@110", "Previous@229", "More@373", "Help@504"},
     {"ESC@108,308", "F4@245,308", "F6@377,308", "F10@506,308"}},
    {11, 911, 30, 4, -2, {"Exit@88", "Save & Exit@176", "Closing@296", "Qualify@409", "Help@526"},
     {"ESC@86,309", "F2@201,309", "F8@311,309", "F9@421,309", "F10@528,309"}},
    {11, 952, 14, 6, -2,
     {"Exit@59", "Delete@135", "Save & Exit@204", "Export@302", "Commit@385", "Prospect@460", "Help@555"},
     {"ESC@57,309", "F1@145,309", "F2@228,309", "F4@311,309", "F8@394,309", "F9@477,309", "F10@557,309"}},
    {54, 811, 54, 5, -2,
     {"Exit@70", "Save & Exit@145", "Previous Day@236", "Next Day@343", "Transfer@438", "Help@544"},
     {"ESC@69,309", "F2@169,309", "F7@264,309", "F8@359,309", "F9@454,309", "F10@546,309"}},
    {54, 712, 55, 7, -2,
     {"Exit@49", "Delete@116", "Save & Exit@176", "Export@265", "Previous Day@320", "Next Day@406", "Transfer@480",
      "Help@565"},
     {"ESC@47,309", "F1@126,309", "F2@200,309", "F4@274,309", "F7@348,309", "F8@422,309", "F9@496,309",
      "F10@567,309"}},
};

bool logged_at(const std::string& text, int x, int y) {
  for (const frame_test::TextLine& t : frame_test::text_log())
    if (t.text == text && t.x == x && t.y == y) return true;
  return false;
}

// Splits at the last '@': "ESC@108,308" gives ESC, 108 and 308, while "Exit@110" has no comma and
// takes the caption line's y, 291. The result is always true; a place without a number makes
// std::stoi throw.
bool parse_entry(const std::string& e, std::string* text, int* x, int* y) {
  const size_t at = e.rfind('@');
  *text = e.substr(0, at);
  const std::string where = e.substr(at + 1);
  const size_t comma = where.find(',');
  *x = std::stoi(where.substr(0, comma));
  *y = comma == std::string::npos ? 291 : std::stoi(where.substr(comma + 1));
  return true;
}

// Tests change keycon_display, run_mode or command_key after this call, since it resets the form
// state.
void start_bar(int16_t screen) {
  forms_test::start("");
  forms_test::reset_form_state(screen);
}

}  // namespace

class CommandBarIds : public ::testing::TestWithParam<BarCase> {};

// The texts are checked for presence only, so an extra one would pass here; the exact key and
// letter counts guard the size of the bar.
TEST_P(CommandBarIds, LayoutCaptionsAndLabels) {
  const BarCase& c = GetParam();
  start_bar(c.screen);
  show_command_bar(c.bar_id);
  EXPECT_EQ(bar_type, c.type);
  EXPECT_EQ(bar_key_count, c.key_count);
  EXPECT_EQ(bar_letter_count, c.letter_count);
  std::string text;
  int x, y;
  for (const std::string& e : c.captions) {
    parse_entry(e, &text, &x, &y);
    EXPECT_TRUE(logged_at(text, x, y)) << "caption " << e;
  }
  for (const std::string& e : c.labels) {
    parse_entry(e, &text, &x, &y);
    EXPECT_TRUE(logged_at(text, x, y)) << "label " << e;
  }
}

INSTANTIATE_TEST_SUITE_P(Bars, CommandBarIds, ::testing::ValuesIn(BARS));

// A raised key stands 3 right of and 3 above its pressed place, so the Esc cap pressed at (41,
// 307) is probed from (44, 304). The cell border is taken from the pressed place, 8 left and 7 up.
TEST(CommandBar, CellsCapsAndBorders) {
  start_bar(712);
  show_command_bar(54);   // layout 55, with cell borders
  // First key Esc pressed x 41, base y 307: cell border, raised cap face and base.
  EXPECT_EQ(forms_test::pixel(41 - 8, 307 - 7), 5);
  EXPECT_EQ(forms_test::pixel(41 + 3 + 15, 307 - 3 + 3), 15);
  EXPECT_EQ(forms_test::pixel(41 + 3 - 7, 307 - 3 + 28), 10);   // the cap's base below its side
  start_bar(99);
  show_command_bar(5);    // no borders on the select lists' bar
  EXPECT_EQ(forms_test::pixel(102 - 8, 306 - 7), 15);
}

// With 0 as its first argument draw_command_keys draws just the key that command_key names; the
// second is 0 for pressed and 3 for raised. The label moves with the cap, from (142, 312) to (145,
// 309).
TEST(CommandBar, PressedKeyAnimation) {
  start_bar(912);
  set_command_bar_layout(11);   // layout 14
  command_key = 0x3B;           // F1
  // Setting the layout has already drawn the whole bar, so the log is emptied to let the size
  // check below count only the two single-key draws.
  std::ofstream(frame_test::text_log_path(), std::ios::trunc).close();
  draw_command_keys(0, 0);
  EXPECT_EQ(forms_test::pixel(134 + 15, 307 + 10), 5);     // face pressed
  EXPECT_TRUE(logged_at("F1", 142, 312));
  // A single-key draw leaves the key's index in bar_key_count: Esc is 0, F1 is 1.
  EXPECT_EQ(bar_key_count, 1);
  draw_command_keys(0, 3);
  EXPECT_EQ(forms_test::pixel(137 + 15, 304 + 1), 15);     // face raised
  EXPECT_TRUE(logged_at("F1", 145, 309));
  EXPECT_EQ(frame_test::text_log().size(), 2u);             // only that key was drawn
}

// After F1 alone the count is 1, so a full redraw stops after keys 0 and 1 and never reaches F2.
// Setting the layout again restores the count, and F10 is drawn; do that before any full redraw
// that follows a single key.
TEST(CommandBar, AFullRedrawReadsTheKeyCountThatASingleKeyLeft) {
  start_bar(912);
  set_command_bar_layout(11);
  command_key = 0x3B;
  draw_command_keys(0, 3);
  std::ofstream(frame_test::text_log_path(), std::ios::trunc).close();
  draw_command_keys(1, 3);
  EXPECT_TRUE(frame_test::logged("F1"));
  EXPECT_FALSE(frame_test::logged("F2"));
  set_command_bar_layout(11);
  EXPECT_TRUE(frame_test::logged("F10"));
}

TEST(CommandBar, LetterKeys) {
  start_bar(99);
  show_command_bar(5);
  for (char l = 'a'; l <= 'p'; ++l) EXPECT_TRUE(frame_test::logged(std::string(1, l))) << l;
  command_key = 'c';
  draw_command_keys(0, 0);
  EXPECT_EQ(forms_test::pixel(63 + 1, 129 + 7), 5);   // pressed face at (63, 129)
  // 'c' is letter index 2, and -2 marks that no bar key was drawn.
  EXPECT_EQ(bar_letter_count, 2);
  EXPECT_EQ(bar_key_count, -2);
  draw_command_keys(0, 3);
  EXPECT_EQ(forms_test::pixel(65 + 1, 127 + 7), 15);  // raised at (65, 127)
  command_key = 'i';
  draw_command_keys(0, 3);
  // 'i' would be index 8, yet both counts must still read as 'c' left them.
  EXPECT_EQ(bar_letter_count, 2);
  EXPECT_EQ(bar_key_count, -2);
}

// Hiding the keycons acts differently on the two bars: the select lists' bar loses captions and
// labels but keeps its letters, while the day bar keeps its texts and loses only the caps, whose
// colour 10 must be absent from the Esc cell.
TEST(CommandBar, KeyconsHidden) {
  start_bar(99);
  keycon_display = KEYCONS_HIDDEN;
  show_command_bar(5);
  EXPECT_FALSE(frame_test::logged("Exit"));
  EXPECT_FALSE(frame_test::logged("ESC"));
  EXPECT_TRUE(frame_test::logged("p"));
  EXPECT_EQ(forms_test::count_colour(94, 299, 146, 338, 10), 0);   // no cap on the Esc cell
  start_bar(811);
  keycon_display = KEYCONS_HIDDEN;
  show_command_bar(54);
  EXPECT_TRUE(frame_test::logged("Exit"));
  EXPECT_TRUE(frame_test::logged("ESC"));
  EXPECT_EQ(forms_test::count_colour(55, 300, 107, 339, 10), 0);
}

TEST(CommandBar, DialerLayoutDrawsCapsWhileKeyconsHidden) {
  start_bar(100);
  keycon_display = KEYCONS_HIDDEN;
  // Type and count are set by hand for the full redraw; a count of 2 covers keys 0 to 2.
  bar_type = 20;
  bar_key_count = 2;
  draw_command_keys(1, 3);
  EXPECT_GT(forms_test::count_colour(97, 281, 149, 320, 10), 0);
}

TEST(CommandBar, EventTransferListHasNoLetters) {
  start_bar(99);
  run_mode = RUN_MODE_EVENT_TRANSFER;
  show_command_bar(5);
  EXPECT_EQ(bar_letter_count, -2);
  EXPECT_FALSE(frame_test::logged("a"));
}

TEST(CommandBar, KeyPositions) {
  start_bar(912);
  set_command_bar_layout(11);
  // Both lookups return the pressed x, 11 left of the raised F-key label: F2 of layout 14 has its
  // label at 228, giving 217, and F9 of layout 54 at 454, giving 443. The first call names the key
  // by index, the second finds it through command_key.
  EXPECT_EQ(bar_key_x_under_20(1, 2), 217);
  screen_code = 811;
  set_command_bar_layout(54);
  command_key = 0x43;
  EXPECT_EQ(bar_key_x_from_20(0, 0), 443);
}
