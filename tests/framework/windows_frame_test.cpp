// Windows on the framebuffer: the standard message box and its title plate,
// the store of covered rectangles on page 1, the prompt bar, the busy box
// and the title plate.
#include "frame_fixture.h"
#include "framework/windows/screen.h"

using namespace frame_test;

namespace {

// Both pages start with a pattern, so a wrong restore from page 1 or a stray write on page 0
// changes pixels. run_mode and text_width_scratch are globals read by the drawing routines and
// must not carry over from another test.
class Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    start_headless("");
    paint_pattern(0);
    paint_pattern(1);
    run_mode = 0;
    text_width_scratch = 0;
  }
  static int px(int x, int y) { return gfx_get_pixel(0, x, y); }
};

// The last arguments before the style are extra width and height over a window of 200 by 80: the
// right edge is 200 + 200 + 40 = 440 and the bottom is 115 + 80 + 30 = 225, both drawn. The title
// plate is centred by half the extra width, so it starts at 200 + 20 + 48 = 268.
TEST_F(Windows, StandardMessageBoxRectangleAndTitlePlate) {
  draw_window_frame(200, 115, 40, 30, 0);
  struct Probe {
    int x, y, colour;
  };
  const Probe probes[] = {
      {200, 115, 5}, {440, 225, 5}, {440, 115, 5}, {200, 225, 5},   // outer corners
      {201, 116, 5}, {202, 117, 13}, {438, 223, 13},                 // light frame line
      {210, 5 + 115, 5},                                             // title bar
      {268, 117, 4}, {269, 117, 4}, {270, 117, 15}, {370, 117, 15},  // plate and its red ends
      {371, 117, 4}, {372, 117, 4}, {373, 117, 13},
      {267, 117, 13},
      {204, 126, 5}, {205, 127, 5}, {300, 170, 15}, {436, 221, 5},   // body and its outlines
  };
  for (const Probe& p : probes) EXPECT_EQ(px(p.x, p.y), p.colour) << p.x << "," << p.y;
  // One pixel beyond the right, left and bottom edges the frame colour must not appear, which
  // guards against a size that is off by one.
  EXPECT_NE(px(199, 115), 5);
  EXPECT_NE(px(441, 225), 5);
  EXPECT_NE(px(200, 226), 5);
}

// The style picks the body colour. All three windows are drawn at the same place, and the plate is
// checked on the last one; the odd extra width of 41 is halved to 20, rounding down.
TEST_F(Windows, FrameBodyStylesAndOddExtraWidth) {
  const int bodies[3] = {15, 7, 10};
  for (int style = 0; style < 3; ++style) {
    draw_window_frame(100, 50, 41, 30, static_cast<int16_t>(style));
    EXPECT_EQ(px(200, 100), bodies[style]);
  }
  // M = x + 41 / 2 = 120: the plate runs from 168 to 272.
  EXPECT_EQ(px(168, 52), 4);
  EXPECT_EQ(px(170, 52), 15);
  EXPECT_EQ(px(272, 52), 4);
  EXPECT_EQ(px(273, 52), 13);
}

// The store must come before the drawing, as it copies what is on page 0 at that moment. The check
// in the middle proves that the window changed the picture, so that the final equality is not
// reached by drawing nothing.
TEST_F(Windows, StoreAndRestoreGivesThePictureBackExactly) {
  std::vector<uint8_t> before = page_copy(0);
  store_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
  draw_window_frame(BOX_X, BOX_Y, 40, 30, 0);
  EXPECT_NE(page_copy(0), before);
  restore_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
  EXPECT_EQ(page_copy(0), before);
}

TEST_F(Windows, NestedWindowsCloseInReverseOrder) {
  // A message box opened over part of a window: closing the box gives the
  // window back; closing the window then gives the screen back wherever the
  // box did not store over the window's copy on page 1.
  std::vector<uint8_t> before = page_copy(0);
  store_window(20, 50, 300, 200);
  draw_window_frame(20, 50, 80, 70, 1);
  std::vector<uint8_t> with_first = page_copy(0);
  store_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
  draw_window_frame(BOX_X, BOX_Y, 40, 30, 0);
  restore_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
  EXPECT_EQ(page_copy(0), with_first);
  restore_window(20, 50, 300, 200);
  std::vector<uint8_t> after = page_copy(0);
  int differing = 0;
  for (int y = 0; y < SCREEN_H; ++y) {
    for (int x = 0; x < SCREEN_W; ++x) {
      size_t i = static_cast<size_t>(y) * SCREEN_W + x;
      // When the box was stored, this area of page 0 already showed the first window, and that
      // copy replaced the original picture on page 1. Closing the window therefore brings back the
      // window itself here, and the original everywhere else.
      bool overlap = x >= BOX_X && x <= 300 && y >= BOX_Y && y <= 200;
      EXPECT_EQ(after[i], overlap ? with_first[i] : before[i]) << x << "," << y;
      differing += after[i] != before[i];
      // Stops at the first wrong pixel; otherwise one bad restore could report hundreds of
      // thousands of failures.
      if (::testing::Test::HasFailure()) return;
    }
  }
  // At least one pixel must differ, or the two rectangles would not have shown the overlap at all.
  EXPECT_GT(differing, 0);
}

