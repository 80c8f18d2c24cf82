// The mouse zones of the calendar and tickler day screens (screen codes 711,
// 712 calendar, 811, 812 tickler): the prompts over the event-transfer
// button, the date heading, the lines and the bar keys, the clicks on the
// heading and the lines, and the event-transfer pick that marks lines and
// chooses the lines that receive them. The field editor that calls these
// erases its text cursor when a click or F6 ends or changes its input.
#include <cstring>

#include "framework/frame/help_ids.h"
#include "framework/menus/command_bar.h"
#include "framework/forms/field_editor.h"
#include "framework/forms/form_zones.h"
#include "framework/forms/zones.h"
#include "framework/windows/icons.h"
#include "framework/frame/mouse_driver.h"
#include "framework/windows/mouse_help.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/timer.h"

namespace {

// Turns pointer positions on the day screens into prompt boxes and line picks, by fixed pixel
// zones chosen from screen_code. Hovering is a small state machine: the caller passes back the
// code of the open box, and hover_day_screens opens, keeps, repaints or erases it. Clicks depend
// on event_transfer_state: start_event_pick begins the marking of lines, click_day_lines numbers
// the marked and then the receiving lines in transfer_order, and end_event_pick closes the
// transfer. With no transfer running, a click on a line simply picks it.
constexpr int16_t HOVER_EVENTS_CALENDAR = 2090;
constexpr int16_t HOVER_EVENTS_TICKLER = 2080;
constexpr int16_t HOVER_HEADING = 4999;
constexpr int16_t HOVER_CALENDAR_LINES = 160;
constexpr int16_t HOVER_TICKLER_LINES = 180;

int16_t within(int v, int lo, int hi) { return (v >= lo && v <= hi) ? 1 : 0; }

// Every helper here takes a screen that is not 711 or 712 as a tickler one, so the zones mean
// something only on the day screens.
int16_t calendar_screen() { return (screen_code == 711 || screen_code == 712) ? 1 : 0; }

// The heading is centred on x 320 and its zone follows the text width: a width of 101 gives a half
// of 50 and the zone 270 to 370.
int16_t heading_hit(int16_t x, int16_t y) {
  const int16_t half = static_cast<int16_t>(date_heading_width / 2);
  return within(x, 320 - half, 320 + half) && within(y, 83, 97);
}

int16_t events_hit(int16_t x, int16_t y) { return within(x, 15, 95) && within(y, 45, 73); }

// The prompt code of the line under the pointer, 0 for none.
int16_t line_prompt_at(int16_t x, int16_t y) {
  // Neighbouring bands share their edge row, and the upper line wins there. Calendar codes are 140
  // to 147 left and 148 to 155 right: the point 400, 140 falls in band 1 on the right and gives
  // 149.
  if (calendar_screen()) {
    if (!within(x, 80, 550) || !within(y, 115, 283)) return 0;
    for (int16_t i = 0; i < 8; ++i)
      if (within(y, 115 + 22 * i, 137 + 22 * i))
        return static_cast<int16_t>((x > 315 && x < 551) ? 148 + i : 140 + i);
    return 0;
  }
  if (!within(x, 145, 555) || !within(y, 105, 281)) return 0;
  for (int16_t i = 0; i < 8; ++i)
    if (within(y, 105 + 22 * i, 127 + 22 * i)) return static_cast<int16_t>(160 + i);
  return 0;
}

void paint_line_prompt(int16_t code) {
  if (calendar_screen())
    show_hour_line_prompt(code, 245, 145);
  else
    show_activity_line_prompt(code, 245, 145);
}

// A bar key's prompt: its zone on bar_type, its hover code, the prompt
// (and the one of the new tickler page 811) and the box's x.
struct BarKeyPrompt {
  int16_t bar;
  int16_t x1, x2;
  int16_t hover;
  int16_t prompt, prompt_811;
  int16_t box_x;
};

const BarKeyPrompt BAR_PROMPTS[] = {
    {54, 56, 100, 8000, 3300, 3310, 6},     {54, 151, 195, 8001, 8, 8, 101},
    {54, 246, 290, 8002, 3010, 3000, 196},  {54, 341, 385, 8003, 3011, 3001, 291},
    {54, 436, 480, 8004, 3012, 3002, 386},  {54, 531, 575, 8005, 5, 5, 481},
    {55, 35, 79, 8010, 3300, 3310, 0},      {55, 109, 153, 8011, 7, 7, 59},
    {55, 183, 227, 8012, 8, 8, 133},        {55, 257, 301, 8013, 9, 9, 207},
    {55, 331, 375, 8014, 3010, 3000, 281},  {55, 405, 449, 8015, 3011, 3001, 355},
    {55, 479, 523, 8016, 3012, 3002, 429},  {55, 553, 597, 8017, 5, 5, 490},
};

// The hover codes differ across both bar layouts, so a code finds its row without looking at
// bar_type.
const BarKeyPrompt* bar_prompt_of(int16_t hover) {
  for (const BarKeyPrompt& p : BAR_PROMPTS)
    if (p.hover == hover) return &p;
  return nullptr;
}

// A box of ours is open: 1 while the pointer stays in its zone.
int16_t still_inside(int16_t hover, int16_t x, int16_t y) {
  if (hover == HOVER_EVENTS_CALENDAR || hover == HOVER_EVENTS_TICKLER) return events_hit(x, y);
  if (hover == HOVER_HEADING) return heading_hit(x, y);
  if (hover == HOVER_CALENDAR_LINES || hover == HOVER_TICKLER_LINES) return line_prompt_at(x, y) != 0;
  // A bar key's box stays open one pixel beyond the zone that opened it, so a pointer resting on
  // the edge does not make it flicker: a key at 56 to 100 holds from 55 to 101.
  const BarKeyPrompt* p = bar_prompt_of(hover);
  return p != nullptr && within(x, p->x1 - 1, p->x2 + 1) && within(y, 293, 324);
}

// Tells the boxes opened here from those of other screens, which hover_day_screens must leave
// open.
int16_t is_day_hover(int16_t hover) {
  return hover == HOVER_EVENTS_CALENDAR || hover == HOVER_EVENTS_TICKLER || hover == HOVER_HEADING ||
         hover == HOVER_CALENDAR_LINES || hover == HOVER_TICKLER_LINES || bar_prompt_of(hover) != nullptr;
}

void show_box(int16_t code, int16_t x, int16_t y) {
  hide_mouse();
  show_mouse_help(code, x, y);
  show_mouse();
}

int16_t open_box_at(int16_t x, int16_t y) {
  if (events_hit(x, y)) {
    const int16_t code = program_number == PROGRAM_CALENDAR ? HOVER_EVENTS_CALENDAR : HOVER_EVENTS_TICKLER;
    show_box(code, 0, 81);
    return code;
  }
  if (heading_hit(x, y)) {
    show_box(HOVER_HEADING, 245, 105);
    return HOVER_HEADING;
  }
  // A line's box is drawn in two parts, the frame and then the text, so that moving to another
  // line can repaint the text alone. hover_row remembers which line is shown, while the returned
  // code names just the kind of box.
  const int16_t line_code = line_prompt_at(x, y);
  if (line_code != 0) {
    hide_mouse();
    show_mouse_help(MH_FRAME_ONLY, 245, 145);
    paint_line_prompt(line_code);
    show_mouse();
    hover_row = line_code;
    return calendar_screen() ? HOVER_CALENDAR_LINES : HOVER_TICKLER_LINES;
  }
  if (keycon_display == KEYCONS_HIDDEN || !within(y, 293, 324)) return 0;
  for (const BarKeyPrompt& p : BAR_PROMPTS) {
    if (p.bar != bar_type || !within(x, p.x1, p.x2)) continue;
    show_box(screen_code == 811 ? p.prompt_811 : p.prompt, p.box_x, 240);
    return p.hover;
  }
  return 0;
}

// The halftone highlight of a line box (marked or chosen for a transfer).
void highlight_line(int16_t line) {
  int16_t x1, y1, x2, y2;
  if (calendar_screen()) {
    const int16_t left = line <= 8;
    x1 = left ? 80 : 370;
    x2 = left ? 309 : 599;
    y1 = static_cast<int16_t>(left ? 94 + 22 * line : 22 * line - 82);
    y2 = static_cast<int16_t>(y1 + 12);
  } else {
    x1 = 155;
    x2 = 559;
    y1 = static_cast<int16_t>(87 + 22 * line);
    y2 = static_cast<int16_t>(y1 + 12);
  }
  hide_mouse();
  gfx_set_color(13);
  gfx_set_fill_mask(halftone_pattern);
  gfx_fill_rect(x1, y1, x2, y2);
  // The mask is drawing state that outlasts this call, so it is cleared before anything else is
  // filled.
  gfx_set_fill_mask(nullptr);
  show_mouse();
}

// The line under a click, 0 for none.
int16_t line_clicked(int16_t x, int16_t y) {
  if (calendar_screen()) {
    const int16_t column = within(x, 80, 310) ? 0 : (within(x, 370, 600) ? 1 : -1);
    if (column < 0) return 0;
    for (int16_t m = 0; m < 8; ++m)
      if (within(y, 115 + 22 * m, 129 + 22 * m)) return static_cast<int16_t>(1 + m + 8 * column);
    return 0;
  }
  if (!within(x, 155, 560)) return 0;
  for (int16_t j = 0; j < 8; ++j)
    if (within(y, 108 + 22 * j, 122 + 22 * j)) return static_cast<int16_t>(1 + j);
  return 0;
}

int16_t marking_state() { return calendar_screen() ? 7777 : 6666; }
int16_t choosing_state() { return calendar_screen() ? 7779 : 6669; }

}  // namespace

