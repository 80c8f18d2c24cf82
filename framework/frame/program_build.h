// Which build of each routine family a program carries, named in one place.
//
// A few routine families exist in builds of their own for some programs
// (message boxes, field editor, mouse-help prompts, command bar, accessory
// sub-menu), and every program binds the program hooks its own way. Each
// program defines one constant ProgramBuild in its own folder (planner_build,
// expense_build, ...) and binds it in its main object:
//
//   const ProgramBuild& program_build = planner_build;
//
// The framework's entry points (show_message, edit_field, show_mouse_help,
// show_command_bar, run_main_menu, the hooks ...) keep their names and call
// through program_build. Nothing is registered at run time and no archive
// holds a default: a program or test that binds nothing does not link.
//
// Members are tables where builds differ in data (the shared routine reads
// the table from the record) and routines where they differ in code. The
// shared builds keep names of their own (shared_show_message, ...) and the
// records name them.
#pragma once
#include <cstdint>

struct MessageCatalogue;
struct DbErrorBuild;
struct FieldEditorBuild;
struct CommandBarBuild;

// ---- Message boxes ----
struct MessageFamily {
  const MessageCatalogue* catalogue;   // the rows of show_message
  const DbErrorBuild* db_errors;       // the names and rows of the database error boxes
  void (*show_message)(int16_t code);
  void (*show_db_error)(int16_t code);
  void (*show_db_missing)(int16_t which);
  void (*show_start_message)(int16_t code);
};

// ---- The field editor and its helpers ----
struct FieldEditorFamily {
  const FieldEditorBuild* table;   // bar zones, digit-only screens, screen rows
  int16_t (*edit_field)(int16_t max_chars, int16_t x, int16_t y, int16_t x_right);
  int16_t (*hover_editor_icons)(int16_t x, int16_t y, int16_t hover);   // header-icon prompts
  void (*click_editor_icons)(int16_t x, int16_t y);                     // a right click on the header
  void (*redraw_form_header)(int16_t layout, int16_t part);             // the header's icons again
  int16_t (*toggle_header_icon)(int16_t shown, int16_t icon);           // picture <-> keycon
};

// ---- The mouse-help dispatcher and its family painters ----
using PromptPainter = void (*)(int16_t code, int16_t x, int16_t y);

struct MouseHelpFamily {
  PromptPainter show_mouse_help;   // the dispatcher
  PromptPainter draw_menu_box_prompt;
  PromptPainter draw_icon_prompt;
  PromptPainter draw_key_prompt;
  PromptPainter draw_list_prompt;
  PromptPainter draw_phase_menu_prompt;
  PromptPainter draw_phase_info_prompt;
};

// ---- The bottom command bar ----
struct CommandBarFamily {
  const CommandBarBuild* tables;   // key layouts, bar ids, captions
};

// ---- The accessory sub-menu ----
struct AccessoryMenuFamily {
  int16_t (*run_main_menu)();
};

// ---- The program hooks, called by the shared date code ----
struct ProgramHooks {
  void (*mark_days_with_records)();
  int16_t (*take_range_date)();
  int16_t (*hover_date_menu_icons)(int16_t x, int16_t y, int16_t hover);
  void (*draw_range_caption)();
  void (*set_call_date)();
  int16_t (*draw_call_date)(int16_t unused, int16_t x, int16_t y);
  void (*set_record_date)(int16_t unused);
  void (*build_date_heading)();
  int16_t (*draw_date_heading)(int16_t x, int16_t y);
  int16_t (*import_database)(int16_t kind);
  int16_t (*import_orders_quotes)(int16_t kind);
};

struct ProgramBuild {
  const char* name;   // the program's file name, for test messages
  MessageFamily messages;
  FieldEditorFamily field_editor;
  MouseHelpFamily mouse_help;
  CommandBarFamily command_bar;
  AccessoryMenuFamily accessory_menu;
  const ProgramHooks* hooks;
  // The program's return to the shell (never returns).
  void (*return_to_shell)(int16_t after_error);
};

// The build of the running program, bound in its main object.
extern const ProgramBuild& program_build;

// ---- The shared builds that the records name ----
void shared_show_message(int16_t code);
void shared_show_db_error(int16_t code);
void shared_show_db_missing(int16_t which);
void shared_show_start_message(int16_t code);
int16_t shared_edit_field(int16_t max_chars, int16_t x, int16_t y, int16_t x_right);
int16_t shared_hover_editor_icons(int16_t x, int16_t y, int16_t hover);
void no_editor_icon_clicks(int16_t x, int16_t y);
// A right click on the header: the printer availability on the screens of a
// stored entry, an accessory icon or the day screens' event-transfer button
// switched between picture and keycon.
void shared_right_click_editor_icons(int16_t x, int16_t y);
void shared_redraw_form_header(int16_t layout, int16_t part);
int16_t shared_toggle_header_icon(int16_t shown, int16_t icon);
int16_t shared_run_main_menu();

// The hooks of a program that has no use for any: each empty, or returning
// -1 where a result is asked for (0 for the import hooks).
extern const ProgramHooks neutral_hooks;
// Its routines, for a program that binds some hooks of its own.
void hook_does_nothing();
void hook_does_nothing_with(int16_t unused);
int16_t hook_refuses();
int16_t hook_refuses_at(int16_t x, int16_t y);
int16_t hook_refuses_at_with(int16_t a, int16_t x, int16_t y);
int16_t hook_imports_nothing(int16_t kind);
