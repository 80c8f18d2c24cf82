// Text output with a small font made for the test: advances for fixed and
// proportional faces, string width against what is drawn, alignment,
// transparency, clipping, pages and the text log.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/gft_format.h"
#include "platform/platform.h"
#include "tests/platform/graphics_start.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace {

// The test face, 4 rows high, codes 32 to 67:
//   ' ' width 2, no ink;  'A' width 3, all ink;  'B' width 1, top row only;
//   'C' width 2, a checkerboard; every other code width 0.
struct TestGlyph {
  int code, width;
  const char* rows[4];
};
const TestGlyph GLYPHS[] = {
    {' ', 2, {"..", "..", "..", ".."}},
    {'A', 3, {"###", "###", "###", "###"}},
    {'B', 1, {"#", ".", ".", "."}},
    {'C', 2, {"#.", ".#", "#.", ".#"}},
};
constexpr int FIRST = 32, LAST = 67, HEIGHT = 4;

std::string write_test_font(const char* file) {
  std::vector<uint8_t> table, bitmap;
  for (int code = FIRST; code <= LAST; ++code) {
    const TestGlyph* g = nullptr;
    for (const TestGlyph& t : GLYPHS)
      if (t.code == code) g = &t;
    int width = g ? g->width : 0;
    uint8_t entry[GFT_ENTRY_SIZE] = {};
    gft_put16(entry, (unsigned)width);
    gft_put32(entry + 4, (uint32_t)bitmap.size());
    table.insert(table.end(), entry, entry + GFT_ENTRY_SIZE);
    for (int r = 0; r < HEIGHT; ++r) {
      uint8_t byte = 0;
      for (int c = 0; c < width; ++c)
        if (g->rows[r][c] == '#') byte |= (uint8_t)(0x80 >> c);
      if (width) bitmap.push_back(byte);
    }
  }
  std::vector<uint8_t> f(GFT_HEADER_SIZE, 0);
  std::memcpy(&f[0], GFT_MAGIC, 4);
  gft_put16(&f[GFT_OFF_VERSION], GFT_VERSION);
  gft_put16(&f[GFT_OFF_HEIGHT], HEIGHT);
  gft_put16(&f[GFT_OFF_ASCENT], 3);
  gft_put16(&f[GFT_OFF_FIRST], FIRST);
  gft_put16(&f[GFT_OFF_LAST], LAST);
  gft_put32(&f[GFT_OFF_BITMAP_SIZE], (uint32_t)bitmap.size());
  f.insert(f.end(), table.begin(), table.end());
  f.insert(f.end(), bitmap.begin(), bitmap.end());
  gft_put32(&f[GFT_OFF_CHECKSUM], gft_checksum(f.data(), f.size()));
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write((const char*)f.data(), (std::streamsize)f.size());
  return file;
}

class TextDraw : public ::testing::Test {
 protected:
  TextFont* font = nullptr;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(start_graphics_on_page0());
    font = txt_load_font(write_test_font("TSTFACE.GFT").c_str());
    ASSERT_NE(font, nullptr);
    txt_set_font(font);
    txt_set_colors(4, 15);
    txt_set_face(33);
    txt_set_spacing(0);
    txt_set_inter(0);
    txt_set_align(TXT_LEFT, TXT_TOP);
    txt_clear_clip();
  }
  void TearDown() override {
    txt_free_font(font);
    std::remove("TSTFACE.GFT");
  }
};

// The page's pixels of the given colour as rows of '#' and '.' over a window.
std::string picture(int x1, int y1, int x2, int y2, int colour) {
  std::string s;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) s += gfx_get_pixel(0, x, y) == colour ? '#' : '.';
    s += '\n';
  }
  return s;
}

