// Keycons, key caps, the header's pictures and the two-column list on the
// framebuffer: faces and fills by code and state, labels, widths, the list
// highlight and the scroll bars a list gets.
#include <gtest/gtest.h>

#include <cstring>

#include "forms_fixture.h"
#include "framework/windows/icons.h"
#include "framework/menus/list_bars.h"

namespace {

// Draws keycons, icons and list entries on a white page 0 and checks them by single pixels, by
// colour counts over a rectangle and by the place of each text in the log. The cases of a table
// reuse the same coordinates, so each calls start() again to get a clean page and an empty log.
// State a drawing depends on, such as name_slots or list_bars_drawn, is set after that start and
// before the call.
void start() {
  forms_test::start("");
  forms_test::reset_form_state(912);
}

bool logged_at(const std::string& text, int x, int y) {
  for (const frame_test::TextLine& t : frame_test::text_log())
    if (t.text == text && t.x == x && t.y == y) return true;
  return false;
}

}  // namespace

TEST(Keycons, FaceFillAndLabelByCode) {
  struct Case {
    int16_t code;
    int fill;          // colour inside the button
    int face;          // colour of the key cap's face
    const char* label;
    int cap_dx;        // the cap's x within the button
    int label_dx;      // the label's x within the cap
  } cases[] = {
      {15, 15, 15, "F5", 11, 4},  {17, 13, 5, "F5", 11, 4},  {3, 15, 15, "OFF", 11, 1},
      {10, 13, 5, "ON", 11, 3},   {25, 15, 15, "F12", 11, 2}, {27, 13, 5, "F12", 11, 2},
      {32, 13, 5, "F6", 31, 4},   {40, 15, 15, "F9", 31, 4},  {102, 13, 5, "F6", 36, 4},
  };
  for (const Case& c : cases) {
    start();
    draw_keycon(c.code, 100, 100);
    EXPECT_EQ(forms_test::pixel(102, 102), c.fill) << c.code;
    // Both offsets add up from the button's corner: for code 15 the cap starts at x 111, its face
    // is sampled at (127, 122) and the label is expected at (115, 109).
    EXPECT_EQ(forms_test::pixel(100 + c.cap_dx + 16, 105 + 17), c.face) << c.code;
    EXPECT_TRUE(logged_at(c.label, 100 + c.cap_dx + c.label_dx, 105 + 4)) << c.code;
  }
}

TEST(Keycons, WidthByCode) {
  struct Case {
    int16_t code;
    int right;
  } cases[] = {{15, 40}, {35, 80}, {100, 90}};
  for (const Case& c : cases) {
    start();
    draw_keycon(c.code, 100, 100);
    // The frame's last column has colour 5 and the next is still the white page, which pins the
    // width exactly: code 15 covers x 100 to 140.
    EXPECT_EQ(forms_test::pixel(100 + c.right, 110), 5) << c.code;
    EXPECT_EQ(forms_test::pixel(100 + c.right + 1, 110), 15) << c.code;
  }
}

TEST(Icons, HelpKeyconAndMouseHelpSwitch) {
  start();
  draw_help_keycon(ICON_NORMAL, 100, 100);
  EXPECT_EQ(forms_test::pixel(103, 103), 3);
  EXPECT_TRUE(logged_at("?", 116, 106));
  draw_help_keycon(ICON_HIGHLIGHTED, 200, 100);
  EXPECT_EQ(forms_test::pixel(203, 103), 9);
  draw_mouse_help_icon(ICON_NORMAL, 300, 100);
  // For this switch the state also picks the label: normal reads OFF, highlighted reads ON, which
  // starts two pixels further right.
  EXPECT_EQ(forms_test::pixel(303, 103), 13);
  EXPECT_TRUE(logged_at("OFF", 313, 116));
  draw_mouse_help_icon(ICON_HIGHLIGHTED, 400, 100);
  EXPECT_EQ(forms_test::pixel(403, 103), 5);
  EXPECT_TRUE(logged_at("ON", 415, 116));
}

