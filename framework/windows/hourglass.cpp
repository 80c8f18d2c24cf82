// The hourglass that blinks once in an open message box: drawn, erased after
// the clock's seconds move on, drawn again after the next second.
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/timer.h"

namespace {

// Blinks an hourglass by drawing it, painting over it and drawing it again, each change timed by
// the clock's seconds. show_hourglass_pause picks position and outline colour once and uses them
// for both drawings, and it blocks until the second one is done.
void draw_hourglass(int outline_colour, int top) {
  gfx_set_line_style(0xFFFF);
  gfx_set_color(outline_colour);
  gfx_line(311, top, 327, top);
  gfx_line(311, top + 22, 327, top + 22);
  gfx_line(312, top + 1, 318, top + 11);
  gfx_line(318, top + 11, 312, top + 21);
  gfx_line(326, top + 1, 320, top + 11);
  gfx_line(320, top + 11, 326, top + 21);
  gfx_set_color(5);
  const int16_t upper[6] = {315, static_cast<int16_t>(top + 6), 323, static_cast<int16_t>(top + 6), 319,
                            static_cast<int16_t>(top + 10)};
  const int16_t lower[6] = {319, static_cast<int16_t>(top + 14), 325, static_cast<int16_t>(top + 21), 313,
                            static_cast<int16_t>(top + 21)};
  gfx_polygon(upper, 3, 1);
  gfx_polygon(lower, 3, 1);
}

void wait_next_second() {
  ClockTime now;
  clock_now(&now);
  int start = now.second;
  // Testing for a different second, not a larger one, also works from 59 to 0. The wait lasts only
  // for what is left of the current second.
  do {
    tmr_delay_ticks(1);
    clock_now(&now);
  } while (now.second == start);
}

}  // namespace

void show_hourglass_pause(int16_t kind) {
  int top = screen_code == SCREEN_LOW_BOX ? 202 : 183;
  int outline_colour = kind == 3 ? 11 : 13;
  draw_hourglass(outline_colour, top);
  wait_next_second();
  gfx_set_color(15);
  // The filled area reaches two pixels beyond the outline on every side, so nothing of it remains.
  gfx_fill_rect(309, top - 2, 329, top + 24);
  wait_next_second();
  draw_hourglass(outline_colour, top);
}
