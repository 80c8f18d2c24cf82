// The shared input loop of the sixteen-entry lists.
#include "framework/menus/list_input.h"

#include <cstdio>

#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/menus/list_bars.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/help_screens.h"
#include "framework/windows/icons.h"
#include "framework/windows/screen.h"
#include "platform/keyboard.h"
#include "platform/timer.h"

namespace {

constexpr int16_t MSG_ILLEGAL_INPUT = 1;
// The two positions must lie on either side of x 40, where bar_words tells the bars apart.
constexpr int16_t MAIN_BAR = 600;
constexpr int16_t PAGE_BAR = 25;
constexpr int16_t STEP_X = 610;   // a point inside the main bar for the F4 and F6 steps
// Scan codes, delivered as the second read after a zero byte; as plain characters the same values
// would mean something else.
constexpr uint8_t KEY_F4 = '>', KEY_F6 = '@', KEY_F10 = 'D';

// What one input gave: nothing yet, or an action for the list.
struct Outcome {
  bool done;
  ListAction action;
};

// The action is only a filler here; done has to be tested before it is used.
constexpr Outcome WAIT = {false, ListAction::PICK};

Outcome act(ListAction action) { return {true, action}; }

bool inside(int16_t x, int16_t y, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// One group up or down: the F4 and F6 keys and bar keys (code '>' or '@',
// which the step animates) or an arrow of the bar (code 0).
Outcome step_up(ListInput* in, int16_t x, uint8_t code) {
  // At the first group nothing is drawn and the wait goes on, so the list is not refilled for
  // nothing.
  if (shown_list_group() <= 1) return WAIT;
  // Has to be set before the scroll, because scroll_list_up reads it to decide whether to flash
  // the bar key.
  command_key = code;
  scroll_list_up(x, 0, MAIN_BAR, PAGE_BAR, in->count);
  return act(ListAction::SCROLLED);
}

Outcome step_down(ListInput* in, int16_t x, uint8_t code) {
  if (last_list_group_shown(in->count)) return WAIT;
  command_key = code;
  scroll_list_down(x, 0, MAIN_BAR, PAGE_BAR, in->count);
  return act(ListAction::SCROLLED);
}

// A bar counts only when the list is long enough to have it: the main one from 17 entries, the
// page one from 1777. The columns are the same inner ones that the scroll functions test.
bool on_bar(const ListInput* in, int16_t x) {
  bool on_main = x >= MAIN_BAR + 1 && x <= MAIN_BAR + 20 && in->count > 16;
  bool on_page = list_is_long(in->count) != 0 && x >= PAGE_BAR + 1 && x <= PAGE_BAR + 20;
  return on_main || on_page;
}

// Leaves out the arrow boxes, whose clicks go through left_click. With the track top at 110 the
// rows are 112 to 234.
bool on_track(const ListInput* in, int16_t x, int16_t y) {
  return on_bar(in, x) && y >= list_track_top + 2 && y <= list_track_top + 124;
}

Outcome key(ListInput* in, int16_t* entry) {
  int c = kbd_read();
  // The pointer is moved away along with the erased prompt, to a spot outside the entries, the bar
  // keys and the scroll bar; left in place, it would bring the same prompt back on the next pass.
  if (in->hover.state != 0) {
    erase_list_prompt(&in->hover);
    hide_mouse();
    set_mouse_position(620, 300);
    show_mouse();
  }
  if (c == 0) {
    int scan = kbd_read();
    if (scan == KEY_F4) return step_up(in, STEP_X, KEY_F4);
    if (scan == KEY_F6) return step_down(in, STEP_X, KEY_F6);
    if (scan == KEY_F10) return act(ListAction::HELP);
    return WAIT;
  }
  if (c == 27) return act(ListAction::LEAVE);
  if (c >= 'A' && c <= 'P') c = c - 'A' + 'a';
  // The letter is not compared with in->count, and neither is a click, so PICK can name a slot
  // beyond the list's last entry.
  if (c >= 'a' && c <= 'p') {
    *entry = static_cast<int16_t>(c - 'a');
    return act(ListAction::PICK);
  }
  show_message(MSG_ILLEGAL_INPUT);
  return WAIT;
}

Outcome left_click(ListInput* in, int16_t x, int16_t y, int16_t* entry) {
  const bool shown = keycon_display != KEYCONS_HIDDEN;
  // Must come before the header test below, whose rectangle also covers this keycon.
  if (!shown && inside(x, y, 525, 45, 565, 73)) return act(ListAction::HELP);
  if (inside(x, y, 525, 45, 615, 73) || inside(x, y, 575, 305, 615, 333)) {
    in->help_state = click_header_icons(x, y, in->help_state);
    return WAIT;
  }
  // A press in the bar key row that falls between two keys ends here and does nothing.
  if (shown && y >= 300 && y <= 331) {
    if (x >= 101 && x <= 145) return act(ListAction::LEAVE);
    if (x >= 233 && x <= 277) return step_up(in, STEP_X, KEY_F4);
    if (x >= 365 && x <= 409) return step_down(in, STEP_X, KEY_F6);
    if (x >= 497 && x <= 541) return act(ListAction::HELP);
    return WAIT;
  }
  *entry = list_entry_at(x, y);
  if (*entry >= 0) return act(ListAction::PICK);
  int16_t top = list_track_top;
  if (on_bar(in, x)) {
    // The real x is passed on so that the scroll function knows which bar was pressed, and code 0
    // keeps the bar keys from flashing.
    if (y >= top - 14 && y <= top) return step_up(in, x, 0);
    if (y >= top + 126 && y <= top + 139) return step_down(in, x, 0);
  }
  return WAIT;
}

}  // namespace

ListInput make_list_input(int32_t count, const ListPromptCodes& prompts, bool right_button_picks, int16_t pause) {
  ListInput in = {};
  in.count = count;
  in.prompts = prompts;
  in.right_button_picks = right_button_picks;
  in.pause = pause;
  in.hover = {ListHoverKind::NONE, 0};
  in.help_state = static_cast<int16_t>(mouse_help_on == 1 ? 10 : 0);
  in.filled = true;
  return in;
}

ListAction wait_list_action(ListInput* in, int16_t* entry) {
  // Runs on the first call and after each scroll, once the caller has filled the list: it drops
  // the redraw and moved words the scroll left set and shows the pointer again.
  if (in->filled) {
    list_bar_redraw = page_bar_redraw = 0;
    list_thumb_moved = page_thumb_moved = 0;
    show_mouse();
    in->filled = false;
  }
  for (;;) {
    tmr_delay_ticks(in->pause);
    Outcome out = WAIT;
    // Buttons and position from one reading of the driver.
    MouseRegs status = {3, 0, 0, 0, nullptr};
    call_mouse_driver(&status);
    int16_t x, y, button;
    // A left button held on the track starts a drag at once, while other clicks wait for their
    // release. This test comes first so that the press is not left to the click branch.
    if ((status.bx & 1) != 0 && on_track(in, status.cx, status.dx)) {
      erase_list_prompt(&in->hover);
      drag_scroll_thumb(status.cx, status.dx, MAIN_BAR, PAGE_BAR);
      // The result is SCROLLED even if the thumb ends where it began, because the drag has blanked
      // the entries and they must be filled again.
      clamp_to_last_list_group(in->count, MAIN_BAR);
      out = act(ListAction::SCROLLED);
    } else if (take_list_click(&x, &y, &button)) {
      erase_list_prompt(&in->hover);
      if (button == 0) {
        out = left_click(in, x, y, entry);
      } else if (in->right_button_picks) {
        *entry = list_entry_at(x, y);
        if (*entry >= 0) out = act(ListAction::PICK);
      }
    } else if (mouse_help_on == 1) {
      hover_list_screen_codes(&in->hover, status.cx, status.dx, in->count, in->prompts);
    }
    // A key is read only when the mouse gave no action; otherwise it stays waiting for the next
    // call.
    if (!out.done && kbd_hit()) out = key(in, entry);
    if (!out.done) continue;
    if (out.action == ListAction::SCROLLED) in->filled = true;
    return out.action;
  }
}

void show_list_help(const char* id) {
  command_key = KEY_F10;
  // With the keycons hidden, animate_list_key returns at once, so the help keycon in the header is
  // highlighted instead and put back after the screens.
  if (keycon_display == KEYCONS_HIDDEN) draw_help_keycon(10, 525, 45);
  animate_list_key(KEY_F10);
  // The id is cut to fit the buffer, and passing it through %s keeps a percent sign in it from
  // being read as a format.
  std::snprintf(help_screen_id, sizeof help_screen_id, "%s", id);
  show_help_screens();
  command_key = 0;
  if (keycon_display == KEYCONS_HIDDEN) draw_help_keycon(5, 525, 45);
}
