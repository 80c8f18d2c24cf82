// Drawing of the phase screens: the header with its title plate, icons and
// command bar, the form of boxes and embossed labels, the stored texts cut
// at their boxes, and the customer name.
#include <cstdio>
#include <cstring>

#include "framework/menus/accessory_menu.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/icons.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/text.h"
#include "programs/planner/phase_screens.h"
#include "programs/planner/plan_records.h"

namespace {

// Painting runs in layers that depend on each other: the header clears the work area, the form
// puts labels and empty boxes on it, and values and customer name go on top. The form also
// measures the question labels into plan_label_widths, from which phase_field_place works out the
// answer positions, so a check list's form must be drawn before its values. The header reads
// run_mode, screen_code and keycon_display, which the caller sets beforehand. Each painter sets
// the font, face and colours it needs.
constexpr int16_t NAME_RIGHT_EDGE = 626;   // last x a customer name's character may reach

// A Prospect label and its place.
struct PlacedLabel {
  // Index of the label from 0, handed to phase_item_label in group 1; it is not a field number.
  int16_t item;
  int16_t x, y;
};

// The rows from y 162 down match the text rows of prospect_places in the layout file, so a field
// that moves there needs its label moved here.
const PlacedLabel prospect_labels[] = {
    {0, 21, 116}, {1, 21, 131}, {2, 21, 162},  {3, 21, 185}, {4, 21, 208},  {5, 326, 185},
    {6, 326, 208}, {7, 21, 231}, {8, 21, 254}, {9, 326, 231}, {10, 326, 254},
};

void form_text_style(int16_t face) {
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  txt_set_face(face);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

// The pass in colour 15 comes second and lies one pixel to the right, so the first remains as an
// edge. It leaves both colours at 15, the colour that fills the boxes, and later text must set its
// own.
void embossed_label(int16_t x, int16_t y, const char* text) {
  txt_set_colors(5, 15);
  txt_draw(x, y, text);
  txt_set_colors(15, 15);
  txt_draw(x + 1, y, text);
}

// The fill comes first; after the outline it would paint over it.
void field_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  gfx_set_color(15);
  gfx_fill_rect(x1, y1, x2, y2);
  gfx_set_color(5);
  gfx_rect(x1, y1, x2, y2);
}

// A negative width counts as 0, so a failed measurement can't move the pen to the left.
int16_t char_width(char c) {
  char one[2] = {c, '\0'};
  int w = txt_string_width(one);
  return static_cast<int16_t>(w < 0 ? 0 : w);
}

// The header's accessory icons, printer icon and switches, in the layout of
// keycon_display.
void draw_header_icons(bool edit_screen) {
  bool hidden = keycon_display == KEYCONS_HIDDEN;
  static const int16_t shown_x[3] = {25, 75, 125};
  static const int16_t hidden_x[3] = {158, 300, 442};
  static const int16_t keycons[3] = {25, 20, 15};
  for (int i = 0; i < 3; i++) {
    int16_t x = hidden ? hidden_x[i] : shown_x[i];
    int16_t y = hidden ? 305 : 45;
    // The flags are counted from 1 and the positions from 0, hence i + 1.
    if (icon_keycon_flags[i + 1] == 1)
      draw_keycon(keycons[i], x, y);
    else if (i == 0)
      draw_tickler_icon(5, x, y);
    else if (i == 1)
      draw_calendar_icon(5, x, y);
    else
      draw_dialer_icon(5, x, y);
  }
  if (edit_screen) draw_printer_icon(printer_icon_state, 485, 58);
  if (hidden) {
    draw_help_keycon(5, 535, 45);
    draw_keycon(10, 585, 305);
  } else {
    draw_keycon(5, 535, 45);
  }
  draw_mouse_help_icon(mouse_help_on == 1 ? 10 : 5, 585, 45);
}

}  // namespace

void draw_plan_screen_header(int16_t n) {
  if (n <= 5) clear_work_area(7, 1);
  const char* verb = " Enter ";
  if (run_mode == RUN_MODE_EDIT) verb = " Edit ";
  if (run_mode == RUN_MODE_PRINT) verb = " Print ";
  // Screen 3 is phase 2, for example; a number outside 1 to 5 takes the Prospect title.
  int16_t phase = (n >= 1 && n <= 5) ? static_cast<int16_t>(n - 1) : PHASE_PROSPECT;
  char title[48];
  snprintf(title, sizeof title, "%s%s Information ", verb, phase_name(phase));
  int16_t centre = 320;
  if (n == 6 || (n == 1 && keycon_display == KEYCONS_HIDDEN)) centre = 345;
  draw_plate_title(title, centre, 50);
  // Set before the early return, so the state is current even when no icons are drawn, and before
  // draw_header_icons, which paints it.
  printer_icon_state = printer_state == PRINTER_NONE ? 3 : 5;
  if (run_mode == RUN_MODE_PRINT || n > 5) return;
  const PhaseLayout* layout = phase_layout(phase);
  draw_header_icons(screen_code == layout->edit_screen);
  if (keycon_display != KEYCONS_HIDDEN) show_command_bar(11);
}

