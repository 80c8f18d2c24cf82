// The input loop of the menu of boxed numbered choices: keys, clicks on the
// boxes, the bar keys and the header switches, mouse help, and the choice.
// The menu keeps a Mouse Help switch of its own that starts off with every
// call.
#include "framework/menus/accessory_menu.h"

#include <cstdio>

#include "framework/menus/command_bar.h"
#include "framework/frame/frame.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/help_screens.h"
#include "framework/windows/icons.h"
#include "framework/frame/mouse_driver.h"
#include "framework/windows/mouse_help.h"
#include "framework/frame/params.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/dos_file.h"
#include "platform/keyboard.h"
#include "platform/timer.h"

namespace {

constexpr int16_t MSG_ILLEGAL_INPUT = 1;

// State of one run of the menu, passed to every handler. At most one of prompt_code and
// header_state is nonzero, because hover looks for a new prompt of one kind only while the other
// is down. pause is the number of ticks before the next poll; the loop sets it back to 4 each
// round.
struct MenuRun {
  const MenuForm* form;
  int16_t help_switch;   // the menu's own Mouse Help switch
  int16_t prompt_code;   // prompt shown by the menu's own zones, 0 none
  int16_t prompt_x, prompt_y;
  Zone prompt_zone;
  int16_t header_state;  // prompt shown by the header icons, 0 none
  int16_t pause;
};

bool accessory(const MenuRun& run) { return run.form->has_exit != 0; }

// The accessory menu has five boxes, the last (index 4) being Exit.
int16_t item_count(const MenuRun& run) { return accessory(run) ? 5 : run.form->items; }

void erase_prompts(MenuRun& run) {
  if (run.prompt_code != 0) show_mouse_help(MH_ERASE, run.prompt_x, run.prompt_y);
  if (run.header_state != 0) show_mouse_help(MH_ERASE, hover_box_x, hover_box_y);
  run.prompt_code = 0;
  run.header_state = 0;
}

// command_key is cleared afterwards so that the 'D' set by press_help_key does not linger as if it
// were a choice.
void run_help(MenuRun& run) {
  hide_mouse();
  snprintf(help_screen_id, sizeof help_screen_id, "%s", run.form->help_id);
  show_help_screens();
  command_key = 0;
  if (keycon_display == KEYCONS_HIDDEN) draw_help_keycon(5, 525, 45);
}

void press_help_key(MenuRun& run) {
  command_key = 'D';
  if (keycon_display == KEYCONS_HIDDEN)
    draw_help_keycon(10, 525, 45);
  else
    flash_bar_key();
  run_help(run);
}

// The item index of a digit or Esc (the Exit item), -1 when not a choice.
int16_t choice_index(const MenuRun& run, uint8_t key) {
  // On a menu without an Exit box Esc gives -1, which the callers treat as a real answer that ends
  // the menu; only -2 means no choice.
  if (key == 27) return accessory(run) ? 4 : -1;
  int16_t k = static_cast<int16_t>(key - '1');
  // '3' gives index 2. '0' gives k = -1 and is turned into -2 here, which keeps it apart from Esc.
  return k >= 0 && k < run.form->items ? k : -2;
}

// The prompt zone and code under the pointer, or code 0.
int16_t menu_prompt_at(const MenuRun& run, int16_t x, int16_t y, Zone* zone, int16_t* px, int16_t* py) {
  for (int16_t k = 0; k < item_count(run); k++) {
    Zone box = menu_item_box(run.form, k);
    if (!zone_holds(box, x, y)) continue;
    *zone = box;
    *px = 245;
    *py = 145;
    if (!accessory(run)) return static_cast<int16_t>(902 + k);
    // The third box gives 163 in the calendar and 183 otherwise.
    return static_cast<int16_t>((program_number == PROGRAM_CALENDAR ? 160 : 180) + k + 1);
  }
  if (keycon_display == KEYCONS_HIDDEN || y < 293 || y > 324) return 0;
  static const int16_t accessory_x[] = {8, 103, 198, 293, 388, 483};
  static const int16_t phase_x16[] = {0, 71, 154, 237, 320, 403, 486};
  static const int16_t phase_x6[] = {0, 52, 126, 200, 274, 348, 422, 490};
  static const uint8_t codes[] = {27, '1', '2', '3', '4', '5', '6', 'D'};
  int16_t slot = 0;
  for (uint8_t code : codes) {
    int16_t x1, x2;
    if (!menu_bar_key_range(run.form, code, &x1, &x2)) continue;
    // Slots count only the keys this form's bar has, so they index the prompt positions from left
    // to right. On an accessory bar without '5' and '6', 'D' is slot 5 and its prompt stands at x
    // = 483.
    int16_t this_slot = slot++;
    if (x < x1 || x > x2) continue;
    *zone = {x1, 293, x2, 324};
    *py = 240;
    if (accessory(run)) {
      *px = accessory_x[this_slot];
      if (code == 27) return static_cast<int16_t>(screen_code + 194);
      if (code == 'D') return 5;
      return static_cast<int16_t>(screen_code + 190 + (code - '1'));
    }
    *px = run.form->bar_type == 6 ? phase_x6[this_slot] : phase_x16[this_slot];
    if (code == 27) return 20;
    if (code == 'D') return 33;
    return static_cast<int16_t>(911 + (code - '0'));
  }
  return 0;
}

// While a menu prompt is up, the only work is to erase it once the pointer leaves its zone. A
// waiting key suspends all prompt changes; the main loop reads it in the same round, and key
// erases what is still shown.
void hover(MenuRun& run, int16_t x, int16_t y) {
  if (run.prompt_code != 0) {
    if (!kbd_hit() && !zone_holds(run.prompt_zone, x, y)) {
      show_mouse_help(MH_ERASE, run.prompt_x, run.prompt_y);
      run.prompt_code = 0;
    }
    return;
  }
  if (run.header_state == 0 && !kbd_hit()) {
    Zone zone;
    int16_t px, py;
    int16_t code = menu_prompt_at(run, x, y, &zone, &px, &py);
    if (code != 0) {
      show_mouse_help(code, px, py);
      run.prompt_code = code;
      run.prompt_zone = zone;
      run.prompt_x = px;
      run.prompt_y = py;
      return;
    }
  }
  if (!kbd_hit()) run.header_state = hover_header_icons(x, y, run.header_state);
}

void click_mouse_help_icon(MenuRun& run) {
  // help_switch decides the direction, so the first click of a call turns help on whatever
  // mouse_help_on held. mouse_help_on is the word the main loop tests before it polls for
  // hovering.
  if (run.help_switch == 0) {
    draw_mouse_help_icon(10, 575, 45);
    mouse_help_on = 1;
    run.help_switch = 1;
  } else {
    draw_mouse_help_icon(5, 575, 45);
    mouse_help_on = 0;
    show_mouse_help(MH_ERASE, 490, 81);
    run.help_switch = 0;
  }
  run.pause = 9;
}

void restore_keycons(MenuRun& run) {
  draw_keycon(5, 525, 45);
  gfx_set_color(15);
  gfx_fill_rect(11, 305, 629, 333);
  set_menu_bar_words(run.form);
  keycon_display = KEYCONS_SHOWN;
  draw_command_keys(1, 3);
  tmr_delay_ticks(9);
  save_parameters(0, 0, 0, 0);
}

void hide_keycons() {
  draw_keycon(10, 525, 45);
  gfx_set_color(15);
  gfx_fill_rect(11, 300, 629, 339);
  draw_keycon(10, 575, 305);
  draw_help_keycon(5, 525, 45);
  keycon_display = KEYCONS_HIDDEN;
  save_parameters(0, 0, 0, 0);
  tmr_delay_ticks(9);
}

// A left click: the chosen item index, or -2 when nothing is chosen.
int16_t click(MenuRun& run, int16_t x, int16_t y) {
  // Prompts come down before any click is handled, as the branches below redraw icons or leave the
  // menu.
  erase_prompts(run);
  bool hidden = keycon_display == KEYCONS_HIDDEN;
  if (zone_holds({575, 45, 625, 73}, x, y)) {
    click_mouse_help_icon(run);
    return -2;
  }
  if (hidden && zone_holds({575, 305, 615, 333}, x, y)) {
    restore_keycons(run);
    return -2;
  }
  // The same icon spot has two meanings: with the keycons hidden it opens help, with them shown it
  // hides them.
  if (zone_holds({525, 45, 565, 73}, x, y)) {
    if (hidden) {
      draw_help_keycon(10, 525, 45);
      run_help(run);
    } else {
      hide_keycons();
    }
    return -2;
  }
  if (!hidden && y >= 300 && y <= 331) {
    static const uint8_t codes[] = {27, '1', '2', '3', '4', '5', '6', 'D'};
    for (uint8_t code : codes) {
      int16_t x1, x2;
      if (!menu_bar_key_range(run.form, code, &x1, &x2) || x < x1 || x > x2) continue;
      if (code == 'D') {
        press_help_key(run);
        return -2;
      }
      // A bar click is recorded as the matching key, so choose cannot tell it from typing: '3'
      // returns index 2, and Esc returns 4 or -1 as in choice_index.
      command_key = code;
      return code == 27 ? (accessory(run) ? 4 : -1) : static_cast<int16_t>(code - '1');
    }
  }
  for (int16_t k = 0; k < item_count(run); k++) {
    if (!zone_holds(menu_item_box(run.form, k), x, y)) continue;
    // The Exit box is stored as Esc, which is what choose and set_accessory_choice test for; the
    // other boxes become '1' + k.
    command_key = static_cast<uint8_t>(accessory(run) && k == 4 ? 27 : '1' + k);
    return k;
  }
  return -2;
}

// A key: the chosen item index, -1 for Esc on the phase menu, -2 for none.
int16_t key(MenuRun& run) {
  int16_t c = static_cast<int16_t>(kbd_read());
  if (run.prompt_code != 0 || run.header_state != 0) {
    erase_prompts(run);
    set_mouse_position(620, 300);
  }
  // A zero announces a key sent in two parts. The second read is needed even when the code is not
  // 'D', or that code would be taken for a typed character in the next round.
  if (c == 0) {
    if (kbd_read() == 'D') press_help_key(run);
    return -2;
  }
  int16_t k = choice_index(run, static_cast<uint8_t>(c));
  if (k == -2) {
    show_message(MSG_ILLEGAL_INPUT);
    return -2;
  }
  command_key = static_cast<uint8_t>(c);
  return k;
}

// Turns command_key into run_mode and accessory_submode, the result of the accessory menu. For '3'
// outside the calendar accessory_submode keeps its earlier value. The message for '3' and '4' does
// not undo the run mode already set.
void set_accessory_choice() {
  bool calendar = program_number == PROGRAM_CALENDAR;
  switch (command_key) {
    case '1': run_mode = RUN_MODE_NEW; accessory_submode = calendar ? 1 : 0; break;
    case '2': run_mode = RUN_MODE_NEW; accessory_submode = calendar ? 2 : 6; break;
    case '3':
    case '4':
      if (command_key == '3') {
        run_mode = RUN_MODE_EDIT;
        if (calendar) accessory_submode = 3;
      } else {
        run_mode = RUN_MODE_PRINT;
        accessory_submode = 0;
      }
      if (dos_exists(calendar ? "CALENDAR.TDB" : "TICKLER.TDB")) show_message(calendar ? 87 : 86);
      break;
    default:
      run_mode = RUN_MODE_LEAVE;
      accessory_submode = 0;
      month = 0;
      year_index = 0;
      break;
  }
}

int16_t choose(MenuRun& run, int16_t k) {
  hide_mouse();
  bool esc = command_key == 27;
  // Esc on a menu without an Exit box arrives with k = -1, so there is no box to draw as chosen.
  if (!(esc && !accessory(run))) draw_menu_item(run.form, k, 1);
  if (accessory(run) && esc) accessory_done[program_number == PROGRAM_CALENDAR ? 1 : 0] = 1;
  if (keycon_display != KEYCONS_HIDDEN) flash_bar_key();
  draw_action_bar(200, 100, 255);
  if (!accessory(run)) {
    if (esc) return_to_shell(0);
    menu_choice = command_key;
    hover_row = 0;
    // The phase menu returns the key's character code, not the index: '2' returns 50. The
    // accessory menu returns 0 and leaves its answer in the run state.
    return command_key;
  }
  set_accessory_choice();
  hover_row = 0;
  return 0;
}

}  // namespace

int16_t shared_run_main_menu() { return run_menu_of(&shared_menu_forms); }

int16_t run_menu_of(const MenuForms* forms) {
  MenuRun run = {current_menu_form(forms), 0, 0, 0, 0, {0, 0, 0, 0}, 0, 4};
  command_key = 0;
  setup_screen_pointer(10, 40, 630, 340, 620, 280);
  draw_main_menu(run.form);
  for (;;) {
    tmr_delay_ticks(run.pause);
    run.pause = 4;
    show_mouse();
    int16_t chosen = -2;
    int16_t x, y;
    if (take_click(&x, &y)) {
      chosen = click(run, x, y);
    } else if (mouse_help_on == 1) {
      // Function 3 of the mouse driver reports the pointer position in cx and dx.
      MouseRegs status = {3, 0, 0, 0, nullptr};
      call_mouse_driver(&status);
      hover(run, status.cx, status.dx);
    }
    // A click that chose something wins; the keyboard is read only when the round has no choice
    // yet.
    if (chosen == -2 && kbd_hit()) chosen = key(run);
    if (chosen != -2) return choose(run, chosen);
  }
}
