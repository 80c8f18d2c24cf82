// The field editor's text against the same text drawn in one piece: a
// field's kept text plus the characters typed into it, and text changed in
// the middle, give the very pixels of the whole text drawn at once, inside a
// form's box whose frame stays whole; a box the editor did not touch stays as
// it was; the cursor stands where the next character goes.
#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "framework/forms/field_editor.h"
#include "framework/forms/text_cursor.h"
#include "platform/text.h"

namespace {

constexpr int X = 166, Y = 116, RIGHT = 304;        // a Prospect field and its box
constexpr int OTHER_X = 321, OTHER_RIGHT = 459;     // the untouched box beside it

// A field box as the forms draw one: white inside a colour-5 frame whose top
// line is the text's first row.
void field_box(int x, int right) {
  gfx_set_color(15);
  gfx_fill_rect(x - 2, Y, right, Y + 14);
  gfx_set_color(5);
  gfx_rect(x - 2, Y, right, Y + 14);
}

void draw_field_text(int x, const char* text) {
  editor_select_text_style();
  txt_draw(x, Y, text);
}

// Both boxes, the edited one holding `kept` when the field starts.
void draw_form(const char* kept, const char* other) {
  field_box(X, RIGHT);
  field_box(OTHER_X, OTHER_RIGHT);
  draw_field_text(X, kept);
  draw_field_text(OTHER_X, other);
}

struct TextCase {
  const char* kept;     // the field's text at entry (run mode 5), "" for a new field
  const char* script;
  const char* whole;
};

const TextCase text_cases[] = {
    {"Funded", "type  q3\nkey ENTER\n", "Funded q3"},
    {"", "type Funded q3\nkey ENTER\n", "Funded q3"},
    {"Fuded", "key HOME\nkey RIGHT\nkey RIGHT\nkey INS\ntype n\nkey ENTER\n", "Funded"},
    {"Fxnded", "key HOME\nkey RIGHT\ntype u\nkey ENTER\n", "Funded"},
    {"Fiiided l", "key HOME\nkey RIGHT\ntype WWu\nkey DEL\nkey ENTER\n", "FWWuded l"},
    {"Funlded", "key HOME\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey BACKSPACE\nkey ENTER\n", "Funded"},
    {"bold", "key HOME\nkey INS\ntype d l \nkey ENTER\n", "d l bold"},
};

std::vector<uint8_t> edited(const TextCase& c, int16_t height_flag) {
  forms_test::start(c.script);
  forms_test::reset_form_state(912);
  cursor_height_flag = height_flag;
  run_mode = c.kept[0] ? RUN_MODE_EDIT : RUN_MODE_NEW;
  draw_form(c.kept, "Gears");
  std::snprintf(field_buffer, sizeof field_buffer, "%s", c.kept);
  edit_field(25, X, Y, RIGHT);
  cursor_height_flag = 0;
  return frame_test::page_copy(0);
}

std::vector<uint8_t> drawn_at_once(const TextCase& c) {
  forms_test::start("");
  forms_test::reset_form_state(912);
  draw_form(c.whole, "Gears");
  return frame_test::page_copy(0);
}

TEST(FieldText, TypedTextIsTheWholeTextDrawnAtOnce) {
  for (int16_t flag : {0, 1}) {
    for (const TextCase& c : text_cases) {
      SCOPED_TRACE(std::string(c.kept) + " / " + c.script);
      const std::vector<uint8_t> typed = edited(c, flag);
      EXPECT_STREQ(field_buffer, c.whole);
      const std::vector<uint8_t> whole = drawn_at_once(c);
      // Both boxes, frames included, and the rows around them.
      EXPECT_TRUE(forms_test::region_equal(typed, whole, X - 4, Y - 2, OTHER_RIGHT + 2, Y + 16));
    }
  }
}

TEST(FieldText, CursorStandsWhereTheNextCharacterGoes) {
  forms_test::start("");
  forms_test::reset_form_state(912);
  run_mode = RUN_MODE_EDIT;
  draw_form("Funded", "");
  std::snprintf(field_buffer, sizeof field_buffer, "%s", "Funded");
  EditorCall call;
  editor_begin(&call, &shared_field_editor, 25, X, Y, RIGHT);
  editor_select_text_style();
  EXPECT_EQ(call.cursor_x, X + txt_string_width("Funded"));
  for (char c : std::string(" q3")) editor_type_char(&call, c);
  editor_select_text_style();
  EXPECT_EQ(call.cursor_x, X + txt_string_width("Funded q3"));
  editor_move_left(&call);
  EXPECT_EQ(call.cursor_x, X + txt_string_width("Funded q"));
  editor_finish(&call, 0);
}

}  // namespace
