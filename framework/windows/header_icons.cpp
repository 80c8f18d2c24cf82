// The header switches of the list and menu screens and the small counters
// of the list and loading screens (the found badge, the progress dots and
// the records-loaded count, all counts in full 32 bits).
#include <cstdio>

#include "framework/forms/zones.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/icons.h"
#include "framework/frame/mouse_driver.h"
#include "framework/windows/mouse_help.h"
#include "framework/windows/paint.h"
#include "framework/frame/params.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

// A header switch: the hover state it gives, its area, the keycon display
// it needs (-1 any) and its prompt box corner.
struct HeaderZone {
  int16_t state;
  Zone zone;
  int16_t keycons;
  int16_t box_x, box_y;
};

// States 47 and 49 share one area; keycon_display decides which of them answers, so no point
// belongs to two switches at once.
const HeaderZone ZONES[] = {
    {46, {575, 45, 615, 73}, -1, 490, 81},
    {47, {525, 45, 565, 73}, KEYCONS_SHOWN, 460, 81},
    {48, {575, 305, 615, 333}, KEYCONS_HIDDEN, 490, 245},
    {49, {525, 45, 565, 73}, KEYCONS_HIDDEN, 460, 81},
};

int16_t switch_holds(const HeaderZone& z, int16_t x, int16_t y) {
  const int16_t condition = z.keycons < 0 || z.keycons == keycon_display;
  return (condition && zone_holds(z.zone, x, y)) ? 1 : 0;
}

// Needed before txt_string_width as well as before drawing, because widths are taken in the
// current font.
void body_font() {
  txt_set_font(font_hlv13);
  txt_set_inter(1);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

void embossed(int x, int y, const char* text) {
  txt_set_colors(5, 15);
  txt_draw(x, y, text);
  txt_set_colors(15, 15);
  txt_draw(x + 1, y, text);
}

int16_t is_power_of_ten(int32_t n) {
  // Apart from ruling out negatives, this keeps 0 out of the loop below, which would never end
  // because 0 % 10 stays 0.
  if (n < 1) return 0;
  while (n % 10 == 0) n /= 10;
  return n == 1;
}

}  // namespace

int16_t hover_header_icons(int16_t x, int16_t y, int16_t state) {
  if (state == 0) {
    for (const HeaderZone& z : ZONES) {
      if (switch_holds(z, x, y)) {
        show_mouse_help(z.state, z.box_x, z.box_y);
        return z.state;
      }
    }
    return 0;
  }
  // While a key is waiting the prompt is left as it is, and the key stays unread for the caller.
  if (kbd_hit()) return state;
  for (const HeaderZone& z : ZONES) {
    // The test includes the keycon condition, so a prompt also goes when its switch stops being
    // live under a resting pointer. Moving straight onto another switch gives 0 here, and the next
    // call finds the new one.
    if (z.state == state && !switch_holds(z, x, y)) {
      show_mouse_help(MH_ERASE, z.box_x, z.box_y);
      return 0;
    }
  }
  return state;
}

// Each branch that acts hides the pointer before drawing and shares the delay and show_mouse at
// the end. Only the Mouse Help branch changes help_state; the other two switch keycon_display and
// save it.
int16_t click_header_icons(int16_t x, int16_t y, int16_t help_state) {
  const int16_t header = y >= 45 && y <= 73;
  if (header && x >= 575 && x <= 615) {
    hide_mouse();
    if (help_state == 10) {
      draw_mouse_help_icon(ICON_NORMAL, 575, 45);
      mouse_help_on = 0;
      show_mouse_help(MH_ERASE, 490, 81);
      help_state = 0;
    } else {
      draw_mouse_help_icon(ICON_HIGHLIGHTED, 575, 45);
      mouse_help_on = 1;
      help_state = 10;
    }
    tmr_delay_ticks(9);
  } else if (keycon_display == KEYCONS_HIDDEN && x >= 575 && x <= 615 && y >= 305 && y <= 333) {
    hide_mouse();
    paint_fill(15, 11, 290, 629, 339);
    draw_keycon(5, 525, 45);
    draw_action_bar(1, 100, 255);
    keycon_display = KEYCONS_SHOWN;
    const int16_t letters = bar_letters_off;
    // The value 20 holds for this one show_command_bar call; the caller's setting is put back
    // right after.
    bar_letters_off = 20;
    show_command_bar(5);
    bar_letters_off = letters;
    tmr_delay_ticks(9);
    // Must follow the change of keycon_display, which is among the stored parameters. Zero
    // arguments ask for no digit check.
    save_parameters(0, 0, 0, 0);
  } else if (keycon_display == KEYCONS_SHOWN && header && x >= 525 && x <= 565) {
    hide_mouse();
    draw_keycon(10, 525, 45);
    paint_fill(15, 11, 290, 629, 339);
    draw_keycon(10, 575, 305);
    draw_action_bar(1, 100, 255);
    draw_help_keycon(ICON_NORMAL, 525, 45);
    keycon_display = KEYCONS_HIDDEN;
    save_parameters(0, 0, 0, 0);
    tmr_delay_ticks(9);
  } else {
    // The pointer has not been hidden on this path, so show_mouse is skipped to keep hide and show
    // calls paired.
    return help_state;
  }
  tmr_delay_ticks(4);
  show_mouse();
  return help_state;
}

