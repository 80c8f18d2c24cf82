// The header of the calendar and tickler programs' own screens: the icons
// of the other accessory and of the phone dialer beside the event-transfer
// button, their clicks, prompts, redraw and picture/keycon switch.
#include "accessories/day_program_input.h"

#include <initializer_list>

#include "framework/forms/field_editor.h"
#include "framework/forms/popups.h"
#include "framework/forms/zones.h"
#include "framework/frame/codes.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/icons.h"
#include "framework/windows/mouse_help.h"
#include "framework/windows/paint.h"
#include "platform/keyboard.h"
#include "platform/timer.h"

namespace {

// Places, draws and answers the mouse for the header icons of both day programs, with the
// differences taken from a DayProgramIcons. Drawing, clicks and prompts get an icon's rectangle
// from the same layout routine, which follows keycon_display, so picture and click zone stay
// together. Whether an icon shows as a picture or a keycon is held in icon_keycon_flags, indexed
// by icon number; a right click changes it and the next redraw reads it. The hover code returned
// by one call must be passed to the next.
constexpr int16_t DIALER_ICON = 3;
constexpr int16_t EVENTS_ICON = 4;

bool hidden() { return keycon_display == KEYCONS_HIDDEN; }

// The place of icon `icon` (the other accessory, the dialer or the events
// button) in the current layout.
Zone icon_box(int16_t icon, const DayProgramIcons* icons) {
  // The events button keeps its place in both layouts; the accessory icons move to the bottom row
  // when keycons are hidden.
  if (icon == EVENTS_ICON) return {15, 45, 95, 73};
  const int16_t dialer = icon == DIALER_ICON;
  if (hidden()) {
    const int16_t x = dialer ? 442 : icons->other_hidden_x;
    return {x, 305, static_cast<int16_t>(x + 40), 333};
  }
  // With keycons shown the dialer gets {155, 45, 195, 73}: 40 wide and 28 high, the same size as
  // in the bottom row.
  const int16_t x = dialer ? 155 : 105;
  return {x, 45, static_cast<int16_t>(x + 40), 73};
}

void draw_picture(int16_t icon, int16_t x, int16_t y) {
  if (icon == EVENTS_ICON)
    draw_utility_button(400, x, y);
  else
    draw_accessory_icon_picture(icon, x, y);
}

int16_t keycon_of(int16_t icon, const DayProgramIcons* icons) {
  if (icon == EVENTS_ICON) return 30;
  return icon == DIALER_ICON ? 15 : icons->other_keycon;
}

void draw_icon(int16_t icon, const DayProgramIcons* icons) {
  const Zone b = icon_box(icon, icons);
  if (icon_keycon_flags[icon] == 1)
    draw_keycon(keycon_of(icon, icons), b.x1, b.y1);
  else
    draw_picture(icon, b.x1, b.y1);
}

// The zones of the current layout and screen; their number.
int16_t prompt_zones(ZonePrompt* out, const DayProgramIcons* icons) {
  // The order matters little to a hit, but the number does: two accessory icons, one review zone,
  // one common zone and two for hidden keycons make at most six, and the caller's array holds
  // eight.
  int16_t n = 0;
  const bool own = program_number == icons->own_program;
  if (own) {
    out[n++] = {icon_box(icons->other_icon, icons), icons->other_prompt,
                hidden() ? icons->other_box_hidden_x : icons->other_box_x, static_cast<int16_t>(hidden() ? 245 : 81)};
    out[n++] = {icon_box(DIALER_ICON, icons), 43, static_cast<int16_t>(hidden() ? 387 : 100),
                static_cast<int16_t>(hidden() ? 245 : 81)};
  }
  if (screen_code == SCREEN_CALENDAR_REVIEW || screen_code == SCREEN_TICKLER_REVIEW)
    out[n++] = {{485, 45, 525, 73}, 44, 430, 81};
  out[n++] = {{585, 45, 625, 73}, 46, 489, 81};
  if (hidden()) {
    out[n++] = {{585, 305, 625, 333}, 48, 489, 245};
    out[n++] = {{525, 45, 565, 73}, 49, 480, 81};
  } else {
    out[n++] = {{535, 45, 575, 73}, 47, 482, 81};
  }
  return n;
}

}  // namespace

int16_t click_day_program_icons(EditorCall* call, int16_t x, int16_t y, const DayProgramIcons* icons) {
  if (program_number != icons->own_program) return ZONE_MISSED;
  const int16_t other_k = icons->other_icon;   // accessory number = icon number for 1..3
  if (zone_holds(icon_box(icons->other_icon, icons), x, y)) {
    // An icon number is one more than its accessory_active index: calendar icon 2 tests word 1. A
    // click on an accessory that is already open still counts as handled, so it opens nothing and
    // is not passed on as a miss.
    if (accessory_active[other_k - 1] == 0) editor_open_accessory(call, other_k);
    return ZONE_HANDLED;
  }
  if (zone_holds(icon_box(DIALER_ICON, icons), x, y)) {
    if (accessory_active[DIALER_ICON - 1] == 0) editor_open_accessory(call, DIALER_ICON);
    return ZONE_HANDLED;
  }
  return ZONE_MISSED;
}

