// The outputs a test run asks for: the text log's lines and the snapshot,
// an 8-bit palette PNG of page 0 with the palette in force.
#include <gtest/gtest.h>

#include <cstdio>
#include <png.h>

#include "platform/display.h"
#include "platform/logs.h"
#include "script_fixture.h"

namespace {

TEST(InputLogs, TextLogLinesAsDrawn) {
  std::string log = scratch_dir() + "/text.log";
  setenv("TORVA_TEXT_LOG", log.c_str(), 1);
  start_headless("");
  // The log file is opened at its first line, so the setting above holds.
  log_text(321, 118, "BIT5X8", "Action Window");
  log_text(-5, 0, "HLV16", " tab\tand # ");
  unsetenv("TORVA_TEXT_LOG");
  settings_read();
  EXPECT_EQ(read_file(log), "321\t118\tBIT5X8\tAction Window\n-5\t0\tHLV16\t tab\tand # \n");
}

TEST(InputLogs, SnapshotKeepsIndexesAndPalette) {
  std::string path = scratch_dir() + "/page.png";
  uint8_t* page = gfx_page_pixels(0);
  ASSERT_NE(page, nullptr);
  uint32_t old_palette = gfx_palette(12);
  page[0] = 12;
  page[SCREEN_W * SCREEN_H - 1] = 3;
  gfx_set_palette(12, 0x123456);
  ASSERT_EQ(snapshot_write(path.c_str()), 0);
  gfx_set_palette(12, old_palette);

  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  EXPECT_EQ(png_get_image_width(png, info), (png_uint_32)SCREEN_W);
  EXPECT_EQ(png_get_image_height(png, info), (png_uint_32)SCREEN_H);
  EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_PALETTE);
  png_colorp palette = nullptr;
  int colours = 0;
  png_get_PLTE(png, info, &palette, &colours);
  ASSERT_EQ(colours, 16);
  EXPECT_EQ(palette[12].red, 0x12);
  EXPECT_EQ(palette[12].green, 0x34);
  EXPECT_EQ(palette[12].blue, 0x56);
  png_bytepp rows = png_get_rows(png, info);
  EXPECT_EQ(rows[0][0], 12);
  EXPECT_EQ(rows[SCREEN_H - 1][SCREEN_W - 1], 3);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
}

}  // namespace