TEST_F(Windows, OverlappingStoreOverwritesTheEarlierCopy) {
  // Page 1 holds one copy per place: closing out of order does not bring
  // back the first picture where the two rectangles overlap.
  std::vector<uint8_t> before = page_copy(0);
  store_window(100, 100, 300, 200);
  draw_window_frame(100, 100, 0, 20, 2);
  // This copies the first window's pixels from 150,150 to 300,200 over the place on page 1 where
  // the original picture was kept.
  store_window(150, 150, 350, 250);
  draw_window_frame(150, 150, 0, 20, 1);
  restore_window(100, 100, 300, 200);
  EXPECT_NE(page_copy(0), before);
}

// Kind 200 wipes the bar to plain white across its full width, 100 to 540, whose two edges are
// both sampled by steps of 11. Kind 205 leaves colour 7 instead.
TEST_F(Windows, ActionBarEraseLeavesAPlainBar) {
  draw_action_bar(1, 100, 255);
  EXPECT_EQ(px(100 + 173, 257), 12);
  EXPECT_EQ(px(100 + 175, 257), 11);
  EXPECT_TRUE(logged("Action Menu"));
  draw_action_bar(200, 100, 255);
  for (int y = 255; y <= 286; y += 5) {
    for (int x = 100; x <= 540; x += 11) EXPECT_EQ(px(x, y), 15) << x << "," << y;
  }
  draw_action_bar(205, 100, 255);
  EXPECT_EQ(px(320, 270), 7);
}

// The title is logged first and the prompt follows in pieces. Kind 7 gets "Please " with no
// ending, 50 only the title, and 100 another title without a prompt.
TEST_F(Windows, ActionBarTitlesAndPrompts) {
  struct Case {
    int16_t kind;
    const char* title;
    std::vector<std::string> prompt;
  };
  const Case cases[] = {
      {1, "Action Menu", {"Please ", "Make a Selection"}},
      {5, "Action Menu", {"Please ", "Make Selection(s)"}},
      {15, "Action Menu", {"Please ", "Enter Information"}},
      {20, "Action Menu", {"Please ", "Select the Desired Database"}},
      {7, "Action Menu", {"Please "}},
      {50, "Action Menu", {}},
      {100, "Status Window", {}},
  };
  for (const Case& c : cases) {
    std::ofstream(text_log_path(), std::ios::trunc).close();
    draw_action_bar(c.kind, 100, 255);
    std::vector<std::string> expected = {c.title};
    expected.insert(expected.end(), c.prompt.begin(), c.prompt.end());
    EXPECT_EQ(logged_texts(), expected) << c.kind;
    // The title is placed at the middle of the bar, (100 + 540) / 2 = 320, three rows below its
    // top.
    EXPECT_EQ(text_log()[0].x, 320);
    EXPECT_EQ(text_log()[0].y, 258);
  }
}

// The mode matters for kind 1 alone: kind 2 in mode 50 still says Initializing. Kind 4 has no
// verb, so only the title and "Please Wait" appear. Kind 200 closes the box, and the picture must
// be as it was before each case.
TEST_F(Windows, BusyBoxSaysDeletingOnlyInDeleteMode) {
  struct Case {
    int16_t kind;
    int16_t mode;
    const char* verb;
  };
  const Case cases[] = {{1, 50, "Deleting"}, {1, 5, "Saving"}, {2, 50, "Initializing"},
                        {3, 0, "Reinitializing"}, {5, 0, "Exporting"}, {9, 0, "Printing"}, {4, 0, nullptr}};
  for (const Case& c : cases) {
    std::vector<uint8_t> before = page_copy(0);
    std::ofstream(text_log_path(), std::ios::trunc).close();
    run_mode = c.mode;
    show_busy_box(c.kind, 0, 0);
    std::vector<std::string> expected = {"Action Menu"};
    if (c.verb) expected.push_back(c.verb);
    expected.push_back("Please Wait");
    EXPECT_EQ(logged_texts(), expected) << c.kind;
    EXPECT_EQ(text_log().back().y, 186);
    show_busy_box(200, 0, 0);
    EXPECT_EQ(page_copy(0), before);
  }
}

