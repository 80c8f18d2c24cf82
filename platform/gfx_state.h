// The drawing state shared by the display's source files: both pages, the
// palette and the current drawing settings. Only the display's own files
// include this header; everything else goes through display.h.
#pragma once
#include <cstdint>

#include "platform/display.h"

struct GfxState {
  uint8_t pages[2][SCREEN_W * SCREEN_H];
  uint32_t palette[16];
  int active_page;
  int colour;
  uint16_t line_style;
  int has_fill_mask;
  uint8_t fill_mask[8];
  int display_type;
  int video_mode;
  int dirty;
};

extern GfxState gfx_state;

// Sets one pixel of the active page in the current colour; clipped.
void gfx_plot(int x, int y);

// Sets one pixel of the active page through the fill mask; clipped.
void gfx_plot_masked(int x, int y);

// Fills the row y from x1 to x2 (x1 <= x2) through the fill mask; clipped.
void gfx_fill_span(int x1, int x2, int y);
