// The Phone Dialer Action Window: the number line, the Dial, Help and Exit
// keys, the SET AREA CODE button with its three-digit entry, and the Mouse
// Help switch of its own. The number is shown and dialled from a buffer of
// the window's own, so the record's fields keep their sizes and values.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "accessories/phone_dialer.h"
#include "accessories/phone_list.h"
#include "framework/frame/help_ids.h"
#include "framework/menus/command_bar.h"
#include "framework/forms/field_editor.h"
#include "framework/forms/zones.h"
#include "framework/windows/help_screens.h"
#include "framework/windows/icons.h"
#include "framework/frame/mouse_driver.h"
#include "framework/windows/mouse_help.h"
#include "framework/windows/paint.h"
#include "framework/frame/params.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/keyboard.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

constexpr int16_t MSG_ILLEGAL_INPUT = 1;
constexpr int16_t MSG_NO_NUMBER = 398;
constexpr int16_t MSG_AREA_CODE_BOX = 196;
constexpr int16_t MSG_AREA_CODE_CLOSE = 201;
constexpr int16_t KEY_ROW_TOP = 283;      // where the bar's keys are drawn; hover and press alike
constexpr int16_t KEY_ROW_BOTTOM = 314;
constexpr int NUMBER_SIZE = PHONE_NUMBER_SIZE + 2;   // the number with its "1-"

struct DialerZone {
  Zone zone;
  int16_t prompt, px, py;   // the hover prompt and its place
  // The bar keys carry the byte that key() reads after a 0 for F9 ('C') and F10 ('D'), or 27 for
  // Esc, so clicks and keys reach command() with the same codes.
  uint8_t command;          // the bar key's command, 0 for the header zones
};

// The order matters: press() treats the rows before AREA_BUTTON as bar keys, and AREA_BUTTON and
// HELP_ICON are indexes into this table. A new bar key goes before the header rows, and both
// constants then move.
const DialerZone ZONES[] = {
    {{103, KEY_ROW_TOP, 147, KEY_ROW_BOTTOM}, 231, 50, 220, 'C'},
    {{403, KEY_ROW_TOP, 447, KEY_ROW_BOTTOM}, 33, 350, 220, 'D'},
    {{493, KEY_ROW_TOP, 537, KEY_ROW_BOTTOM}, 3320, 440, 220, 27},
    {{25, 45, 105, 73}, 2050, 0, 81, 0},
    {{575, 45, 615, 73}, 46, 490, 81, 0},
};
constexpr int AREA_BUTTON = 3;
constexpr int HELP_ICON = 4;

struct Window {
  char number[NUMBER_SIZE];
  bool no_number;
  int hover;           // the zone whose prompt is shown, -1 none
  int16_t help_toggle; // 0 or 10; starts at 0 whatever mouse_help_on is
  bool done;
};

// The cast keeps characters above 127 from reaching isalnum and ispunct as negative values, which
// those functions don't allow. A NUL gives false, so an empty field counts as holding no number.
bool shown_character(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return isalnum(u) || ispunct(u) || u == ' ';
}

// "000" stands for a code not set yet. The digit test ends at the first other character, a NUL
// included, so a short text is not read past its end.
bool area_code_set() {
  if (std::strcmp(local_area_code, "000") == 0) return false;
  for (int i = 0; i < 3; ++i)
    if (!isdigit(static_cast<unsigned char>(local_area_code[i]))) return false;
  return true;
}

// The erase call needs the place where the prompt was drawn, so it must come before hover is
// reset. With no prompt up it does nothing, and callers need not check first.
void erase_prompt(Window& w) {
  if (w.hover < 0) return;
  show_mouse_help(MH_ERASE, ZONES[w.hover].px, ZONES[w.hover].py);
  w.hover = -1;
}

