// Drawing primitives on the framebuffer: rectangles, lines and their style,
// the fill mask, ellipses, polygons, clipping, pages and the dirty flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "tests/platform/graphics_start.h"

namespace {

// Draws on the framebuffer pages through the gfx_ calls, then reads the pixels back and compares
// them with expected bounds, counts or a reference picture. Colour, line style, fill mask and
// dirty flag persist from call to call, so the fixture puts them in a known state before each
// test. Small shapes are checked with count_colour and bounds_of, whole pages through page_copy. A
// copy has to be taken before the next gfx_clear, because gfx_page_pixels gives the live page.
constexpr uint8_t HALFTONE[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

// Both corners belong to the box, so {5, 5, 5, 5} is one pixel and a width is x2 - x1 + 1.
struct Box {
  int x1, y1, x2, y2;   // x1 > x2 when empty
};

class DisplayDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT inside the helper only returns from the helper; this wrapper makes SetUp stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(start_graphics_on_page0());
    gfx_set_color(15);
    gfx_set_line_style(0xFFFF);
    gfx_set_fill_mask(nullptr);
    // Reading the flag also clears it, so a test sees only the changes it makes itself.
    gfx_take_dirty();
  }
};

int count_colour(int page, int colour) {
  int n = 0;
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x) n += gfx_get_pixel(page, x, y) == colour;
  return n;
}

// The box starts inside out, with the minimums one past the screen and the maximums at -1, so the
// first match sets all four sides. With no match it stays {640, 350, -1, -1}, the value the
// off-screen cases expect.
Box bounds_of(int page, int colour) {
  Box b{SCREEN_W, SCREEN_H, -1, -1};
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x)
      if (gfx_get_pixel(page, x, y) == colour) {
        if (x < b.x1) b.x1 = x;
        if (y < b.y1) b.y1 = y;
        if (x > b.x2) b.x2 = x;
        if (y > b.y2) b.y2 = y;
      }
  return b;
}

// The result is row by row, one byte a pixel, so pixel x, y is at y * SCREEN_W + x. The page must
// exist, as gfx_page_pixels gives nullptr for others.
std::vector<uint8_t> page_copy(int page) {
  const uint8_t* p = gfx_page_pixels(page);
  return std::vector<uint8_t>(p, p + SCREEN_W * SCREEN_H);
}

// A picture in which every pixel differs from its neighbours' pattern, so
// that a copy from the wrong place shows.
void draw_noise(int page) {
  uint8_t* p = gfx_page_pixels(page);
  // One step right adds 7 and one step down adds 3, modulo 16: pixel 0,0 is 0, pixel 1,0 is 7 and
  // pixel 0,1 is 3.
  for (int i = 0; i < SCREEN_W * SCREEN_H; ++i) p[i] = (uint8_t)((i * 7 + i / SCREEN_W * 3) % 16);
}

TEST_F(DisplayDraw, ModesAndDisplayType) {
  // The refused display type must leave the graphics mode from SetUp in force.
  EXPECT_NE(gfx_set_display(3), 0);
  EXPECT_EQ(gfx_current_video_mode(), 0x10);
  EXPECT_EQ(backend_graphics_on(), 1);
  gfx_set_color(4);
  gfx_fill_rect(0, 0, 10, 10);
  gfx_text_mode(3);
  EXPECT_EQ(gfx_current_video_mode(), 3);
  EXPECT_EQ(backend_graphics_on(), 0);
  // Switching graphics on again starts from a cleared screen.
  ASSERT_EQ(gfx_graphics_mode_on(), 0);
  EXPECT_EQ(count_colour(0, 0), SCREEN_W * SCREEN_H);
  EXPECT_EQ(gfx_palette(5), 0xAA00AAu);
  EXPECT_EQ(gfx_palette(14), 0xFFFF55u);
}

