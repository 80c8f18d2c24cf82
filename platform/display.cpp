// Display pages, palette, video modes, clearing and block copies between
// pages. The drawing primitives are in gfx_draw.cpp.
#include "platform/display.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/gfx_state.h"
#include "platform/platform.h"

namespace {

constexpr int DISPLAY_TYPE_EGA = 5;
constexpr int VIDEO_MODE_EGA = 0x10;
constexpr int VIDEO_MODE_TEXT = 0x03;

constexpr uint32_t EGA_PALETTE[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Starts zeroed, so display_type is 0 and gfx_graphics_mode_on fails until gfx_set_display has
// accepted type 5.
GfxState initial_state() {
  GfxState s{};
  std::memcpy(s.palette, EGA_PALETTE, sizeof s.palette);
  s.colour = 15;
  s.line_style = 0xFFFF;
  s.video_mode = VIDEO_MODE_TEXT;
  return s;
}

int order_low(int a, int b) { return a < b ? a : b; }
int order_high(int a, int b) { return a < b ? b : a; }

}  // namespace

GfxState gfx_state = initial_state();

int gfx_set_display(int display_type) {
  if (display_type != DISPLAY_TYPE_EGA) return -1;
  gfx_state.display_type = display_type;
  return 0;
}

// Resets pages, palette and active page, but colour, line style and fill mask carry over from
// before the switch.
int gfx_graphics_mode_on() {
  if (gfx_state.display_type != DISPLAY_TYPE_EGA) return -1;
  platform_init();
  // Setting the BIOS mode clears the whole video memory.
  std::memset(gfx_state.pages, 0, sizeof gfx_state.pages);
  std::memcpy(gfx_state.palette, EGA_PALETTE, sizeof gfx_state.palette);
  gfx_state.active_page = 0;
  gfx_state.video_mode = VIDEO_MODE_EGA;
  gfx_state.dirty = 1;
  backend_set_graphics(1);
  return 0;
}

// Pages and palette stay as they are; it is the next gfx_graphics_mode_on that wipes them.
void gfx_text_mode(int bios_mode) {
  platform_init();
  gfx_state.video_mode = bios_mode;
  backend_set_graphics(0);
}

int gfx_current_video_mode() { return gfx_state.video_mode; }

// Any other number is ignored and the previous page stays active, so active_page can index pages
// unchecked.
void gfx_set_active_page(int page) {
  if (page == 0 || page == 1) gfx_state.active_page = page;
}

int gfx_active_page() { return gfx_state.active_page; }

// Writing through this pointer sets no dirty flag; after changing page 0 call gfx_mark_dirty.
uint8_t* gfx_page_pixels(int page) {
  if (page != 0 && page != 1) return nullptr;
  return gfx_state.pages[page];
}

uint8_t gfx_get_pixel(int page, int x, int y) {
  if (page != 0 && page != 1) return 0;
  if (x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H) return 0;
  return gfx_state.pages[page][y * SCREEN_W + x];
}

// Wraps instead of refusing: 16 becomes 0 and -1 becomes 15.
void gfx_set_color(int colour) { gfx_state.colour = colour & 15; }

int gfx_color() { return gfx_state.colour; }

void gfx_set_line_style(uint16_t style) { gfx_state.line_style = style; }

// The eight bytes are copied, so the caller's array may go away; nullptr only drops the flag and
// leaves the old bytes.
void gfx_set_fill_mask(const uint8_t mask[8]) {
  gfx_state.has_fill_mask = mask != nullptr;
  if (mask) std::memcpy(gfx_state.fill_mask, mask, sizeof gfx_state.fill_mask);
}

// A new palette entry alters the shown picture without touching a pixel, hence the dirty mark.
void gfx_set_palette(int index, uint32_t rgb) {
  if (index < 0 || index > 15) return;
  gfx_state.palette[index] = rgb & 0xFFFFFF;
  gfx_state.dirty = 1;
}

uint32_t gfx_palette(int index) {
  if (index < 0 || index > 15) return 0;
  return gfx_state.palette[index];
}

// One byte holds one pixel, so a memset fills the page; the hidden page needs no presenting.
void gfx_clear(int colour) {
  std::memset(gfx_state.pages[gfx_state.active_page], colour & 15, SCREEN_W * SCREEN_H);
  if (gfx_state.active_page == 0) gfx_state.dirty = 1;
}

void gfx_copy_block(int src_page, int x1, int y1, int x2, int y2, int dst_page, int dx, int dy) {
  if ((src_page != 0 && src_page != 1) || (dst_page != 0 && dst_page != 1)) return;
  int sx = order_low(x1, x2);
  int sy = order_low(y1, y2);
  int w = order_high(x1, x2) - sx + 1;
  int h = order_high(y1, y2) - sy + 1;
  // Clip the source to the screen, moving the target with it, then the target.
  if (sx < 0) { w += sx; dx -= sx; sx = 0; }
  if (sy < 0) { h += sy; dy -= sy; sy = 0; }
  if (dx < 0) { w += dx; sx -= dx; dx = 0; }
  if (dy < 0) { h += dy; sy -= dy; dy = 0; }
  // Both starts are non-negative by now; one beyond the right or bottom edge gives a size of zero
  // or less, which the next check drops.
  w = order_low(w, order_low(SCREEN_W - sx, SCREEN_W - dx));
  h = order_low(h, order_low(SCREEN_H - sy, SCREEN_H - dy));
  if (w <= 0 || h <= 0) return;
  const uint8_t* src = gfx_state.pages[src_page];
  uint8_t* dst = gfx_state.pages[dst_page];
  // Rows are copied bottom-up when the target lies below the source on the
  // same page, so that an overlapping copy reads every row before it is hit.
  bool bottom_up = src_page == dst_page && dy > sy;
  for (int i = 0; i < h; ++i) {
    int row = bottom_up ? h - 1 - i : i;
    // Within one row source and target may overlap sideways, which memmove allows and memcpy does
    // not.
    std::memmove(dst + (dy + row) * SCREEN_W + dx, src + (sy + row) * SCREEN_W + sx, w);
  }
  if (dst_page == 0) gfx_state.dirty = 1;
}

void gfx_mark_dirty() { gfx_state.dirty = 1; }

// Reading clears the flag, so a second caller would take the change away from the backend.
int gfx_take_dirty() {
  int was = gfx_state.dirty;
  gfx_state.dirty = 0;
  return was;
}