void right_click_day_program_icons(int16_t x, int16_t y, const DayProgramIcons* icons) {
  // These two icons are shut off here by the other accessory's program number, while the left
  // click asks for the program's own number.
  if (program_number != icons->other_program) {
    for (int16_t icon : {icons->other_icon, DIALER_ICON}) {
      if (!zone_holds(icon_box(icon, icons), x, y)) continue;
      icon_keycon_flags[icon] = toggle_header_icon(icon_keycon_flags[icon], icon);
      return;
    }
  }
  if (is_day_screen() && zone_holds(icon_box(EVENTS_ICON, icons), x, y))
    icon_keycon_flags[EVENTS_ICON] = toggle_header_icon(icon_keycon_flags[EVENTS_ICON], EVENTS_ICON);
}

int16_t hover_day_program_icons(int16_t x, int16_t y, int16_t hover, const DayProgramIcons* icons) {
  // A waiting key leaves the prompt as it is, so no help box is drawn or erased ahead of it.
  if (kbd_hit()) return hover;
  ZonePrompt zones[8];
  const int16_t n = prompt_zones(zones, icons);
  if (hover == 0) {
    for (int16_t i = 0; i < n; ++i) {
      if (!zone_holds(zones[i].zone, x, y)) continue;
      show_mouse_help(zones[i].code, zones[i].box_x, zones[i].box_y);
      return zones[i].code;
    }
    return 0;
  }
  // While a prompt is up, its own zone alone is tested. Moving straight from one icon to another
  // therefore takes two calls: the first erases the box and returns 0, the second finds the new
  // zone and shows its prompt.
  for (int16_t i = 0; i < n; ++i) {
    if (zones[i].code != hover) continue;
    if (zone_holds(zones[i].zone, x, y)) return hover;
    show_mouse_help(MH_ERASE, hover_box_x, hover_box_y);
    return 0;
  }
  // A hover code that is not in the list belongs to none of these zones and is handed back
  // untouched.
  return hover;
}

void redraw_day_program_header(int16_t layout, int16_t part, const DayProgramIcons* icons) {
  printer_icon_state = printer_state == PRINTER_NONE ? ICON_PRINTER_OFF : ICON_NORMAL;
  hide_mouse();
  if (part == 0 && layout == KEYCONS_HIDDEN) {
    paint_fill(7, 11, 290, 629, 340);
    // This strip covers the icon places at x 105 and 155, which the hidden layout leaves for the
    // bottom row.
    paint_fill(7, 96, 45, 195, 73);
    paint_fill(7, 485, 45, 584, 73);
    draw_help_keycon(ICON_NORMAL, 535, 45);
    draw_printer_icon(printer_icon_state, 485, 58);
    draw_keycon(10, 585, 305);
  } else if (part == 0) {
    // Clears the bottom row, where the hidden layout has its icons at y 305, before the command
    // bar is drawn.
    paint_fill(7, 11, 290, 629, 340);
    if (program_number == PROGRAM_CALENDAR || program_number == PROGRAM_TICKLER) show_command_bar(54);
    draw_keycon(5, 535, 45);
    draw_printer_icon(printer_icon_state, 485, 58);
  }
  if (program_number == icons->own_program) {
    draw_icon(icons->other_icon, icons);
    // A part other than 0 redraws less: the other accessory's icon is drawn for any part, the
    // dialer's for part 0 or 3.
    if (part == 0 || part == DIALER_ICON) draw_icon(DIALER_ICON, icons);
  }
  show_mouse();
}

int16_t toggle_day_program_icon(int16_t shown, int16_t icon, const DayProgramIcons* icons) {
  const bool known = icon == icons->other_icon || icon == DIALER_ICON || icon == EVENTS_ICON;
  if ((shown != 0 && shown != 1) || !known) return shown;
  hide_mouse();
  const Zone b = icon_box(icon, icons);
  // The value tells what is on the screen now: 0 is a picture, so the keycon is drawn and 1
  // returned, matching what draw_icon reads from the flag.
  if (shown == 0)
    draw_keycon(keycon_of(icon, icons), b.x1, b.y1);
  else
    draw_picture(icon, b.x1, b.y1);
  tmr_delay_ticks(6);
  show_mouse();
  return static_cast<int16_t>(1 - shown);
}
