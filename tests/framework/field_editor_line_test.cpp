// The field editor's picture of the line: text changed in the middle by
// insert, overwrite and Backspace looks exactly as the same text typed
// straight, and the cursor cell and text tail helpers restore exactly.
#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "framework/forms/field_editor.h"
#include "framework/forms/text_cursor.h"

namespace {

// Types a script into a fresh form and returns the whole of page 0. Screen, field place and
// capacity are the same on each call, so two results can differ only through their scripts.
std::vector<uint8_t> line_after(const std::string& script) {
  forms_test::start(script);
  forms_test::reset_form_state(912);
  edit_field(25, 104, 122, 396);
  return frame_test::page_copy(0);
}

}  // namespace

// The pairs mix wide and narrow letters: replacing a W by an i pulls the rest of the line left and
// would leave old pixels at its end, while the reverse pushes it right.
TEST(FieldEditorPicture, EditsInTheMiddleLeaveNoOldPixels) {
  struct Case {
    const char* edited;
    const char* straight;
  } cases[] = {
      {"type abc\nkey HOME\nkey INS\ntype X\nkey ENTER\n", "type Xabc\nkey ENTER\n"},
      {"type iii\nkey HOME\ntype W\nkey ENTER\n", "type Wii\nkey ENTER\n"},
      {"type WWW\nkey HOME\ntype i\nkey ENTER\n", "type iWW\nkey ENTER\n"},
      {"type aWb\nkey LEFT\nkey BACKSPACE\nkey ENTER\n", "type ab\nkey ENTER\n"},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> edited = line_after(c.edited);
    const std::vector<uint8_t> straight = line_after(c.straight);
    // Compares only the surroundings of the field, which runs from x 104 to 396 with its top at y
    // 122.
    EXPECT_TRUE(forms_test::region_equal(edited, straight, 100, 118, 400, 140)) << c.edited;
  }
}

TEST(TextCursor, CellSavedAndRestoredAtItsHeight) {
  for (int16_t flag : {0, 1}) {
    forms_test::start("");
    cursor_height_flag = flag;
    frame_test::paint_pattern(0);
    const std::vector<uint8_t> before = frame_test::page_copy(0);
    save_cursor_cell(100, 100);
    gfx_set_color(4);
    // Paints rows 100 to 112. At height 10 the restore ends at row 110, so row 111 keeps colour 4;
    // at height 12 the row tested is 113, which the fill never reached.
    gfx_fill_rect(100, 100, 110, 112);
    restore_cursor_cell(100, 100);
    const int h = flag == 1 ? 10 : 12;
    EXPECT_EQ(cursor_cell_height(), h);
    EXPECT_TRUE(forms_test::region_equal(before, frame_test::page_copy(0), 100, 100, 110, 100 + h));
    EXPECT_EQ(forms_test::pixel(105, 100 + h + 1) == 4, flag == 1) << flag;
  }
  // The flag is global and would shorten the cursor in later tests.
  cursor_height_flag = 0;
}

TEST(TextCursor, TailMovesByTheWidthDifferenceAndStaysInsideTheField) {
  forms_test::start("");
  forms_test::reset_form_state(912);
  frame_test::paint_pattern(0);
  const std::vector<uint8_t> before = frame_test::page_copy(0);
  save_text_tail(5, 100, 100, 200);    // the tail from x 106
  gfx_set_color(15);
  // Stops at 199, so that column 200 still holds the pattern and shows whether the paste went too
  // far.
  gfx_fill_rect(100, 100, 199, 112);
  paste_text_tail_resized(5, 9, 100, 100, 200);   // now from x 110
  const std::vector<uint8_t> after = frame_test::page_copy(0);
  for (int y = 100; y <= 112; ++y) {
    // The tail moves by 9 - 5 = 4 pixels: column 110 now shows old column 106 and column 199 old
    // 195, while old columns 196 to 199 fall off at the right edge.
    for (int x = 110; x <= 199; ++x) ASSERT_EQ(after[y * SCREEN_W + x], before[y * SCREEN_W + x - 4]) << x << "," << y;
    EXPECT_EQ(after[y * SCREEN_W + 200], before[y * SCREEN_W + 200]);   // nothing past x_right - 1
  }
}
