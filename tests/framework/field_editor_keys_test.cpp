// The field editor driven by scripted keys: typing, insert and overwrite,
// cursor keys, Backspace, the exit codes and command_key of every ending key.
#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "framework/forms/field_editor.h"

namespace {

// One run of the editor: the state before it, the scripted keys, and what the globals must hold
// afterwards. The editor reports through field_buffer, field_exit_code, command_key and
// prev_field_request, so a row has to give all four.
struct EditCase {
  const char* name;
  const char* script;
  int16_t screen;
  int16_t mode;
  const char* initial;
  int16_t max_chars;
  const char* text;     // field_buffer afterwards
  int16_t exit_code;
  int key;              // command_key afterwards
  int16_t prev;         // prev_field_request afterwards
};

// Mode 15 starts with an empty buffer even if text was there; mode 5 keeps the text with the
// cursor at its end. Exit code 0 accepts, 2 is a command key, and 3 means that a new entry ends
// with nothing in it; emptying old text in mode 5 still gives 0. Extended keys leave their scan
// code in command_key, so Down reads as 'P' and F7 as 'A'. A full field ends on the character that
// fills it: with room for 3, "abcd" stops at 'c' and the 'd' is not used.
const EditCase CASES[] = {
    {"typed_then_enter", "type abc\nkey ENTER\n", 912, 15, "", 25, "abc", 0, 13, 0},
    {"enter_at_start", "key ENTER\n", 912, 15, "", 25, "", 3, 13, 0},
    {"tab_at_start", "key TAB\n", 912, 15, "", 25, "", 3, 9, 0},
    {"edit_mode_keeps_text", "key ENTER\n", 912, 5, "hello", 25, "hello", 0, 13, 0},
    {"home_then_enter_is_not_nothing", "key HOME\nkey ENTER\n", 912, 5, "hello", 25, "hello", 0, 13, 0},
    {"deleted_to_nothing_is_not_nothing", "key BACKSPACE\nkey BACKSPACE\nkey ENTER\n", 912, 5, "hi", 25, "", 0,
     13, 0},
    {"typed_and_deleted_is_nothing", "type ab\nkey BACKSPACE\nkey BACKSPACE\nkey ENTER\n", 912, 15, "", 25, "",
     3, 13, 0},
    {"new_entry_clears_buffer", "key ENTER\n", 912, 15, "stale", 25, "", 3, 13, 0},
    {"overwrite_is_default", "key HOME\ntype X\nkey ENTER\n", 912, 5, "abcd", 25, "Xbcd", 0, 13, 0},
    {"insert_after_ins", "key HOME\nkey INS\ntype X\nkey ENTER\n", 912, 5, "abcd", 25, "Xabcd", 0, 13, 0},
    {"overwrite_extends_at_end", "type ef\nkey ENTER\n", 912, 5, "abcd", 25, "abcdef", 0, 13, 0},
    {"backspace_in_middle", "key LEFT\nkey LEFT\nkey BACKSPACE\nkey ENTER\n", 912, 5, "abcd", 25, "acd", 0, 13, 0},
    {"right_stops_at_end", "key HOME\nkey RIGHT\nkey RIGHT\nkey RIGHT\ntype Z\nkey ENTER\n", 912, 5, "ab", 25, "abZ",
     0, 13, 0},
    {"end_then_type", "key HOME\nkey END\ntype !\nkey ENTER\n", 912, 5, "ab", 25, "ab!", 0, 13, 0},
    {"full_field_closes_itself", "type abcd\n", 912, 15, "", 3, "abc", 0, 'c', 0},
    {"last_letter_A_looks_like_F7", "type xyA\n", 912, 15, "", 3, "xyA", 0, 'A', 0},
    {"insert_refused_when_full", "key HOME\nkey INS\ntype Z\nkey ENTER\n", 912, 5, "abc", 3, "abc", 0, 13, 0},
    {"longer_text_counts_as_full", "key INS\ntype Z\nkey ENTER\n", 912, 5, "abcdef", 3, "abcdef", 0, 13, 0},
    {"capacity_above_81_counts_as_81",
     "type 123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890\n", 912,
     15, "", 200, "123456789012345678901234567890123456789012345678901234567890123456789012345678901", 0, '1', 0},
    {"up_goes_back", "key UP\n", 912, 15, "", 25, "", 0, 0, 1},
    {"shift_tab_goes_back", "key SHIFT-TAB\n", 912, 15, "", 25, "", 0, 0, 1},
    {"down_accepts", "type q\nkey DOWN\n", 912, 15, "", 25, "q", 0, 'P', 0},
    {"down_at_start", "key DOWN\n", 912, 15, "", 25, "", 3, 'P', 0},
    {"esc", "type q\nkey ESC\n", 912, 15, "", 25, "q", 2, 27, 0},
    {"f2", "key F2\n", 912, 15, "", 25, "", 2, 0x3C, 0},
    {"f1_on_stored_day", "key F1\n", 712, 15, "", 25, "", 2, 0x3B, 0},
    {"f1_ignored_on_new_day", "key F1\nkey ESC\n", 711, 15, "", 25, "", 2, 27, 0},
    {"f4_ignored_on_new_plan", "key F4\nkey ESC\n", 911, 15, "", 25, "", 2, 27, 0},
    {"f7_on_day_screen", "key F7\n", 711, 15, "", 25, "", 2, 0x41, 0},
    {"f7_ignored_on_plan", "key F7\nkey ESC\n", 912, 15, "", 25, "", 2, 27, 0},
    {"f8", "key F8\n", 912, 15, "", 25, "", 2, 0x42, 0},
    {"f9_as_f8_off_day_screens", "key F9\n", 912, 15, "", 25, "", 2, 0x43, 0},
    {"f3_pgup_del_ignored", "key F3\nkey PGUP\nkey DEL\nkey ESC\n", 912, 15, "", 25, "", 2, 27, 0},
    // The scratch directory has no help file: Esc answers the box that says
    // so, and editing goes on in the same field.
    {"f10_help_then_goes_on", "key F10\nkey ESC\ntype k\nkey ENTER\n", 912, 15, "", 25, "k", 0, 13, 0},
};

}  // namespace

