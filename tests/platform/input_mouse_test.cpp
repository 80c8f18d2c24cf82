// The mouse driver's semantics as the programs rely on them.
#include <gtest/gtest.h>

#include "platform/mouse.h"
#include "script_fixture.h"

namespace {

// Drives the mouse from the host side with moves and button changes, and checks what the driver
// calls then report. Pointer counter, shape, ranges and release counts are shared driver state, so
// tests that depend on a known start call mouse_drv_reset first.
class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_headless("");
    kbd_hit();   // the held key waits in the buffer: further polls take no step
  }
};

// Reset leaves the pointer one hide deep and show stops at shown, so the second show is not saved
// up. Two hides after it therefore need two shows before the pointer is back.
TEST_F(MouseTest, ShowHideCounter) {
  EXPECT_EQ(mouse_drv_reset(), 2);
  EXPECT_FALSE(mouse_pointer_shown());
  mouse_drv_show();
  EXPECT_TRUE(mouse_pointer_shown());
  mouse_drv_show();   // never above shown
  mouse_drv_hide();
  EXPECT_FALSE(mouse_pointer_shown());
  mouse_drv_hide();
  mouse_drv_show();
  EXPECT_FALSE(mouse_pointer_shown());
  mouse_drv_show();
  EXPECT_TRUE(mouse_pointer_shown());
  mouse_drv_reset();
  EXPECT_FALSE(mouse_pointer_shown());
}

TEST_F(MouseTest, ResetRestoresArrowAndFullRange) {
  const uint16_t mask[16] = {0xE1FF, 0xE1FF};
  const uint16_t cursor[16] = {0x1E00, 0x1200};
  mouse_drv_set_pointer(5, 0, mask, cursor);
  mouse_drv_set_range_x(10, 630);
  mouse_drv_set_range_y(40, 340);
  int hx, hy;
  const uint16_t *s, *c;
  mouse_pointer_image(&hx, &hy, &s, &c);
  EXPECT_EQ(hx, 5);
  EXPECT_EQ(s[0], 0xE1FF);
  mouse_drv_reset();
  mouse_pointer_image(&hx, &hy, &s, &c);
  EXPECT_EQ(hx, 0);
  EXPECT_NE(s[0], 0xE1FF);
  // With the ranges set above, the pointer would stop at 10, 40; reaching 0, 0 shows that reset
  // lifted them.
  mouse_host_move(0, 0);
  int x, y;
  mouse_drv_status(&x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

struct RangeCase {
  int x_min, x_max, y_min, y_max, move_x, move_y, want_x, want_y;
};

TEST_F(MouseTest, RangesHoldThePointer) {
  const RangeCase cases[] = {
      {10, 630, 40, 340, 0, 0, 10, 40},
      {10, 630, 40, 340, 639, 349, 630, 340},
      {630, 10, 340, 40, 700, -5, 630, 40},   // corners in either order
      {-50, 900, -1, 400, 700, 500, 639, 349},   // never outside the screen
      {100, 100, 200, 200, 5, 5, 100, 200},
  };
  for (const RangeCase& c : cases) {
    // Reset gives back the full range, so no case inherits limits from the one before.
    mouse_drv_reset();
    mouse_drv_set_range_x(c.x_min, c.x_max);
    mouse_drv_set_range_y(c.y_min, c.y_max);
    mouse_host_move(c.move_x, c.move_y);
    int x, y;
    mouse_drv_status(&x, &y);
    EXPECT_EQ(x, c.want_x) << c.x_min << " " << c.x_max;
    EXPECT_EQ(y, c.want_y) << c.y_min << " " << c.y_max;
    mouse_drv_set_position(c.move_x, c.move_y);
    mouse_drv_status(&x, &y);
    EXPECT_EQ(x, c.want_x);
    EXPECT_EQ(y, c.want_y);
  }
}

TEST_F(MouseTest, ReleaseCountsPerButtonClearedByTheQuery) {
  mouse_drv_reset();
  mouse_host_move(10, 20);
  mouse_host_button(0, 1);
  mouse_host_button(0, 0);
  mouse_host_move(30, 40);
  mouse_host_button(0, 1);
  mouse_host_button(0, 0);
  mouse_host_button(1, 1);
  int count, x, y;
  // The result has one bit a button that is down now, bit 1 for the right one, hence 2. The
  // position is that of the latest release, 30, 40, not the first at 10, 20.
  EXPECT_EQ(mouse_drv_release(0, &count, &x, &y), 2);   // the right button is still down
  EXPECT_EQ(count, 2);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
  mouse_drv_release(0, &count, &x, &y);
  EXPECT_EQ(count, 0);
  // The query clears the count but keeps the position.
  EXPECT_EQ(x, 30);
  mouse_drv_release(1, &count, &x, &y);
  // A press alone is not counted; the release below is.
  EXPECT_EQ(count, 0);
  mouse_host_button(1, 0);
  mouse_drv_release(1, &count, &x, &y);
  EXPECT_EQ(count, 1);
  mouse_host_button(1, 0);   // up while up is no release
  mouse_drv_release(1, &count, &x, &y);
  EXPECT_EQ(count, 0);
}

}  // namespace
