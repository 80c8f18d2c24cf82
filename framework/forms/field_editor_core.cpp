// The shared field editor: entry, the wait loop, the text cursor and exit.
//
// Rules that hold over the whole call: the text never grows past max_chars
// (at most 81, the buffer less its terminator; a text already longer counts
// as full); field_exit_code is 0 from the end of the entry steps on; exit
// code 3 ("nothing typed") is given only when the text is empty now and was
// empty when the field was entered.
#include <cstring>

#include "framework/forms/field_editor.h"
#include "framework/menus/command_bar.h"
#include "framework/frame/mouse_driver.h"
#include "framework/windows/mouse_help.h"
#include "framework/forms/form_zones.h"
#include "framework/forms/zones.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "framework/windows/screen_stash.h"
#include "framework/forms/text_cursor.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/text.h"

int16_t editor_transfer_choosing() {
  return (event_transfer_state == 6669 || event_transfer_state == 7779) ? 1 : 0;
}

int16_t editor_text_length() { return static_cast<int16_t>(strnlen(field_buffer, FIELD_MAX_CHARS)); }

// The character's own width: its advance in the editor's text style less the
// spacing that style adds after every character.
int16_t editor_char_width(char c) {
  const char s[2] = {c, '\0'};
  const int w = txt_string_width(s) - field_text_spacing();
  return static_cast<int16_t>(w < 0 ? 0 : w);
}

int16_t editor_is_digit_screen(const EditorCall* call) {
  for (int16_t i = 0; i < call->build->digit_screen_count; ++i)
    if (call->build->digit_screens[i] == screen_code) return 1;
  return 0;
}

