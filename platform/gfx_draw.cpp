// Drawing primitives on the active page: points, styled lines, rectangles,
// ellipses and polygons. Every pixel goes through the clipped plotters, so a
// shape may lie partly or wholly off the screen.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/display.h"
#include "platform/gfx_state.h"

namespace {

constexpr int MAX_POLYGON_CROSSINGS = 64;

void swap_ints(int& a, int& b) {
  int t = a;
  a = b;
  b = t;
}

void order(int& a, int& b) {
  if (a > b) swap_ints(a, b);
}

// One line, endpoints included. styled: the line style decides each pixel;
// otherwise every pixel goes through the fill mask (edges of filled shapes).
void trace_line(int x1, int y1, int x2, int y2, bool styled) {
  int dx = std::abs(x2 - x1);
  int dy = -std::abs(y2 - y1);
  int step_x = x1 < x2 ? 1 : -1;
  int step_y = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (int i = 0;; ++i) {
    if (!styled)
      gfx_plot_masked(x1, y1);
    else if (gfx_state.line_style & (0x8000u >> (i & 15)))
      gfx_plot(x1, y1);
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x1 += step_x; }
    if (e2 <= dx) { err += dx; y1 += step_y; }
  }
}

// The rows of an ellipse inscribed in the box (x1,y1)-(x2,y2): a pixel
// belongs to it when its centre lies inside the ellipse that touches the
// box's outer edges, so every row of the box holds at least one pixel.
struct EllipseRows {
  int x1, y1, x2, y2;
};

bool ellipse_row(const EllipseRows& e, int y, int& left, int& right) {
  if (y < e.y1 || y > e.y2) return false;
  double cx = (e.x1 + e.x2) / 2.0;
  double cy = (e.y1 + e.y2) / 2.0;
  double a = (e.x2 - e.x1 + 1) / 2.0;
  double b = (e.y2 - e.y1 + 1) / 2.0;
  double t = (y - cy) / b;
  double half = a * std::sqrt(t * t < 1.0 ? 1.0 - t * t : 0.0);
  left = (int)std::ceil(cx - half);
  right = (int)std::floor(cx + half);
  if (left > right) {
    left = (int)std::floor(cx);
    right = (int)std::ceil(cx);
  }
  return true;
}

bool in_ellipse(const EllipseRows& e, int x, int y) {
  int left, right;
  return ellipse_row(e, y, left, right) && x >= left && x <= right;
}

}  // namespace

void gfx_plot(int x, int y) {
  if (x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H) return;
  gfx_state.pages[gfx_state.active_page][y * SCREEN_W + x] = (uint8_t)gfx_state.colour;
  if (gfx_state.active_page == 0) gfx_state.dirty = 1;
}

void gfx_plot_masked(int x, int y) {
  if (gfx_state.has_fill_mask && !(gfx_state.fill_mask[y & 7] & (0x80u >> (x & 7)))) return;
  gfx_plot(x, y);
}

void gfx_fill_span(int x1, int x2, int y) {
  if (y < 0 || y >= SCREEN_H) return;
  if (x1 < 0) x1 = 0;
  if (x2 >= SCREEN_W) x2 = SCREEN_W - 1;
  if (x1 > x2) return;
  if (!gfx_state.has_fill_mask) {
    std::memset(&gfx_state.pages[gfx_state.active_page][y * SCREEN_W + x1], gfx_state.colour, x2 - x1 + 1);
    if (gfx_state.active_page == 0) gfx_state.dirty = 1;
    return;
  }
  for (int x = x1; x <= x2; ++x) gfx_plot_masked(x, y);
}

void gfx_point(int x, int y) { gfx_plot(x, y); }

void gfx_line(int x1, int y1, int x2, int y2) { trace_line(x1, y1, x2, y2, true); }

void gfx_rect(int x1, int y1, int x2, int y2) {
  order(x1, x2);
  order(y1, y2);
  trace_line(x1, y1, x2, y1, true);
  if (y2 == y1) return;
  trace_line(x1, y2, x2, y2, true);
  if (y2 - y1 < 2) return;
  trace_line(x1, y1 + 1, x1, y2 - 1, true);
  if (x2 != x1) trace_line(x2, y1 + 1, x2, y2 - 1, true);
}

void gfx_fill_rect(int x1, int y1, int x2, int y2) {
  order(x1, x2);
  order(y1, y2);
  if (y1 < 0) y1 = 0;
  if (y2 >= SCREEN_H) y2 = SCREEN_H - 1;
  for (int y = y1; y <= y2; ++y) gfx_fill_span(x1, x2, y);
}

void gfx_ellipse(int x1, int y1, int x2, int y2, int filled) {
  order(x1, x2);
  order(y1, y2);
  EllipseRows e{x1, y1, x2, y2};
  int top = y1 < 0 ? 0 : y1;
  int bottom = y2 >= SCREEN_H ? SCREEN_H - 1 : y2;
  for (int y = top; y <= bottom; ++y) {
    int left, right;
    ellipse_row(e, y, left, right);
    if (filled) {
      gfx_fill_span(left, right, y);
      continue;
    }
    // The outline is the filled shape's border: its pixels that have a
    // neighbour outside the shape. It closes without gaps at any size.
    if (left < -1) left = -1;
    if (right > SCREEN_W) right = SCREEN_W;
    for (int x = left; x <= right; ++x) {
      if (!in_ellipse(e, x - 1, y) || !in_ellipse(e, x + 1, y) || !in_ellipse(e, x, y - 1) ||
          !in_ellipse(e, x, y + 1))
        gfx_plot(x, y);
    }
  }
}

void gfx_polygon(const int16_t* xy, int points, int filled) {
  if (!xy || points <= 0) return;
  if (!filled) {
    for (int i = 0; i < points; ++i) {
      int j = (i + 1) % points;
      trace_line(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1], true);
    }
    return;
  }
  int top = xy[1], bottom = xy[1];
  for (int i = 1; i < points; ++i) {
    if (xy[2 * i + 1] < top) top = xy[2 * i + 1];
    if (xy[2 * i + 1] > bottom) bottom = xy[2 * i + 1];
  }
  if (top < 0) top = 0;
  if (bottom >= SCREEN_H) bottom = SCREEN_H - 1;
  // Even-odd scan lines through the pixel centres; each edge counts for the
  // rows from its upper end up to, not including, its lower end.
  for (int y = top; y <= bottom; ++y) {
    double cross[MAX_POLYGON_CROSSINGS];
    int count = 0;
    for (int i = 0; i < points && count < MAX_POLYGON_CROSSINGS; ++i) {
      int j = (i + 1) % points;
      int ax = xy[2 * i], ay = xy[2 * i + 1], bx = xy[2 * j], by = xy[2 * j + 1];
      if (ay == by) continue;
      if (ay > by) { swap_ints(ax, bx); swap_ints(ay, by); }
      if (y < ay || y >= by) continue;
      cross[count++] = ax + (double)(y - ay) * (bx - ax) / (by - ay);
    }
    for (int i = 1; i < count; ++i)
      for (int k = i; k > 0 && cross[k - 1] > cross[k]; --k) {
        double t = cross[k];
        cross[k] = cross[k - 1];
        cross[k - 1] = t;
      }
    for (int i = 0; i + 1 < count; i += 2)
      gfx_fill_span((int)std::ceil(cross[i]), (int)std::floor(cross[i + 1]), y);
  }
  // The edges belong to the filled shape as well, so thin parts stay visible.
  for (int i = 0; i < points; ++i) {
    int j = (i + 1) % points;
    trace_line(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1], false);
  }
}
