// The field editor's keys: the digit-only screens, Esc, Enter and Tab, the
// extended keys (cursor keys, accessory hot keys, function keys, help) and
// the characters typed.
#include "framework/menus/command_bar.h"
#include "framework/forms/field_editor.h"
#include "framework/forms/form_zones.h"
#include "framework/windows/help_screens.h"
#include "framework/windows/icons.h"
#include "framework/frame/mouse_driver.h"
#include "framework/windows/mouse_help.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/keyboard.h"

namespace {

// The exit code of Enter, Tab and Down: 3 only when nothing is there and
// nothing was there when the field was entered.
int16_t nothing_typed(const EditorCall* call) {
  // entered_empty was set once by editor_begin, so a field that held "AB" and was backspaced to
  // nothing gives 0 here and counts as accepted, not as untouched.
  return (call->pos == 0 && editor_text_length() == 0 && call->entered_empty) ? 1 : 0;
}

// A key refused on a digit-only screen.
int16_t refused_on_digit_screen(const EditorCall* call, int key) {
  if (!editor_is_digit_screen(call)) return 0;
  // Key 0 must pass: it announces an extended key, and refusing it would leave the scan code in
  // the keyboard queue to be read as a key of its own. Tab is not in this list and is refused.
  const int always = key == 0 || key == KEY_ESC || key == KEY_ENTER || key == KEY_BACKSPACE;
  if (always) return 0;
  // With three digits before the cursor even a fourth digit is refused; Esc, Enter, Backspace and
  // the extended keys have already passed above.
  if (screen_code == SCREEN_AREA_CODE && call->pos >= 3) return 1;
  return (key >= '0' && key <= '9') ? 0 : 1;
}

// Enter or Tab while a form loop edits its fields, and Down.
void accept_field(EditorCall* call, uint8_t key) {
  field_entry_state = 0;
  field_exit_code = nothing_typed(call) ? EXIT_NOTHING_TYPED : EXIT_ACCEPTED;
  editor_erase_cursor(call);
  command_key = key;
  editor_finish(call, 0);
}

// F1, F2, F4, F8 (and F7, F9 where they act as F8): end input with the key.
void end_with_function_key(EditorCall* call, uint8_t key, int16_t from_keyboard) {
  // Returns before anything is changed, so the editor simply goes on waiting.
  if ((key == KEY_F1 || key == KEY_F4) && is_entry_screen()) return;
  command_key = key;
  if (key == KEY_F2) field_entry_state = 0;
  if ((key == KEY_F8 || key == KEY_F9) && program_number == PROGRAM_PLANNER) field_entry_state = 0;
  if (key == KEY_F1 || key == KEY_F2 || key == KEY_F4) editor_erase_cursor(call);
  field_exit_code = EXIT_COMMAND;
  if (keycon_display != KEYCONS_HIDDEN && event_transfer_state != 8888) editor_flash_bar_key(key);
  // Tells editor_finish to leave the cursor drawn; F1, F2 and F4 have erased it above.
  call->keep_cursor = (from_keyboard && (key == KEY_F8 || key == KEY_F9 || key == KEY_F7)) ? 1 : 0;
  editor_finish(call, 0);
}

void handle_extended(EditorCall* call, uint8_t scan) {
  // While a transfer is being chosen only help gets through.
  if (editor_transfer_choosing() && scan != KEY_F10) return;
  switch (scan) {
    case KEY_DOWN:
      accept_field(call, KEY_DOWN);
      return;
    case KEY_INS:
      // editor_begin clears the whole call, so each field starts in overwrite mode.
      call->insert = call->insert ? 0 : 1;
      return;
    case KEY_UP:
    case KEY_SHIFT_TAB:
      // This global outlives the call: if it is still 1 in the next field, Enter or Tab there goes
      // through accept_field, which sets it back to 0.
      field_entry_state = 1;
      prev_field_request = 1;
      editor_erase_cursor(call);
      editor_finish(call, 0);
      return;
    case KEY_LEFT:
      editor_move_left(call);
      return;
    case KEY_RIGHT:
      editor_move_right(call);
      return;
    case KEY_HOME:
      editor_move_home(call);
      return;
    case KEY_END:
      editor_move_end(call);
      return;
    case KEY_F5:
    case KEY_F11:
    case KEY_F12:
      if (scan == call->build->ignored_hot_key) return;
      command_key = scan;
      // The numbers are the accessory's place in the saved states: F12 gives 1 (tickler), F11
      // gives 2 (calendar), F5 gives 3 (phone).
      editor_open_accessory(call, scan == KEY_F12 ? 1 : (scan == KEY_F11 ? 2 : 3));
      return;
    case KEY_F6:
      if (is_day_screen()) {
        editor_erase_cursor(call);
        start_event_pick(call->cursor_x, call->y);
      }
      return;
    case KEY_F7:
      if (is_day_screen()) end_with_function_key(call, KEY_F7, 1);
      return;
    case KEY_F9:
      // With no line marked, F9 ends the event pick and its return value becomes the result of the
      // call; with marked lines it ends input as a command key.
      if (is_day_screen() && marked_line_count == 0) {
        const int16_t r = end_event_pick(call->cursor_x, call->y);
        call->finished = 1;
        call->result = r;
        return;
      }
      end_with_function_key(call, KEY_F9, 1);
      return;
    case KEY_F1:
    case KEY_F2:
    case KEY_F4:
    case KEY_F8:
      end_with_function_key(call, scan, 1);
      return;
    case KEY_F10:
      editor_show_help(call);
      return;
    default:
      return;
  }
}

}  // namespace