void draw_phase_form(int16_t phase, int16_t x, int16_t y) {
  form_text_style(33);
  const PhaseLayout* layout = phase_layout(phase);
  if (phase == PHASE_PROSPECT) {
    embossed_label(21, y, phase_item_label(0, 0));
    for (const PlacedLabel& label : prospect_labels)
      embossed_label(label.x, label.y, phase_item_label(label.item, 1));
  } else {
    embossed_label(static_cast<int16_t>(x - 1), y, phase_item_label(0, 0));
    // Phase 1 has 12 fields but 6 questions; its other six are names, which share the two "Names:"
    // labels.
    int16_t questions = phase == 1 ? 6 : layout->fields;
    // All eight slots are written, with 0 past the last question, so no width of an earlier phase
    // survives. The measuring relies on the face set at the top, the one the labels are drawn in.
    for (int16_t k = 0; k < 8; k++)
      plan_label_widths[k] = k < questions
                                 ? static_cast<int16_t>(txt_string_width(phase_item_label(k, phase + 1)))
                                 : 0;
    for (int16_t k = 0; k < questions; k++) {
      int16_t row_y = static_cast<int16_t>(y + layout->row_step * (k + 1));
      // The sixth question would fall at y + 132, the row of the first "Names:" label, so it moves
      // one row down.
      if (phase == 1 && k == 5) row_y = static_cast<int16_t>(y + 154);
      embossed_label(static_cast<int16_t>(x - 1), row_y, phase_item_label(k, phase + 1));
    }
    if (phase == 1) {
      embossed_label(static_cast<int16_t>(x - 1), static_cast<int16_t>(y + 132), "Names:");
      embossed_label(static_cast<int16_t>(x - 1), static_cast<int16_t>(y + 174), "Names:");
    }
  }
  for (int16_t field = 1; field <= layout->fields; field++) {
    PhaseFieldPlace place = phase_field_place(phase, field);
    int16_t right = place.right_limit;
    // The question boxes of phase 1 reach 605, past their typing limit of 600, to hold the
    // 547-based text width: with origin 45 the text may extend to 604.
    if (phase == 1 && (field <= 5 || field == 9)) right = 605;
    field_box(static_cast<int16_t>(place.text_x - 2), place.text_y, right, static_cast<int16_t>(place.text_y + 14));
  }
  form_text_style(33);
}

void draw_phase_values(int16_t phase, int16_t item, int16_t x, int16_t y) {
  form_text_style(32);
  txt_set_colors(5, 15);
  const PhaseLayout* layout = phase_layout(phase);
  int16_t first = 1, last = layout->fields;
  // Item 0 draws every field; from 11 up it means one field, so 13 redraws field 3.
  if (item >= 11) first = last = static_cast<int16_t>(item - 10);
  for (int16_t field = first; field <= last; field++) {
    PhaseFieldPlace place = phase_field_place(phase, field);
    if (item >= 11) {
      gfx_set_color(15);
      // Old text is wiped just inside the frame. A Prospect field at x 166 with width 137 is
      // cleared from 165 to 303, between the borders at 164 and 304.
      gfx_fill_rect(place.text_x - 1, place.text_y + 1, place.text_x + place.shown_width, place.text_y + 13);
    }
    char text[PLAN_ITEM_SIZE];
    plan_item_text(&plan_record, place.record_field, place.item, text, sizeof text);
    if (txt_string_width(text) > place.shown_width) {
      int16_t used = 0;
      size_t n = 0;
      // Each character costs its width plus one pixel of spacing: at 9 pixels each, 13 take 130 of
      // 137 and a fourteenth would need 140. The cut affects the drawn copy and leaves the record
      // whole.
      while (text[n] != '\0' && used + char_width(text[n]) + 1 <= place.shown_width) {
        used = static_cast<int16_t>(used + char_width(text[n]) + 1);
        n++;
      }
      text[n] = '\0';
    }
    if (text[0] != '\0') txt_draw(place.text_x, place.text_y, text);
  }
}

// A long name stops at the right edge of the work area instead of running
// into the frame.
void draw_plan_customer_name(int16_t x, int16_t y) {
  char name[PLAN_SHOWN_NAME_MAX + 1];
  plan_key_name(plan_record.key, name, sizeof name, PLAN_SHOWN_NAME_MAX);
  form_text_style(33);
  for (size_t i = 0; name[i] != '\0'; i++) {
    // At x 620 a character 7 wide would reach 627, so the name ends before it.
    if (x + char_width(name[i]) > NAME_RIGHT_EDGE) break;
    char one[2] = {name[i], '\0'};
    txt_set_colors(5, 15);
    txt_draw(x - 1, y, one);
    txt_set_colors(13, 15);
    txt_draw(x, y, one);
    x = static_cast<int16_t>(x + char_width(name[i]) + 1);
  }
}