class FieldEditorKeys : public ::testing::TestWithParam<EditCase> {};

TEST_P(FieldEditorKeys, EndsAsThePartsSay) {
  const EditCase& c = GetParam();
  forms_test::start(c.script);
  forms_test::reset_form_state(c.screen);
  // Mode and text are set after the reset, so that the reset cannot replace what the row asks for.
  run_mode = c.mode;
  std::snprintf(field_buffer, sizeof(field_buffer), "%s", c.initial);
  // Capacity, left edge, top and right edge; the field's width in pixels does not limit the number
  // of characters.
  edit_field(c.max_chars, 104, 122, 396);
  EXPECT_STREQ(field_buffer, c.text);
  EXPECT_EQ(field_exit_code, c.exit_code);
  EXPECT_EQ(command_key, c.key);
  EXPECT_EQ(prev_field_request, c.prev);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FieldEditorKeys, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<EditCase>& i) { return std::string(i.param.name); });

TEST(FieldEditor, EnterAndTabResetTheEntryStateAndUpSetsIt) {
  forms_test::start("type a\nkey TAB\n");
  forms_test::reset_form_state(912);
  edit_field(25, 104, 122, 396);
  EXPECT_EQ(field_entry_state, 0);
  forms_test::start("key UP\n");
  forms_test::reset_form_state(912);
  // Set to 0 first, so that the 1 expected below must have been written by the Up key.
  field_entry_state = 0;
  edit_field(25, 104, 122, 396);
  EXPECT_EQ(field_entry_state, 1);
}

TEST(FieldEditor, EntryState4TypesTheWaitingCharacterFirst) {
  forms_test::start("type b\nkey ENTER\n");
  forms_test::reset_form_state(912);
  // State 4 says that command_key already holds a typed character. It goes in ahead of the
  // script's first key, so 'Z' followed by "b" gives "Zb", and the state drops to 0 so that it is
  // not typed again.
  field_entry_state = 4;
  command_key = 'Z';
  edit_field(25, 104, 122, 396);
  EXPECT_STREQ(field_buffer, "Zb");
  EXPECT_EQ(field_exit_code, 0);
  EXPECT_EQ(field_entry_state, 0);
}

TEST(FieldEditor, ExitCodeStartsAtZeroOnEveryCall) {
  forms_test::start("type a\nkey ENTER\n");
  forms_test::reset_form_state(912);
  // A leftover code that no ending key gives; it would still be there if the editor set the code
  // only for special exits.
  field_exit_code = 9;
  field_entry_state = 0;
  edit_field(25, 104, 122, 396);
  EXPECT_EQ(field_exit_code, 0);
}

TEST(FieldEditor, F9OnADayScreenWithoutMarkedLinesEndsThePick) {
  // The key after F9 answers the "No Events Selected" notice.
  forms_test::start("key F9\nkey SPACE\n");
  // The day screen matters: on screen 912 the same key merely ends the field with exit code 2 and
  // 0x43.
  forms_test::reset_form_state(711);
  // Here the return value tells the caller that the pick is over, together with state 99.
  EXPECT_EQ(edit_field(25, 104, 122, 396), -1);
  EXPECT_EQ(event_transfer_state, 99);
}
