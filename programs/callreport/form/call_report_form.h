// The call report's two edit screens and this program's builds of the field
// input, the command bar and the key and list prompts.
//
// The first screen holds the meeting: the call date, four participants with
// their titles, four products and the business potential (boxes 1 to 13);
// the second the three action items and six summary lines (lines 1 to 9).
// The screens work on call_report_record in memory; only the save and the
// delete touch the file.
#pragma once
#include <cstdint>

#include "framework/frame/codes.h"
#include "framework/frame/program_build.h"

// ---- The edit screens (edit_screens.cpp, form_drawing.cpp) ----

// Runs both screens, starting with `screen` (1 or 2); returns when the
// report has been stored, deleted or printed, or the user left (run_mode
// 99). F3 on a new report stores it and asks the main loop for the next
// one (call_report_loop 3333, the key prefix in name slot 0).
void edit_call_report(int16_t screen);

// Part 0: the title and the form of the first screen; part 1 the form of
// the second. The program passes x 50, y 80.
void draw_call_report_form(int16_t part, int16_t x, int16_t y);
// screen 0 or 1; item 0 every stored text of the screen, 11 + n box n of
// the first screen alone, 10 + n line n of the second alone.
void draw_call_report_values(int16_t screen, int16_t item, int16_t x, int16_t y);
void draw_call_report_customer_name();
void draw_call_report_header_icons();

// The words each screen was left on (1 when the screens start).
extern int16_t screen1_field;
extern int16_t screen2_field;

// ---- Field prompts (meeting_prompts.cpp) ----
// The lines of the prompt box at (x, y) for prompt code 100..112 of the
// first screen's boxes and 100..108 of the second screen's lines.
void show_meeting_field_prompt(int16_t code, int16_t x, int16_t y);
void show_action_line_prompt(int16_t code, int16_t x, int16_t y);

// ---- The program's builds ----
struct FieldEditorBuild;
struct CommandBarBuild;
extern const FieldEditorBuild callreport_field_editor;
int16_t callreport_edit_field(int16_t max_chars, int16_t x, int16_t y, int16_t x_right);
// The header and bottom bar drawn again in the layout of keycon_display;
// part 0 the whole, 1..3 only that accessory's icon.
void callreport_redraw_form_header(int16_t layout, int16_t part);
extern const CommandBarBuild callreport_command_bar_tables;
void callreport_draw_key_prompt(int16_t code, int16_t x, int16_t y);
void callreport_draw_list_prompt(int16_t code, int16_t x, int16_t y);

inline constexpr FieldEditorFamily CALLREPORT_FIELD_EDITOR = {
    .table = &callreport_field_editor,
    .edit_field = callreport_edit_field,
    .hover_editor_icons = shared_hover_editor_icons,
    .click_editor_icons = shared_right_click_editor_icons,
    .redraw_form_header = callreport_redraw_form_header,
    .toggle_header_icon = shared_toggle_header_icon,
};
inline constexpr CommandBarFamily CALLREPORT_COMMAND_BAR = {.tables = &callreport_command_bar_tables};

// The mouse zones of the edit screens (field_zones.cpp): the call date, the
// boxes and lines, their prompts and the bar keys' prompts. A call-date
// click runs the date change and returns with prev_field_request 3, the
// text typed so far back in field_buffer.
struct EditorCall;
int16_t click_call_report_screens(EditorCall* call, int16_t x, int16_t y);
void hover_call_report_screens(EditorCall* call, int16_t x, int16_t y);

// The edit screens' kinds.
bool is_call_report_screen();        // 511, 512, 521, 522
bool is_first_call_report_screen();  // 511, 512
