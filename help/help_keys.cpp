// Keycon test mode: the keys a help page shows can be tried out. Typing a
// key or clicking its cap draws the cap pressed and the key's description in
// colour 4, and after 15 timer ticks the cap raised again; a function key's
// description stays in colour 4, the others go back to colour 5. A page with
// a character key line tests the letters a to l (or the digits 1 to 6), and
// its scroll bar picture moves as a list's does.
#include <cctype>
#include <cstring>

#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "help/help_screens.h"
#include "platform/timer.h"

namespace {

constexpr int16_t FLASH_TICKS = 15;
constexpr int16_t PRESSED = 50;
constexpr int16_t TRACK = 30;         // the picture's track, below its up arrow box
constexpr int16_t THUMB_TRAVEL = 21;  // the thumb's top runs 1..21 below the track's top
constexpr int16_t BAR_X = 62;

int lines_of(const HelpView* view, HelpLine* lines) { return layout_help_page(view->record, view->page, lines); }

// The cap code of a key line's key character.
int16_t fkey_of(char key) {
  return key >= '1' && key <= '9' ? static_cast<int16_t>(key - '0') : static_cast<int16_t>(static_cast<uint8_t>(key));
}

// The key character a function key, digit or letter has on a key line; 0 none.
char key_char_of(uint8_t key, uint8_t scan) {
  if (key == 0) {
    if (scan >= 0x3B && scan <= 0x3E) return static_cast<char>('2' + scan - 0x3B);   // F1..F4
    if (scan >= 0x40 && scan <= 0x42) return static_cast<char>('7' + scan - 0x40);   // F6..F8
    if (scan == 0x43) return 'x';
    if (scan == 0x44) return '1';
    return 0;
  }
  if (key >= '1' && key <= '9') return static_cast<char>('a' + key - '1');
  const int upper = std::toupper(key);
  if (upper >= 'A' && upper <= 'L') return static_cast<char>('k' + upper - 'A');
  return 0;
}

// The wide key characters that Enter, Backspace, Tab and Shift-Tab flash.
const char* wide_chars_of(uint8_t key, uint8_t scan) {
  if (key == 0) return scan == 0x0F ? "4" : "";
  if (key == 13) return "167";
  if (key == 9) return "35";
  if (key == 8) return "2";
  return "";
}


void pause_flash() { tmr_delay_ticks(FLASH_TICKS); }

void flash_key_line(HelpView* view, const HelpLine& line) {
  const int16_t cap = fkey_of(line.key);
  const bool letter = line.key >= 'k' && line.key <= 'v';
  hide_mouse();
  draw_fkey_cap(static_cast<int16_t>(cap + PRESSED), 66, static_cast<int16_t>(line.y + 4));
  // The letters of the date menu: A to F the years on page 1, A to L the
  // months on page 2.
  const bool year_or_month = letter && (view->page_number == 2 || line.key <= 'p');
  if (year_or_month) {
    clear_help_line(line.text_y);
    draw_year_key_help(view->page_number, static_cast<char>('A' + line.key - 'k'), line.text_x, line.text_y,
                       COLOUR_RED);
  } else {
    draw_help_line_text(view->record, view->page, line.index, COLOUR_RED);
  }
  show_mouse();
  pause_flash();
  hide_mouse();
  draw_fkey_cap(cap, 66, static_cast<int16_t>(line.y + 4));
  // A function key's or digit's description stays red; a letter's words
  // give way to its own line again.
  if (year_or_month) {
    clear_help_line(line.text_y);
    draw_help_line_text(view->record, view->page, line.index, COLOUR_TEXT);
  }
  show_mouse();
}

void flash_wide_line(HelpView* view, const HelpLine& line) {
  const int16_t kind = static_cast<int16_t>(line.key - '0');
  hide_mouse();
  draw_wide_key(static_cast<int16_t>(kind + PRESSED), 70, line.text_y);
  if (kind == 4) draw_wide_key(3 + PRESSED, 160, line.text_y);
  draw_help_line_text(view->record, view->page, line.index, COLOUR_RED);
  show_mouse();
  pause_flash();
  hide_mouse();
  draw_wide_key(kind, 70, line.text_y);
  if (kind == 4) draw_wide_key(3, 160, line.text_y);
  draw_help_line_text(view->record, view->page, line.index, COLOUR_TEXT);
  show_mouse();
}

// The list kind of the page's scroll bar line (the Date List without one).
int16_t list_kind_of(const HelpLine* lines, int count) {
  for (int n = 0; n < count; ++n)
    if (lines[n].kind == HELP_SCROLL_BAR) return static_cast<int16_t>(lines[n].key - '0');
  return 2;
}

void flash_char_line(const HelpLine& line, int16_t list_kind, char character) {
  hide_mouse();
  draw_char_key(character, 9, 65, line.y);
  clear_help_line(line.y);
  draw_position_text(list_kind, character, line.text_x, line.y, COLOUR_RED);
  show_mouse();
  pause_flash();
  hide_mouse();
  draw_char_key(character, 5, 65, line.y);
  clear_help_line(line.y);
  draw_position_text(list_kind, character, line.text_x, line.y, COLOUR_TEXT);
  show_mouse();
}

// The character a character key line tests for a typed key, 0 none.
char tested_char(const HelpLine& line, uint8_t key) {
  if (line.key == '5') return key >= '1' && key <= '6' ? static_cast<char>(key) : 0;
  const int lower = std::tolower(key);
  return lower >= 'a' && lower <= 'l' ? static_cast<char>(lower) : 0;
}

// Where the picture of a scroll bar line stands: its track's top.
int16_t track_top(const HelpLine& line) { return static_cast<int16_t>(line.y + 20); }

void place_thumb(HelpView* view, const HelpLine& line, int16_t offset) {
  offset = offset < 0 ? 0 : (offset > THUMB_TRAVEL - 1 ? THUMB_TRAVEL - 1 : offset);
  hide_mouse();
  const int16_t top = track_top(line);
  draw_help_scroll_thumb(9, BAR_X, static_cast<int16_t>(top + 1 + view->thumb));
  view->thumb = offset;
  draw_help_scroll_thumb(0, BAR_X, static_cast<int16_t>(top + 1 + view->thumb));
  clear_help_line(static_cast<int16_t>(line.y + 12));
  draw_scroll_help_text(static_cast<int16_t>(line.key - '0'), 105, line.y, COLOUR_RED);
  show_mouse();
}

void settle_thumb_text(const HelpLine& line) {
  hide_mouse();
  draw_scroll_help_text(static_cast<int16_t>(line.key - '0'), 105, line.y, COLOUR_TEXT);
  show_mouse();
}

bool inside(int16_t x, int16_t y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

}  // namespace

int16_t test_help_key(HelpView* view, uint8_t key, uint8_t scan) {
  HelpLine lines[HELP_LINES];
  const int count = lines_of(view, lines);
  for (int n = 0; n < count; ++n)
    if (lines[n].kind == HELP_CHAR_KEY && key != 0) {
      if (char c = tested_char(lines[n], key)) {
        flash_char_line(lines[n], list_kind_of(lines, count), c);
        return 1;
      }
    }
  const char wanted = key_char_of(key, scan);
  const char* wide = wide_chars_of(key, scan);
  for (int n = 0; n < count; ++n) {
    const HelpLine& line = lines[n];
    if (line.kind == HELP_KEY && wanted != 0 && line.key == wanted) {
      flash_key_line(view, line);
      return 1;
    }
    if (line.kind == HELP_WIDE_KEY && *wide != '\0' && line.key != '\0' && std::strchr(wide, line.key) != nullptr) {
      flash_wide_line(view, line);
      return 1;
    }
  }
  // The letters A to L stay on page 2, and on page 1 of the help ids whose
  // middle digit is above 4, even without a cap to flash.
  const bool letter = wanted >= 'k' && wanted <= 'v';
  return letter && (view->page_number == 2 || help_screen_id[1] > '4') ? 1 : 0;
}

int16_t test_help_click(HelpView* view, int16_t x, int16_t y) {
  HelpLine lines[HELP_LINES];
  const int count = lines_of(view, lines);
  for (int n = 0; n < count; ++n) {
    const HelpLine& line = lines[n];
    const int cy = line.kind == HELP_CHAR_KEY ? line.y - 3 : line.y + 4;
    if (line.kind == HELP_KEY && inside(x, y, 62, cy, 88, cy + 20)) {
      flash_key_line(view, line);
      return 1;
    }
    const int right = line.key == '4' ? 226 : 136;
    if (line.kind == HELP_WIDE_KEY && inside(x, y, 59, line.text_y, right, line.text_y + 20)) {
      flash_wide_line(view, line);
      return 1;
    }
    if (line.kind == HELP_CHAR_KEY && inside(x, y, 59, cy, 85, cy + 19)) {
      flash_char_line(line, list_kind_of(lines, count), line.key == '5' ? '1' : 'a');
      return 1;
    }
    if (line.kind == HELP_SCROLL_BAR) {
      const int top = track_top(line);
      if (inside(x, y, BAR_X, top - 15, BAR_X + 21, top - 1)) {
        place_thumb(view, line, static_cast<int16_t>(view->thumb - 3));
        settle_thumb_text(line);
        return 1;
      }
      if (inside(x, y, BAR_X, top + TRACK + 1, BAR_X + 21, top + TRACK + 15)) {
        place_thumb(view, line, static_cast<int16_t>(view->thumb + 3));
        settle_thumb_text(line);
        return 1;
      }
      if (inside(x, y, BAR_X, top, BAR_X + 21, top + TRACK)) {
        place_thumb(view, line, static_cast<int16_t>(y - top - 4));
        settle_thumb_text(line);
        return 1;
      }
    }
  }
  return 0;
}

int16_t drag_help_thumb(HelpView* view, int16_t x, int16_t y) {
  HelpLine lines[HELP_LINES];
  const int count = lines_of(view, lines);
  for (int n = 0; n < count; ++n) {
    const HelpLine& line = lines[n];
    const int top = track_top(line);
    if (line.kind != HELP_SCROLL_BAR || !inside(x, y, BAR_X, top, BAR_X + 21, top + TRACK)) continue;
    while (left_button_down()) place_thumb(view, line, static_cast<int16_t>(mouse_y() - top - 4));
    take_button_release(0);
    settle_thumb_text(line);
    return 1;
  }
  return 0;
}
