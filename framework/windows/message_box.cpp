// The message box routine that every build of show_message uses: the
// standard box (moved 19 pixels down when screen_code is 9999), its title,
// the row's lines, and the end of the row: busy notice left open, confirm
// question answered into nav_code, or the Any Key wait.
#include "framework/windows/message_table.h"
#include "framework/frame/run_state.h"
#include "platform/display.h"
#include "platform/text.h"

namespace {

// The first fitting row wins, and a nav or program of 0 fits anything, so a general row placed
// ahead of a special one with the same code would hide it.
const MessageRow* find_row(const MessageCatalogue* catalogue, int16_t code) {
  for (int t = 0; t < catalogue->count; ++t) {
    const MessageTable& table = catalogue->tables[t];
    for (int i = 0; i < table.count; ++i) {
      const MessageRow& row = table.rows[i];
      if (row.code == code && (row.nav == 0 || row.nav == nav_code) &&
          (row.program == 0 || row.program == program_number))
        return &row;
    }
  }
  return nullptr;
}

}  // namespace

void draw_message_lines(const MessageRow* row, int16_t centre_x, int16_t top_y) {
  for (const MessageLine& line : row->lines) {
    // Lines a row does not fill in are zero, so their style ends the loop; pieces end in the same
    // way at a null text.
    if (line.style == 0) break;
    int count = 0;
    while (count < LINE_PIECES && line.pieces[count].text != nullptr) ++count;
    set_text_style(line.style, line.inter);
    draw_composed_line(centre_x, static_cast<int16_t>(top_y + line.dy), line.pieces, count);
  }
  leave_text_left();
}

int is_confirm_code(int16_t code) { return code == 5 || code == 55 || code == 650 || code == 655; }

void show_message_from(const MessageCatalogue* catalogue, int16_t code) {
  int16_t x = BOX_X;
  // Closing works out y again from screen_code, so it has to hold the same choice as when the box
  // was opened.
  int16_t y = screen_code == SCREEN_LOW_BOX ? 134 : BOX_Y;
  gfx_set_line_style(0xFFFF);
  if (code == MSG_CLOSE) {
    restore_window(x, y, static_cast<int16_t>(x + BOX_W), static_cast<int16_t>(y + BOX_H));
    return;
  }
  // The screen under the box must be saved before the frame is drawn, or restoring would bring
  // back the box.
  store_window(x, y, static_cast<int16_t>(x + BOX_W), static_cast<int16_t>(y + BOX_H));
  if (code < 3 || (code >= 301 && code <= 399)) beep_twice();
  const MessageRow* row = find_row(catalogue, code);
  // A code without a row still gets a framed, titled box and a wait for an answer, just no lines.
  uint8_t flags = row != nullptr ? row->flags : 0;
  draw_window_frame(x, y, 40, 30, 0);
  set_text_style(STYLE_TITLE, 0);
  txt_draw(321, y + 3, (flags & MSG_STATUS_TITLE) ? "Status Window" : "Action Window");
  leave_text_left();
  if (flags & MSG_EXTRA_BELLS) beep_twice();
  if (row != nullptr) draw_message_lines(row, static_cast<int16_t>(x + 120), y);
  if (flags & MSG_NO_SELECTION) draw_no_selection_text(code, x, y);
  if (flags & MSG_NOT_INFLUENCER) draw_not_influencer_text(x, y);
  if ((flags & MSG_DATE_RANGE) && catalogue->draw_date_range_text) catalogue->draw_date_range_text(x, y, code);

  // This path returns without restoring; the saved screen comes back with a later MSG_CLOSE call.
  if (flags & MSG_STAYS_OPEN) {
    draw_please_wait_line(y);
    show_hourglass_pause(4);
    return;
  }
  if (is_confirm_code(code)) {
    int16_t kind = nav_code == NAV_ASK_SAVE_EXIT    ? DLG_SAVE_EXIT
                   : nav_code == NAV_ASK_SAVE_PRINT ? DLG_SAVE_PRINT
                                                    : DLG_YES_NO;
    int16_t answer = ask_dialog_buttons(kind, 30);
    // Only these three questions turn the answer into nav_code: 2 gives the right answer, anything
    // else the left. For other confirm codes nav_code stays as it was.
    if (nav_code == NAV_ASK_SAVE_EXIT || nav_code == NAV_ASK_DELETE || nav_code == NAV_ASK_SAVE_PRINT)
      nav_code = answer == 2 ? NAV_RIGHT_ANSWER : NAV_LEFT_ANSWER;
  } else {
    ask_dialog_buttons(DLG_ANY_KEY, 30);
  }
  restore_window(x, y, static_cast<int16_t>(x + BOX_W), static_cast<int16_t>(y + BOX_H));
}
