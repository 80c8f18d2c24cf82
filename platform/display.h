// Display pages and drawing primitives of the 640 x 350, 16-colour screen.
// Page 0 is shown, page 1 is a hidden store of the same size. Every call draws
// on the active page (page 0 unless gfx_set_active_page says otherwise) and is
// clipped to the screen. Colours are palette indexes 0..15 (the EGA palette).
// Where a rectangle is meant, its two corners may be given in either order.
//
// Line style: 16 bits, bit 15 for the first pixel of a line; a 1 bit draws,
// a 0 bit leaves the pixel as it was. The pattern starts afresh with every
// line and with every edge of a rectangle or polygon outline. Ellipses are
// always drawn solid.
//
// Fill mask: 8 rows of 8 bits laid over the screen from (0, 0) (row y & 7,
// bit 7 - (x & 7)), used by every filled shape. A 1 bit sets the pixel to the
// current colour; a 0 bit leaves it as it was, so that a 50 % mask over a
// picture greys it while the picture stays readable beneath.
#pragma once
#include <cstdint>

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 350;

// Graphics mode: display type 5 selects 640 x 350 x 16. The text mode calls
// hide the window (text screens go to the terminal).
int gfx_set_display(int display_type);          // 0 on success
int gfx_graphics_mode_on();                     // 0 on success
void gfx_text_mode(int bios_mode);              // back to a text mode; writes nothing
int gfx_current_video_mode();                   // BIOS mode number now in force

void gfx_set_active_page(int page);
int gfx_active_page();
uint8_t* gfx_page_pixels(int page);             // SCREEN_W * SCREEN_H bytes 0..15, row major; nullptr for no page
uint8_t gfx_get_pixel(int page, int x, int y);

void gfx_set_color(int colour);
int gfx_color();
void gfx_set_line_style(uint16_t style);        // bit 15 first; 0xFFFF solid
void gfx_set_fill_mask(const uint8_t mask[8]);  // nullptr: solid fill
void gfx_set_palette(int index, uint32_t rgb);  // 0x00RRGGBB
uint32_t gfx_palette(int index);

void gfx_point(int x, int y);
void gfx_line(int x1, int y1, int x2, int y2);
void gfx_rect(int x1, int y1, int x2, int y2);       // outline, corners inclusive
void gfx_fill_rect(int x1, int y1, int x2, int y2);  // filled, fill mask applied
void gfx_ellipse(int x1, int y1, int x2, int y2, int filled);
void gfx_polygon(const int16_t* xy, int points, int filled);
void gfx_clear(int colour);                     // whole active page

// Copies the rectangle (x1,y1)-(x2,y2) of src_page to dst_page at (dx,dy).
void gfx_copy_block(int src_page, int x1, int y1, int x2, int y2, int dst_page, int dx, int dy);

// Marks page 0 as changed so that the backend presents it at its next poll.
void gfx_mark_dirty();

// 1 when page 0 changed since the last call (which clears it); the backend
// presents the picture only then.
int gfx_take_dirty();
