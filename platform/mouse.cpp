// The mouse driver's semantics in 640 x 350 screen coordinates. The backends
// report the host pointer and buttons; the driver keeps the position inside
// the program's range, counts releases per button with the position of the
// last one (cleared by the query), and keeps a show/hide counter and the
// pointer image, which the window backend draws over the picture.
#include "platform/mouse.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace {

constexpr int BUTTONS = 2;

// The driver's own arrow, hot spot at its tip.
constexpr uint16_t ARROW_SCREEN[16] = {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                                       0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F};
constexpr uint16_t ARROW_CURSOR[16] = {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                                       0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};

// The single driver state, shared by the host-side calls that feed it and the mouse_drv_ calls
// that query it. Once set up, x and y stay within the min and max fields, because each change of
// position or range ends in keep_in_range or sets both afresh.
struct MouseDriver {
  int x, y;
  int buttons;                 // bit 0 left, bit 1 right
  int x_min, x_max, y_min, y_max;
  int show_counter;            // 0 shown, below 0 hidden
  int release_count[BUTTONS];
  int release_x[BUTTONS], release_y[BUTTONS];
  int hot_x, hot_y;
  uint16_t screen_mask[16];
  uint16_t cursor_mask[16];
};

MouseDriver mouse;
// False until the first call, so whichever entry point runs first sets up the defaults through
// ensure_driver.
bool mouse_ready;

int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

void keep_in_range() {
  mouse.x = clamp(mouse.x, mouse.x_min, mouse.x_max);
  mouse.y = clamp(mouse.y, mouse.y_min, mouse.y_max);
}

// Leaves the held buttons alone: a button down across mouse_drv_reset still has its bit set, so
// its later release is counted.
void driver_defaults() {
  mouse.x_min = 0;
  mouse.x_max = SCREEN_W - 1;
  mouse.y_min = 0;
  mouse.y_max = SCREEN_H - 1;
  mouse.x = SCREEN_W / 2;
  mouse.y = SCREEN_H / 2;
  // Starts hidden; one mouse_drv_show brings the counter to 0.
  mouse.show_counter = -1;
  for (int b = 0; b < BUTTONS; ++b) {
    mouse.release_count[b] = 0;
    mouse.release_x[b] = 0;
    mouse.release_y[b] = 0;
  }
  mouse.hot_x = 0;
  mouse.hot_y = 0;
  std::memcpy(mouse.screen_mask, ARROW_SCREEN, sizeof mouse.screen_mask);
  std::memcpy(mouse.cursor_mask, ARROW_CURSOR, sizeof mouse.cursor_mask);
}

void ensure_driver() {
  if (mouse_ready) return;
  mouse_ready = true;
  driver_defaults();
  mouse.buttons = 0;
}

// Swaps before clamping, so the result is an ordered pair within 0..limit, as clamp needs. With
// limit 639, the pair (700, 100) becomes (100, 639).
void order_pair(int* lo, int* hi, int limit) {
  if (*lo > *hi) {
    int t = *lo;
    *lo = *hi;
    *hi = t;
  }
  *lo = clamp(*lo, 0, limit);
  *hi = clamp(*hi, 0, limit);
}

}  // namespace

// Unlike mouse_drv_reset, this also forgets the held buttons and does not warp the host pointer.
void mouse_state_reset() {
  mouse_ready = false;
  ensure_driver();
}

void mouse_host_move(int x, int y) {
  ensure_driver();
  mouse.x = x;
  mouse.y = y;
  keep_in_range();
}

void mouse_host_button(int button, int down) {
  ensure_driver();
  if (button < 0 || button >= BUTTONS) return;
  int bit = 1 << button;
  if (down) {
    // A repeated press changes nothing, and a release counts only if its press was recorded, so a
    // stray or doubled release is ignored.
    mouse.buttons |= bit;
  } else if (mouse.buttons & bit) {
    mouse.buttons &= ~bit;
    ++mouse.release_count[button];
    mouse.release_x[button] = mouse.x;
    mouse.release_y[button] = mouse.y;
  }
}

