// The field prompts of the call report's edit screens: the three lines
// painted into the open prompt box for the box under the pointer. Line 1
// names the work (entering a new report or editing a stored one), line 2
// the box (its label and its number within its group), line 3 "in Box".
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "help/mouse_help.h"
#include "platform/display.h"
#include "platform/text.h"
#include "programs/callreport/form/call_report_form.h"

namespace {

// A run of prompt codes whose line 2 is the label, the code's number within
// the run (unless the run is one box) and the suffix.
struct PromptGroup {
  int16_t first, last;
  const char* label;
  const char* suffix;
};

const PromptGroup MEETING_GROUPS[] = {
    {100, 103, "Participant ", " Name"},
    {104, 107, "Participant ", " Title"},
    {108, 111, "Product ", ""},
    {112, 112, "Business Potential", ""},
};

const PromptGroup ACTION_GROUPS[] = {
    {100, 102, "Action Item Line ", ""},
    {103, 108, "Meeting Summary Line ", ""},
};

template <int N>
const PromptGroup* group_of(const PromptGroup (&groups)[N], int16_t code) {
  for (const PromptGroup& g : groups)
    if (code >= g.first && code <= g.last) return &g;
  return nullptr;
}

void paint_prompt(const PromptGroup* group, int16_t code, int16_t x, int16_t y, int16_t stored_screen) {
  if (group == nullptr) return;
  hide_mouse();
  gfx_set_line_style(0xFFFF);
  clear_prompt_area(x, y);
  txt_set_font(font_bit5x7);
  txt_set_face(48);
  txt_set_align(TXT_LEFT, TXT_TOP);
  const int16_t centre = static_cast<int16_t>(x + 75);
  draw_centred_text(centre, static_cast<int16_t>(y + 15),
                    screen_code == stored_screen ? "Edit Sales Call Report" : "Enter Sales Call Report", 5);
  if (group->first == group->last) {
    draw_centred_text(centre, static_cast<int16_t>(y + 25), group->label, 4);
  } else {
    const char digit[2] = {static_cast<char>('1' + code - group->first), '\0'};
    const TextPiece line[3] = {{group->label, 4}, {digit, 4}, {group->suffix, 4}};
    draw_composed_line(centre, static_cast<int16_t>(y + 25), line, group->suffix[0] ? 3 : 2);
  }
  draw_centred_text(centre, static_cast<int16_t>(y + 35), "in Box", 5);
  show_mouse();
  leave_text_left();
}

}  // namespace

void show_meeting_field_prompt(int16_t code, int16_t x, int16_t y) {
  paint_prompt(group_of(MEETING_GROUPS, code), code, x, y, SCREEN_CALL_FIRST_STORED);
}

void show_action_line_prompt(int16_t code, int16_t x, int16_t y) {
  paint_prompt(group_of(ACTION_GROUPS, code), code, x, y, SCREEN_CALL_SECOND_STORED);
}