TEST_F(DisplayDraw, FilledRectanglesInEitherOrderAndClipped) {
  // The first four corners are what is passed; expect is the visible part with its corners in
  // order. The two rectangles wholly off the screen expect the empty box from bounds_of.
  struct Case {
    int x1, y1, x2, y2;
    Box expect;
  } cases[] = {
      {10, 20, 30, 40, {10, 20, 30, 40}},
      {30, 40, 10, 20, {10, 20, 30, 40}},
      {30, 20, 10, 40, {10, 20, 30, 40}},
      {5, 5, 5, 5, {5, 5, 5, 5}},
      {-5, -8, 3, 2, {0, 0, 3, 2}},
      {630, 340, 700, 400, {630, 340, 639, 349}},
      {-100, 100, 1000, 100, {0, 100, 639, 100}},
      {-20, -20, -1, -1, {SCREEN_W, SCREEN_H, -1, -1}},
      {700, 10, 800, 20, {SCREEN_W, SCREEN_H, -1, -1}},
  };
  for (const Case& c : cases) {
    gfx_clear(0);
    gfx_set_color(9);
    gfx_fill_rect(c.x1, c.y1, c.x2, c.y2);
    Box b = bounds_of(0, 9);
    SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2);
    EXPECT_EQ(b.x1, c.expect.x1);
    EXPECT_EQ(b.y1, c.expect.y1);
    EXPECT_EQ(b.x2, c.expect.x2);
    EXPECT_EQ(b.y2, c.expect.y2);
    // Right bounds alone would let holes pass, so the count must equal the area as well:
    // 10,20-30,40 gives 21 * 21 = 441.
    int area = b.x2 < b.x1 ? 0 : (b.x2 - b.x1 + 1) * (b.y2 - b.y1 + 1);
    EXPECT_EQ(count_colour(0, 9), area);
  }
}

