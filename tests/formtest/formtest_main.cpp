// A test form for the end-to-end tests of the forms framework: a header with
// the accessory, printer and Mouse Help icons, three fields, the keycon
// switch and a bottom command bar. Each field is edited with the field
// editor; after every call one line tells what the editor left:
//   exit=E key=K prev=P picked=F field=N text=[...] keycons=D help=H printer=S mode=M
// Esc ends the form. F2 writes the report SALESPLN.PRN from the fields and
// prints it as the report writers do.
//
// Screen code 99 shows the list screen instead (formtest_list.cpp), with
// the field capacity as the list's entry count.
//
// Arguments: screen code, bar id, field capacity, run mode, program number,
// then optional texts of the fields (shown and kept in run mode 5). The
// environment may set FORMTEST_PRINTER (printer_state) and FORMTEST_HELP
// (mouse_help_on) at the start.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formtest.h"
#include "framework/menus/command_bar.h"
#include "framework/forms/field_editor.h"
#include "framework/frame/frame.h"
#include "framework/windows/icons.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/params.h"
#include "framework/frame/printing.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/dos_file.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace {

constexpr int FIELDS = 3;
constexpr int16_t FIELD_X = 104;
constexpr int16_t FIELD_RIGHT = 396;

char texts[FIELDS][82];
int16_t bar_id = 54;

int16_t field_y(int field) { return static_cast<int16_t>(122 + 30 * field); }

void draw_header() {
  const int16_t hidden = keycon_display == KEYCONS_HIDDEN;
  draw_tickler_icon(ICON_NORMAL, hidden ? 158 : 25, hidden ? 305 : 45);
  draw_calendar_icon(ICON_NORMAL, hidden ? 300 : 75, hidden ? 305 : 45);
  draw_dialer_icon(ICON_NORMAL, hidden ? 442 : 125, hidden ? 305 : 45);
  if (is_review_screen()) draw_printer_icon(printer_state == PRINTER_NONE ? 3 : 5, 485, 58);
  if (hidden) {
    draw_help_keycon(ICON_NORMAL, 535, 45);
    draw_keycon(10, 585, 305);
  } else {
    draw_keycon(5, 535, 45);
  }
  draw_mouse_help_icon(mouse_help_on ? ICON_HIGHLIGHTED : ICON_NORMAL, 585, 45);
}

void draw_form() {
  gfx_set_color(7);
  gfx_fill_rect(0, 0, 639, 349);
  gfx_set_color(15);
  gfx_fill_rect(10, 78, 629, 285);
  draw_header();
  for (int i = 0; i < FIELDS; ++i) {
    gfx_set_color(15);
    gfx_fill_rect(FIELD_X - 4, field_y(i) - 2, FIELD_RIGHT + 4, field_y(i) + 14);
    gfx_set_color(5);
    gfx_rect(FIELD_X - 4, field_y(i) - 2, FIELD_RIGHT + 4, field_y(i) + 14);
    if (run_mode == RUN_MODE_EDIT && texts[i][0]) {
      editor_select_text_style();
      txt_draw(FIELD_X, field_y(i), texts[i]);
    }
  }
  if (keycon_display != KEYCONS_HIDDEN) {
    gfx_set_color(7);
    gfx_fill_rect(11, 290, 629, 339);
    show_command_bar(bar_id);
  }
}

// The report: one line per field, then handed to the printer.
void print_form() {
  if (check_printer_before_print(PROGRAM_PLANNER) == 1) {
    std::printf("print cancelled\n");
    return;
  }
  FILE* f = dos_fopen("SALESPLN.PRN", "w");
  if (!f) return;
  for (int i = 0; i < FIELDS; ++i) std::fprintf(f, "%s\n", texts[i]);
  std::fclose(f);
  const int16_t r = print_written_report(PROGRAM_PLANNER);
  std::printf("printed state=%d result=%d\n", printer_state, r);
}

}  // namespace

const ProgramBuild& program_build = formtest_build;

int main(int argc, char** argv) {
  platform_init();
  start_graphics();
  load_fonts();
  build_halftone_pattern();
  program_number = PROGRAM_PLANNER;
  load_parameters();
  screen_code = static_cast<int16_t>(argc > 1 ? std::atoi(argv[1]) : 712);
  bar_id = static_cast<int16_t>(argc > 2 ? std::atoi(argv[2]) : 54);
  const int16_t max_chars = static_cast<int16_t>(argc > 3 ? std::atoi(argv[3]) : 25);
  const int16_t mode = static_cast<int16_t>(argc > 4 ? std::atoi(argv[4]) : RUN_MODE_NEW);
  program_number = static_cast<int16_t>(argc > 5 ? std::atoi(argv[5]) : PROGRAM_PLANNER);
  for (int i = 0; i < FIELDS && 6 + i < argc; ++i) std::snprintf(texts[i], sizeof(texts[i]), "%s", argv[6 + i]);
  if (const char* p = std::getenv("FORMTEST_PRINTER")) printer_state = static_cast<int16_t>(std::atoi(p));
  if (const char* h = std::getenv("FORMTEST_HELP")) mouse_help_on = static_cast<int16_t>(std::atoi(h));
  run_mode = mode;
  reset_mouse();
  if (screen_code == 99) {
    set_mouse_range(10, 40, 630, 340);
    show_mouse();
    run_list_form(max_chars);
    platform_shutdown();
    return 0;
  }
  set_mouse_range(10, 40, 630, 340);
  draw_form();
  show_mouse();

  int field = 0;
  for (;;) {
    run_mode = (mode == RUN_MODE_EDIT && texts[field][0]) ? RUN_MODE_EDIT : mode;
    std::memcpy(field_buffer, texts[field], sizeof(field_buffer));
    field_entry_state = 1;
    edit_field(max_chars, FIELD_X, field_y(field), FIELD_RIGHT);
    std::printf("exit=%d key=%d prev=%d picked=%d field=%d text=[%s] keycons=%d help=%d printer=%d mode=%d\n",
                field_exit_code, command_key, prev_field_request, picked_field, field + 1, field_buffer,
                keycon_display, mouse_help_on, printer_state, run_mode);
    std::fflush(stdout);
    if (field_exit_code == EXIT_COMMAND && command_key == KEY_ESC) break;
    if (field_exit_code == EXIT_COMMAND && command_key == KEY_F2) {
      std::memcpy(texts[field], field_buffer, sizeof(texts[field]));
      print_form();
      if (print_from_screen == 99) run_mode = return_mode;
      print_from_screen = 0;
      std::fflush(stdout);
      continue;
    }
    if (prev_field_request == 1) {
      prev_field_request = 0;
      if (field > 0) --field;
      continue;
    }
    if (field_exit_code == EXIT_ACCEPTED) std::memcpy(texts[field], field_buffer, sizeof(texts[field]));
    if (field_exit_code == EXIT_PICKED && picked_field >= 1 && picked_field <= FIELDS) {
      field = picked_field - 1;
      continue;
    }
    if (field_exit_code != EXIT_COMMAND && field < FIELDS - 1) ++field;
  }
  platform_shutdown();
  return 0;
}
