// Hover prompts of the list screens: the main scroll bar's arrows and track,
// the bottom keycons, and the box that explains how to pick an entry.
#include "framework/menus/list_bars.h"

#include "framework/forms/zones.h"
#include "framework/frame/mouse_driver.h"
#include "framework/windows/mouse_help.h"
#include "framework/frame/run_state.h"
#include "platform/display.h"
#include "platform/keyboard.h"

namespace {

// One hover zone: the state it gives, its pointer range and its box corner.
struct HoverZone {
  // Returned to the caller as the mark of the prompt on show, and used on the next call to find
  // the same zone again. It is separate from the prompt code handed to show_mouse_help.
  int16_t state;
  Zone zone;
  int16_t box_x, box_y;
};

// These rows are fixed and fit a main bar at x 600 with its track top at 110, as
// reset_list_scroll_state sets it: up arrow, track, down arrow. Moving the bar means changing them
// too.
const HoverZone SCROLL_BAR_ZONES[] = {
    {400, {600, 95, 621, 109}, 440, 91},
    {401, {600, 110, 621, 236}, 440, 161},
    {402, {600, 237, 621, 251}, 440, 232},
};

// The order must match c1 to c4, since codes are paired with zones by index. States 31 and 33 also
// occur in the five-key table, so a state has to go back to the function that gave it.
const HoverZone FOUR_KEYCON_ZONES[] = {
    {31, {100, 293, 144, 324}, 47, 240},
    {36, {232, 293, 276, 324}, 179, 240},
    {32, {364, 293, 408, 324}, 311, 240},
    {33, {496, 293, 540, 324}, 443, 240},
};

const HoverZone FIVE_KEYCON_ZONES[] = {
    {31, {78, 293, 122, 324}, 25, 240},
    {29, {188, 293, 232, 324}, 135, 240},
    {6000, {298, 293, 342, 324}, 245, 240},
    {6001, {408, 293, 452, 324}, 355, 240},
    {33, {518, 293, 562, 324}, 465, 240},
};

// Shows the prompt of the first zone holding the pointer while no prompt is
// shown; erases the shown prompt once the pointer has left its zone, unless
// a key is waiting.
int16_t hover_zones(const HoverZone* zones, int count, const int16_t* codes, int16_t x, int16_t y,
                    int16_t state) {
  if (state == 0) {
    for (int i = 0; i < count; ++i) {
      // A waiting key wins over a new prompt, so the input loop can take it without drawing first.
      if (kbd_hit()) return state;
      if (zone_holds(zones[i].zone, x, y)) {
        show_mouse_help(codes[i], zones[i].box_x, zones[i].box_y);
        return zones[i].state;
      }
    }
    return 0;
  }
  // A state that is not in this table comes back unchanged and nothing is erased. When the pointer
  // jumps straight to a neighbouring zone, this call only erases; the next one, with state 0,
  // shows the new prompt.
  for (int i = 0; i < count; ++i) {
    if (zones[i].state != state) continue;
    if (!kbd_hit() && !zone_holds(zones[i].zone, x, y)) {
      show_mouse_help(MH_ERASE, zones[i].box_x, zones[i].box_y);
      return 0;
    }
  }
  return state;
}

}  // namespace

int16_t hover_scroll_bar(int16_t x, int16_t y, int16_t state, int16_t up_code, int16_t bar_code,
                         int16_t down_code) {
  const int16_t codes[] = {up_code, bar_code, down_code};
  return hover_zones(SCROLL_BAR_ZONES, 3, codes, x, y, state);
}

int16_t hover_four_keycons(int16_t x, int16_t y, int16_t state, int16_t c1, int16_t c2, int16_t c3,
                           int16_t c4) {
  // With the keycons hidden there is nothing to point at, so the state passes through untouched.
  if (keycon_display == KEYCONS_HIDDEN) return state;
  const int16_t codes[] = {c1, c2, c3, c4};
  return hover_zones(FOUR_KEYCON_ZONES, 4, codes, x, y, state);
}

int16_t hover_five_keycons(int16_t x, int16_t y, int16_t state, int16_t c1, int16_t c2, int16_t c3,
                           int16_t c4, int16_t c5) {
  // The five-key layout is hovered only under bar types 49 and 50.
  if (keycon_display == KEYCONS_HIDDEN || (bar_type != 49 && bar_type != 50)) return state;
  const int16_t codes[] = {c1, c2, c3, c4, c5};
  return hover_zones(FIVE_KEYCON_ZONES, 5, codes, x, y, state);
}

void show_letter_prompt(int16_t code, int16_t, int16_t x, int16_t y) {
  // Undoes the code built in hover_list_screen_codes. Code 313 has row 3 and an odd tens digit, so
  // right is 1 and the letter is 'a' + 5, 'f'; code 303 gives 'a' + 4, 'e'. This needs an entry
  // base that is a multiple of 20, like 300 or 320, or the column would be read wrongly.
  const int row = code % 10;
  const int right = (code / 10) % 2;
  const char letter[2] = {static_cast<char>(right ? 'a' + 2 * row - 1 : 'a' + 2 * (row - 1)), '\0'};
  const char* word = "Name";
  const char* word_quote = "Name '";
  if (code >= 321 && code <= 338) {
    word = "Date";
    word_quote = "Date '";
  } else if (code >= 401 && code <= 418) {
    word = "Product";
    word_quote = "Product '";
  }
  hide_mouse();
  gfx_set_color(15);
  // Clears only the inside of the box, so the frame that hover_list_screen_codes drew once stays
  // while the letter changes.
  gfx_fill_rect(x + 4, y + 13, x + 146, y + 53);
  set_prompt_text_style();
  const PromptPiece line1[] = {{"Type '", PROMPT_PLAIN}, {letter, PROMPT_KEY}, {"' or Point and", PROMPT_PLAIN}};
  const PromptPiece line2[] = {{"Click Left Mouse", PROMPT_PLAIN}};
  const PromptPiece line3[] = {{"Button on '", PROMPT_PLAIN}, {letter, PROMPT_KEY}, {"' Keycon", PROMPT_PLAIN}};
  const PromptPiece line4[] = {{"or ", PROMPT_PLAIN}, {"on the", PROMPT_PLAIN}, {" ", PROMPT_PLAIN},
                               {word, PROMPT_PLAIN}};
  const PromptPiece line5[] = {{"to Select ", PROMPT_PLAIN}, {word_quote, PROMPT_PLAIN}, {letter, PROMPT_KEY},
                               {"'", PROMPT_PLAIN}};
  const int16_t cx = static_cast<int16_t>(x + 75);
  draw_prompt_pieces(line1, 3, cx, static_cast<int16_t>(y + 14));
  draw_prompt_pieces(line2, 1, cx, static_cast<int16_t>(y + 22));
  draw_prompt_pieces(line3, 3, cx, static_cast<int16_t>(y + 30));
  draw_prompt_pieces(line4, 4, cx, static_cast<int16_t>(y + 38));
  draw_prompt_pieces(line5, 4, cx, static_cast<int16_t>(y + 46));
  show_mouse();
}
