// The Phone Dialer opened over a form: the screen saved in the dialer's
// slot, the list of names, then the dial window for the chosen person. The
// field editor that opened it puts the form back afterwards.
#include "accessories/phone_list.h"
#include "framework/forms/popups.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "framework/windows/screen_stash.h"

namespace {

constexpr int16_t DIALER = 2;                 // its words of accessory_active and accessory_done, its slot
constexpr int16_t MSG_LOADING_PHONE_LIST = 82;

}  // namespace

void phone_popup() {
  accessory_active[DIALER] = 1;
  screen_stash(DIALER, 1);
  program_number = PROGRAM_PHONE;
  run_mode = RUN_MODE_TODAY;
  clear_work_area(15, 1);
  show_message(MSG_LOADING_PHONE_LIST);
  accessory_done[DIALER] = 0;
  phone_list();
  if (run_mode != RUN_MODE_LEAVE) dial_phone_window();
  accessory_done[DIALER] = 1;
}
