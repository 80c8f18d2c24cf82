// The pointer through every box and dialog: each leaves the driver's
// show/hide counter exactly as it found it, shown or hidden, whether it is
// answered by a key, a click on its buttons or Esc; a dialog answered by a
// click takes the release of its press, so that the next screen does not see
// that click again.
#include <functional>

#include "frame_fixture.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/printing.h"
#include "framework/windows/mouse_help.h"
#include "framework/windows/screen.h"
#include "platform/mouse.h"

using namespace frame_test;

namespace {

struct BoxCase {
  const char* what;
  const char* script;
  std::function<void()> open;
};

// Yes and No of a question box, the right-hand Any Key of a message box.
constexpr const char* CLICK_YES = "click 270 194\n";
constexpr const char* CLICK_ANY_KEY = "click 320 194\n";

const BoxCase box_cases[] = {
    {"message by key", "key ENTER\n", [] { show_message(1); }},
    {"message by click", CLICK_ANY_KEY, [] { show_message(310); }},
    {"message left by Esc", "key ESC\n", [] { show_message(1); }},
    {"question by key", "key N\n", [] { nav_code = NAV_ASK_DELETE; show_message(5); }},
    {"question by click", CLICK_YES, [] { nav_code = NAV_ASK_DELETE; show_message(5); }},
    {"printer question", "key Y\n", [] { show_printer_window(2); }},
    {"printer hint", "key ENTER\n", [] { show_printer_window(31); }},
    {"printer status", "", [] { show_printer_window(100); }},
    {"database error", "key ENTER\n", [] { show_db_error(301); }},
    {"edit or other key", "key E\n", [] { ask_edit_existing(1); }},
    {"replace entry", "key N\n", [] { ask_replace_entry(1, 1); }},
    {"busy box", "", [] { show_busy_box(1, 0, 0); show_busy_box(200, 0, 0); }},
    {"staying notice", "", [] { show_message(6); show_message(100); }},
    {"prompt box", "", [] { show_mouse_help(41, 490, 81); show_mouse_help(MH_ERASE, 490, 81); }},
};

void set_counter(int16_t counter) {
  reset_mouse();   // hidden: -1
  if (counter == 0) show_mouse();
  while (mouse_show_counter() > counter) hide_mouse();
}

TEST(PointerBalance, EveryBoxLeavesTheCounterAsItFoundIt) {
  for (int16_t counter : {0, -1, -2}) {
    for (const BoxCase& c : box_cases) {
      SCOPED_TRACE(std::string(c.what) + " from " + std::to_string(counter));
      start_headless(std::string(c.script) + "key ~\n");
      program_number = PROGRAM_PLANNER;
      screen_code = 0;
      run_mode = RUN_MODE_EDIT;
      set_counter(counter);
      c.open();
      EXPECT_EQ(mouse_show_counter(), counter);
      EXPECT_EQ(mouse_pointer_shown() != 0, counter == 0);
      // Nothing of the box's click is left for the next screen.
      int count = -1, x, y;
      mouse_drv_release(0, &count, &x, &y);
      EXPECT_EQ(count, 0);
      EXPECT_EQ(kbd_read(), '~');
    }
  }
}

}  // namespace
