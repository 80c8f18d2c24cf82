// TORVA7's build of the field input: the shared editor with the bar keys of
// the report's edit screens, their boxes and call date as mouse zones
// (field_zones.cpp), and the function keys these screens treat their own
// way. On the edit screens F3 ends input on a new report only, F6 ends it
// while the screens run (list_thumb_moved 5), F7 ends it, F8 and F9 do
// nothing; F1 and F4 end it on a stored report only, as on every entry
// screen. Over the accessories' screens every key does what it does in the
// shared editor.
#include "framework/forms/field_editor.h"
#include "framework/forms/field_editor_table.h"
#include "framework/frame/run_state.h"
#include "programs/callreport/form/call_report_form.h"

namespace {

// The edit screens set list_thumb_moved to this while they run.
constexpr int16_t EDIT_SCREENS_RUNNING = 5;

void end_input(EditorCall* call, uint8_t key) {
  command_key = key;
  field_exit_code = EXIT_COMMAND;
  editor_erase_cursor(call);
  if (keycon_display != KEYCONS_HIDDEN) editor_flash_bar_key(key);
  editor_finish(call, 0);
}

bool edit_screen_key(EditorCall* call, uint8_t scan) {
  if (!is_call_report_screen()) return false;
  switch (scan) {
    case KEY_F3:
      command_key = KEY_F3;
      field_entry_state = 0;
      if (!is_review_screen()) end_input(call, KEY_F3);
      return true;
    case KEY_F6:
      command_key = KEY_F6;
      if (list_thumb_moved == EDIT_SCREENS_RUNNING) end_input(call, KEY_F6);
      return true;
    case KEY_F7:
      end_input(call, KEY_F7);
      return true;
    case KEY_F8:
    case KEY_F9:
      command_key = scan;
      return true;
    default:
      return false;
  }
}

// The bar keys by layout: the edit screens' 11 (a new report) and 7 (a
// stored one), the day screens', the date menu's, and the lists' F6 where
// the bar draws it.
constexpr BarKeyZone BAR_ZONES[] = {
    {11, KEY_ESC, 78, 122}, {11, KEY_F2, 188, 232}, {11, KEY_F3, 298, 342}, {11, KEY_F6, 408, 452},
    {11, KEY_F10, 518, 562},
    {7, KEY_ESC, 61, 105}, {7, KEY_F1, 156, 200}, {7, KEY_F2, 251, 295}, {7, KEY_F4, 346, 390},
    {7, KEY_F6, 441, 485}, {7, KEY_F10, 536, 580},
    {54, KEY_ESC, 61, 105}, {54, KEY_F2, 156, 200}, {54, KEY_F7, 251, 295}, {54, KEY_F8, 346, 390},
    {54, KEY_F9, 441, 485}, {54, KEY_F10, 536, 580},
    {55, KEY_ESC, 39, 84}, {55, KEY_F1, 113, 157}, {55, KEY_F2, 187, 231}, {55, KEY_F4, 261, 305},
    {55, KEY_F7, 335, 379}, {55, KEY_F8, 409, 453}, {55, KEY_F9, 483, 527}, {55, KEY_F10, 557, 601},
    {5, KEY_F6, 364, 408},
    {8, KEY_ESC, 219, 263}, {8, KEY_F10, 364, 408},
};

const EditorScreenRow SCREENS[] = {DAY_SCREEN_ROW, {click_call_report_screens, hover_call_report_screens}};

}  // namespace

bool is_call_report_screen() {
  return screen_code == SCREEN_CALL_FIRST_NEW || screen_code == SCREEN_CALL_FIRST_STORED ||
         screen_code == SCREEN_CALL_SECOND_NEW || screen_code == SCREEN_CALL_SECOND_STORED;
}

bool is_first_call_report_screen() {
  return screen_code == SCREEN_CALL_FIRST_NEW || screen_code == SCREEN_CALL_FIRST_STORED;
}

const FieldEditorBuild callreport_field_editor = {
    BAR_ZONES, table_count(BAR_ZONES),
    SHARED_DIGIT_SCREENS, table_count(SHARED_DIGIT_SCREENS),
    SCREENS, table_count(SCREENS),
    0,
    edit_screen_key,
};

int16_t callreport_edit_field(int16_t max_chars, int16_t x, int16_t y, int16_t x_right) {
  return edit_field_with(&callreport_field_editor, max_chars, x, y, x_right);
}
