// Typing and the one-line display of the field editor. Character i stands at
// x plus the widths (and spacing) of the visible characters before it, just
// where the text drawn in one piece puts it; the line scrolls sideways by
// whole characters. Typing redraws only the text from the cursor on: the
// area right of the cursor is blanked and the rest of the text drawn again
// whole, as many characters as fit. Where the text's top row is the frame
// line of the field's box, the blanking starts below it, so that the frame
// stays whole.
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

// 1 when the row y from x1 to x2 is one line of a single colour other than
// the field's white: the frame of the box the field sits in (a glyph that
// reaches that row stands on the line in the same colour).
int frame_line_at(int x1, int x2, int y) {
  const uint8_t colour = gfx_get_pixel(0, x1, y);
  if (colour == 15) return 0;
  for (int x = x1 + 1; x <= x2; ++x)
    if (gfx_get_pixel(0, x, y) != colour) return 0;
  return 1;
}

// Blanks the field from x1 to its right edge, below the frame line where the
// text's top row is one (looked at each time: a prompt box may have covered
// the field when it was entered).
void clear_from(const EditorCall* call, int x1) {
  if (x1 > call->x_right - 1) return;
  const int top = call->y + frame_line_at(x1, call->x_right - 1, call->y);
  gfx_set_fill_mask(nullptr);
  gfx_set_color(15);
  gfx_fill_rect(x1, top, call->x_right - 1, call->y + line_height(call));
}

// 1 when the text from the first visible character ends inside the field, so
// that moving the tail shows everything there is.
int text_fits(const EditorCall* call) { return char_x(call, editor_text_length()) <= call->x_right - 1; }

// The text from character i on at x, whole characters while they fit
// before x_right.
void draw_from(const EditorCall* call, int i, int x) {
  const int len = editor_text_length();
  for (; i < len; ++i) {
    const int w = editor_char_width(field_buffer[i]);
    if (x + w > call->x_right - 1) break;
    const char s[2] = {field_buffer[i], '\0'};
    txt_draw(x, call->y, s);
    x += w + call->spacing;
  }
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
  draw_from(call, call->first_visible, call->x);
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
  if (call->insert) {
    std::memmove(field_buffer + pos + 1, field_buffer + pos, static_cast<size_t>(len - pos + 1));
    field_buffer[pos] = c;
  } else {
    field_buffer[pos] = c;
    if (pos == len) field_buffer[pos + 1] = '\0';
  }
  call->pos = static_cast<int16_t>(pos + 1);
  if (fits) {
    clear_from(call, cx);
    draw_from(call, pos, cx);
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
  clear_from(call, cx);
  draw_from(call, pos, cx);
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
