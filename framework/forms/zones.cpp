// The prompts over a table of zones, the click on release and the bar-key
// flash.
#include "framework/forms/zones.h"

#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/mouse_help.h"
#include "platform/keyboard.h"

// The state is first_state plus the zone's index: with first_state 50, zone 2 gives 52, and 52
// leads back to its box for the erase. first_state must be above 0, as 0 means no prompt; states
// outside the table's range are returned unchanged.
int16_t hover_prompt_zones(const ZonePrompt* zones, int count, int16_t first_state, int16_t x, int16_t y,
                           int16_t hover) {
  if (hover == 0) {
    if (kbd_hit()) return hover;
    const int i = zone_under(zones, count, x, y);
    if (i < 0) return hover;
    show_mouse_help(zones[i].code, zones[i].box_x, zones[i].box_y);
    return static_cast<int16_t>(first_state + i);
  }
  const int i = hover - first_state;
  if (i < 0 || i >= count || kbd_hit()) return hover;
  if (zone_holds(zones[i].zone, x, y)) return hover;
  show_mouse_help(MH_ERASE, zones[i].box_x, zones[i].box_y);
  return 0;
}

// Mouse function 6 reports the releases of a button since it was last asked, so a click is taken
// once. x and y stay unset when there was none.
bool take_click(int16_t* x, int16_t* y) {
  MouseRegs release = {6, 0, 0, 0, nullptr};
  call_mouse_driver(&release);
  mouse_release_count = release.bx;
  if (mouse_release_count == 0) return false;
  *x = release.cx;
  *y = release.dx;
  return true;
}

// Button 1 is the right one; mouse_release_count is left alone.
bool take_right_click(int16_t* x, int16_t* y) {
  MouseRegs release = {6, 1, 0, 0, nullptr};
  call_mouse_driver(&release);
  if (release.bx == 0) return false;
  *x = release.cx;
  *y = release.dx;
  return true;
}

void wait_for_release() { take_button_release(0); }

void flash_bar_key() {
  for (bar_flash_step = 0; bar_flash_step < 2; ++bar_flash_step)
    draw_command_keys(0, static_cast<int16_t>(3 * bar_flash_step));
}
