// The pictures of the call report's edit screens: the title, the labels and
// boxes of each screen, the stored texts in their boxes (each cut at its
// box on screen, whole in the record), the customer's name from the report
// key, and the header's icons.
#include <cstring>

#include "framework/forms/popups.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/menus/accessory_menu.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "platform/text.h"
#include "programs/callreport/callreport.h"
#include "programs/callreport/form/call_report_form.h"
#include "programs/callreport/form/form_fields.h"

namespace {

// A stored report's screens run in these modes (555 while screen 1 is
// drawn again from screen 2), a new report's in 15 and 565.
bool stored_report() { return run_mode == RUN_MODE_EDIT || run_mode == RUN_MODE_EDIT + 550; }

// A caption and its vertical offset from the form's y. With y at 80, "Call Date:" (24) is drawn at
// 104.
struct Label {
  const char* text;
  int16_t dy;
};

const Label FIRST_LABELS[] = {
    {"Customer Name:", 4}, {"Call Date:", 24}, {"Meeting With:", 49}, {"Products Discussed:", 137},
    {"Business Potential:", 181},
};
const Label SECOND_LABELS[] = {{"Customer Name:", 2}, {"Action Items:", 24}, {"Meeting Summary:", 87}};

void draw_title() {
  draw_plate_title(stored_report() ? " Edit Sales Call Report " : " Enter Sales Call Report ", 320, 50);
}

// Each label is drawn twice, the second copy one pixel to the right in another colour, so the
// first shows as an edge along its left side. The order matters: swapped, the edge colour would
// cover the face.
template <int N>
void draw_labels(const Label (&labels)[N], int16_t x, int16_t y) {
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
  for (const Label& l : labels) {
    txt_set_colors(5, 15);
    txt_draw(x - 24, y + l.dy, l.text);
    txt_set_colors(15, 15);
    txt_draw(x - 23, y + l.dy, l.text);
  }
}

// The outline comes after the fill because both use the same corners, and the fill would paint
// over it.
void draw_box(int x1, int y1, int x2, int y2) {
  paint_fill(15, x1, y1, x2, y2);
  paint_outline(5, x1, y1, x2, y2);
}

// Boxes and labels move with x and y, but the "Title" heading, the field texts of form_field and
// the mouse zones stand at fixed screen positions. They line up only at x 50, y 80: the left boxes
// then span 170 to 375 and the right ones 385 to 590.
void draw_first_form(int16_t x, int16_t y) {
  draw_labels(FIRST_LABELS, x, y);
  txt_set_align(TXT_CENTER, TXT_TOP);
  txt_set_colors(5, 15);
  txt_draw(476, 110, "Title");
  txt_set_colors(13, 15);
  txt_draw(477, 110, "Title");
  txt_set_align(TXT_LEFT, TXT_TOP);
  gfx_set_line_style(0xFFFF);
  draw_box(x + 120, y + 181, x + 540, y + 195);
  for (int r = 0; r < 6; ++r) {
    const int top = y + 49 + 22 * r;
    draw_box(x + 120, top, x + 325, top + 14);
    draw_box(x + 335, top, x + 540, top + 14);
  }
}

// Nine rows 21 pixels apart, matching the line spacing in form_field. Unlike the first screen,
// screen_code is not set on this path, so the caller has to set it.
void draw_second_form(int16_t x, int16_t y) {
  draw_labels(SECOND_LABELS, x, y);
  gfx_set_line_style(0xFFFF);
  for (int k = 0; k < 9; ++k) draw_box(x + 120, y + 24 + 21 * k, x + 540, y + 38 + 21 * k);
  if (keycon_display != KEYCONS_HIDDEN) show_command_bar(7);
}

// The text as the box shows it: characters from the start while the sum of
// their widths and one pixel after each stays within the shown width.
void draw_cut_text(const FormField& f) {
  const char* text = f.text;
  if (!starts_printable(text)) return;
  char shown[CALL_LINE_SIZE];
  int used = 0;
  int n = 0;
  // Stopping at size - 1 leaves room for the NUL. With a shown width of 202 and characters
  // measuring 7 each, 28 fit (196) and the 29th (203) ends the loop before it is copied.
  for (; n < f.size - 1 && text[n] != '\0'; ++n) {
    const char one[2] = {text[n], '\0'};
    used += txt_string_width(one);   // the character and the one pixel after it
    if (used > f.shown_width) break;
    shown[n] = text[n];
  }
  shown[n] = '\0';
  txt_draw(f.x, f.y, shown);
}

void value_style() {
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  txt_set_face(32);
  txt_set_colors(5, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

}  // namespace

bool starts_printable(const char* text) {
  const unsigned char c = static_cast<unsigned char>(text[0]);
  return c >= 0x20 && c < 0x7F;
}

void draw_call_report_form(int16_t part, int16_t x, int16_t y) {
  hide_mouse();
  if (part == 0) {
    screen_code = stored_report() ? SCREEN_CALL_FIRST_STORED : SCREEN_CALL_FIRST_NEW;
    draw_call_report_header_icons();
    draw_title();
    draw_first_form(x, y);
  } else {
    draw_second_form(x, y);
  }
  show_mouse();
}

// Item 0 draws every field; otherwise only one is redrawn, numbered from 12 on the first screen
// (12 is field 1, 24 is field 13) and from 11 on the second. An item outside those ranges draws no
// field.
void draw_call_report_values(int16_t screen, int16_t item, int16_t x, int16_t y) {
  hide_mouse();
  if (run_mode != RUN_MODE_PRINT) draw_call_report_customer_name();
  // Set after the customer's name, which leaves its own colours behind.
  value_style();
  const int16_t count = screen == 0 ? FIRST_SCREEN_FIELDS : SECOND_SCREEN_FIELDS;
  const int16_t single = screen == 0 ? static_cast<int16_t>(item - 11) : static_cast<int16_t>(item - 10);
  for (int16_t n = 1; n <= count; ++n) {
    if (item != 0 && n != single) continue;
    const FormField f = form_field(static_cast<int16_t>(screen + 1), n);
    // Wipes the old text just inside the outline: field 1 at x 172, y 129 clears 171 to 374 by 130
    // to 142, within a box of 170 to 375 by 129 to 143.
    if (item != 0) paint_fill(15, f.x - 1, f.y + 1, f.x + f.shown_width, f.y + 13);
    draw_cut_text(f);
  }
  show_mouse();
}

void draw_call_report_customer_name() {
  const int16_t y = is_first_call_report_screen() ? 84 : 82;
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  txt_set_face(32);
  txt_set_align(TXT_LEFT, TXT_TOP);
  int16_t x = 172;
  const char* key = call_report_record.key;
  // The name is the part of the key before the separator, at most 70 characters.
  for (int i = 0; i < 70 && i < CALL_KEY_SIZE && key[i] != '\0' && key[i] != CALL_KEY_SEPARATOR; ++i) {
    const char one[2] = {key[i], '\0'};
    txt_set_colors(5, 15);
    txt_draw(x - 1, y, one);
    txt_set_colors(13, 15);
    txt_draw(x, y, one);
    // The extra 2 pixels make room for the doubled drawing, which is one pixel wider than the
    // character.
    x = static_cast<int16_t>(x + txt_string_width(one) + 2);
  }
}

void draw_call_report_header_icons() {
  // Returns before the mouse is hidden, so hide and show stay paired.
  if (run_mode == RUN_MODE_PRINT) return;
  hide_mouse();
  printer_icon_state = printer_state == PRINTER_NONE ? ICON_PRINTER_OFF : ICON_NORMAL;
  draw_mouse_help_icon(mouse_help_on == 1 ? ICON_HIGHLIGHTED : ICON_NORMAL, 585, 45);
  if (stored_report()) draw_printer_icon(printer_icon_state, 485, 58);
  if (keycon_display == KEYCONS_HIDDEN) {
    draw_help_keycon(ICON_NORMAL, 535, 45);
    draw_keycon(10, 585, 305);
  } else {
    draw_keycon(5, 535, 45);
  }
  for (int16_t icon = 1; icon <= 3; ++icon) draw_accessory_icon(icon);
  show_mouse();
}