void editor_select_text_style() {
  txt_set_font(font_hlv13);
  txt_set_face(is_box_field_screen() ? 0x21 : 0x20);
  txt_set_inter(field_text_spacing());
  txt_set_colors(5, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

void editor_flash_bar_key(uint8_t code) {
  const uint8_t keep = command_key;
  command_key = code;
  flash_bar_key();
  command_key = keep;
}

void editor_draw_cursor(EditorCall* call) {
  if (call->cursor_drawn || editor_transfer_choosing()) return;
  const int x = call->cursor_x;
  const int y = call->y;
  const int h = call->cursor_h;
  hide_mouse();
  save_cursor_cell(static_cast<int16_t>(x), static_cast<int16_t>(y));
  if (screen_code == SCREEN_UNDERLINE_CURSOR) {
    gfx_set_line_style(0xFFFF);
    gfx_set_color(5);
    gfx_line(x, y + h, x + 10, y + h);
  } else if (run_mode == RUN_MODE_NEW || run_mode == 30) {
    gfx_set_line_style(0xFFFF);
    gfx_set_color(5);
    gfx_fill_rect(x, y + 2, x + 10, y + h);
    gfx_set_color(13);
    gfx_rect(x + 1, y + 3, x + 9, y + h - 1);
  } else {
    gfx_set_line_style(0xFFFF);
    gfx_set_color(4);
    gfx_rect(x, y + 2, x + 10, y + h);
    gfx_set_line_style(0x9999);
    gfx_set_color(13);
    gfx_rect(x, y + 2, x + 10, y + h);
    gfx_set_line_style(0xFFFF);
  }
  call->cursor_drawn = 1;
  if (screen_code != SCREEN_UNDERLINE_CURSOR) show_mouse();
}

void editor_erase_cursor(EditorCall* call) {
  if (!call->cursor_drawn) return;
  hide_mouse();
  restore_cursor_cell(call->cursor_x, call->y);
  call->cursor_drawn = 0;
  show_mouse();
}

void editor_begin(EditorCall* call, const FieldEditorBuild* build, int16_t max_chars, int16_t x, int16_t y,
                  int16_t x_right) {
  std::memset(call, 0, sizeof(*call));
  call->build = build;
  call->max_chars = max_chars > FIELD_MAX_CHARS ? FIELD_MAX_CHARS : (max_chars < 0 ? 0 : max_chars);
  call->x = x;
  call->y = y;
  call->x_right = x_right;
  call->cursor_x = x;

  set_mouse_range(10, screen_code >= SCREEN_BOX_FIELD_FIRST ? 250 : 40, 630, 340);
  if (editor_transfer_choosing()) show_transfer_message(0);
  call->cursor_h = cursor_cell_height();
  call->store_ready = screen_stash(0, 0) == 1 ? 1 : 0;

  field_buffer[FIELD_MAX_CHARS] = '\0';
  if (run_mode != RUN_MODE_EDIT) std::memset(field_buffer, 0, sizeof(field_buffer));
  call->entered_empty = editor_text_length() == 0 ? 1 : 0;

  if (field_exit_code == EXIT_KEEP_POINTER)
    field_exit_code = 0;
  else
    set_mouse_position(620, 300);
  field_exit_code = EXIT_ACCEPTED;

  editor_select_text_style();
  call->spacing = field_text_spacing();
  if (run_mode == RUN_MODE_EDIT) {
    // The caller has drawn the kept text; the cursor starts at its end when
    // it fits the field, else the line is shown from its end.
    editor_move_end(call);
  }
  if (field_entry_state == 4) {
    field_entry_state = 0;
    editor_type_char(call, static_cast<char>(command_key));
  } else {
    command_key = 0;
  }
}

void editor_finish(EditorCall* call, int16_t result) {
  gfx_set_line_style(0xFFFF);
  if (!call->keep_cursor) editor_erase_cursor(call);
  if (!call->keep_stores) screen_stash(0, 3);
  call->finished = 1;
  call->result = result;
}

namespace {

// A click of the button (0 left, 1 right) that the driver saw between two
// looks without the button being down at either (a tap): only its release
// count and position tell of it.
int16_t tapped(int16_t button, int16_t* x, int16_t* y) {
  MouseRegs release = {6, button, 0, 0, nullptr};
  call_mouse_driver(&release);
  if (release.bx <= 0) return 0;
  *x = release.cx;
  *y = release.dx;
  return 1;
}

void erase_hover(EditorCall* call) {
  if (call->hover == 0) return;
  show_mouse_help(MH_ERASE, hover_box_x, hover_box_y);
  call->hover = 0;
}

}  // namespace

int16_t edit_field_with(const FieldEditorBuild* build, int16_t max_chars, int16_t x, int16_t y,
                        int16_t x_right) {
  EditorCall call;
  editor_begin(&call, build, max_chars, x, y, x_right);
  editor_run(&call, editor_handle_key);
  return call.result;
}

void editor_run(EditorCall* call_ptr, void (*handle_key)(EditorCall* call)) {
  EditorCall& call = *call_ptr;
  while (!call.finished) {
    editor_draw_cursor(&call);
    // Buttons and position come from one driver call, so that a click is
    // seen with the place where it happened.
    MouseRegs regs = {3, 0, 0, 0, nullptr};
    call_mouse_driver(&regs);
    const int16_t left = (regs.bx & 1) ? 1 : 0;
    const int16_t right = (regs.bx & 2) ? 1 : 0;
    int16_t mx = regs.cx;
    int16_t my = regs.dx;
    if (left || right) erase_hover(&call);
    // A press is acted on where it is and then taken whole, so that its
    // release does not count again as a tap here or on the next screen.
    if (left) {
      editor_click(&call, mx, my);
      take_button_release(0);
      continue;
    }
    if (right) {
      click_editor_icons(mx, my);
      take_button_release(1);
      continue;
    }
    if (tapped(0, &mx, &my)) {
      erase_hover(&call);
      editor_click(&call, mx, my);
      continue;
    }
    if (tapped(1, &mx, &my)) {
      erase_hover(&call);
      click_editor_icons(mx, my);
      continue;
    }
    if (mouse_help_on == 1) editor_hover(&call, mx, my);
    if (kbd_hit()) handle_key(&call);
  }
}