void draw_frame() {
  paint_fill(5, 75, 250, 565, 330);
  paint_fill(13, 77, 252, 563, 328);
  paint_fill(5, 79, 253, 561, 259);
  paint_fill(15, 225, 252, 415, 260);
  paint_fill(COLOUR_RED, 225, 252, 226, 260);
  paint_fill(COLOUR_RED, 414, 252, 415, 260);
  paint_fill(15, 79, 263, 561, 326);
  paint_outline(5, 79, 261, 561, 326);
  paint_outline(5, 80, 262, 560, 325);
  txt_set_font(font_bit5x8);
  txt_set_spacing(6);
  txt_set_face(48);
  txt_set_colors(5, 15);
  txt_set_align(TXT_CENTER, TXT_TOP);
  txt_draw(320, 253, "Phone Dialer Action Window");
  bar_key_mark = 0;
  bar_key_count = 2;
  bar_letter_mark = -1;
  bar_letter_count = -2;
  bar_type = 20;
  draw_command_keys(1, 3);
  txt_set_font(font_bit5x8);
  txt_set_spacing(6);
  txt_set_face(49);
  txt_set_colors(5, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_draw(113, 273, "Dial");
  txt_draw(412, 273, "Help");
  txt_draw(503, 273, "Exit");
  draw_mouse_help_icon(mouse_help_on == 1 ? 10 : 5, 575, 45);
  draw_utility_button(50, 25, 45);
}

// The number line; each character advances by its width and 2 pixels.
void draw_number(const Window& w) {
  txt_set_font(font_hlv13);
  txt_set_spacing(2);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(5, 15);
  // In this case number is still empty, because dialer_action_window() fills it only when the
  // record holds a phone number.
  if (w.no_number) {
    txt_draw(177, 275, "No Phone Number on File");
    return;
  }
  txt_draw(185, 275, "Dial");
  int x = 185 + txt_string_width("Dial") + 12;
  txt_set_colors(COLOUR_RED, 15);
  for (const char* c = w.number; *c; ++c) {
    char one[2] = {*c, '\0'};
    txt_draw(x, 275, one);
    x += txt_string_width(one) + 2;
  }
  txt_set_colors(5, 15);
  txt_draw(x + 5, 275, "?");
}

// The NUL test on text[3] is reached only after three digits, so "12" is refused at its own NUL
// and "1234" at the fourth character.
bool three_digits(const char* text) {
  for (int i = 0; i < 3; ++i)
    if (!isdigit(static_cast<unsigned char>(text[i]))) return false;
  return text[3] == '\0';
}

// The local area code asked for in a box of its own; Esc keeps the old one,
// anything but three digits is refused and asked again.
void enter_area_code(bool from_button) {
  field_entry_state = 0;
  show_start_message(MSG_AREA_CODE_BOX);
  const int16_t saved_mode = run_mode;
  const int16_t saved_screen = screen_code;
  const bool has_zero = std::strchr(local_area_code, '0') != nullptr;
  for (;;) {
    paint_fill(15, 301, 180, 339, 194);
    paint_outline(5, 301, 180, 339, 194);
    if (from_button) {
      screen_code = SCREEN_AREA_CODE;
      run_mode = RUN_MODE_EDIT;
      txt_set_font(font_hlv13);
      txt_set_spacing(2);
      txt_set_face(32);
      txt_set_colors(5, 15);
      txt_set_align(TXT_LEFT, TXT_TOP);
      if (!has_zero) txt_draw(304, 181, local_area_code);
    }
    // Each round loads the field afresh from the stored code or leaves it empty, so a refused
    // entry does not come back for correction.
    std::memset(field_buffer, 0, sizeof field_buffer);
    run_mode = has_zero ? RUN_MODE_NEW : RUN_MODE_EDIT;
    if (!has_zero) std::snprintf(field_buffer, sizeof field_buffer, "%.3s", local_area_code);
    cursor_height_flag = 1;
    edit_field(4, 304, 181, 337);
    if (field_exit_code == EXIT_COMMAND && command_key == KEY_ESC) break;
    if (three_digits(field_buffer)) {
      // The global code changes only here, after the digit test, and is saved at once. Leaving
      // with Esc therefore keeps both the code in memory and the saved parameters as they were.
      std::memcpy(local_area_code, field_buffer, 3);
      local_area_code[3] = '\0';
      save_parameters(9, 0, 0, 0);
      break;
    }
    show_message(MSG_ILLEGAL_INPUT);
  }
  show_start_message(MSG_AREA_CODE_CLOSE);
  if (from_button) {
    run_mode = saved_mode;
    screen_code = saved_screen;
    // press() drew the button with 55 before the call; this puts back the 50 picture that
    // draw_frame() uses.
    draw_utility_button(50, 25, 45);
  }
}

// Leaves the mouse hidden and command_key set to the code. Any path of command() that keeps the
// window open has to show the mouse again itself.
void animate(uint8_t code) {
  command_key = code;
  hide_mouse();
  for (bar_flash_step = 0; bar_flash_step < 2; bar_flash_step++) draw_command_keys(0, 3 * bar_flash_step);
}

// Help, and Dial without a number, return early and the window goes on. A finished dial and Esc
// both run on to the end, where done stops the loop of dialer_action_window().
void command(Window& w, uint8_t code) {
  animate(code);
  if (code == 'D') {
    std::snprintf(help_screen_id, sizeof help_screen_id, "%s", HELP_DIALER);
    show_help_screens();
    command_key = 0;
    show_mouse();
    return;
  }
  if (code == 'C') {
    if (w.no_number) {
      show_message(MSG_NO_NUMBER);
      show_mouse();
      return;
    }
    // Done at dial time and not when the window opens, so an area code just entered with the
    // button counts. Only the window's copy of the number is shortened.
    drop_local_area_code(w.number);
    dial_number(w.number);
  }
  field_entry_state = 0;
  run_mode = RUN_MODE_LEAVE;
  w.done = true;
}

void toggle_mouse_help(Window& w) {
  if (w.help_toggle == 10) {
    draw_mouse_help_icon(5, 575, 45);
    mouse_help_on = 0;
    // This is the prompt place of the HELP_ICON row in ZONES; the two must stay equal.
    show_mouse_help(MH_ERASE, 490, 81);
    w.help_toggle = 0;
  } else {
    draw_mouse_help_icon(10, 575, 45);
    mouse_help_on = 1;
    w.help_toggle = 10;
  }
  tmr_delay_ticks(9);
}

void press(Window& w, int16_t x, int16_t y) {
  erase_prompt(w);
  if (zone_holds(ZONES[AREA_BUTTON].zone, x, y)) {
    hide_mouse();
    draw_utility_button(55, 25, 45);
    enter_area_code(true);
    show_mouse();
    return;
  }
  if (zone_holds(ZONES[HELP_ICON].zone, x, y)) {
    toggle_mouse_help(w);
    return;
  }
  // Only the bar keys are searched, as the header zones have returned above. Their rectangles
  // don't overlap, so one click runs at most one command even without a break.
  for (int i = 0; i < AREA_BUTTON; ++i)
    if (zone_holds(ZONES[i].zone, x, y)) command(w, ZONES[i].command);
}

void key(Window& w) {
  int c = kbd_read();
  erase_prompt(w);
  hide_mouse();
  // This point lies outside every row of ZONES, so the prompt just erased does not come straight
  // back through hover().
  set_mouse_position(620, 300);
  show_mouse();
  if (c == 27) {
    name_slot = 27;
    command(w, 27);
    return;
  }
  // An extended key arrives as a 0 followed by a second byte, which must be read here or it would
  // pass for a typed character. Extended keys other than F9 and F10 are ignored without a message,
  // while a plainly typed 'C' gets the illegal input box.
  if (c == 0) {
    int scan = kbd_read();
    if (scan == 'C' || scan == 'D') command(w, static_cast<uint8_t>(scan));
    return;
  }
  show_message(MSG_ILLEGAL_INPUT);
}

// While the pointer stays in its zone the prompt is left alone and not redrawn. On a move from one
// zone straight into another, a single call erases the old prompt and shows the new one.
void hover(Window& w, int16_t x, int16_t y) {
  if (w.hover >= 0 && !zone_holds(ZONES[w.hover].zone, x, y)) erase_prompt(w);
  if (w.hover >= 0) return;
  for (int i = 0; i < static_cast<int>(sizeof ZONES / sizeof ZONES[0]); ++i) {
    if (!zone_holds(ZONES[i].zone, x, y)) continue;
    show_mouse_help(ZONES[i].prompt, ZONES[i].px, ZONES[i].py);
    w.hover = i;
    return;
  }
}

}  // namespace