// Returns the code of the box now open, to be passed in again next time. A waiting key comes first
// and leaves everything as it is. Leaving a zone erases the box and returns 0, so a box for the
// new place opens on the following call.
int16_t hover_day_screens(int16_t x, int16_t y, int16_t hover) {
  if (kbd_hit()) return hover;
  if (hover == 0) return open_box_at(x, y);
  if (!is_day_hover(hover)) return hover;
  if (still_inside(hover, x, y)) {
    if (hover == HOVER_CALENDAR_LINES || hover == HOVER_TICKLER_LINES) {
      const int16_t line_code = line_prompt_at(x, y);
      if (line_code != hover_row) {
        hide_mouse();
        paint_line_prompt(line_code);
        show_mouse();
        hover_row = line_code;
      }
    }
    return hover;
  }
  hide_mouse();
  show_mouse_help(MH_ERASE, hover_box_x, hover_box_y);
  show_mouse();
  hover_row = 0;
  return 0;
}

// Returns 9998 with a request set in prev_field_request, command_key or field_exit_code, 9999 for
// a click among the lines that picks nothing new, and otherwise the running count, raised when a
// receiving line is chosen.
int16_t click_day_lines(int16_t x, int16_t y, int16_t, int16_t, int16_t count) {
  if (heading_hit(x, y)) {
    const int16_t half = static_cast<int16_t>(date_heading_width / 2);
    hide_mouse();
    gfx_set_color(13);
    gfx_set_fill_mask(halftone_pattern);
    gfx_fill_rect(316 - half, 84, 324 + half, 96);
    gfx_set_fill_mask(nullptr);
    show_mouse();
    tmr_delay_ticks(12);
    prev_field_request = 5;
    return 9998;
  }
  const int16_t in_area = calendar_screen() ? (within(x, 80, 600) && within(y, 115, 283))
                                            : (within(x, 155, 560) && within(y, 108, 276));
  if (!in_area) return count;
  // Waiting for the button to come up keeps one long press from counting as several clicks.
  wait_for_release();
  tmr_delay_ticks(1);
  const int16_t line = line_clicked(x, y);
  if (line == 0) return 9999;
  picked_field = line;
  if (event_transfer_state == marking_state()) {
    // A line is marked once; at most sixteen marks.
    if (transfer_order[line] == 0 && marked_line_count < 16) {
      highlight_line(line);
      marked_line_count = static_cast<int16_t>(marked_line_count + 1);
      transfer_order[line] = marked_line_count;
    }
    tmr_delay_ticks(1);
    return count;
  }
  if (event_transfer_state == choosing_state()) {
    // A line that already has an order number cannot be chosen again.
    if (transfer_order[line] != 0) return count;
    // line_marks counts lines from 0 while transfer_order counts from 1, hence the different
    // indexes. A line marked '1' is put to the user first, and nav_code 93 afterwards leaves it
    // unchosen.
    if (line_marks[line - 1] == '1') {
      ask_replace_entry(static_cast<int16_t>(calendar_screen() ? 2 : 1), static_cast<int16_t>(line - 1));
      if (nav_code == 93) {
        tmr_delay_ticks(1);
        return count;
      }
    }
    highlight_line(line);
    count = static_cast<int16_t>(count + 1);
    transfer_order[line] = count;
    // The transfer completes itself once as many lines are chosen as were marked: with three
    // marks, the third choice acts as F9.
    if (count >= marked_line_count) {
      command_key = KEY_F9;
      return 9998;
    }
    tmr_delay_ticks(1);
    return count;
  }
  // Clicking the line picked last does not end the input again.
  if (line == last_picked_line) return 9999;
  last_picked_line = line;
  field_exit_code = EXIT_PICKED;
  return 9998;
}

