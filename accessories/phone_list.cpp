// The phone list's screen over the shared list input: letters and clicks
// pick a name (a right click on an entry too), F4 and F6 and the scroll
// bars move through the groups, F10 shows help, Esc leaves; with mouse help
// on the entries, keys, bar and header icons show their prompts.
#include "accessories/phone_list.h"
#include "accessories/phone_list_parts.h"
#include "framework/frame/help_ids.h"
#include "framework/frame/run_state.h"
#include "framework/menus/list_input.h"
#include "framework/windows/icons.h"
#include "framework/windows/screen.h"
#include "platform/timer.h"

namespace {

constexpr int16_t MSG_NO_ENTRY = 309;
const ListPromptCodes PROMPTS = {300, {20, 16, 29, 33}, {400, 401, 402}};

void leave() {
  animate_list_key(27);
  command_key = 27;
  draw_action_bar(200, 100, 255);
  field_entry_state = 0;
  run_mode = RUN_MODE_LEAVE;
  accessory_done[2] = 1;
}

// True when entry i holds a name and is taken.
bool pick(int16_t i) {
  if (phone_slot_empty(i)) {
    show_message(MSG_NO_ENTRY);
    return false;
  }
  const uint8_t letter = static_cast<uint8_t>('a' + i);
  name_slot = letter;
  command_key = letter;
  animate_list_key(letter);
  draw_action_bar(200, 100, 255);
  highlight_list_entry(letter);
  tmr_delay_ticks(12);
  accessory_done[2] = 1;
  return true;
}

}  // namespace

void phone_list() {
  draw_phone_list_screen();
  ListInput input = make_list_input(count_phone_records(), PROMPTS, true, 0);
  if (!fill_phone_list(input.count)) return;
  draw_action_bar(1, 100, 255);
  tmr_delay_ticks(4);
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
        show_list_help(HELP_PHONE_LIST);
        break;
      case ListAction::SCROLLED:
        if (!fill_phone_list(input.count)) return;
        break;
    }
  }
}
