// The planner's notices for a plan that cannot be read back (the plan file
// cannot be opened or no longer holds the chosen plan) and for a customer
// whose 9999 plan numbers are all taken, and for a report file that cannot
// be created.
#include "programs/planner/plan_messages.h"

#include "framework/run_state.h"
#include "framework/screen.h"

namespace {

struct NoticeLines {
  int16_t code;
  TextPiece first[3];
  TextPiece second[3];
};

const NoticeLines notices[] = {
    {PLAN_NOTICE_UNREADABLE,
     {{"Cannot Read the", COLOUR_TEXT}, {nullptr, 0}, {nullptr, 0}},
     {{"Sales Cycle Plan", COLOUR_RED}, {nullptr, 0}, {nullptr, 0}}},
    {PLAN_NOTICE_NUMBERS_TAKEN,
     {{"No ", COLOUR_TEXT}, {"Plan Numbers", COLOUR_RED}, {" Left", COLOUR_TEXT}},
     {{"for this ", COLOUR_TEXT}, {"Customer", COLOUR_RED}, {nullptr, 0}}},
    {PLAN_NOTICE_NO_REPORT_FILE,
     {{"Cannot Create the", COLOUR_TEXT}, {nullptr, 0}, {nullptr, 0}},
     {{"Report ", COLOUR_RED}, {"File", COLOUR_TEXT}, {nullptr, 0}}},
};

int piece_count(const TextPiece* pieces) {
  int n = 0;
  while (n < 3 && pieces[n].text != nullptr) n++;
  return n;
}

}  // namespace

void show_plan_notice(int16_t code) {
  const NoticeLines* lines = nullptr;
  for (const NoticeLines& n : notices)
    if (n.code == code) lines = &n;
  if (lines == nullptr) return;
  int16_t y = BOX_Y;
  store_window(BOX_X, y, BOX_X + BOX_W, y + BOX_H);
  beep_twice();
  draw_window_frame(BOX_X, y, 40, 30, 0);
  set_text_style(STYLE_TITLE, 0);
  draw_centred_text(321, y + 3, "Action Window", COLOUR_TEXT);
  set_text_style(STYLE_HEADING, 3);
  draw_centred_text(320, y + 13, "Error", COLOUR_RED);
  set_text_style(STYLE_LINE, 3);
  draw_composed_line(320, y + 33, lines->first, piece_count(lines->first));
  draw_composed_line(320, y + 50, lines->second, piece_count(lines->second));
  leave_text_left();
  ask_dialog_buttons(DLG_ANY_KEY, 30);
  restore_window(BOX_X, y, BOX_X + BOX_W, y + BOX_H);
}
