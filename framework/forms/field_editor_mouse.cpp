// The field editor's mouse: the click dispatch (the screen rows of the
// build's table, then header icons, accessory icons, bar keys; the first
// zone that matches wins) and the hover dispatch while mouse help is on
// (the screen rows, then the header icons).
#include "framework/forms/field_editor.h"
#include "framework/forms/form_zones.h"
#include "framework/forms/zones.h"
#include "framework/windows/icons.h"
#include "framework/frame/mouse_driver.h"
#include "framework/windows/mouse_help.h"
#include "framework/frame/params.h"
#include "framework/forms/popups.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/keyboard.h"
#include "platform/timer.h"

namespace {

// Both ends belong to the range: within(73, 45, 73) is 1 and within(74, 45, 73) is 0.
int16_t within(int16_t v, int lo, int hi) { return (v >= lo && v <= hi) ? 1 : 0; }

}  // namespace

int16_t editor_click_day_lines(EditorCall* call, int16_t x, int16_t y) {
  const int16_t calendar = (screen_code == SCREEN_CALENDAR_ENTRY || screen_code == SCREEN_CALENDAR_REVIEW) && within(x, 80, 600) && within(y, 80, 283);
  const int16_t tickler = (screen_code == SCREEN_TICKLER_ENTRY || screen_code == SCREEN_TICKLER_REVIEW) && within(x, 150, 585) && within(y, 80, 276);
  if (!calendar && !tickler) return ZONE_MISSED;
  // The line count goes in and comes back, so it builds on earlier clicks in the same call. Two
  // return values are not counts: 9998 ends the editor and is handed on as its result, 9999 leaves
  // the count as it was.
  const int16_t r = click_day_lines(x, y, call->cursor_x, call->y, call->line_count);
  if (r == 9998) {
    editor_erase_cursor(call);
    call->finished = 1;
    call->result = r;
    return ZONE_EXIT;
  }
  if (r != 9999) call->line_count = r;
  return ZONE_HANDLED;
}

int16_t editor_click_phase_fields(EditorCall* call, int16_t x, int16_t y) {
  if (!is_phase_screen()) return ZONE_MISSED;
  const int16_t picked = click_phase_fields(x, y);
  // Negative means no field was hit, so later zones may still take the click. Zero also ends the
  // field, but leaves picked_field unchanged.
  if (picked < 0) return ZONE_MISSED;
  if (picked > 0) picked_field = picked;
  field_exit_code = EXIT_PICKED;
  if ((picked == 2 || picked == 5) && mouse_help_on == 1 && call->hover != 0) {
    show_mouse_help(MH_ERASE, hover_box_x, hover_box_y);
    call->hover = 0;
  }
  editor_erase_cursor(call);
  editor_finish(call, 0);
  return ZONE_EXIT;
}

void editor_hover_phase_keys(EditorCall* call, int16_t x, int16_t y, const PhaseKeyPrompts* prompts) {
  if (!is_phase_screen() || keycon_display == KEYCONS_HIDDEN) return;
  const bool entry = is_phase_entry_screen();
  const int16_t first = entry ? 911 : 921;
  // True when the prompt now showing is one of this bar's. It is then followed wherever the
  // pointer goes: on an entry screen with hover 913 the zones are looked at even at y = 200, while
  // with hover 0 only y from 293 to 324 starts one.
  const int16_t own = entry ? (call->hover >= 911 && call->hover <= 915) : (call->hover >= 921 && call->hover <= 927);
  if ((call->hover == 0 && within(y, 293, 324)) || own) {
    call->hover = entry ? hover_prompt_zones(prompts->entry_keys, prompts->entry_count, first, x, y, call->hover)
                        : hover_prompt_zones(prompts->edit_keys, prompts->edit_count, first, x, y, call->hover);
  }
}

void editor_hover_phase_fields(EditorCall* call, int16_t x, int16_t y) {
  if (is_phase_screen()) call->hover = hover_phase_fields(x, y, call->hover);
}

void editor_hover_day_screens(EditorCall* call, int16_t x, int16_t y) {
  // Screen codes 701 to 899.
  if (screen_code > 700 && screen_code < 900) call->hover = hover_day_screens(x, y, call->hover);
}