// H is half of text_width_scratch, which must be set before the call. The plate runs from x - H to
// x + H + 7: with 100 that is 265 to 372 around 315, and with 0 it still covers 315 to 322.
TEST_F(Windows, TextPlateWidthFollowsTheScratchWidth) {
  text_width_scratch = 0;
  draw_text_plate(315, 50);
  EXPECT_EQ(px(315, 60), 5);
  EXPECT_EQ(px(322, 60), 5);
  EXPECT_EQ(px(325, 48), 12);   // outline top row from x - H + 3 to x + H + 10
  EXPECT_NE(px(326, 60), 5);
  text_width_scratch = 100;
  draw_text_plate(315, 150);
  EXPECT_EQ(px(265, 160), 5);
  EXPECT_EQ(px(372, 160), 5);
}

// The first argument is the colour; the second chooses the top row, 42 for 1 and 78 for 0. Row 77
// still has colour 3 after the second wipe, so the upper strip was left alone.
TEST_F(Windows, WorkAreaWipe) {
  clear_work_area(3, 1);
  EXPECT_EQ(px(10, 42), 3);
  EXPECT_EQ(px(629, 340), 3);
  EXPECT_NE(px(9, 42), 3);
  EXPECT_NE(px(10, 41), 3);
  clear_work_area(7, 0);
  EXPECT_EQ(px(10, 78), 7);
  EXPECT_EQ(px(10, 77), 3);
}

TEST_F(Windows, TextAlignmentIsLeftAfterEveryRoutine) {
  // Ink of a text drawn at x 300 afterwards lies right of x 300 only.
  auto ink_left_of_300 = [] {
    // Clears a white strip and draws black text at x 300 with whatever alignment is in force, so a
    // centred text leaves black pixels to the left.
    gfx_set_color(15);
    gfx_fill_rect(200, 10, 440, 40);
    txt_set_font(font_hlv16);
    txt_set_colors(0, 15);
    txt_draw(300, 15, "WWWW");
    for (int y = 10; y <= 40; ++y) {
      for (int x = 200; x < 300; ++x) {
        if (gfx_get_pixel(0, x, y) == 0) return true;
      }
    }
    return false;
  };
  // The first check shows that the helper does notice centring. Alignment is global, and centring
  // is set again before each routine, so each has to put it back to left by itself.
  txt_set_align(TXT_CENTER, TXT_TOP);
  EXPECT_TRUE(ink_left_of_300());
  draw_action_bar(1, 100, 255);
  EXPECT_FALSE(ink_left_of_300());
  txt_set_align(TXT_CENTER, TXT_TOP);
  show_busy_box(1, 0, 0);
  EXPECT_FALSE(ink_left_of_300());
  txt_set_align(TXT_CENTER, TXT_TOP);
  draw_please_wait_line(115);
  EXPECT_FALSE(ink_left_of_300());
}

// E, in either case, or a click on the left button sets mode 5 and nav code 1000. Every other
// answer, Esc and a function key included, sets mode 99 and leaves nav_code at its starting 7.
TEST(EditExisting, OnlyEditAnswersEdit) {
  struct Case {
    int16_t kind;
    const char* script;
    const char* subject;
    int16_t mode, nav;
  };
  const Case cases[] = {
      {2, "key e\n", "Schedule", 5, 1000}, {1, "key E\n", "Report", 5, 1000},
      {5, "key ESC\n", "Events", 99, 7},   {3, "key x\n", "Entry", 99, 7},
      {4, "key F1\n", "Product", 99, 7},   {2, "click 270 194\n", "Schedule", 5, 1000},
  };
  for (const Case& c : cases) {
    start_headless(std::string(c.script) + "wait 1\n");
    paint_pattern(0);
    std::vector<uint8_t> before = page_copy(0);
    run_mode = 15;
    nav_code = 7;
    // The bell goes to standard output, so the output is captured around the call to count two
    // bells.
    testing::internal::CaptureStdout();
    ask_edit_existing(c.kind);
    EXPECT_EQ(bells_in(testing::internal::GetCapturedStdout()), 2);
    EXPECT_EQ(run_mode, c.mode) << c.script;
    EXPECT_EQ(nav_code, c.nav) << c.script;
    std::vector<std::string> texts = logged_texts();
    // Stops this test if fewer than five texts were logged, because log[3] and log[4] are read
    // below.
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5),
              (std::vector<std::string>{"Action Window", "Edit", "Existing ", c.subject, "?"}));
    std::vector<TextLine> log = text_log();
    // txt_string_width measures with the current font, so the style of the line has to be set
    // again before the question mark's place is computed: 3 pixels after the end of the subject.
    set_text_style(STYLE_LINE, 3);
    EXPECT_EQ(log[4].x, log[3].x + txt_string_width(c.subject) + 3);
    EXPECT_EQ(log[4].y, 159);
    EXPECT_EQ(page_copy(0), before);
  }
}

}  // namespace
