// The shared pieces of the sixteen-entry list screens.
#include "framework/menus/list_screen.h"

#include "engine/keyed_db.h"
#include "framework/frame/lock_retry.h"
#include "framework/menus/accessory_menu.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/icons.h"
#include "framework/menus/list_bars.h"
#include "framework/frame/mouse_driver.h"
#include "framework/windows/mouse_help.h"
#include "framework/frame/run_state.h"
#include "platform/display.h"
#include "platform/keyboard.h"

namespace {

bool inside(int16_t x, int16_t y, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

bool in_entry_block(int16_t x, int16_t y) { return inside(x, y, 65, 111, 290, 247) || inside(x, y, 329, 111, 554, 247); }

// The entry under the pointer for the hover prompts, whose rows reach 5
// pixels lower than the press rows: -1 for none.
int16_t hovered_entry(int16_t x, int16_t y) {
  if (!in_entry_block(x, y)) return -1;
  int16_t column = x <= 290 ? 0 : 1;
  // Pointer (340, 150) gives column 1 and row 39 / 17 = 2, entry 5. Row 247 is still in the block
  // but gives row 8, hence -1; a prompt already on show then simply stays.
  int16_t row = static_cast<int16_t>((y - 111) / 17);
  return row > 7 ? -1 : static_cast<int16_t>(2 * row + column);
}

}  // namespace

void draw_list_screen_header(const char* title, int16_t centre_x) {
  draw_plate_title(title, centre_x, 50);
  draw_mouse_help_icon(mouse_help_on == 1 ? 10 : 5, 575, 45);
  screen_code = SCREEN_LIST;
  show_command_bar(5);
  // The help keycon moves to the header and another one goes to the lower right while the bar keys
  // are hidden. Their places must agree with the rectangles in left_click and with show_list_help.
  if (keycon_display == KEYCONS_HIDDEN) {
    gfx_set_color(15);
    gfx_fill_rect(11, 290, 629, 339);
    draw_help_keycon(5, 525, 45);
    draw_keycon(10, 575, 305);
  } else {
    draw_keycon(5, 525, 45);
  }
}

void reset_list_scroll_state() {
  list_bars_drawn = list_bar_redraw = page_bar_redraw = list_page = 0;
  list_thumb_moved = page_thumb_moved = 0;
  // The thumbs start one below this value, which makes the group shown 1. shown_list_group uses
  // 110 as a constant, so another track top here would put its result off.
  list_track_top = 110;
  list_thumb_y = list_thumb_prev = page_thumb_y = page_thumb_prev = 111;
  list_bar_mouse_y = page_bar_mouse_y = 111;
}

// A result of 0 can mean an empty file as well as a failed open or lock; in the failed cases no
// badge is drawn.
int32_t count_list_records(const char* file, int16_t field_count, const FieldDef* fields) {
  KeyedDb* db = kdb_open(file, "r", field_count, fields);
  if (db == nullptr) return 0;
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) {
    kdb_close(db);
    return 0;
  }
  int32_t count = static_cast<int32_t>(kdb_record_count(db));
  draw_found_badge(count, 320, 80);
  kdb_close(db);
  return count;
}

// Page 1 with the thumb at 113 gives 111 + 3, group 114.
int32_t shown_list_group() { return 111 * static_cast<int32_t>(list_page) + (list_thumb_y - 110); }

// For 40 entries, group 2 reaches only 32 and gives false, while group 3 reaches 48 and gives
// true. An empty list gives true at group 1, so it cannot be stepped down.
bool last_list_group_shown(int32_t count) { return 16 * shown_list_group() >= count; }

void clamp_to_last_list_group(int32_t count, int16_t main_x) {
  int32_t last = (count + 15) / 16;
  // Empty lists and those with a page bar are left as they are. With 40 entries the last group is
  // 3, so a thumb dragged to 200 (group 90) goes back to 113.
  if (list_is_long(count) != 0 || last < 1 || shown_list_group() <= last) return;
  // The pointer stays hidden on return; the next wait_list_action shows it after the refill.
  hide_mouse();
  list_thumb_prev = list_thumb_y;
  list_thumb_y = static_cast<int16_t>(list_track_top + last);
  draw_scroll_thumb(0, main_x);
}

int16_t list_entry_at(int16_t x, int16_t y) {
  int16_t column = -1;
  if (x >= 62 && x <= 290) column = 0;
  if (x >= 326 && x <= 554) column = 1;
  if (column < 0 || y < 110) return -1;
  // Each row takes 17 pixels, of which the first 14 count and the last 3 are a gap. At x 330, y
  // 150 gives row 2 and entry 5, while y 159 is past 157 and gives -1.
  int16_t row = static_cast<int16_t>((y - 110) / 17);
  if (row > 7 || y > 123 + 17 * row) return -1;
  return static_cast<int16_t>(2 * row + column);
}

