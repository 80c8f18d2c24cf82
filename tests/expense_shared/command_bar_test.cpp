// The command bar of the expense build: the daily expense screen's bars for
// a new and a stored day, the personal information's print screen, one key
// pressed alone, and the list and day-screen bars as in the shared build.
#include <gtest/gtest.h>

#include "framework/frame/run_state.h"
#include "framework/menus/command_bar.h"
#include "tests/framework/frame_fixture.h"

namespace {

// The text log's x of a label or caption drawn at y.
std::vector<int> xs_of(int y) {
  std::vector<int> xs;
  for (const auto& t : frame_test::text_log())
    if (t.y == y) xs.push_back(t.x);
  return xs;
}

void start(int16_t screen) {
  frame_test::start_headless("");
  keycon_display = KEYCONS_SHOWN;
  screen_code = screen;
  run_mode = RUN_MODE_NEW;
  command_key = 0;
}

TEST(ExpenseCommandBar, LayoutsAndCaptions) {
  struct Case {
    int16_t bar_id, screen, type, key_count;
    std::vector<int> label_xs;   // the labels of the raised keys at y 309
    const char* caption;
    int caption_x;
  };
  const Case cases[] = {
      {60, 611, 60, 4, {86, 201, 311, 421, 528}, "Save & Exit", 177},
      {60, 612, 14, 6, {57, 145, 228, 311, 394, 477, 557}, "Delete", 135},
      {22, 699, 22, 3, {108, 245, 377, 506}, "Save and Print", 211},
  };
  for (const Case& c : cases) {
    start(c.screen);
    command_key = 'D';   // a full redraw places every key by the table
    show_command_bar(c.bar_id);
    EXPECT_EQ(bar_type, c.type) << c.bar_id << "/" << c.screen;
    EXPECT_EQ(bar_key_count, c.key_count) << c.bar_id << "/" << c.screen;
    EXPECT_EQ(xs_of(309), c.label_xs) << c.bar_id << "/" << c.screen;
    bool found = false;
    for (const auto& t : frame_test::text_log()) found = found || (t.text == c.caption && t.x == c.caption_x && t.y == 291);
    EXPECT_TRUE(found) << c.caption;
  }
}

TEST(ExpenseCommandBar, F7PressedOnAStoredDay) {
  start(612);
  show_command_bar(60);
  frame_test::clear_text_log();
  command_key = 0x41;
  draw_command_keys(0, 0);
  draw_command_keys(0, 3);
  const auto log = frame_test::text_log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].text, "F7");
  EXPECT_EQ(log[0].x * 1000 + log[0].y, 391 * 1000 + 312);
  EXPECT_EQ(log[1].x * 1000 + log[1].y, 394 * 1000 + 309);
  EXPECT_EQ(bar_key_count, 4);
}

// The select lists' bar and the day screens' bar are the shared build's.
TEST(ExpenseCommandBar, ListAndDayBarsAsShared) {
  for (int16_t id : {5, 54}) {
    for (int16_t screen : {99, 711, 712}) {
      start(screen);
      gfx_clear(15);
      bar_show(&shared_command_bar, id);
      const std::vector<uint8_t> shared = frame_test::page_copy(0);
      const int16_t type = bar_type, count = bar_key_count;
      gfx_clear(15);
      show_command_bar(id);
      EXPECT_EQ(frame_test::page_copy(0), shared) << id << "/" << screen;
      EXPECT_EQ(bar_type * 100 + bar_key_count, type * 100 + count);
    }
  }
}

}  // namespace
