// The test form's list screen (screen code 99): sixteen entries with the
// scroll bars, the header switches of the list screens and the select
// lists' command bar, with hover prompts for the switches, the main bar and
// the bar keys. Arrow clicks step the list, a press on the track drags the
// thumb; each step reports "group=G page=P thumb=T". Esc ends it.
#include <cstdio>
#include <initializer_list>

#include "formtest.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/icons.h"
#include "framework/menus/list_bars.h"
#include "framework/frame/mouse_driver.h"
#include "framework/windows/mouse_help.h"
#include "framework/frame/run_state.h"
#include "platform/display.h"
#include "platform/keyboard.h"

namespace {

void report() {
  std::printf("group=%d page=%d thumb=%d keycons=%d help=%d\n", list_page * 111 + (list_thumb_y - list_track_top),
              list_page, list_thumb_y, keycon_display, mouse_help_on);
  std::fflush(stdout);
}

// The entries of the group shown: "Group G entry L".
void draw_entries() {
  const int group = list_page * 111 + (list_thumb_y - list_track_top);
  for (int16_t i = 0; i < 16; ++i) {
    std::snprintf(name_slots[i].name, sizeof(name_slots[i].name), "Group %d entry %c", group, 'a' + i);
    draw_list_entry(static_cast<int16_t>('a' + i), i % 2 == 0 ? 8 : 0, static_cast<int16_t>(111 + 17 * (i / 2)));
  }
}

void draw_list(int32_t count) {
  gfx_set_color(15);
  gfx_fill_rect(10, 42, 629, 340);
  draw_keycon(keycon_display == KEYCONS_HIDDEN ? 10 : 5, 525, 45);
  draw_mouse_help_icon(mouse_help_on ? ICON_HIGHLIGHTED : ICON_NORMAL, 575, 45);
  draw_entries();
  list_bars_drawn = 0;
  list_scroll_bar(count);
  draw_scroll_thumb(0, 600);
  gfx_set_color(15);
  gfx_fill_rect(11, 290, 629, 339);
  show_command_bar(5);
}

}  // namespace

void run_list_form(int32_t count) {
  list_track_top = 110;
  list_thumb_y = list_thumb_prev = list_bar_mouse_y = 111;
  page_thumb_y = page_thumb_prev = page_bar_mouse_y = 111;
  list_page = 0;
  draw_list(count);
  int16_t help_state = mouse_help_on ? 10 : 0;
  int16_t header_hover = 0;
  int16_t bar_hover = 0;
  int16_t keys_hover = 0;
  for (;;) {
    MouseRegs regs = {3, 0, 0, 0, nullptr};
    call_mouse_driver(&regs);
    const int16_t x = regs.cx;
    const int16_t y = regs.dx;
    if (regs.bx & 1) {
      for (int16_t* hover : {&header_hover, &bar_hover, &keys_hover}) {
        if (*hover != 0) show_mouse_help(MH_ERASE, hover_box_x, hover_box_y);
        *hover = 0;
      }
      if (x >= 600 && x <= 621 && y >= 95 && y <= 109) {
        scroll_list_up(x, y, 600, 25, count);
      } else if (x >= 600 && x <= 621 && y >= 237 && y <= 251) {
        scroll_list_down(x, y, 600, 25, count);
      } else if (x >= 600 && x <= 621 && y >= 110 && y <= 236) {
        drag_scroll_thumb(x, y, 600, 25);
      } else {
        help_state = click_header_icons(x, y, help_state);
        continue;
      }
      hide_mouse();
      draw_entries();
      show_mouse();
      list_bar_redraw = page_bar_redraw = 0;
      list_thumb_moved = page_thumb_moved = 0;
      report();
      continue;
    }
    if (mouse_help_on == 1) {
      header_hover = hover_header_icons(x, y, header_hover);
      bar_hover = hover_scroll_bar(x, y, bar_hover, 400, 401, 402);
      keys_hover = hover_four_keycons(x, y, keys_hover, 20, 36, 32, 5);
    }
    if (kbd_hit()) {
      const int key = kbd_read();
      if (key == 27) break;
      if (key == 0) kbd_read();
    }
  }
  report();
}
