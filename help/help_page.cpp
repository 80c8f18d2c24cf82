// One help page: its lines counted into the height of its window, laid out
// from the window's top and drawn with their key caps, and the footer plate
// that says which keys do what.
//
// Line codes: the first character is the kind ("0" text, "1" heading, "2"
// key, "3" wide key, "4" character key, "5" scroll bar, "8" end of page 1,
// "9" end of the lines), the second the modifier, the third the key. The
// kinds "Z" and "z" are drawn as text lines.
#include <cstring>

#include "framework/frame/run_state.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "framework/frame/mouse_driver.h"
#include "help/help_screens.h"
#include "platform/display.h"
#include "platform/text.h"

namespace {

// Turns a help record into a drawn page in two passes over the same line codes.
// measure_help_record splits the record into pages and sizes each window; layout_help_page then
// walks a page's lines and gives each its row, column and height. draw_help_page and
// draw_help_line_text both run that layout afresh, so no positions are kept between calls and a
// redrawn line lands where it first stood. Font, colours and line style are shared drawing state,
// which the helpers set again before they draw.
constexpr int16_t WINDOW_X = 50;

char kind_of(const HelpRecord* record, int i) {
  const char kind = record->codes[i][0];
  return kind == 'Z' || kind == 'z' ? HELP_TEXT : kind;
}

// Tells whether the modifier gives the line a second row of 13. A "Z" line never gets one, though
// a "z" line can. strchr also finds the end of its string, so an empty modifier has to be ruled
// out separately.
bool two_heights(const HelpRecord* record, int i) {
  if (record->codes[i][0] == 'Z') return false;
  return std::strchr("kp1253", record->codes[i][1]) != nullptr && record->codes[i][1] != '\0';
}

bool is_continuation(const HelpRecord* record, int i) { return std::memcmp(record->codes[i], "0q8", 3) == 0; }

bool is_key_line(char kind) { return kind == HELP_KEY || kind == HELP_WIDE_KEY || kind == HELP_CHAR_KEY; }

void measure_page(const HelpRecord* record, HelpPage* page) {
  int n = 0, n2 = 0, n3 = 0, n4 = 0, n5 = 0;
  for (int i = page->first; i < page->last; ++i) {
    const char kind = kind_of(record, i);
    if (kind != HELP_CHAR_KEY) ++n;
    if (kind == HELP_KEY) ++n2;
    if (kind == HELP_WIDE_KEY) ++n3;
    if (kind == HELP_CHAR_KEY) ++n4;
    if (kind == HELP_SCROLL_BAR) ++n5;
    if (two_heights(record, i)) ++n;
  }
  // Lines start 15 rows below the top and the footer plate takes 29, which leaves 8 of the 52 to
  // spare. Four text lines and two key lines give n = 6 and n2 = 2: 78 + 16 + 52 = 146, so top is
  // 102 and bottom 248.
  page->height = 13 * n + 8 * n2 + 9 * n3 + 19 * n4 + 56 * n5 + 52;
  page->top = 175 - page->height / 2;
  page->bottom = 175 + page->height / 2;
}

// The text's column by the line's modifier, else the kind's own.
int16_t text_column(char modifier, int16_t kind_x) {
  switch (modifier) {
    case 'j': case 'k': return 194;
    case 'v': case 'p': return 64;
    default: return kind_x;
  }
}

// For the modifiers "z", "w" and "y" the part up to and including the first dash is drawn in red:
// "F1-Help" becomes a red "F1-" followed by "Help" in the given colour. The font is selected first
// because the measured width of the name places the rest.
void draw_text_with_key_name(const char* text, char modifier, int16_t x, int16_t y, int16_t colour) {
  select_help_font();
  const char* dash = std::strchr(text, '-');
  if ((modifier == 'z' || modifier == 'w' || modifier == 'y') && dash != nullptr) {
    char name[HELP_TEXT_SIZE];
    const size_t n = static_cast<size_t>(dash - text) + 1;
    std::memcpy(name, text, n);
    name[n] = '\0';
    txt_set_colors(COLOUR_RED, 15);
    txt_draw(x, y, name);
    txt_set_colors(colour, 15);
    txt_draw(x + txt_string_width(name), y, dash + 1);
    return;
  }
  txt_set_colors(colour, 15);
  txt_draw(x, y, text);
}

void draw_caps(const HelpLine& line) {
  switch (line.kind) {
    case HELP_KEY: {
      // A digit gives its value and another character its own code, so '2' asks for cap 2 and 'a'
      // for cap 97.
      const int16_t key = line.key >= '1' && line.key <= '9' ? static_cast<int16_t>(line.key - '0')
                                                             : static_cast<int16_t>(static_cast<uint8_t>(line.key));
      draw_fkey_cap(key, 66, static_cast<int16_t>(line.y + 4));
      break;
    }
    case HELP_WIDE_KEY:
      draw_wide_key(static_cast<int16_t>(line.key - '0'), 70, static_cast<int16_t>(line.text_y));
      if (line.key == '4') draw_wide_key(3, 160, static_cast<int16_t>(line.text_y));
      break;
    case HELP_CHAR_KEY: draw_char_key(line.key == '5' ? '1' : 'a', 5, 65, line.y); break;
    case HELP_SCROLL_BAR:
      draw_help_scroll_bar(62, static_cast<int16_t>(line.y + 20));
      draw_help_scroll_thumb(0, 62, static_cast<int16_t>(line.y + 21));
      draw_scroll_help_text(static_cast<int16_t>(line.key - '0'), 105, line.y, COLOUR_TEXT);
      break;
    default: break;
  }
}

// The columns 55 and 585 match the inner frame of a window at WINDOW_X (50 + 5 and 50 + 535), so
// they must change with it. The fill comes first because the lines and outlines go over it.
void draw_footer_plate(int16_t bottom) {
  gfx_set_line_style(0xFFFF);
  paint_fill(5, 55, bottom - 29, 585, bottom - 2);
  gfx_set_color(5);
  gfx_line(55, bottom - 29, 585, bottom - 29);
  paint_outline(11, 56, bottom - 26, 584, bottom - 3);
  gfx_set_color(13);
  gfx_line(55, bottom - 28, 585, bottom - 28);
  paint_outline(5, 55, bottom - 27, 585, bottom - 2);
}

// The key-test wording comes before the second-page wording, and screen 221 gets it whatever its
// last line is. When neither case applies, the plate stays without text.
void draw_footer_texts(int16_t bottom, bool key_line_last, bool has_second, bool has_end) {
  set_text_style(STYLE_TITLE, 0);
  txt_set_align(TXT_LEFT, TXT_TOP);
  if (key_line_last || screen_code == 221) {
    TextPiece test[2] = {{"Type Displayed Keys or Click Left Mouse Button on Keycon To Test -", 13},
                         {"- Type Esc To Exit", 12}};
    draw_composed_line(320, static_cast<int16_t>(bottom - 23), test, 2);
    TextPiece more[3] = {{"Type Any Other Key or Click Right Mouse Button for ", 15},
                         {has_end ? "Icon" : "More Keycon", 15},
                         {" Help", 15}};
    draw_composed_line(320, static_cast<int16_t>(bottom - 13), more, 3);
  } else if (has_second) {
    draw_centred_text(320, static_cast<int16_t>(bottom - 23), "Type Esc to Exit", 12);
    draw_centred_text(320, static_cast<int16_t>(bottom - 13),
                      "Type Any Other Key or Click Right Mouse Button for Keycon Help", 15);
  }
  leave_text_left();
}

}  // namespace

