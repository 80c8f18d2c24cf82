// The header switches of the list and menu screens, the found badge and the
// loading progress with its records-loaded count.
#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/header_icons.h"

namespace {

// Exercises the header switches, the found badge and the loading count on the headless backend,
// then reads back run state, page pixels and the text log. Tests go through start(), which resets
// the run state and empties the log, so values such as keycon_display or records_loaded have to be
// set after it. Log checks see everything drawn since that start, unless a test truncates the log
// itself.
std::string idle_script() {
  std::string s;
  for (int i = 0; i < 100; ++i) s += "wait 1\n";
  return s;
}

void start() {
  forms_test::start(idle_script());
  forms_test::reset_form_state(99);
}

int count_of(const std::string& text) {
  int n = 0;
  for (const std::string& t : frame_test::logged_texts()) n += t == text;
  return n;
}

}  // namespace

TEST(HeaderIcons, HoverPromptsByKeyconDisplay) {
  struct Case {
    int16_t keycons;
    int16_t x, y;
    int16_t state;
    // Null marks a point with no prompt, such as the restore keycon's place while the keycons are
    // shown; the log is then not searched.
    const char* first_line;
  } cases[] = {
      {KEYCONS_SHOWN, 590, 60, 46, "Turns Mouse Help"},
      {KEYCONS_SHOWN, 540, 60, 47, "Turns Keycon Display"},
      {KEYCONS_HIDDEN, 540, 60, 49, "when Keycon display"},
      {KEYCONS_HIDDEN, 590, 315, 48, "Turns Keycon Display"},
      {KEYCONS_SHOWN, 590, 315, 0, nullptr},
  };
  for (const auto& c : cases) {
    start();
    keycon_display = c.keycons;
    frame_test::paint_pattern(0);
    const std::vector<uint8_t> before = frame_test::page_copy(0);
    const int16_t state = hover_header_icons(c.x, c.y, 0);
    EXPECT_EQ(state, c.state) << c.x << "," << c.y;
    if (c.first_line) {
      EXPECT_TRUE(frame_test::logged(c.first_line)) << c.state;
    }
    // The returned state is handed back as the third argument: the same point keeps it, and moving
    // away to (300, 200) gives 0.
    EXPECT_EQ(hover_header_icons(c.x, c.y, state), state);
    EXPECT_EQ(hover_header_icons(300, 200, state), 0);
    // Leaving has to put back what the prompt covered, so the whole page is compared with the
    // pattern copied before the hover.
    EXPECT_TRUE(forms_test::region_equal(before, frame_test::page_copy(0), 0, 0, 639, 349)) << c.state;
  }
}

TEST(HeaderIcons, MouseHelpClickTurnsHelpOnAndOff) {
  start();
  EXPECT_EQ(click_header_icons(590, 60, 0), 10);
  EXPECT_EQ(mouse_help_on, 1);
  EXPECT_EQ(click_header_icons(590, 60, 10), 0);
  EXPECT_EQ(mouse_help_on, 0);
  // Unlike the hover, a click beside the icons returns the state passed in, 10, and not 0.
  EXPECT_EQ(click_header_icons(300, 200, 10), 10);
}

TEST(HeaderIcons, KeyconDisplayHiddenAndRestored) {
  start();
  click_header_icons(540, 60, 0);
  EXPECT_EQ(keycon_display, KEYCONS_HIDDEN);
  EXPECT_EQ(forms_test::pixel(577, 307), 13);   // the restore keycon, highlighted
  EXPECT_EQ(forms_test::pixel(528, 48), 3);     // the help keycon in the header
  // Empties the log so that the checks for "Exit" and "a" see only what the next click draws.
  std::ofstream(frame_test::text_log_path(), std::ios::trunc).close();
  bar_letters_off = 0;
  click_header_icons(590, 315, 0);
  EXPECT_EQ(keycon_display, KEYCONS_SHOWN);
  EXPECT_EQ(bar_type, 5);
  EXPECT_TRUE(frame_test::logged("Exit"));
  EXPECT_FALSE(frame_test::logged("a"));        // letters suppressed while the bar draws
  EXPECT_EQ(bar_letters_off, 0);
}

TEST(Badges, FoundBadgeCounts) {
  struct Case {
    int32_t count;
    const char* number;
    const char* text;
  } cases[] = {{0, "0", " Records Found"}, {1, "1", " Record Found"}, {2, "2", " Records Found"},
               {70000, "70000", " Records Found"}};
  for (const Case& c : cases) {
    start();
    draw_found_badge(c.count, 320, 80);
    // Number and words are searched as separate log entries, since logged() matches a whole text;
    // hence the leading space in " Records Found".
    EXPECT_TRUE(frame_test::logged(c.number)) << c.count;
    EXPECT_TRUE(frame_test::logged(c.text)) << c.count;
  }
}

TEST(Badges, LoadProgressCountsAndMovesTheLabel) {
  start();
  records_loaded = 0;
  run_mode = RUN_MODE_NEW;
  for (int i = 0; i < 12; ++i) advance_load_progress(static_cast<int16_t>(i % 10));
  EXPECT_EQ(records_loaded, 12);
  EXPECT_TRUE(frame_test::logged("12"));
  EXPECT_EQ(count_of("Records"), 4);   // at 1 and at 10, each embossed twice
  // One more digit, from 99999 to 100000, draws the label again: two entries on top of the earlier
  // four make six.
  records_loaded = 99999;
  advance_load_progress(3);
  EXPECT_EQ(records_loaded, 100000);
  EXPECT_TRUE(frame_test::logged("100000"));
  EXPECT_EQ(count_of("Records"), 6);
}

TEST(Badges, NoCountWhilePrintingOrAnimating) {
  start();
  records_loaded = 0;
  run_mode = RUN_MODE_PRINT;
  advance_load_progress(1);
  run_mode = RUN_MODE_NEW;
  play_loading_animation();
  // The total covers both calls above, the print-mode step and the animation.
  EXPECT_EQ(records_loaded, 7);
  EXPECT_TRUE(frame_test::text_log().empty());
  EXPECT_GT(forms_test::count_colour(224 + 39, 135 + 95, 232 + 39 + 105, 135 + 101, 5), 0);
}