TEST_F(DisplayDraw, RectangleOutlineIsTheBorderOnly) {
  // A box 5 wide and 3 high has 5 + 5 + 1 + 1 = 12 border pixels, with corners counted once. In
  // the last case only 638,348, 639,348 and 638,349 are on the screen, hence 3.
  struct Case {
    int x1, y1, x2, y2, pixels;
  } cases[] = {
      {10, 10, 14, 12, 12}, {14, 12, 10, 10, 12}, {10, 5, 14, 5, 5},
      {7, 3, 7, 9, 7},      {3, 3, 3, 3, 1},      {638, 348, 645, 352, 3},
  };
  for (const Case& c : cases) {
    gfx_clear(0);
    gfx_set_color(5);
    gfx_rect(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(count_colour(0, 5), c.pixels) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
  gfx_clear(0);
  gfx_rect(100, 100, 110, 106);
  EXPECT_EQ(gfx_get_pixel(0, 100, 100), 5);
  EXPECT_EQ(gfx_get_pixel(0, 110, 106), 5);
  EXPECT_EQ(gfx_get_pixel(0, 100, 103), 5);
  EXPECT_EQ(gfx_get_pixel(0, 110, 103), 5);
  EXPECT_EQ(gfx_get_pixel(0, 105, 103), 0);
  EXPECT_EQ(gfx_get_pixel(0, 101, 101), 0);
}

TEST_F(DisplayDraw, LinesIncludeBothEndsAndAreClipped) {
  // A line has one pixel for each step of its longer axis, plus one: 0,0-20,5 gives 21. Clipping
  // keeps x 0 to 100 of the line from -100, which is 101 pixels, and x 600 to 639 of the last one,
  // which is 40.
  struct Case {
    int x1, y1, x2, y2, pixels;
  } cases[] = {
      {10, 10, 20, 10, 11}, {20, 10, 10, 10, 11}, {5, 5, 5, 0, 6},      {0, 0, 9, 9, 10},
      {9, 0, 0, 9, 10},     {0, 0, 20, 5, 21},     {-100, 50, 100, 50, 101}, {3, 3, 3, 3, 1},
      {-10, -10, -1, -1, 0}, {600, 349, 700, 349, 40},
  };
  for (const Case& c : cases) {
    gfx_clear(0);
    gfx_line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(count_colour(0, 15), c.pixels) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    // Off the screen gfx_get_pixel gives 0, so the start point is checked only where it is
    // visible.
    if (c.x1 >= 0 && c.y1 >= 0 && c.x1 < SCREEN_W && c.y1 < SCREEN_H) {
      EXPECT_EQ(gfx_get_pixel(0, c.x1, c.y1), 15);
    }
  }
}

TEST_F(DisplayDraw, LineStyleDecidesEachPixelAndRestartsPerLine) {
  // The highest bit of the style belongs to the first pixel and the 16 bits then repeat: 0x8000
  // draws x 0 and x 16 only.
  struct Case {
    uint16_t style;
    const char* row;   // first 32 pixels of a line from x 0: '#' drawn, '.' kept
  } cases[] = {
      {0xFFFF, "################################"},
      {0xF0F0, "####....####....####....####...."},
      {0x9999, "#..##..##..##..##..##..##..##..#"},
      {0x8000, "#...............#..............."},
      {0x0000, "................................"},
  };
  for (const Case& c : cases) {
    gfx_clear(2);
    gfx_set_line_style(c.style);
    gfx_line(0, 7, 31, 7);
    // 100 is no multiple of 16, so a pattern tied to the screen column, or carried on from the
    // line before, would come out shifted here.
    gfx_line(100, 8, 131, 8);
    for (int x = 0; x < 32; ++x) {
      int want = c.row[x] == '#' ? 15 : 2;
      EXPECT_EQ(gfx_get_pixel(0, x, 7), want) << "style " << c.style << " x " << x;
      EXPECT_EQ(gfx_get_pixel(0, 100 + x, 8), want) << "second line, style " << c.style;
    }
  }
  // The outline of a rectangle is styled edge by edge.
  gfx_clear(0);
  // With one pixel drawn in 16, the top edge shows x 10 and x 26. The left edge starts below the
  // corner with a fresh pattern, which is why 10,11 is drawn.
  gfx_set_line_style(0x8000);
  gfx_rect(10, 10, 30, 30);
  EXPECT_EQ(gfx_get_pixel(0, 10, 10), 15);
  EXPECT_EQ(gfx_get_pixel(0, 11, 10), 0);
  EXPECT_EQ(gfx_get_pixel(0, 26, 10), 15);
  EXPECT_EQ(gfx_get_pixel(0, 10, 30), 15);
  EXPECT_EQ(gfx_get_pixel(0, 10, 11), 15);
}

TEST_F(DisplayDraw, FillMaskSetsOnesAndKeepsThePictureUnderZeros) {
  gfx_clear(3);
  // Each byte is one row of 8 pixels, highest bit leftmost. 0xAA sets the even columns of even
  // rows and 0x55 the odd columns of odd rows, so a pixel is drawn exactly when x + y is even.
  gfx_set_fill_mask(HALFTONE);
  gfx_set_color(13);
  gfx_fill_rect(1, 0, 40, 20);
  for (int y = 0; y <= 20; ++y)
    for (int x = 1; x <= 40; ++x)
      ASSERT_EQ(gfx_get_pixel(0, x, y), (x + y) % 2 == 0 ? 13 : 3) << x << "," << y;
  EXPECT_EQ(gfx_get_pixel(0, 0, 0), 3);
  // The mask is laid over the screen, not over the rectangle: a rectangle
  // starting one pixel further right does not shift the pattern.
  gfx_clear(3);
  gfx_fill_rect(2, 0, 3, 0);
  EXPECT_EQ(gfx_get_pixel(0, 2, 0), 13);
  EXPECT_EQ(gfx_get_pixel(0, 3, 0), 3);
  // The mask applies to filled ellipses and polygons too.
  gfx_clear(3);
  gfx_ellipse(100, 100, 140, 130, 1);
  EXPECT_EQ(gfx_get_pixel(0, 120, 116), 13);
  EXPECT_EQ(gfx_get_pixel(0, 121, 116), 3);
  // nullptr makes fills solid again.
  gfx_set_fill_mask(nullptr);
  gfx_clear(3);
  gfx_fill_rect(0, 0, 7, 7);
  // The colour is still 13; the mask would have let only 32 of the 64 pixels through.
  EXPECT_EQ(count_colour(0, 13), 64);
}

TEST_F(DisplayDraw, EllipseFillsItsBoxAndTheOutlineIsItsBorder) {
  // Besides an ordinary box and its swapped corners, the cases include a single pixel, a box 2 by
  // 1 and one 2 wide and 181 high, where a curve has almost no room.
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {{100, 100, 140, 120}, {140, 120, 100, 100}, {224, 95, 232, 101}, {50, 50, 50, 50},
               {10, 10, 11, 10},     {300, 20, 301, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2);
    gfx_clear(0);
    gfx_set_color(7);
    gfx_ellipse(c.x1, c.y1, c.x2, c.y2, 1);
    // Kept for the outline check below, which clears the page and draws the same box unfilled.
    std::vector<uint8_t> filled = page_copy(0);
    Box b = bounds_of(0, 7);
    EXPECT_EQ(b.x1, std::min(c.x1, c.x2));
    EXPECT_EQ(b.x2, std::max(c.x1, c.x2));
    EXPECT_EQ(b.y1, std::min(c.y1, c.y2));
    EXPECT_EQ(b.y2, std::max(c.y1, c.y2));
    // Mirror symmetric about the box's middle.
    for (int y = b.y1; y <= b.y2; ++y)
      for (int x = b.x1; x <= b.x2; ++x) {
        ASSERT_EQ(gfx_get_pixel(0, x, y), gfx_get_pixel(0, b.x1 + b.x2 - x, y));
        ASSERT_EQ(gfx_get_pixel(0, x, y), gfx_get_pixel(0, x, b.y1 + b.y2 - y));
      }
    // The outline lies on the filled shape, touches every row, and covers
    // every filled pixel that has a neighbour outside.
    gfx_clear(0);
    gfx_ellipse(c.x1, c.y1, c.x2, c.y2, 0);
    for (int y = b.y1; y <= b.y2; ++y) {
      int in_row = 0;
      for (int x = b.x1; x <= b.x2; ++x) {
        bool outline = gfx_get_pixel(0, x, y) == 7;
        bool inside = filled[y * SCREEN_W + x] == 7;
        in_row += outline;
        if (outline) {
          ASSERT_TRUE(inside) << x << "," << y;
        }
        // This reads the copy without a bounds check, so every case must keep at least one pixel
        // away from the screen's edges.
        auto at = [&](int px, int py) { return filled[py * SCREEN_W + px] == 7; };
        bool border = inside && (!at(x - 1, y) || !at(x + 1, y) || !at(x, y - 1) || !at(x, y + 1));
        // The equality works both ways: no border pixel may be missing and no inner pixel may be
        // drawn.
        ASSERT_EQ(outline, border) << x << "," << y;
      }
      EXPECT_GT(in_row, 0) << "row " << y;
    }
  }
}

TEST_F(DisplayDraw, EllipsesAndPolygonsOffTheScreenAreClipped) {
  gfx_set_color(6);
  gfx_ellipse(-50, -40, 50, 40, 1);
  gfx_ellipse(600, 300, 700, 400, 0);
  gfx_ellipse(-5000, -5000, 5000, 5000, 0);
  // The triangle reaches far past every side and covers the whole screen, so the filled polygon
  // must colour both opposite corners checked below.
  const int16_t far[] = {-1000, -1000, 2000, 100, 300, 3000};
  gfx_polygon(far, 3, 1);
  gfx_polygon(far, 3, 0);
  EXPECT_EQ(gfx_get_pixel(0, 0, 0), 6);
  EXPECT_EQ(gfx_get_pixel(0, 639, 349), 6);
  // No points, or a count of zero: the calls only have to return.
  gfx_polygon(nullptr, 3, 1);
  gfx_polygon(far, 0, 1);
}

TEST_F(DisplayDraw, PolygonFillMatchesTheShape) {
  // A rectangle given as a polygon fills exactly what gfx_fill_rect fills.
  const int16_t square[] = {10, 10, 20, 10, 20, 15, 10, 15};
  gfx_set_color(4);
  gfx_polygon(square, 4, 1);
  std::vector<uint8_t> as_polygon = page_copy(0);
  gfx_clear(0);
  gfx_fill_rect(10, 10, 20, 15);
  EXPECT_EQ(as_polygon, page_copy(0));

  // A right triangle: inside the hypotenuse filled, outside not, and the
  // closing edge from the last point back to the first drawn.
  gfx_clear(0);
  const int16_t triangle[] = {100, 100, 140, 100, 100, 140};
  gfx_polygon(triangle, 3, 1);
  for (int y = 100; y <= 140; ++y)
    for (int x = 100; x <= 140; ++x) {
      // d counts the steps from the right-angled corner, and the hypotenuse lies at d = 40. The
      // values 40 and 41 are left unchecked, so rounding along the edge may go either way.
      int d = (x - 100) + (y - 100);
      if (d <= 39) {
        ASSERT_EQ(gfx_get_pixel(0, x, y), 4) << x << "," << y;
      }
      if (d >= 42) {
        ASSERT_EQ(gfx_get_pixel(0, x, y), 0) << x << "," << y;
      }
    }
  gfx_clear(0);
  gfx_polygon(triangle, 3, 0);
  EXPECT_EQ(gfx_get_pixel(0, 100, 120), 4);   // closing edge
  EXPECT_EQ(gfx_get_pixel(0, 120, 120), 4);   // hypotenuse
  EXPECT_EQ(gfx_get_pixel(0, 110, 110), 0);   // inside stays empty
}

// Reference for a block copy: pixel by pixel from a snapshot of the source.
void reference_copy(std::vector<uint8_t>& dst, const std::vector<uint8_t>& src, int x1, int y1, int x2,
                    int y2, int dx, int dy) {
  // The corners may come in any order, and dx, dy is where the top left one lands. A pixel whose
  // source or target is off the screen is skipped, so the target keeps its old value there.
  // Overlap does no harm, since src is a separate snapshot.
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
      int tx = dx + x - std::min(x1, x2), ty = dy + y - std::min(y1, y2);
      if (x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H) continue;
      if (tx < 0 || ty < 0 || tx >= SCREEN_W || ty >= SCREEN_H) continue;
      dst[ty * SCREEN_W + tx] = src[y * SCREEN_W + x];
    }
}

TEST_F(DisplayDraw, BlockCopiesMatchAPixelByPixelCopy) {
  struct Case {
    int src, x1, y1, x2, y2, dst, dx, dy;
  } cases[] = {
      {0, 200, 115, 440, 225, 1, 200, 115},  // a window's store
      {0, 440, 225, 200, 115, 1, 200, 115},  // corners in the other order
      {0, 10, 10, 100, 60, 0, 13, 12},       // overlapping, down and right
      {0, 10, 10, 100, 60, 0, 7, 5},         // overlapping, up and left
      {0, 10, 10, 100, 60, 0, 10, 40},       // straight down
      {0, 10, 40, 100, 90, 0, 10, 10},       // straight up
      {0, 0, 0, 639, 349, 0, 3, 2},          // whole page, shifted off the edge
      {0, -30, -20, 50, 40, 1, 100, 100},    // source partly off the screen
      {0, 600, 300, 639, 349, 1, 620, 330},  // target partly off the screen
      {0, 100, 100, 150, 150, 1, -20, -30},  // target off the top left
      {1, 0, 0, 639, 349, 0, 0, 0},          // whole page back
      {0, 700, 0, 800, 10, 1, 0, 0},         // nothing of the source on screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.src << ":" << c.x1 << "," << c.y1 << "-" << c.x2 << ","
                                      << c.y2 << " -> " << c.dst << ":" << c.dx << "," << c.dy);
    draw_noise(0);
    // gfx_clear works on the active page, so page 1 is selected for it and page 0 put back. The
    // plain 9 makes stray writes on page 1 visible.
    gfx_set_active_page(1);
    gfx_clear(9);
    gfx_set_active_page(0);
    // Both copies are taken before the call under test, as source and target can be the same page.
    std::vector<uint8_t> src = page_copy(c.src);
    std::vector<uint8_t> want = page_copy(c.dst);
    reference_copy(want, src, c.x1, c.y1, c.x2, c.y2, c.dx, c.dy);
    gfx_copy_block(c.src, c.x1, c.y1, c.x2, c.y2, c.dst, c.dx, c.dy);
    EXPECT_EQ(page_copy(c.dst), want);
  }
}

