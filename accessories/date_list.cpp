// The date lists' screen over the shared list input: a pick of an entry
// that holds a date ends the list, Esc leaves it with one Returning To box,
// F10 shows the help screens of the list, and after a scroll the group
// shown is filled again.
#include "accessories/date_list.h"

#include "accessories/day_files.h"
#include "framework/frame/frame.h"
#include "framework/frame/help_ids.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/menus/list_input.h"
#include "framework/windows/icons.h"
#include "framework/windows/screen.h"
#include "platform/timer.h"

namespace {

constexpr int16_t MSG_SELECT_A_DATE = 310;

void leave() {
  animate_list_key(27);
  marked_line_count = 0;
  event_transfer_state = 0;
  run_mode = RUN_MODE_LEAVE;
  show_return_message(program_number);
}

// True when entry i holds a date and is taken.
bool pick(int16_t i) {
  if (name_slots[i].second[0] == '\0') {
    show_message(MSG_SELECT_A_DATE);
    return false;
  }
  const uint8_t letter = static_cast<uint8_t>('a' + i);
  highlight_list_entry(letter);
  if (run_mode != RUN_MODE_PRINT) tmr_delay_ticks(12);
  name_slot = letter;
  return true;
}

const char* help_id(int16_t kind) {
  bool print = run_mode == RUN_MODE_PRINT;
  if (kind == DAY_KIND_TICKLER) return print ? HELP_TICKLER_DATE_LIST_PRINT : HELP_TICKLER_DATE_LIST;
  return print ? HELP_CALENDAR_DATE_LIST_PRINT : HELP_CALENDAR_DATE_LIST;
}

}  // namespace

void select_date_from_list(int16_t kind, int16_t) {
  kind = kind == DAY_KIND_TICKLER ? DAY_KIND_TICKLER : DAY_KIND_CALENDAR;
  const DayFile& file = day_files[kind];
  const ListPromptCodes prompts = {320, {static_cast<int16_t>(kind == DAY_KIND_TICKLER ? 3310 : 3300), 37, 35, 33},
                                   {403, 404, 405}};
  temp_list_count = 0;
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  clear_work_area(15, 1);
  draw_date_list_title(kind);
  reset_list_scroll_state();
  ListInput input = make_list_input(count_list_records(file.data_name, DAY_FIELD_COUNT, file.fields), prompts, false, 4);
  if (fill_date_list(file, input.count) != 0) return;
  draw_action_bar(1, 100, 255);
  for (;;) {
    int16_t entry = -1;
    switch (wait_list_action(&input, &entry)) {
      case ListAction::PICK:
        if (pick(entry)) return;
        break;
      case ListAction::LEAVE:
        leave();
        return;
      case ListAction::HELP:
        show_list_help(help_id(kind));
        break;
      case ListAction::SCROLLED:
        if (fill_date_list(file, input.count) != 0) return;
        break;
    }
  }
}