TEST(Icons, StatesChangeTheColours) {
  struct Case {
    void (*draw)(int16_t, int16_t, int16_t);
    int x, y;            // a background pixel relative to the corner
    int normal, high;
  } cases[] = {
      {draw_tickler_icon, 3, 3, 3, 5},
      {draw_calendar_icon, 2, 2, 3, 12},
      {draw_dialer_icon, 3, 3, 13, 1},
  };
  for (const Case& c : cases) {
    start();
    c.draw(ICON_NORMAL, 100, 100);
    c.draw(ICON_HIGHLIGHTED, 200, 100);
    EXPECT_EQ(forms_test::pixel(100 + c.x, 100 + c.y), c.normal);
    EXPECT_EQ(forms_test::pixel(200 + c.x, 100 + c.y), c.high);
    EXPECT_EQ(forms_test::pixel(200, 100), 4);   // the highlighted frame is red
  }
  // The printer is tested apart from the table because it has a third state, switched off, with a
  // colour of its own.
  start();
  draw_printer_icon(ICON_NORMAL, 100, 58);
  draw_printer_icon(ICON_PRINTER_OFF, 200, 58);
  draw_printer_icon(ICON_HIGHLIGHTED, 300, 58);
  EXPECT_EQ(forms_test::pixel(110, 58), 15);
  EXPECT_EQ(forms_test::pixel(210, 58), 9);
  EXPECT_EQ(forms_test::pixel(310, 58), 5);
}

TEST(ListEntries, HighlightBarOfTheLastEntry) {
  start();
  highlight_list_entry('p');
  // The rectangle holds 207 by 13, or 2691 pixels; asking for more than 1000 leaves room for other
  // colours within the bar. The left column must stay free of it.
  EXPECT_GT(forms_test::count_colour(350, 230, 556, 242, 13), 1000);
  EXPECT_EQ(forms_test::count_colour(85, 111, 291, 242, 13), 0);
  EXPECT_EQ(gfx_get_pixel(1, 350, 0), 15);   // the bar's picture kept on page 1
}

TEST(ListEntries, PlannerNamesStopAtTheMarkOrAfter29Characters) {
  struct Case {
    // Either the 0x7F mark ends the name or the length does: the second name has 36 characters and
    // no mark, so 26 letters and "012" remain.
    const char* name;
    const char* shown;
  } cases[] = {
      {"ACME CORP\x7F" "00001", "ACME CORP"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012"},
  };
  for (const Case& c : cases) {
    start();
    // The letter picks the slot, counting from 'a' as 0, so 'c' shows slot 2.
    std::snprintf(name_slots[2].name, sizeof(name_slots[2].name), "%s", c.name);
    draw_list_entry('c', 8, 128);
    EXPECT_TRUE(logged_at(c.shown, 85, 128)) << c.shown;
  }
}

TEST(ListEntries, ScrollBarsOncePerList) {
  struct Case {
    int32_t count;
    int main_bar, page_bar;
  } cases[] = {{16, 0, 0}, {17, 1, 0}, {LONG_LIST_ENTRIES, 1, 0}, {LONG_LIST_ENTRIES + 1, 1, 1}, {2001, 1, 1}};
  for (const Case& c : cases) {
    start();
    list_bars_drawn = 0;
    list_scroll_bar(c.count);
    // Comparing two truth values makes a row fail for an unwanted bar as well as for a missing
    // one.
    EXPECT_EQ(forms_test::pixel(600, 110) == 5, c.main_bar == 1) << c.count;
    EXPECT_EQ(forms_test::pixel(25, 110) == 5, c.page_bar == 1) << c.count;
    gfx_clear(15);
    // With list_bars_drawn not set back to 0, the second call must leave the cleared page alone.
    list_scroll_bar(c.count);
    EXPECT_EQ(forms_test::count_colour(595, 90, 630, 260, 5), 0) << "drawn twice: " << c.count;
  }
}
