// The list scroll bars: arrow steps on both bars, the page counter's limits,
// reaching every group of a long list, dragging the thumb, the hover prompts
// and the pick prompt.
#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "framework/menus/list_bars.h"
#include "help/mouse_help.h"

namespace {

// Top of the track both bars share here. Thumb positions are written relative to it: TOP + 1 is
// the first step and TOP + 111 the last one on a page.
constexpr int16_t TOP = 110;

// Puts both bars on page 0 with their thumbs on the first step, then draws the two frames from
// that state: the main bar at x 600, the page bar at x 25. Current and previous thumb positions
// are set equal, and the redraw and moved flags are cleared so that a test can tell that the call
// under test raised them.
void start(const std::string& script = "") {
  forms_test::start(script);
  forms_test::reset_form_state(99);
  list_track_top = TOP;
  list_thumb_y = TOP + 1;
  list_thumb_prev = TOP + 1;
  page_thumb_y = TOP + 1;
  page_thumb_prev = TOP + 1;
  list_page = 0;
  list_bar_redraw = page_bar_redraw = 0;
  list_thumb_moved = page_thumb_moved = 0;
  draw_scroll_bar_frame(600);
  draw_scroll_bar_frame(25);
}

// Number of the group the bars stand on, counted from 1, since a page holds 111 thumb steps. Page
// 0 with the thumb at TOP + 1 is group 1, page 0 at TOP + 111 is group 111, and page 1 at TOP + 1
// is group 112.
int32_t group() { return list_page * 111 + (list_thumb_y - TOP); }

struct StepCase {
  const char* name;
  int up;              // 1 up, 0 down
  int bar_x;           // 610 main bar, 35 page bar
  int32_t count;
  int16_t page, thumb, page_thumb;            // before
  int16_t page_after, thumb_after, page_thumb_after;
};

// A count of 5000 makes 313 groups of 16, which is 2 * 111 + 91, so its last page is 2. A main
// step past either end of a page turns the page, puts the main thumb at the opposite end and moves
// the page thumb one pixel; a page bar step leaves the main thumb where it was.
const StepCase STEPS[] = {
    {"main_up_at_top_short_list", 1, 610, 100, 0, TOP + 1, TOP + 1, 0, TOP + 1, TOP + 1},
    {"main_up_at_top_long_list_goes_to_previous_page", 1, 610, 5000, 1, TOP + 1, TOP + 2, 0, TOP + 111, TOP + 1},
    {"main_up_at_top_of_first_page_stays", 1, 610, 5000, 0, TOP + 1, TOP + 1, 0, TOP + 1, TOP + 1},
    {"main_down_at_end_of_page_goes_to_next", 0, 610, 5000, 0, TOP + 111, TOP + 1, 1, TOP + 1, TOP + 2},
    {"main_down_at_end_of_last_page_stays", 0, 610, 5000, 2, TOP + 111, TOP + 3, 2, TOP + 111, TOP + 3},
    {"main_down_short_list_stays_at_end", 0, 610, 100, 0, TOP + 111, TOP + 1, 0, TOP + 111, TOP + 1},
    {"page_up_never_below_page_0", 1, 35, 5000, 0, TOP + 50, TOP + 1, 0, TOP + 50, TOP + 1},
    {"page_up_keeps_the_main_thumb", 1, 35, 5000, 2, TOP + 1, TOP + 3, 1, TOP + 1, TOP + 2},
    {"page_down_stops_at_the_last_page", 0, 35, 5000, 2, TOP + 5, TOP + 3, 2, TOP + 5, TOP + 4},
    {"page_down_moves_one_page", 0, 35, 5000, 0, TOP + 5, TOP + 1, 1, TOP + 5, TOP + 2},
};

}  // namespace

class ListBarSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(ListBarSteps, MoveAsTheListAllows) {
  const StepCase& c = GetParam();
  start();
  list_page = c.page;
  list_thumb_y = list_thumb_prev = c.thumb;
  page_thumb_y = page_thumb_prev = c.page_thumb;
  if (c.up)
    scroll_list_up(static_cast<int16_t>(c.bar_x), 0, 600, 25, c.count);
  else
    scroll_list_down(static_cast<int16_t>(c.bar_x), 0, 600, 25, c.count);
  EXPECT_EQ(list_page, c.page_after);
  EXPECT_EQ(list_thumb_y, c.thumb_after);
  EXPECT_EQ(page_thumb_y, c.page_thumb_after);
}

INSTANTIATE_TEST_SUITE_P(Steps, ListBarSteps, ::testing::ValuesIn(STEPS),
                         [](const ::testing::TestParamInfo<StepCase>& i) { return std::string(i.param.name); });

// Every group of a list is reached by the main bar's steps, one at a time,
// including lists just longer than the main bar alone can reach.
TEST(ListBars, DownStepsReachEveryGroupOnce) {
  // 1777 is the smallest count that needs a second page: (1777 + 15) / 16 is 112 groups, one more
  // than the 111 steps of page 0.
  for (int32_t count : {1777, 2000, 5000}) {
    start();
    const int32_t groups = (count + 15) / 16;
    int32_t last = group();
    ASSERT_EQ(last, 1);
    // Group 1 is already current at the start, so groups - 1 steps must end on the last one.
    for (int32_t i = 1; i < groups; ++i) {
      scroll_list_down(610, 0, 600, 25, count);
      ASSERT_EQ(group(), last + 1) << count << " at step " << i;
      last = group();
    }
    EXPECT_EQ(last, groups);
    EXPECT_LE(list_page, list_last_page(count));
  }
}

