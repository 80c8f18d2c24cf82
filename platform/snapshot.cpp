// The snapshot: display page 0 as an 8-bit palette PNG with the current
// 16-colour palette, so that a test can read back both the colour indexes
// and the colours.
#include <cstdio>
#include <png.h>

#include "platform/backend.h"
#include "platform/display.h"

int snapshot_write(const char* path) {
  const uint8_t* page = gfx_page_pixels(0);
  if (!path || !path[0] || !page) return -1;
  FILE* f = std::fopen(path, "wbe");
  if (!f) return -1;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(f);
    return -1;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, SCREEN_W, SCREEN_H, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    uint32_t rgb = gfx_palette(i);
    palette[i].red = (png_byte)(rgb >> 16);
    palette[i].green = (png_byte)(rgb >> 8);
    palette[i].blue = (png_byte)rgb;
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  png_byte row[SCREEN_W];
  for (int y = 0; y < SCREEN_H; ++y) {
    for (int x = 0; x < SCREEN_W; ++x) row[x] = page[y * SCREEN_W + x] & 15;
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0 ? 0 : -1;
}
