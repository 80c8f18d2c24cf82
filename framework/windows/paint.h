// Small drawing steps shared by the pictures of the header, the keycons, the
// command bar and the prompt box: a rectangle filled or outlined in one
// colour, and a set of single points relative to a corner.
#pragma once
#include <cstdint>

#include "platform/display.h"

inline void paint_fill(int colour, int x1, int y1, int x2, int y2) {
  gfx_set_color(colour);
  gfx_fill_rect(x1, y1, x2, y2);
}

inline void paint_outline(int colour, int x1, int y1, int x2, int y2) {
  gfx_set_color(colour);
  gfx_rect(x1, y1, x2, y2);
}

// Sets the points (x + dx, y + dy) of a table in the current colour.
inline void paint_points(const int16_t (*xy)[2], int count, int x, int y) {
  for (int i = 0; i < count; ++i) gfx_point(x + xy[i][0], y + xy[i][1]);
}
