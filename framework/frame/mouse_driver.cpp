// The mouse operations over the platform's mouse driver, all through the one
// gate call_mouse_driver with the driver's function numbers.
#include "framework/frame/mouse_driver.h"

#include "framework/frame/run_state.h"
#include "platform/mouse.h"

// Every operation here becomes one MouseRegs record. The gate call_mouse_driver switches on its
// ax, calls the platform driver and writes the results back into the same record, from which the
// wrappers pick the register they need. The release queries also leave their count in the shared
// mouse_release_count. Showing and hiding move a counter rather than a flag, so calls have to
// balance, and the pointer-wait pair measures that counter to put it back.
const uint16_t hand_screen_mask[16] = {
    0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE000, 0xE000, 0xE000, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
};
// Bit 15 is the leftmost pixel of a row. In row 0 the screen mask E1FF clears columns 3 to 6 and
// 1E00 here draws the same four, the fingertip; in row 1, 1200 draws just columns 3 and 6, the
// finger's two edges.
const uint16_t hand_cursor_mask[16] = {
    0x1E00, 0x1200, 0x1200, 0x1200, 0x1200, 0x13FF, 0x1249, 0x1249,
    0xF249, 0x9001, 0x9001, 0x9001, 0x8001, 0x8001, 0x8001, 0xFFFF,
};

// Functions without a result in ax, and unknown numbers, return the function number that came in.
int16_t call_mouse_driver(MouseRegs* regs) {
  int x = 0, y = 0, count = 0;
  switch (regs->ax) {
    case 0:
      // The driver's own result stays in bx, which is what reset_mouse returns; ax is reduced to
      // -1 for a positive result and 0 otherwise.
      regs->bx = static_cast<int16_t>(mouse_drv_reset());
      regs->ax = regs->bx > 0 ? -1 : 0;
      break;
    case 1:
      mouse_drv_show();
      break;
    case 2:
      mouse_drv_hide();
      break;
    case 3:
      regs->bx = static_cast<int16_t>(mouse_drv_status(&x, &y));
      regs->cx = static_cast<int16_t>(x);
      regs->dx = static_cast<int16_t>(y);
      break;
    case 4:
      mouse_drv_set_position(regs->cx, regs->dx);
      break;
    case 6:
      // ax comes back as the button state, not a status code; take_button_release tests its bits.
      regs->ax = static_cast<int16_t>(mouse_drv_release(regs->bx, &count, &x, &y));
      regs->bx = static_cast<int16_t>(count);
      regs->cx = static_cast<int16_t>(x);
      regs->dx = static_cast<int16_t>(y);
      break;
    case 7:
      mouse_drv_set_range_x(regs->cx, regs->dx);
      break;
    case 8:
      mouse_drv_set_range_y(regs->cx, regs->dx);
      break;
    case 0x2A:
      regs->ax = static_cast<int16_t>(mouse_drv_show_counter());
      break;
    case 9:
      if (regs->masks != nullptr) {
        mouse_drv_set_pointer(regs->bx, regs->cx, regs->masks, regs->masks + 16);
      }
      break;
    default:
      break;
  }
  return regs->ax;
}

static MouseRegs driver_call(int16_t function, int16_t bx, int16_t cx, int16_t dx) {
  MouseRegs regs{function, bx, cx, dx, nullptr};
  call_mouse_driver(&regs);
  return regs;
}

int16_t reset_mouse() { return driver_call(0, 0, 0, 0).bx; }
void show_mouse() { driver_call(1, 0, 0, 0); }
void hide_mouse() { driver_call(2, 0, 0, 0); }
int16_t left_button_down() { return (driver_call(3, 0, 0, 0).bx & 1) ? 1 : 0; }
int16_t right_button_down() { return (driver_call(3, 0, 0, 0).bx & 2) ? 1 : 0; }
int16_t mouse_x() { return driver_call(3, 0, 0, 0).cx; }
int16_t mouse_y() { return driver_call(3, 0, 0, 0).dx; }
void set_mouse_position(int16_t x, int16_t y) { driver_call(4, 0, x, y); }

// Each call overwrites mouse_release_count with its own query's count, so after reading x and then
// y the count is that of the second query.
int16_t mouse_release_x(int16_t button) {
  MouseRegs regs = driver_call(6, button, 0, 0);
  mouse_release_count = regs.bx;
  return regs.cx;
}

int16_t mouse_release_y(int16_t button) {
  MouseRegs regs = driver_call(6, button, 0, 0);
  mouse_release_count = regs.bx;
  return regs.dx;
}

void set_mouse_range(int16_t x_min, int16_t y_min, int16_t x_max, int16_t y_max) {
  driver_call(7, 0, x_min, x_max);
  driver_call(8, 0, y_min, y_max);
}

void set_pointer_shape(int16_t hot_x, int16_t hot_y, const uint16_t screen_mask[16],
                       const uint16_t cursor_mask[16]) {
  uint16_t masks[32];
  for (int i = 0; i < 16; ++i) {
    masks[i] = screen_mask[i];
    masks[16 + i] = cursor_mask[i];
  }
  MouseRegs regs{9, hot_x, hot_y, 0, masks};
  call_mouse_driver(&regs);
}

int16_t mouse_show_counter() { return driver_call(0x2A, 0, 0, 0).ax; }

int16_t begin_pointer_wait() {
  const int16_t found = mouse_show_counter();
  // A counter of -2 takes two shows to reach 0; at 0 or above nothing is called.
  for (int16_t c = found; c < 0; ++c) show_mouse();
  return found;
}

void end_pointer_wait(int16_t found) {
  int16_t now = mouse_show_counter();
  for (; now > found; --now) hide_mouse();
  for (; now < found; ++now) show_mouse();
}

void take_button_release(int16_t button) {
  // Button numbers are not state bits: button 0 is bit value 1 and button 1 is bit value 2.
  const int16_t bit = button == 1 ? 2 : 1;
  MouseRegs release;
  do {
    release = driver_call(6, button, 0, 0);
  } while (release.bx == 0 && (release.ax & bit));
  mouse_release_count = release.bx;
}

void setup_screen_pointer(int16_t x_min, int16_t y_min, int16_t x_max, int16_t y_max,
                          int16_t start_x, int16_t start_y) {
  // The reset comes first because it returns the driver to its default shape and range, which
  // would undo the calls below. The pointer is not shown here; that is left to the caller.
  reset_mouse();
  if (pointer_shape != POINTER_ARROW) {
    set_pointer_shape(5, 0, hand_screen_mask, hand_cursor_mask);
  }
  set_mouse_range(x_min, y_min, x_max, y_max);
  set_mouse_position(start_x, start_y);
}