void start_event_pick(int16_t, int16_t) {
  hide_mouse();
  if (icon_keycon_flags[4] == 1)
    draw_keycon(32, 15, 45);
  else
    draw_utility_button(405, 15, 45);
  show_mouse();
  command_key = KEY_F6;
  // The screen's own help id is saved before the pick's id replaces it; end_event_pick puts it
  // back.
  std::memcpy(pick_help_screen_id, help_screen_id, sizeof pick_help_screen_id);
  if (calendar_screen()) {
    std::memcpy(help_screen_id, HELP_CALENDAR_PICK, 4);
    event_transfer_state = 7777;
  } else {
    std::memcpy(help_screen_id, HELP_TICKLER_PICK, 4);
    event_transfer_state = 6666;
  }
  for (int16_t& order : transfer_order) order = 0;
  marked_line_count = 0;
  show_transfer_message(1);
}

int16_t end_event_pick(int16_t, int16_t) {
  if (keycon_display != KEYCONS_HIDDEN) editor_flash_bar_key(KEY_F9);
  show_transfer_message(2);
  // The help id is restored only when the pick ends while still marking. The test must come before
  // the state becomes 99, or it would never match.
  if (event_transfer_state == 7777 || event_transfer_state == 6666)
    std::memcpy(help_screen_id, pick_help_screen_id, sizeof help_screen_id);
  event_transfer_state = 99;
  command_key = KEY_F9;
  return -1;
}