HelpLayout measure_help_record(const HelpRecord* record) {
  HelpLayout layout{};
  int page = 0;
  for (int i = 0; i < HELP_LINES; ++i) {
    const char kind = record->codes[i][0];
    if (kind == HELP_END) {
      layout.pages[page].last = i;
      layout.has_end = true;
      break;
    }
    if (kind == HELP_PAGE_END && page == 0) {
      layout.pages[0].last = i;
      layout.pages[1].first = i + 1;
      layout.has_second = true;
      page = 1;
    }
  }
  // Without an end code the page being read has no lines.
  if (!layout.has_end) layout.pages[page].last = layout.pages[page].first;
  // A one-page record gets two equal pages, so either entry can be used.
  if (!layout.has_second) layout.pages[1] = layout.pages[0];
  for (HelpPage& p : layout.pages) measure_page(record, &p);
  return layout;
}

// The caller provides room for HELP_LINES entries. Each line starts where the one before it ends:
// with top at 102 the first is at 117, and after a key line of 17 rows the next is at 134, or at
// 147 if the key line has two heights.
int layout_help_page(const HelpRecord* record, const HelpPage& page, HelpLine* lines) {
  int count = 0;
  int16_t y = static_cast<int16_t>(page.top + 15);
  int16_t description_x = 60;
  for (int i = page.first; i < page.last; ++i) {
    if (record->codes[i][0] == HELP_PAGE_END) continue;
    HelpLine line{static_cast<int16_t>(i), kind_of(record, i), record->codes[i][1], record->codes[i][2], y, 60, y, 13};
    switch (line.kind) {
      case HELP_HEADING: line.height = 26; break;
      case HELP_KEY:
        line.text_x = 106;
        line.text_y = static_cast<int16_t>(y + 4);
        line.height = 17;
        break;
      case HELP_WIDE_KEY:
        line.text_x = line.key == '6' || line.key == '7' ? 150 : 245;
        line.text_y = static_cast<int16_t>(y + (line.key == '6' ? 8 : 4));
        line.height = line.key == '6' ? 21 : 17;
        break;
      case HELP_CHAR_KEY: line.text_x = 105; break;
      case HELP_SCROLL_BAR:
        line.text_x = 105;
        line.text_y = static_cast<int16_t>(y + 61);
        line.height = 74;
        break;
      default: break;
    }
    // A continuation takes the final column of the last line that was not one, so a wrapped
    // description stays aligned over several rows.
    if (is_continuation(record, i)) {
      line.text_x = description_x;
    } else {
      line.text_x = text_column(line.modifier, line.text_x);
      description_x = line.text_x;
    }
    if (two_heights(record, i)) line.height = static_cast<int16_t>(line.height + 13);
    lines[count++] = line;
    y = static_cast<int16_t>(y + line.height);
  }
  return count;
}

