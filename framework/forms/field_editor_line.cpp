// Typing and the one-line display of the field editor. Character i stands at
// x plus the widths (and spacing) of the visible characters before it; the
// line scrolls sideways by whole characters. Typing moves only the text right
// of the cursor (a block copy through page 1); scrolling redraws the line.
#include <cstring>

#include "framework/forms/field_editor.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/forms/text_cursor.h"
#include "platform/display.h"
#include "platform/text.h"

namespace {

// x of character i of the text, counted from the first visible one.
int char_x(const EditorCall* call, int i) {
  int x = call->x;
  for (int j = call->first_visible; j < i && field_buffer[j] != '\0'; ++j)
    x += editor_char_width(field_buffer[j]) + call->spacing;
  return x;
}

int line_height(const EditorCall* call) {
  const int font_h = txt_font_height();
  return call->cursor_h > font_h ? call->cursor_h : font_h;
}

void clear_from(const EditorCall* call, int x1) {
  if (x1 > call->x_right - 1) return;
  gfx_set_fill_mask(nullptr);
  gfx_set_color(15);
  gfx_fill_rect(x1, call->y, call->x_right - 1, call->y + line_height(call));
}

// 1 when the text from the first visible character ends inside the field, so
// that moving the tail shows everything there is.
int text_fits(const EditorCall* call) { return char_x(call, editor_text_length()) <= call->x_right - 1; }

void draw_char(int x, int y, char c) {
  const char s[2] = {c, '\0'};
  txt_draw(x, y, s);
}

// Scrolls right (first_visible up) until the cursor stands at least 12
// pixels inside the right edge.
void keep_cursor_inside(EditorCall* call) {
  while (call->first_visible < call->pos && char_x(call, call->pos) > call->x_right - 12) ++call->first_visible;
}

}  // namespace

void editor_redraw_line(EditorCall* call) {
  editor_select_text_style();
  hide_mouse();
  clear_from(call, call->x);
  const int len = editor_text_length();
  int x = call->x;
  for (int i = call->first_visible; i < len; ++i) {
    const int w = editor_char_width(field_buffer[i]);
    if (x + w > call->x_right - 1) break;
    draw_char(x, call->y, field_buffer[i]);
    x += w + call->spacing;
  }
  call->cursor_x = static_cast<int16_t>(char_x(call, call->pos));
  show_mouse();
}

void editor_type_char(EditorCall* call, char c) {
  const int len = editor_text_length();
  const int pos = call->pos;
  if (pos >= call->max_chars) return;
  if (call->insert && len >= call->max_chars) return;
  if (!call->insert && pos >= len && len >= call->max_chars) return;
  editor_erase_cursor(call);
  editor_select_text_style();
  hide_mouse();
  const int new_w = editor_char_width(c);
  const int s = call->spacing;
  int scroll = 0;
  if (call->cursor_x + new_w > call->x_right - 10 && call->first_visible < pos) {
    scroll = 1;
    const int first_w = editor_char_width(field_buffer[call->first_visible]);
    call->first_visible = static_cast<int16_t>(call->first_visible + 1);
    if (new_w > first_w && call->first_visible < pos) call->first_visible = static_cast<int16_t>(call->first_visible + 1);
  }
  const int fits = !scroll && text_fits(call);
  const int cx = call->cursor_x;
  if (fits && pos < len) {
    const int old_w = call->insert ? -s : editor_char_width(field_buffer[pos]);
    save_text_tail(static_cast<int16_t>(old_w), static_cast<int16_t>(cx), call->y, call->x_right);
    clear_from(call, cx);
    paste_text_tail_resized(static_cast<int16_t>(old_w), static_cast<int16_t>(new_w), static_cast<int16_t>(cx),
                            call->y, call->x_right);
  } else if (fits) {
    clear_from(call, cx);
  }
  if (call->insert) {
    std::memmove(field_buffer + pos + 1, field_buffer + pos, static_cast<size_t>(len - pos + 1));
    field_buffer[pos] = c;
  } else {
    field_buffer[pos] = c;
    if (pos == len) field_buffer[pos + 1] = '\0';
  }
  call->pos = static_cast<int16_t>(pos + 1);
  if (fits) {
    if (cx + new_w <= call->x_right - 1) draw_char(cx, call->y, c);
    call->cursor_x = static_cast<int16_t>(cx + new_w + s);
  } else {
    keep_cursor_inside(call);
    editor_redraw_line(call);
  }
  show_mouse();
  if (call->pos >= call->max_chars) {
    command_key = static_cast<uint8_t>(c);
    editor_finish(call, 0);
  }
}

void editor_backspace(EditorCall* call) {
  if (call->pos == 0) return;
  editor_erase_cursor(call);
  editor_select_text_style();
  const int pos = call->pos - 1;
  const int w = editor_char_width(field_buffer[pos]);
  const int len = editor_text_length();
  const int at_left_edge = call->first_visible > 0 && pos <= call->first_visible;
  const int fits = text_fits(call);
  std::memmove(field_buffer + pos, field_buffer + pos + 1, static_cast<size_t>(len - pos));
  call->pos = static_cast<int16_t>(pos);
  if (at_left_edge || !fits) {
    if (at_left_edge) call->first_visible = 0;
    keep_cursor_inside(call);
    editor_redraw_line(call);
    return;
  }
  hide_mouse();
  const int cx = call->cursor_x - w - call->spacing;
  save_text_tail(static_cast<int16_t>(w), static_cast<int16_t>(cx), call->y, call->x_right);
  clear_from(call, cx);
  paste_text_tail_resized(static_cast<int16_t>(w), static_cast<int16_t>(-call->spacing), static_cast<int16_t>(cx),
                          call->y, call->x_right);
  call->cursor_x = static_cast<int16_t>(cx);
  show_mouse();
}

void editor_move_left(EditorCall* call) {
  if (call->pos == 0) return;
  editor_erase_cursor(call);
  editor_select_text_style();
  call->pos = static_cast<int16_t>(call->pos - 1);
  if (call->pos < call->first_visible) {
    call->first_visible = call->pos;
    editor_redraw_line(call);
  } else {
    call->cursor_x = static_cast<int16_t>(char_x(call, call->pos));
  }
}

void editor_move_right(EditorCall* call) {
  if (call->pos >= editor_text_length()) return;
  editor_erase_cursor(call);
  editor_select_text_style();
  call->pos = static_cast<int16_t>(call->pos + 1);
  if (char_x(call, call->pos) <= call->x_right - 12) {
    call->cursor_x = static_cast<int16_t>(char_x(call, call->pos));
    return;
  }
  keep_cursor_inside(call);
  editor_redraw_line(call);
}

void editor_move_home(EditorCall* call) {
  editor_erase_cursor(call);
  call->pos = 0;
  if (call->first_visible > 0) {
    call->first_visible = 0;
    editor_redraw_line(call);
  }
  call->cursor_x = call->x;
}

void editor_move_end(EditorCall* call) {
  editor_erase_cursor(call);
  editor_select_text_style();
  call->pos = editor_text_length();
  if (char_x(call, call->pos) <= call->x_right - 12) {
    call->cursor_x = static_cast<int16_t>(char_x(call, call->pos));
    return;
  }
  keep_cursor_inside(call);
  editor_redraw_line(call);
}
