// The replace-entry question and the event-transfer notices of the
// calendar and tickler day screens.
#include <cstdio>

#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/text.h"

namespace {

struct TransferText {
  TextPiece first;
  TextPiece second;
};

const TransferText transfer_texts[] = {
    {{"Choose Locations for", COLOUR_TEXT}, {"Transfered Events", COLOUR_RED}},
    {{"Select Events", COLOUR_TEXT}, {"to Transfer", COLOUR_RED}},
    {{"No Events", COLOUR_RED}, {"Selected", COLOUR_TEXT}},
    {{"Selected Events", COLOUR_RED}, {"Contain No Information", COLOUR_TEXT}},
};

void open_action_menu_box() {
  open_standard_box("Action Menu");
  set_text_style(STYLE_LINE, 2);
}

// The name of the entry on a line: the tickler's numbered events (kind 1) or
// the calendar's hour lines (kind 2: 5 AM to 12 AM, then 1 PM to 8 PM).
void entry_name(int16_t kind, int16_t line, char* out, int size) {
  if (kind == 1) {
    snprintf(out, static_cast<size_t>(size), "Event %c", static_cast<char>('1' + line));
  } else if (kind == 2) {
    int hour = line <= 7 ? line + 5 : line - 7;
    snprintf(out, static_cast<size_t>(size), "%d:00 %cM Event", hour, line <= 7 ? 'A' : 'P');
  } else {
    out[0] = '\0';
  }
}

}  // namespace

void ask_replace_entry(int16_t kind, int16_t line) {
  if (line == 100) {
    restore_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
    return;
  }
  open_action_menu_box();
  draw_centred_text(320, 137, "Replace Existing", COLOUR_TEXT);
  char name[24];
  entry_name(kind, line, name, sizeof name);
  TextPiece pieces[2] = {{name, COLOUR_RED}, {" Entry ?", COLOUR_TEXT}};
  draw_composed_line(320, 159, pieces, 2);
  leave_text_left();
  nav_code = ask_dialog_buttons(DLG_YES_NO, 30) == 1 ? NAV_LEFT_ANSWER : NAV_REPLACE_NO;
  restore_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
}

void show_transfer_message(int16_t kind) {
  open_action_menu_box();
  if (kind >= 0 && kind <= 3) {
    draw_composed_line(320, 137, &transfer_texts[kind].first, 1);
    draw_composed_line(320, 159, &transfer_texts[kind].second, 1);
  }
  leave_text_left();
  ask_dialog_buttons(DLG_ANY_KEY, 30);
  restore_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
}
