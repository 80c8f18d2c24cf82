// The mouse driver's semantics in 640 x 350 screen coordinates: reset, a
// show/hide counter, position and buttons, release counts with the position of
// the last release per button (cleared by the query), set position, ranges and
// a 16 x 16 AND/XOR pointer image with a hot spot. Every query is a poll.
#pragma once
#include <cstdint>

int mouse_drv_reset();                                  // number of buttons; pointer hidden, arrow, full range
void mouse_drv_show();
void mouse_drv_hide();
int mouse_drv_status(int* x, int* y);                  // button bits: 1 left, 2 right
// Button 0 left, 1 right: the releases since the last query of that button
// and the position of the last one; returns the button bits as status does.
int mouse_drv_release(int button, int* count, int* x, int* y);
void mouse_drv_set_position(int x, int y);
void mouse_drv_set_range_x(int x_min, int x_max);
void mouse_drv_set_range_y(int y_min, int y_max);
void mouse_drv_set_pointer(int hot_x, int hot_y, const uint16_t screen_mask[16], const uint16_t cursor_mask[16]);
int mouse_drv_show_counter();                           // 0 shown, below 0 hidden (as function 2Ah reports it)