bool take_list_click(int16_t* x, int16_t* y, int16_t* button) {
  for (int16_t b = 0; b < 2; b++) {
    // Mouse driver function 6 reports the releases of one button since it was last asked, with the
    // place of the last one, and resets that count. The left button is asked first; a right
    // release at the same time is left for the next call. Without a release the outputs are not
    // written.
    MouseRegs release = {6, b, 0, 0, nullptr};
    call_mouse_driver(&release);
    mouse_release_count = release.bx;
    if (mouse_release_count == 0) continue;
    *x = release.cx;
    *y = release.dx;
    *button = b;
    return true;
  }
  return false;
}

void animate_list_key(uint8_t code) {
  if (keycon_display == KEYCONS_HIDDEN) return;
  command_key = code;
  // The loop counter is the shared bar_flash_step itself, which is left at 2.
  for (bar_flash_step = 0; bar_flash_step < 2; bar_flash_step++) draw_command_keys(0, 3 * bar_flash_step);
}

void erase_list_prompt(ListHover* hover) {
  // Nothing is drawn when no prompt is on show, so callers need not test first.
  if (hover->state != 0) show_mouse_help(MH_ERASE, hover_box_x, hover_box_y);
  hover->kind = ListHoverKind::NONE;
  hover->state = 0;
}

void hover_list_screen(ListHover* hover, int16_t x, int16_t y, int32_t count, const int16_t key_codes[4]) {
  const ListPromptCodes codes = {300, {key_codes[0], key_codes[1], key_codes[2], key_codes[3]}, {400, 401, 402}};
  hover_list_screen_codes(hover, x, y, count, codes);
}

// The kind records which group of zones owns the prompt, and a group is tried only when it is the
// owner or there is none. This keeps two prompts from showing together and hands each hover
// function only states of its own. A group that gives up its prompt lets the later ones be tried
// in the same call.
void hover_list_screen_codes(ListHover* hover, int16_t x, int16_t y, int32_t count, const ListPromptCodes& codes) {
  const int16_t* key_codes = codes.keys;
  if (kbd_hit()) return;
  if (hover->kind == ListHoverKind::NONE || hover->kind == ListHoverKind::ENTRY) {
    int16_t entry = hovered_entry(x, y);
    if (!in_entry_block(x, y) && hover->kind == ListHoverKind::ENTRY) erase_list_prompt(hover);
    if (entry >= 0) {
      // One frame for the block; the letter prompt follows the row.
      int16_t code = static_cast<int16_t>(codes.entry_base + 10 * (entry % 2) + entry / 2 + 1);
      // The frame is drawn once on entering the block and the text only when the code changes, so
      // moving within one entry redraws nothing. Entry 5 with base 300 gives 300 + 10 + 2 + 1 =
      // 313, which show_letter_prompt turns into 'f'.
      if (hover->kind == ListHoverKind::NONE) show_mouse_help(MH_FRAME_ONLY, 245, 145);
      if (code != hover->state) show_letter_prompt(code, 0, 245, 145);
      hover->kind = ListHoverKind::ENTRY;
      hover->state = code;
    }
    if (hover->kind == ListHoverKind::ENTRY) return;
  }
  if (hover->kind == ListHoverKind::NONE || hover->kind == ListHoverKind::KEYS) {
    hover->state = hover_four_keycons(x, y, hover->state, key_codes[0], key_codes[1], key_codes[2], key_codes[3]);
    hover->kind = hover->state != 0 ? ListHoverKind::KEYS : ListHoverKind::NONE;
    if (hover->kind == ListHoverKind::KEYS) return;
  }
  // Lists of up to 16 entries have no main bar to explain.
  if ((hover->kind == ListHoverKind::NONE || hover->kind == ListHoverKind::BAR) && count > 16) {
    hover->state = hover_scroll_bar(x, y, hover->state, codes.bar[0], codes.bar[1], codes.bar[2]);
    hover->kind = hover->state != 0 ? ListHoverKind::BAR : ListHoverKind::NONE;
    if (hover->kind == ListHoverKind::BAR) return;
  }
  hover->state = hover_header_icons(x, y, hover->state);
  hover->kind = hover->state != 0 ? ListHoverKind::HEADER : ListHoverKind::NONE;
}