int16_t editor_click_header(EditorCall* call, int16_t x, int16_t y) {
  // Two bands are served: the header icons at the top and the row at the bottom. Past this test,
  // header being 0 means the lower band, so y = 60 gives 1 and y = 310 gives 0.
  if (!within(y, 45, 73) && !within(y, 305, 333)) return ZONE_MISSED;
  const int16_t header = within(y, 45, 73);
  const int16_t hidden = keycon_display == KEYCONS_HIDDEN;
  if (header && is_day_screen() && within(x, 15, 95)) {
    editor_erase_cursor(call);
    start_event_pick(call->cursor_x, call->y);
    return ZONE_HANDLED;
  }
  // The printer icon ends input as F2 does, with run_mode switched to printing.
  if (header && is_review_screen() && within(x, 485, 525)) {
    if (printer_state == PRINTER_NONE) {
      printer_state = PRINTER_FILE_ONLY;
    } else if (printer_state == PRINTER_AVAILABLE) {
      hide_mouse();
      draw_printer_icon(ICON_HIGHLIGHTED, 485, 58);
      show_mouse();
      tmr_delay_ticks(18);
    }
    // The mode must be kept before the next line overwrites it.
    return_mode = run_mode;
    run_mode = RUN_MODE_PRINT;
    field_exit_code = EXIT_COMMAND;
    command_key = KEY_F2;
    print_from_screen = 99;
    editor_finish(call, 0);
    return ZONE_EXIT;
  }
  if (header && within(x, 585, 625)) {
    hide_mouse();
    if (call->help_icon == ICON_HIGHLIGHTED) {
      draw_mouse_help_icon(ICON_NORMAL, 585, 45);
      if (call->hover != 0 && hover_box_x == 490 && hover_box_y == 81) {
        show_mouse_help(MH_ERASE, 490, 81);
        call->hover = 0;
      }
      mouse_help_on = 0;
      call->help_icon = 0;
    } else {
      draw_mouse_help_icon(ICON_HIGHLIGHTED, 585, 45);
      mouse_help_on = 1;
      call->help_icon = ICON_HIGHLIGHTED;
    }
    show_mouse();
    tmr_delay_ticks(9);
    return ZONE_HANDLED;
  }
  // This spot in the lower band counts only while the key icons are hidden; otherwise the click
  // falls through to editor_click_bar.
  if (!header && hidden && within(x, 585, 625)) {
    // Set before the save and the redraw, so that both work with the new setting.
    keycon_display = KEYCONS_SHOWN;
    save_parameters(0, 0, 0, 0);
    redraw_form_header(keycon_display, 0);
    tmr_delay_ticks(9);
    return ZONE_HANDLED;
  }
  // One place with two uses: while the key icons are shown a click hides them, and while they are
  // hidden it opens help.
  if (header && within(x, 535, 575)) {
    if (!hidden) {
      keycon_display = KEYCONS_HIDDEN;
      save_parameters(0, 0, 0, 0);
      redraw_form_header(KEYCONS_HIDDEN, 0);
      tmr_delay_ticks(9);
    } else {
      editor_show_help(call);
    }
    return ZONE_HANDLED;
  }
  // The accessory whose hot key the build ignores is not opened by its
  // icon either.
  static const uint8_t HOT_KEYS[] = {KEY_F12, KEY_F11, KEY_F5};
  // 0 means no icon; 1 to 3 index HOT_KEYS, whose order must match the numbering in
  // handle_extended (F12 is 1, F11 is 2, F5 is 3).
  const int16_t k = accessory_icon_under(x, y);
  if (k != 0 && call->build->ignored_hot_key != HOT_KEYS[k - 1]) {
    editor_open_accessory(call, k);
    return ZONE_HANDLED;
  }
  return ZONE_MISSED;
}

int16_t editor_click_bar(EditorCall* call, int16_t x, int16_t y) {
  // This band overlaps the lower one of editor_click_header, which is asked first and returns
  // ZONE_MISSED for what it does not claim.
  if (keycon_display == KEYCONS_HIDDEN || !within(y, 300, 334)) return ZONE_MISSED;
  if ((bar_type == 54 || bar_type == 55) && editor_transfer_choosing()) return ZONE_MISSED;
  const BarKeyZone* zone = nullptr;
  for (int16_t i = 0; i < call->build->bar_zone_count; ++i) {
    const BarKeyZone& z = call->build->bar_zones[i];
    // The scan does not stop at a match, so where two rows of one bar type overlap, the later row
    // wins.
    if (z.bar_type == bar_type && within(x, z.x1, z.x2)) zone = &z;
  }
  if (!zone) return ZONE_MISSED;
  if (zone->code == KEY_F10) {
    editor_show_help(call);
    return ZONE_HANDLED;
  }
  // Refused with a message on this bar; the field stays open and editor_run draws the cursor
  // again.
  if (zone->code == KEY_F3 && bar_type == 4 && is_review_screen()) {
    editor_erase_cursor(call);
    show_message(1);
    return ZONE_HANDLED;
  }
  // Mirrors the F9 key in handle_extended and must come before the general case, which would end
  // input with F9 as a command.
  if (zone->code == KEY_F9 && is_day_screen() && marked_line_count == 0) {
    call->finished = 1;
    call->result = end_event_pick(call->cursor_x, call->y);
    return ZONE_EXIT;
  }
  command_key = zone->code;
  field_exit_code = EXIT_COMMAND;
  // The flash is left out on box field screens, as it is for Esc.
  if (!is_box_field_screen()) editor_flash_bar_key(zone->code);
  editor_erase_cursor(call);
  editor_finish(call, 0);
  return ZONE_EXIT;
}

int16_t editor_click(EditorCall* call, int16_t x, int16_t y) {
  int16_t r = ZONE_MISSED;
  // Stops at the first row that does not miss; rows without a click handler are passed over.
  // editor_run ignores the value returned here and learns of an exit from call->finished alone.
  for (int16_t i = 0; i < call->build->screen_count && r == ZONE_MISSED; ++i) {
    const EditorScreenRow& row = call->build->screens[i];
    if (row.click) r = row.click(call, x, y);
  }
  if (r == ZONE_MISSED) r = editor_click_header(call, x, y);
  if (r == ZONE_MISSED) r = editor_click_bar(call, x, y);
  return r;
}

// A key that arrives between two rows ends the hover at once.
void editor_hover(EditorCall* call, int16_t x, int16_t y) {
  // Unlike clicks, hovering does not stop at the first row that reacts: each handler may change
  // call->hover, and the next one starts from that value.
  for (int16_t i = 0; i < call->build->screen_count; ++i) {
    const EditorScreenRow& row = call->build->screens[i];
    if (row.hover) row.hover(call, x, y);
    // editor_run looks at the keyboard right after this returns, so the waiting key is handled
    // without the remaining rows delaying it.
    if (kbd_hit()) return;
  }
  call->hover = hover_editor_icons(x, y, call->hover);
}