TEST_F(TextDraw, AdvanceByFaceSpacingAndInter) {
  struct Case {
    int face, spacing, inter;   // spacing set first, then inter (-1: not set)
    const char* text;
    int width;
  } cases[] = {
      {33, 0, 2, "AB", 3 + 2 + 1 + 2},
      {33, 0, 0, "ABC", 6},
      {33, 0, 3, "", 0},
      {33, 4, -1, "AB", 3 + 4 + 1 + 4},   // a spacing counts as inter for a proportional face
      {33, 4, 1, "AB", 3 + 1 + 1 + 1},    // the later inter value wins
      {32, 0, 1, "A B", 4 + 3 + 2},
      {48, 6, -1, "AB", 12},              // fixed pitch: the spacing is every advance
      {48, 6, 3, "ABC", 18},              // inter has no say in fixed pitch
      {49, 5, -1, "CCCC", 20},
      {48, 0, 1, "AB", 4 + 2},            // fixed pitch without a spacing: own width + inter
      {33, 0, 1, "Az", 4 + 3},            // a code without a glyph advances like a blank
      {33, 0, 1, "A\x90", 4 + 3},         // so does a byte above the font's range
  };
  for (const Case& c : cases) {
    txt_set_face(c.face);
    txt_set_spacing(c.spacing);
    if (c.inter >= 0) txt_set_inter(c.inter);
    EXPECT_EQ(txt_string_width(c.text), c.width)
        << "face " << c.face << " spacing " << c.spacing << " inter " << c.inter << " '" << c.text << "'";
  }
}

TEST_F(TextDraw, GlyphsAreDrawnWhereTheAdvancesPutThem) {
  txt_set_inter(2);
  txt_draw(10, 20, "ABC");
  EXPECT_EQ(picture(10, 20, 21, 23, 4),
            "###..#..#...\n"
            "###......#..\n"
            "###.....#...\n"
            "###......#..\n");
  gfx_clear(0);
  txt_set_face(48);
  txt_set_spacing(6);
  txt_draw(0, 0, "BA");
  EXPECT_EQ(picture(0, 0, 9, 1, 4),
            "#.....###.\n"
            "......###.\n");
}

TEST_F(TextDraw, PiecesDrawnAtTheirWidthsContinueTheLineExactly) {
  struct Setting {
    int face, spacing, inter;
  } settings[] = {{33, 0, 0}, {33, 0, 3}, {33, 2, 2}, {48, 6, 6}, {49, 4, 4}};
  for (const Setting& s : settings) {
    txt_set_face(s.face);
    txt_set_spacing(s.spacing);
    txt_set_inter(s.inter);
    gfx_clear(0);
    txt_draw(30, 40, "CAB AC");
    std::string whole = picture(0, 40, 120, 43, 4);
    gfx_clear(0);
    int x = 30;
    for (const char* piece : {"CA", "B ", "A", "C"}) {
      txt_draw(x, 40, piece);
      x += txt_string_width(piece);
    }
    EXPECT_EQ(picture(0, 40, 120, 43, 4), whole) << "face " << s.face << " inter " << s.inter;
    EXPECT_EQ(x - 30, txt_string_width("CAB AC"));
    // Nothing is drawn right of the string's width.
    for (int y = 40; y <= 43; ++y)
      for (int px = 30 + txt_string_width("CAB AC"); px < 130; ++px)
        ASSERT_NE(gfx_get_pixel(0, px, y), 4) << px << "," << y;
  }
}

TEST_F(TextDraw, CentredTextStartsAtXLessHalfTheWidth) {
  struct Case {
    const char* text;
    int inter;
    int left;   // first column drawn
  } cases[] = {
      {"AB", 2, 100 - 8 / 2},   // width 8
      {"A", 0, 100 - 3 / 2},    // width 3: integer division, the remainder dropped
      {"AAA", 1, 100 - 12 / 2},
      {"BA", 0, 100 - 4 / 2},
  };
  txt_set_align(TXT_CENTER, TXT_TOP);
  for (const Case& c : cases) {
    gfx_clear(0);
    txt_set_inter(c.inter);
    txt_draw(100, 50, c.text);
    int first = -1;
    for (int x = 0; x < SCREEN_W && first < 0; ++x)
      if (gfx_get_pixel(0, x, 50) == 4) first = x;
    EXPECT_EQ(first, c.left) << c.text;
  }
}