void draw_found_badge(int32_t count, int16_t centre_x, int16_t y) {
  char number[16];
  std::snprintf(number, sizeof(number), "%ld", static_cast<long>(count));
  const char* text = count == 1 ? " Record Found" : " Records Found";
  body_font();
  const int wn = txt_string_width(number);
  // With a number 16 wide and a text 84 wide, half is 55. Around centre 320 the fill then runs
  // from 262 to 378, the number starts at 268 and the text at 286.
  const int half = (wn + txt_string_width(text) + 10) / 2;
  gfx_set_line_style(0xFFFF);
  paint_fill(13, centre_x - half - 3, y + 1, centre_x + half + 3, y + 15);
  gfx_set_color(5);
  gfx_rect(centre_x - half - 3, y + 1, centre_x + half + 3, y + 15);
  gfx_rect(centre_x - half - 4, y, centre_x + half + 4, y + 16);
  txt_set_colors(4, 15);
  txt_draw(centre_x - half + 3, y + 2, number);
  txt_set_colors(5, 15);
  txt_draw(centre_x - half + 3 + wn + 2, y + 2, text);
}

int32_t advance_load_progress(int16_t step) {
  int box_y = 115;
  if (step >= 100) {
    box_y = 135;
    step = static_cast<int16_t>(step - 100);
  }
  int offset = 0;
  int dot = step;
  int colour = 13;
  if (step < 10) {
    // Wiping the strip first removes an earlier dot there, so the dot appears to move. Steps from
    // 10 on wipe nothing, and their dots add up.
    paint_fill(7, 220, box_y + 94, 340, box_y + 102);
  } else {
    offset = 39;
    dot = step - 10;
    colour = 5;
  }
  // Dots are 21 pixels apart: step 3 gives 224 + 63 = 287, and step 12 becomes dot 2 with offset
  // 39, giving 305.
  const int x1 = 224 + offset + 21 * dot;
  gfx_set_color(colour);
  gfx_ellipse(x1, box_y + 95, x1 + 8, box_y + 101, 1);
  gfx_set_color(5);
  gfx_ellipse(x1, box_y + 95, x1 + 8, box_y + 101, 0);
  // Counted before the early return, so print runs and animation dots raise the count too.
  records_loaded += 1;
  if (run_mode == RUN_MODE_PRINT || step >= 10) return records_loaded;
  char number[16];
  std::snprintf(number, sizeof(number), "%ld", static_cast<long>(records_loaded));
  body_font();
  paint_fill(7, 360, box_y + 92, 375 + txt_string_width(number), box_y + 104);
  // The label stands right of the number and has to move only when the number gains a digit, as
  // from 9 to 10. It comes before the number because its fill starts at x 375, where a wide number
  // may already reach.
  if (is_power_of_ten(records_loaded)) draw_records_loaded_label(records_loaded, 160, static_cast<int16_t>(box_y));
  body_font();
  txt_set_colors(5, 15);
  txt_draw(359, box_y + 92, number);
  txt_set_colors(15, 15);
  txt_draw(360, box_y + 92, number);
  return records_loaded;
}

void draw_records_loaded_label(int32_t count, int16_t x, int16_t y) {
  char number[16];
  std::snprintf(number, sizeof(number), "%ld", static_cast<long>(count));
  body_font();
  paint_fill(7, x + 215, y + 92, x + 314, y + 120);
  const int label_x = x + 217 + txt_string_width(number);
  embossed(label_x, y + 92, "Records");
  embossed(label_x, y + 106, "Loaded");
}

void play_loading_animation() {
  tmr_delay_ticks(12);
  for (int16_t i = 0; i < 6; ++i) {
    // 110 to 115 select the lower box and then dots 0 to 5, at x 263 to 368.
    advance_load_progress(static_cast<int16_t>(110 + i));
    tmr_delay_ticks(3);
  }
  tmr_delay_ticks(9);
}