TEST(ListBars, DragFollowsThePointer) {
  // The button goes down at y 115 and comes up at 170. The thumb must end at the release point,
  // and a finished drag answers 9999.
  start("press 610 115\nmove 610 170\nrelease 610 170\nkey ~\n");
  EXPECT_EQ(drag_scroll_thumb(610, 115, 600, 25), 9999);
  EXPECT_EQ(list_thumb_y, 170);
  EXPECT_EQ(list_bar_redraw, 1);
  EXPECT_EQ(list_thumb_moved, 1);
}

// The script holds no release, so the drag has to end by itself. The pointer goes to 238, but the
// thumb is held at TOP + 112, one pixel past the last step, and the answer is 0 instead of 9999.
TEST(ListBars, DragToTheEndOfTheTrackEndsAtOnce) {
  start("press 610 115\nmove 610 180\nmove 610 238\nkey ~\n");
  EXPECT_EQ(drag_scroll_thumb(610, 115, 600, 25), 0);
  EXPECT_EQ(list_thumb_y, TOP + 112);
  EXPECT_EQ(mouse_release_count, 0);
}

// Only x changes in the last move, from 610 to 624. Leaving the bar ends the drag as a release
// does, with 9999, and the thumb keeps its last height of 160.
TEST(ListBars, DragOffTheBarSidewaysEnds) {
  start("press 610 115\nmove 610 160\nmove 624 160\nkey ~\n");
  EXPECT_EQ(drag_scroll_thumb(610, 115, 600, 25), 9999);
  EXPECT_EQ(list_thumb_y, 160);
  // The thumb is drawn plain: its border is colour 12.
  EXPECT_EQ(forms_test::pixel(601, 160), 12);
}

// A script of idle steps: the hover routines test for keys (polls) and find
// none waiting.
std::string idle_script() {
  std::string s;
  for (int i = 0; i < 100; ++i) s += "wait 1\n";
  return s;
}

TEST(ListBars, HoverPromptsOfTheBar) {
  start(idle_script());
  mouse_help_on = 1;
  // Taken before the first hover call, so it is the picture that must come back once the prompt is
  // gone.
  const std::vector<uint8_t> before = frame_test::page_copy(0);
  // Each call returns the zone whose prompt is showing, and the caller hands it back as the next
  // call's state. Going from the up arrow to the track takes two calls: the first removes the old
  // prompt and returns 0, the second starts from 0 and returns 401.
  int16_t state = hover_scroll_bar(610, 100, 0, 400, 401, 402);
  EXPECT_EQ(state, 400);
  EXPECT_TRUE(frame_test::logged("Up Arrow to Scroll Up"));
  EXPECT_EQ(hover_scroll_bar(610, 101, state, 400, 401, 402), 400);   // no redraw in its zone
  state = hover_scroll_bar(610, 150, state, 400, 401, 402);          // left the up arrow
  EXPECT_EQ(state, 0);
  EXPECT_TRUE(forms_test::region_equal(before, frame_test::page_copy(0), 0, 0, 639, 349));
  EXPECT_EQ(hover_scroll_bar(610, 150, 0, 400, 401, 402), 401);
}

TEST(ListBars, KeyconPromptsOnlyWhileKeyconsShown) {
  start(idle_script());
  EXPECT_EQ(hover_four_keycons(120, 300, 0, 20, 36, 32, 5), 31);
  keycon_display = KEYCONS_HIDDEN;
  EXPECT_EQ(hover_four_keycons(250, 300, 0, 20, 36, 32, 5), 0);
  // Shown again first, so that the 0 expected next can come only from bar_type.
  keycon_display = KEYCONS_SHOWN;
  bar_type = 5;
  EXPECT_EQ(hover_five_keycons(320, 300, 0, 1, 2, 3, 4, 5), 0);
  bar_type = 49;
  EXPECT_EQ(hover_five_keycons(320, 300, 0, 1, 2, 3, 4, 5), 6000);
}

// The letter can't be worked out as an offset from the first code: 308 stands for o, while
// counting on from 301 as a would give h.
TEST(ListBars, LetterPromptNamesTheLetterAndTheList) {
  struct Case {
    int16_t code;
    const char* letter;
    const char* word;
  } cases[] = {{301, "a", "Name '"}, {318, "p", "Name '"}, {308, "o", "Name '"}, {331, "b", "Date '"},
               {415, "j", "Product '"}};
  for (const Case& c : cases) {
    start();
    show_letter_prompt(c.code, 0, 245, 145);
    int letters = 0;
    // Counts only texts that are exactly the letter; the same letter inside a longer text adds
    // nothing.
    for (const std::string& t : frame_test::logged_texts()) letters += t == c.letter;
    EXPECT_EQ(letters, 3) << c.code;
    EXPECT_TRUE(frame_test::logged(c.word)) << c.code;
    EXPECT_TRUE(frame_test::logged("Click Left Mouse")) << c.code;
  }
}
