// The printer status windows: the questions whether to make the printer
// available, the notices that it is or is not, "Printing to File" with the
// print file's name, and the connection and paper hints.
#include <cstdio>

#include "framework/windows/icons.h"
#include "framework/frame/printing.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

// Each window follows one course: the screen under the box is stored, the frame and title are
// drawn, the kind selects the body, and the stored screen is put back before returning. Questions
// and hints wait for the user, while the availability and print-file notices close by themselves.
// Only the two questions give a meaningful result; the others return 0.
constexpr int16_t TOP = BOX_Y;

void line_style_text() {
  txt_set_font(font_hlv16);
  txt_set_inter(3);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

void line(int16_t y, const TextPiece* pieces, int count) {
  // The style is set again for each line because the title has its own text style.
  line_style_text();
  draw_composed_line(320, y, pieces, count);
}

// "Printer" over "Available" (or "Not Available") in the large font, each
// drawn twice one pixel apart, with the printer icon under them.
void draw_availability(int16_t available) {
  txt_set_font(font_hlv20);
  txt_set_inter(3);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
  const char* second = available ? "Available" : "Not Available";
  // The second pass, one pixel to the right in colour 5, goes over the first in colour 13 and
  // leaves it showing as an edge.
  const int16_t colours[2] = {13, 5};
  for (int i = 0; i < 2; ++i) {
    draw_centred_text(static_cast<int16_t>(320 + i), TOP + 14, "Printer", colours[i]);
    draw_centred_text(static_cast<int16_t>(320 + i), TOP + 38, second, colours[i]);
  }
  draw_printer_icon(available ? ICON_NORMAL : ICON_PRINTER_OFF, 300, TOP + 78);
  if (!available) {
    gfx_set_color(9);
    // Four x, y corner pairs per stroke: two slanted bars, 4 pixels wide, that cross at (321, TOP
    // + 78). They are drawn after the icon so that they lie on top of it.
    const int16_t stroke1[] = {298, TOP + 63, 302, TOP + 63, 344, TOP + 93, 340, TOP + 93};
    const int16_t stroke2[] = {340, TOP + 63, 344, TOP + 63, 302, TOP + 93, 298, TOP + 93};
    gfx_polygon(stroke1, 4, 1);
    gfx_polygon(stroke2, 4, 1);
  }
}

}  // namespace

int16_t show_printer_window(int16_t kind) {
  gfx_set_line_style(0xFFFF);
  store_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
  // On screen 11 the questions beep and the notices stay quiet; on other screens it is the
  // reverse.
  if ((kind > 5 && screen_code != 11) || (screen_code == 11 && kind < 5)) beep_twice();
  draw_window_frame(BOX_X, BOX_Y, 40, 30, (kind == 10 || kind == 100) ? 1 : 0);
  const int16_t action = kind < 5 || (kind >= 20 && kind <= 30);
  set_text_style(STYLE_TITLE, 0);
  draw_centred_text(321, TOP + 3, action ? "Action Window" : "Status Window", COLOUR_TEXT);

  if (kind == 2 || kind == 3) {
    const TextPiece make[] = {{"Make", 5}};
    const TextPiece which[] = {{"Printer ", 5}, {kind == 2 ? "Available" : "Unavailable", 4}, {" ?", 5}};
    line(TOP + 22, make, 1);
    line(TOP + 44, which, 3);
    const int16_t answer = ask_dialog_buttons(DLG_YES_NO, 30);
    restore_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
    leave_text_left();
    // The result is the availability, not the button: Yes gives 1 for kind 2 but 0 for kind 3. Any
    // other answer keeps the state the question started from, so callers can store the result
    // straight into printer_state.
    if (kind == 2) return answer == 1 ? 1 : 0;
    return answer == 1 ? 0 : 1;
  }
  if (kind == 31 || kind == 32) {
    if (kind == 31) {
      const TextPiece l1[] = {{"Make Sure Printer", 5}};
      const TextPiece l2[] = {{"is ", 5}, {"Properly Connected", 4}};
      const TextPiece l3[] = {{"and ", 5}, {"On-line", 4}};
      line(TOP + 16, l1, 1);
      line(TOP + 33, l2, 2);
      line(TOP + 50, l3, 2);
    } else {
      const TextPiece l1[] = {{"Printer", 5}};
      const TextPiece l2[] = {{"Out of Paper", 4}};
      line(TOP + 22, l1, 1);
      line(TOP + 44, l2, 1);
    }
    ask_dialog_buttons(DLG_ANY_KEY, 30);
    restore_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
    leave_text_left();
    return 0;
  }
  if (kind == 10 || kind == 100) {
    draw_availability(kind == 10);
  } else if (kind >= 20 && kind <= 29) {
    char file[16];
    // This undoes the 19 that the callers in printing.cpp add to the report code: kind 24 is
    // report 5, SCALLREP.PRN, and kind 28 is report 9, SALESPLN.PRN. Such names need 13 bytes at
    // most with the end mark.
    report_print_file(static_cast<int16_t>(kind - 19), file, sizeof(file));
    const TextPiece l1[] = {{"Printing to File", 5}};
    const TextPiece l2[] = {{file, 4}};
    line(TOP + 22, l1, 1);
    line(TOP + 44, l2, 1);
    draw_please_wait_line(TOP);
    show_hourglass_pause(4);
  }
  // About two seconds to read the notice; the print-file window has had its hourglass pause before
  // this.
  tmr_delay_ticks(36);
  restore_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
  leave_text_left();
  return 0;
}