TEST_F(DisplayDraw, WindowStoreRoundTripRestoresExactly) {
  draw_noise(0);
  std::vector<uint8_t> before = page_copy(0);
  gfx_copy_block(0, 200, 115, 440, 225, 1, 200, 115);
  gfx_set_color(13);
  gfx_fill_rect(200, 115, 440, 225);
  gfx_copy_block(1, 200, 115, 440, 225, 0, 200, 115);
  EXPECT_EQ(page_copy(0), before);
}

TEST_F(DisplayDraw, ActivePageTakesTheDrawingAndPageZeroChangesSetDirty) {
  gfx_set_active_page(1);
  gfx_set_color(12);
  gfx_fill_rect(0, 0, 9, 9);
  gfx_point(20, 20);
  gfx_clear(12);
  EXPECT_EQ(gfx_take_dirty(), 0);
  EXPECT_EQ(count_colour(0, 12), 0);
  EXPECT_EQ(count_colour(1, 12), SCREEN_W * SCREEN_H);
  // The target page decides: copying from page 0 to page 1 leaves the flag clear.
  gfx_copy_block(0, 0, 0, 10, 10, 1, 0, 0);
  EXPECT_EQ(gfx_take_dirty(), 0);
  gfx_set_active_page(7);   // not a page: ignored
  EXPECT_EQ(gfx_active_page(), 1);

  gfx_set_active_page(0);
  // The lambdas capture nothing, so they convert to plain function pointers.
  struct Step {
    const char* what;
    void (*draw)();
  } steps[] = {
      {"point", [] { gfx_point(1, 1); }},
      {"line", [] { gfx_line(0, 0, 5, 5); }},
      {"rect", [] { gfx_rect(0, 0, 5, 5); }},
      {"fill", [] { gfx_fill_rect(0, 0, 5, 5); }},
      {"ellipse", [] { gfx_ellipse(0, 0, 5, 5, 0); }},
      {"clear", [] { gfx_clear(1); }},
      {"copy to page 0", [] { gfx_copy_block(1, 0, 0, 5, 5, 0, 0, 0); }},
      {"palette", [] { gfx_set_palette(3, 0x123456); }},
  };
  for (const Step& s : steps) {
    s.draw();
    // The first reading reports the change and clears it, so the second must give 0. A palette
    // change counts too, though no pixel is written.
    EXPECT_EQ(gfx_take_dirty(), 1) << s.what;
    EXPECT_EQ(gfx_take_dirty(), 0) << s.what;
  }
  EXPECT_EQ(gfx_palette(3), 0x123456u);
  EXPECT_EQ(gfx_page_pixels(2), nullptr);
  EXPECT_EQ(gfx_get_pixel(0, -1, 0), 0);
  // 640 is the first column past the right edge, and reading it gives 0 as a negative one does.
  EXPECT_EQ(gfx_get_pixel(0, 640, 0), 0);
}

}  // namespace
