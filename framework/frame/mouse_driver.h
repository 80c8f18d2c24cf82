// The mouse operations every screen loop polls: reset, show and hide, the
// buttons and the position, the last release per button, moving and
// confining the pointer and the suite's own hand pointer. All go through one
// gate, call_mouse_driver, that speaks the driver's function numbers.
// Coordinates are those of the 640 x 350 screen. There is no event handler:
// a click counts when a release query leaves mouse_release_count above 0.
#pragma once
#include <cstdint>

// Registers of one driver call: ax holds the function number going in and
// the first result coming out; masks is the pointer image of function 9
// (sixteen screen-mask rows, then sixteen cursor-mask rows).
struct MouseRegs {
  int16_t ax, bx, cx, dx;
  const uint16_t* masks;
};

int16_t call_mouse_driver(MouseRegs* regs);

int16_t reset_mouse();
void show_mouse();
void hide_mouse();
int16_t left_button_down();
int16_t right_button_down();
int16_t mouse_x();
int16_t mouse_y();
void set_mouse_position(int16_t x, int16_t y);
int16_t mouse_release_x(int16_t button);   // 0 left, 1 right; count into mouse_release_count
int16_t mouse_release_y(int16_t button);
void set_mouse_range(int16_t x_min, int16_t y_min, int16_t x_max, int16_t y_max);
void set_pointer_shape(int16_t hot_x, int16_t hot_y, const uint16_t screen_mask[16],
                       const uint16_t cursor_mask[16]);

// The hand pointer with the raised index finger, hot spot (5, 0).
extern const uint16_t hand_screen_mask[16];
extern const uint16_t hand_cursor_mask[16];

// The show/hide counter: 0 shown, below 0 hidden (driver function 2Ah).
int16_t mouse_show_counter();

// A wait that needs the pointer (a dialog's buttons): shown for the wait
// whatever the caller had; the counter found is given back to
// end_pointer_wait, which leaves the counter exactly as the wait found it.
int16_t begin_pointer_wait();
void end_pointer_wait(int16_t found);

// A press that was acted on is taken whole: waits until the button (0 left,
// 1 right) is up and reads its release off (into mouse_release_count), so
// that the release does not count as a click again.
void take_button_release(int16_t button);

// A screen's pointer set-up: reset, the hand pointer unless pointer_shape is
// 1, the range and the starting point.
void setup_screen_pointer(int16_t x_min, int16_t y_min, int16_t x_max, int16_t y_max,
                          int16_t start_x, int16_t start_y);
