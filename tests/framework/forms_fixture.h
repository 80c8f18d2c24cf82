// Helpers of the forms tests: the headless start of the frame tests, a known
// run state for a form, and looks at the framebuffer.
#pragma once
#include <cstring>
#include <string>

#include "frame_fixture.h"
#include "framework/frame/run_state.h"
#include "platform/display.h"

namespace forms_test {

// A planner form in run mode 15 with the keycons shown and mouse help off.
inline void reset_form_state(int16_t screen) {
  program_number = PROGRAM_PLANNER;
  screen_code = screen;
  run_mode = RUN_MODE_NEW;
  keycon_display = KEYCONS_SHOWN;
  mouse_help_on = 0;
  field_entry_state = 1;
  field_exit_code = 0;
  prev_field_request = 0;
  picked_field = 0;
  command_key = 0;
  event_transfer_state = 0;
  marked_line_count = 0;
  printer_state = PRINTER_NONE;
  print_from_screen = 0;
  return_mode = 0;
  bar_type = 0;
  bar_key_count = 0;
  bar_letter_count = -2;
  bar_letters_off = 0;
  list_track_top = 110;
  for (int16_t& a : accessory_active) a = 0;
  for (int16_t& d : accessory_done) d = 0;
  for (int16_t& f : icon_keycon_flags) f = 0;
  std::memset(field_buffer, 0, sizeof(field_buffer));
  build_halftone_pattern();
}

// Starts headless with the script, a white screen on page 0.
inline void start(const std::string& script) {
  frame_test::start_headless(script);
  gfx_set_active_page(0);
  gfx_set_fill_mask(nullptr);
  gfx_set_line_style(0xFFFF);
  gfx_clear(15);
}

inline uint8_t pixel(int x, int y) { return gfx_get_pixel(0, x, y); }

// Number of pixels of colour c in the rectangle of page 0.
inline int count_colour(int x1, int y1, int x2, int y2, int c) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += gfx_get_pixel(0, x, y) == c;
  return n;
}

inline bool region_equal(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x1, int y1, int x2,
                         int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (a[y * SCREEN_W + x] != b[y * SCREEN_W + x]) return false;
  return true;
}

}  // namespace forms_test