// Paints from the outside in, so the order of the fills matters. The callers hide the pointer
// first. The title stands at column 320, which is the middle of its plate only when x is 50.
void draw_help_window(int16_t x, int16_t top, int16_t bottom, int16_t page) {
  gfx_set_line_style(0xFFFF);
  paint_fill(5, x, top - 2, x + 540, bottom);
  paint_fill(13, x + 2, top, x + 538, bottom - 1);
  paint_fill(5, x + 5, top + 1, x + 535, top + 10);
  paint_outline(5, x + 5, top + 12, x + 535, bottom - 5);
  paint_fill(15, x + 225, top, x + 315, top + 11);
  paint_fill(4, x + 225, top, x + 226, top + 11);
  paint_fill(4, x + 314, top, x + 315, top + 11);
  paint_fill(15, x + 6, top + 13, x + 534, bottom - 6);
  set_text_style(STYLE_TITLE, 0);
  txt_set_colors(5, 15);
  const char* title = page == 10 ? "Icon Help" : page == 2 ? "Help Screen 2" : "Help Screen 1";
  txt_draw(320, top + 2, title);
  leave_text_left();
  set_mouse_range(x, top, static_cast<int16_t>(x + 540), bottom);
  set_mouse_position(static_cast<int16_t>(x + 500), static_cast<int16_t>(top + 20));
}

// index is the line's place in the record, not on the page. The line and the continuations
// directly after it are wiped and drawn again; the first other line ends the loop.
void draw_help_line_text(const HelpRecord* record, const HelpPage& page, int index, int16_t colour) {
  HelpLine lines[HELP_LINES];
  const int count = layout_help_page(record, page, lines);
  for (int n = 0; n < count; ++n) {
    const HelpLine& line = lines[n];
    if (line.index < index) continue;
    if (line.index > index && !is_continuation(record, line.index)) break;
    paint_fill(15, line.text_x, line.text_y, 533, line.text_y + 12);
    draw_text_with_key_name(record->texts[line.index], line.modifier, line.text_x, line.text_y, colour);
  }
}

void draw_help_page(const HelpRecord* record, const HelpPage& page, int16_t page_value, bool has_second,
                    bool has_end) {
  hide_mouse();
  draw_help_window(WINDOW_X, static_cast<int16_t>(page.top), static_cast<int16_t>(page.bottom), page_value);
  HelpLine lines[HELP_LINES];
  const int count = layout_help_page(record, page, lines);
  for (int n = 0; n < count; ++n) {
    const HelpLine& line = lines[n];
    draw_caps(line);
    draw_text_with_key_name(record->texts[line.index], line.modifier, line.text_x, line.text_y, COLOUR_TEXT);
    if (line.kind == HELP_HEADING) {
      // The help font must be selected while the width is measured, or the underline would not
      // match the heading.
      select_help_font();
      gfx_set_color(5);
      gfx_line(line.text_x, line.y + 15, line.text_x + txt_string_width(record->texts[line.index]), line.y + 15);
    }
    draw_footer_plate(static_cast<int16_t>(page.bottom));
  }
  draw_footer_plate(static_cast<int16_t>(page.bottom));
  // The count test keeps an empty page from reading before the array. A scroll bar line at the end
  // does not count as a key line.
  const bool key_line_last = count > 0 && is_key_line(lines[count - 1].kind);
  draw_footer_texts(static_cast<int16_t>(page.bottom), key_line_last, has_second, has_end);
  show_mouse();
}