int mouse_pointer_shown() {
  ensure_driver();
  return mouse.show_counter >= 0;
}

void mouse_position(int* x, int* y) {
  ensure_driver();
  *x = mouse.x;
  *y = mouse.y;
}

// The mask pointers refer to the driver's own arrays, so their contents change with the next
// mouse_drv_set_pointer or reset.
void mouse_pointer_image(int* hot_x, int* hot_y, const uint16_t** screen_mask, const uint16_t** cursor_mask) {
  ensure_driver();
  *hot_x = mouse.hot_x;
  *hot_y = mouse.hot_y;
  *screen_mask = mouse.screen_mask;
  *cursor_mask = mouse.cursor_mask;
}

int mouse_drv_reset() {
  platform_init();
  ensure_driver();
  driver_defaults();
  backend_warp_pointer(mouse.x, mouse.y);
  return BUTTONS;
}

void mouse_drv_show() {
  platform_init();
  ensure_driver();
  // The counter never rises above 0, so extra shows are not saved up, while hides nest: two hides
  // from 0 give -2, and two shows are needed before the pointer is back.
  if (mouse.show_counter < 0) ++mouse.show_counter;
}

void mouse_drv_hide() {
  platform_init();
  ensure_driver();
  --mouse.show_counter;
}

int mouse_drv_show_counter() {
  platform_init();
  ensure_driver();
  return mouse.show_counter;
}

int mouse_drv_status(int* x, int* y) {
  platform_init();
  ensure_driver();
  // Polling comes first so that the position and buttons include host events that have just
  // arrived.
  backend_poll_mouse(POLL_STATUS);
  if (x) *x = mouse.x;
  if (y) *y = mouse.y;
  int buttons = mouse.buttons;
  backend_mouse_seen();
  return buttons;
}

int mouse_drv_release(int button, int* count, int* x, int* y) {
  platform_init();
  ensure_driver();
  backend_poll_mouse(POLL_RELEASE);
  // Any number other than 1 selects button 0, which keeps the index inside the arrays.
  int b = button == 1 ? 1 : 0;
  if (count) *count = mouse.release_count[b];
  if (x) *x = mouse.release_x[b];
  if (y) *y = mouse.release_y[b];
  // Only the count is cleared; the last release position stays and is reported again by a query
  // with no new release.
  mouse.release_count[b] = 0;
  int buttons = mouse.buttons;
  backend_mouse_seen();
  return buttons;
}

void mouse_drv_set_position(int x, int y) {
  platform_init();
  ensure_driver();
  mouse.x = x;
  mouse.y = y;
  keep_in_range();
  // Warps to the clamped position, not the requested one, so host and driver agree.
  backend_warp_pointer(mouse.x, mouse.y);
}

void mouse_drv_set_range_x(int x_min, int x_max) {
  platform_init();
  ensure_driver();
  order_pair(&x_min, &x_max, SCREEN_W - 1);
  mouse.x_min = x_min;
  mouse.x_max = x_max;
  // A narrower range can move the position at once, here without warping the host pointer.
  keep_in_range();
}

void mouse_drv_set_range_y(int y_min, int y_max) {
  platform_init();
  ensure_driver();
  order_pair(&y_min, &y_max, SCREEN_H - 1);
  mouse.y_min = y_min;
  mouse.y_max = y_max;
  keep_in_range();
}

void mouse_drv_set_pointer(int hot_x, int hot_y, const uint16_t screen_mask[16], const uint16_t cursor_mask[16]) {
  platform_init();
  ensure_driver();
  mouse.hot_x = hot_x;
  mouse.hot_y = hot_y;
  // Both masks are copied, 16 words each, so the caller's arrays need not outlive the call;
  // neither may be null.
  std::memcpy(mouse.screen_mask, screen_mask, sizeof mouse.screen_mask);
  std::memcpy(mouse.cursor_mask, cursor_mask, sizeof mouse.cursor_mask);
}
