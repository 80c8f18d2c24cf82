// The help viewer behind F10: the help record of the current screen in one
// or two framed pages over it, keycon test mode on each page, then the Icon
// Help screen; the screen under it comes back as it was.
//
// A failure (help file missing, lock refused, close failed) shows its box
// and returns with the run mode the caller had: help never makes a screen
// leave.
#include <cstring>

#include "framework/forms/zones.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "help/help_screens.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/vscreen.h"

namespace {

constexpr int16_t DB_HELP = 10;             // "Help " in the missing-file box
constexpr int16_t DBE_HELP_LOCK = 61;
constexpr int16_t DBE_HELP_CLOSE = 63;
constexpr uint8_t KEY_ESCAPE = 27;
constexpr int DISPLAY_TYPE_EGA = 5;

// Which store keeps the screen while the help shows: 0 none (page 1).
int help_store = 0;

void leave_pointer() {
  set_mouse_range(10, 40, 630, 340);
  set_mouse_position(620, 300);
}

// Screens whose Icon Help window takes the whole height (10 to 340).
bool tall_icon_help() {
  static const int16_t SHORT[] = {81, 91, 511, 512, 911, 912};
  static const int16_t TALL[] = {211, 212, 221, 311, 312, 371, 372, 711, 712, 811, 812};
  for (int16_t c : SHORT)
    if (screen_code == c) return false;
  for (int16_t c : TALL)
    if (screen_code == c) return true;
  return screen_code >= 11 && screen_code <= 99 && screen_code != 42 && screen_code != 61 && screen_code != 71 &&
         screen_code != 99;
}

void open_icon_help() {
  help_screen_stash(1);
  const bool tall = tall_icon_help();
  hide_mouse();
  draw_help_window(50, tall ? 10 : 26, tall ? 340 : 324, 10);
  show_mouse();
  show_icon_help();
}

enum class PageEnd { ESCAPE, NEXT };

// One page's loop: Esc closes; the right button or a key the page does not
// test goes on; shown keys and left clicks on their caps are tried out.
PageEnd run_page(HelpView* view) {
  for (;;) {
    show_mouse();
    MouseRegs status = {3, 0, 0, 0, nullptr};
    call_mouse_driver(&status);
    int16_t x, y;
    if ((status.bx & 1) != 0 && drag_help_thumb(view, status.cx, status.dx)) continue;
    if (take_right_click(&x, &y)) return PageEnd::NEXT;
    if (take_click(&x, &y)) {
      test_help_click(view, x, y);
      continue;
    }
    if (!kbd_hit()) continue;
    const uint8_t key = static_cast<uint8_t>(kbd_read());
    const uint8_t scan = key == 0 ? static_cast<uint8_t>(kbd_read()) : 0;
    if (key == KEY_ESCAPE) return PageEnd::ESCAPE;
    if (!test_help_key(view, key, scan)) return PageEnd::NEXT;
  }
}

}  // namespace

void load_help_record() {
  KeyedDb* db = kdb_open(HELP_FILE, "r", HELP_FIELD_COUNT, HELP_FIELDS);
  if (db == nullptr) {
    show_db_missing(DB_HELP);
    leave_pointer();
    run_mode = RUN_MODE_LEAVE;
    return;
  }
  if (lock_with_retry(db, LOCK_READ) != 0) {
    show_db_error(DBE_HELP_LOCK);
    kdb_close(db);
    run_mode = RUN_MODE_LEAVE;
    return;
  }
  // A help id without a record shows an empty page, not the lines of the
  // help read before.
  char key[sizeof help_record.key];
  std::memcpy(key, help_record.key, sizeof key);
  std::memset(&help_record, 0, sizeof help_record);
  std::memcpy(help_record.key, key, sizeof key);
  if (kdb_find_by_key(db, 0, key) == 1) {
    HelpRecord record;
    if (kdb_get_record(db, &record) == 0) help_record = record;
  }
  if (kdb_close(db) != 0) {
    show_db_error(DBE_HELP_CLOSE);
    run_mode = RUN_MODE_LEAVE;
  }
}

void help_screen_stash(int16_t op) {
  if (op == 0) {
    help_store = 0;
    const long size = vs_size(DISPLAY_TYPE_EGA, 640, 350);
    int store = vs_installed(VS_STORE_XMS) && vs_free_memory(VS_STORE_XMS) > size ? VS_STORE_XMS
                : vs_installed(VS_STORE_DISK)                                     ? VS_STORE_DISK
                                                                                   : 0;
    if (store != 0 && vs_create(&help_screen_save, store, DISPLAY_TYPE_EGA, 640, 350) == 0) {
      if (vs_save_display(&help_screen_save, 0, 0) == 0) {
        help_store = store;
        return;
      }
      vs_destroy(&help_screen_save);
    }
    gfx_copy_block(0, 50, 0, 590, 349, 1, 50, 0);
    return;
  }
  hide_mouse();
  if (help_store != 0) {
    vs_restore_display(&help_screen_save, 0, 0);
    if (op == 2) {
      vs_destroy(&help_screen_save);
      help_store = 0;
    }
  } else {
    gfx_copy_block(1, 50, 0, 590, 349, 0, 50, 0);
  }
  show_mouse();
}

void show_help_screens() {
  const int16_t kept_run_mode = run_mode;
  reset_mouse();
  if (pointer_shape != POINTER_ARROW) set_pointer_shape(5, 0, hand_screen_mask, hand_cursor_mask);
  std::memcpy(help_record.key, help_screen_id, 3);
  help_record.key[3] = '\0';
  load_help_record();
  if (run_mode == RUN_MODE_LEAVE) {
    run_mode = kept_run_mode;
    show_mouse();
    return;
  }
  const HelpLayout layout = measure_help_record(&help_record);
  help_screen_stash(0);
  for (int16_t page = 1; page <= 2; ++page) {
    HelpView view = {&help_record, layout.pages[page - 1], page, 0};
    if (page == 2) help_screen_stash(1);
    draw_help_page(&help_record, view.page, layout.has_second ? page : 1, layout.has_second, layout.has_end);
    if (run_page(&view) == PageEnd::ESCAPE) break;
    if (page == 2 || !layout.has_second) {
      open_icon_help();
      break;
    }
  }
  help_screen_stash(2);
  leave_pointer();
  show_mouse();
}
