// The framework's entry points of the routine families built per program:
// each calls the routine its program's build record names.
#include "framework/frame/program_build.h"

#include "framework/forms/field_editor.h"
#include "framework/forms/form_zones.h"
#include "framework/forms/popups.h"
#include "framework/frame/frame.h"
#include "framework/menus/accessory_menu.h"
#include "framework/windows/mouse_help.h"
#include "framework/windows/screen.h"

// Calls from the shared code are passed on, arguments and result unchanged, through the function
// pointers of the program_build record. No pointer is tested before the call, so a program's
// record has to fill every entry that its screens can reach, if need be with a routine that does
// nothing.
void show_message(int16_t code) { program_build.messages.show_message(code); }

void show_db_error(int16_t code) { program_build.messages.show_db_error(code); }

void show_db_missing(int16_t which) { program_build.messages.show_db_missing(which); }

void show_start_message(int16_t code) { program_build.messages.show_start_message(code); }

int16_t edit_field(int16_t max_chars, int16_t x, int16_t y, int16_t x_right) {
  return program_build.field_editor.edit_field(max_chars, x, y, x_right);
}

int16_t hover_editor_icons(int16_t x, int16_t y, int16_t hover) {
  return program_build.field_editor.hover_editor_icons(x, y, hover);
}

void click_editor_icons(int16_t x, int16_t y) { program_build.field_editor.click_editor_icons(x, y); }

// A build whose header icons ignore right clicks names this routine, so that click_editor_icons
// always has something to call.
void no_editor_icon_clicks(int16_t, int16_t) {}

void redraw_form_header(int16_t layout, int16_t part) { program_build.field_editor.redraw_form_header(layout, part); }

int16_t toggle_header_icon(int16_t shown, int16_t icon) {
  return program_build.field_editor.toggle_header_icon(shown, icon);
}

void show_mouse_help(int16_t code, int16_t x, int16_t y) { program_build.mouse_help.show_mouse_help(code, x, y); }

int16_t run_main_menu() { return program_build.accessory_menu.run_main_menu(); }

// Callers may rely on control not coming back, whichever routine the record names.
void return_to_shell(int16_t after_error) {
  program_build.return_to_shell(after_error);
  fatal_exit();   // a build's return that came back
}