void editor_show_help(EditorCall* call) {
  command_key = KEY_F10;
  if (keycon_display != KEYCONS_HIDDEN) {
    editor_flash_bar_key(KEY_F10);
  } else {
    hide_mouse();
    draw_help_keycon(ICON_HIGHLIGHTED, 535, 45);
    show_mouse();
  }
  // The cursor's cell is restored before the help screens cover it; editor_run draws the cursor
  // again on its next round.
  editor_erase_cursor(call);
  show_help_screens();
  command_key = 0;
  if (keycon_display == KEYCONS_HIDDEN) {
    hide_mouse();
    draw_help_keycon(ICON_NORMAL, 535, 45);
    show_mouse();
  }
}

void editor_handle_key(EditorCall* call) {
  // The prompt is taken off before the key acts, and the pointer is moved away from the zone that
  // raised it.
  if (call->hover != 0) {
    show_mouse_help(MH_ERASE, hover_box_x, hover_box_y);
    call->hover = 0;
    set_mouse_position(620, 300);
  }
  const int key = kbd_read();
  if (refused_on_digit_screen(call, key)) {
    editor_erase_cursor(call);
    show_message(1);
    return;
  }
  if (key == KEY_ESC) {
    command_key = KEY_ESC;
    field_exit_code = EXIT_COMMAND;
    if (keycon_display != KEYCONS_HIDDEN && !is_box_field_screen())
      editor_flash_bar_key(KEY_ESC);
    call->keep_cursor = 1;
    editor_finish(call, 0);
    return;
  }
  // Must come before the general Enter and Tab branch below, which leaves field_entry_state as it
  // is.
  if (field_entry_state == 1 && (key == KEY_ENTER || key == KEY_TAB)) {
    accept_field(call, static_cast<uint8_t>(key));
    return;
  }
  if (key == 0) {
    const uint8_t scan = static_cast<uint8_t>(kbd_read());
    // The build's own handler sees the scan code first; a nonzero return means it has dealt with
    // the key.
    if (call->build->extended_key && call->build->extended_key(call, scan)) return;
    handle_extended(call, scan);
    return;
  }
  command_key = static_cast<uint8_t>(key);
  if (key == KEY_ENTER || key == KEY_TAB) {
    editor_erase_cursor(call);
    // Otherwise the code stays at the accepted value editor_begin gave it.
    if (nothing_typed(call)) field_exit_code = EXIT_NOTHING_TYPED;
    editor_finish(call, 0);
  } else if (key == KEY_BACKSPACE) {
    editor_backspace(call);
  } else {
    // May end the call too: a character that brings the cursor to max_chars finishes the field
    // without Enter.
    editor_type_char(call, static_cast<char>(key));
  }
}