TEST_F(TextDraw, TextIsTransparentInTheForegroundColour) {
  gfx_set_color(7);
  gfx_fill_rect(0, 0, 40, 10);
  txt_set_colors(13, 15);
  txt_set_inter(1);
  txt_draw(5, 3, "C C");
  EXPECT_EQ(gfx_get_pixel(0, 5, 3), 13);
  EXPECT_EQ(gfx_get_pixel(0, 6, 3), 7);    // inside the glyph's cell, no ink
  EXPECT_EQ(gfx_get_pixel(0, 8, 4), 7);    // the blank paints nothing
  EXPECT_EQ(gfx_get_pixel(0, 9, 4), 7);
  EXPECT_EQ(gfx_get_pixel(0, 0, 0), 7);
  int white = 0;
  for (int y = 0; y <= 10; ++y)
    for (int x = 0; x <= 40; ++x) white += gfx_get_pixel(0, x, y) == 15;
  EXPECT_EQ(white, 0);
  // Drawn twice one pixel apart, both colours show.
  txt_set_colors(5, 15);
  txt_draw(20, 3, "A");
  txt_set_colors(13, 15);
  txt_draw(21, 3, "A");
  EXPECT_EQ(gfx_get_pixel(0, 20, 3), 5);
  EXPECT_EQ(gfx_get_pixel(0, 23, 3), 13);
}

TEST_F(TextDraw, ClippingKeepsTextInsideTheRectangleAndTheScreen) {
  txt_set_clip(12, 21, 11, 22);   // corners in either order
  txt_draw(10, 20, "A");
  EXPECT_EQ(picture(9, 19, 13, 24, 4),
            ".....\n"
            ".....\n"
            "..##.\n"
            "..##.\n"
            ".....\n"
            ".....\n");
  txt_clear_clip();
  gfx_clear(0);
  txt_draw(638, 347, "AAA");
  txt_draw(-2, -2, "AAA");
  EXPECT_EQ(gfx_get_pixel(0, 639, 349), 4);
  EXPECT_EQ(gfx_get_pixel(0, 0, 0), 4);
  EXPECT_EQ(gfx_get_pixel(0, 0, 2), 0);
}

TEST_F(TextDraw, DrawsOnTheActivePageAndMarksPageZeroOnly) {
  gfx_take_dirty();
  gfx_set_active_page(1);
  txt_draw(0, 0, "A");
  EXPECT_EQ(gfx_take_dirty(), 0);
  EXPECT_EQ(gfx_get_pixel(1, 0, 0), 4);
  EXPECT_EQ(gfx_get_pixel(0, 0, 0), 0);
  gfx_set_active_page(0);
  txt_draw(0, 0, "A");
  EXPECT_EQ(gfx_take_dirty(), 1);
}

TEST_F(TextDraw, WithoutAFontNothingHappens) {
  EXPECT_EQ(txt_font_height(), HEIGHT);
  txt_free_font(font);   // the current font: the kit forgets it
  font = nullptr;
  EXPECT_EQ(txt_font_height(), 0);
  EXPECT_EQ(txt_string_width("AB"), 0);
  txt_draw(0, 0, "AB");
  txt_draw(0, 0, nullptr);
  EXPECT_EQ(gfx_get_pixel(0, 0, 0), 0);
}

TEST_F(TextDraw, EveryCallGivesOneTextLogLineWithTheUnalignedPoint) {
  bool own_log = !platform_settings.text_log[0];
  if (own_log)
    std::snprintf(platform_settings.text_log, sizeof platform_settings.text_log, "text_draw_test.log");
  std::string log_path = platform_settings.text_log;
  txt_set_align(TXT_CENTER, TXT_TOP);
  txt_draw(320, 118, "ACB marker one");
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_draw(7, 9, "A");
  txt_draw(8, 9, "B marker two");
  std::ifstream in(log_path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (line.find("TSTFACE") != std::string::npos) lines.push_back(line);
  ASSERT_GE(lines.size(), 3u);
  size_t n = lines.size();
  EXPECT_EQ(lines[n - 3], "320\t118\tTSTFACE\tACB marker one");
  EXPECT_EQ(lines[n - 2], "7\t9\tTSTFACE\tA");
  EXPECT_EQ(lines[n - 1], "8\t9\tTSTFACE\tB marker two");
  if (own_log) std::remove(log_path.c_str());
}

}  // namespace