// Copies up to the first character that can't be shown, or PHONE_NUMBER_SIZE - 1 characters, so
// the stored field needs no NUL. With "1-" and the NUL the longest result just fills NUMBER_SIZE.
void prefix_long_distance(char* dst, const char* stored, int size) {
  int count = 0;
  while (count < PHONE_NUMBER_SIZE - 1 && stored[count] && shown_character(stored[count])) ++count;
  // "555-1234" has 8 characters and stays as it is; "303-555-1234" has 12 and becomes
  // "1-303-555-1234".
  const char* prefix = count > 8 && stored[0] != '1' ? "1-" : "";
  std::snprintf(dst, static_cast<size_t>(size), "%s%.*s", prefix, count, stored);
}

// With local code 303, "1-303-555-1234" (14 characters) becomes "1-555-1234". A number of 13
// characters or fewer, or one with a bracket before the area code, is left unchanged.
void drop_local_area_code(char* number) {
  const size_t length = std::strlen(number);
  if (length <= 13 || std::strncmp(number, "1-", 2) != 0 || std::strncmp(number + 2, local_area_code, 3) != 0)
    return;
  // The separator after the area code goes with it; a digit there stays.
  const size_t cut = isdigit(static_cast<unsigned char>(number[5])) ? 3 : 4;
  // The ranges overlap, hence memmove. In the example cut is 4 and 14 - 2 - 4 + 1 = 9 bytes move:
  // "555-1234" and its NUL.
  std::memmove(number + 2, number + 2 + cut, length - 2 - cut + 1);
}

int16_t dialer_action_window() {
  Window w = {};
  w.hover = -1;
  draw_frame();
  w.no_number = !shown_character(phone_record.phone[0]);
  if (!w.no_number) prefix_long_distance(w.number, phone_record.phone, sizeof w.number);
  draw_number(w);
  // Asked only when there is a number to dial. Esc in the box leaves the code unset, and the
  // window carries on without it.
  if (!w.no_number && !area_code_set()) enter_area_code(false);
  show_mouse();
  while (!w.done) {
    // Mouse function 3 gives the present position and buttons; function 6 gives the left button's
    // releases since it was last asked, and where the last one happened. A click thus acts on
    // release, at the release point.
    MouseRegs status = {3, 0, 0, 0, nullptr};
    call_mouse_driver(&status);
    MouseRegs release = {6, 0, 0, 0, nullptr};
    call_mouse_driver(&release);
    mouse_release_count = release.bx;
    if (mouse_release_count > 0) {
      press(w, release.cx, release.dx);
    } else if (mouse_help_on == 1 && (status.bx & 1) == 0) {
      hover(w, status.cx, status.dx);
    }
    // A click may have ended the window just above; a waiting key is then left unread.
    if (!w.done && kbd_hit()) key(w);
  }
  return 0;
}
