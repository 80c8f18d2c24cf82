// The database import utility: its window, the file-name prompt with its
// checks, the hand-over to the importer of the database, the counts and the
// question whether to import another file.
#include <cstdio>
#include <cstring>

#include "accessories/import.h"
#include "accessories/import_utility.h"
#include "framework/forms/field_editor.h"
#include "framework/windows/import_panels.h"
#include "framework/windows/paint.h"
#include "framework/frame/program_hooks.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

constexpr int16_t UTILITY_X = 160;
constexpr int16_t UTILITY_Y = 120;
constexpr uint8_t ABANDONED = 99;
constexpr int16_t IMPORT_STOPPED = -5;
constexpr int16_t NAME_CHARS = 12;

// The key line under the field: all in colour 5, then one pixel to the right
// with the key names in 15 and the rest in 13; centred as a whole.
const PanelPiece name_keys[] = {
    {"Type \"", 0, 13}, {"Enter", 0, 15}, {"\" after File Name", 0, 13}, {"- ", 0, 13},
    {"Type \"", 0, 13}, {"Esc", 0, 15},   {"\" to Abort", 0, 13},
};

void draw_centred_pieces(int centre_x, int y, const PanelPiece* pieces, int count) {
  int16_t width = embossed_pieces_width(pieces, count);
  draw_embossed_pieces(static_cast<int16_t>(centre_x - width / 2), static_cast<int16_t>(y), pieces, count,
                       COLOUR_TEXT);
}

// The answer of the dialog for a refused name (1 Try Again), or -1 when the
// name is taken.
int16_t check_import_name() {
  if (!import_name_is_valid(import_file_name)) return ask_dialog_buttons(DLG_BAD_FILE_NAME, 60);
  if (!import_file_readable(import_file_name)) return ask_dialog_buttons(DLG_FILE_NOT_FOUND, 60);
  return -1;
}

// The importer of the database type; the result of the last call made.
int16_t import_database_of(int16_t type) {
  records_loaded = 0;
  duplicates_count = 0;
  bad_records_count = 0;
  if (type == 7) return import_calendar(1);
  if (type == 8) return import_tickler(1);
  if (type == 4) return 0;
  int16_t result = import_database(1);
  if (type == 3) result = import_orders_quotes(1);
  return result;
}

}  // namespace

int16_t ask_import_file_name(int16_t x, int16_t y) {
  gfx_set_line_style(0xFFFF);
  use_panel_font(font_hlv13, 2, TXT_LEFT);
  txt_set_colors(COLOUR_TEXT, 15);
  txt_draw(x + 17, y + 65, "Enter Name of File to Import:");
  txt_set_colors(15, 15);
  txt_draw(x + 18, y + 65, "Enter Name of File to Import:");
  set_text_style(STYLE_TITLE, 0);
  leave_text_left();
  draw_centred_pieces(x + 159, y + 116, name_keys, static_cast<int>(sizeof name_keys / sizeof name_keys[0]));
  paint_fill(5, x + 73, y + 86, x + 242, y + 106);
  paint_fill(15, x + 76, y + 89, x + 239, y + 103);
  paint_outline(13, x + 74, y + 87, x + 241, y + 105);
  std::memset(import_file_name, 0, sizeof import_file_name);
  std::memset(field_buffer, 0, sizeof field_buffer);   // a new name starts empty

  for (;;) {
    use_panel_font(font_hlv13, 3, TXT_LEFT);
    txt_set_colors(COLOUR_TEXT, 15);
    txt_draw(x + 90, y + 89, import_file_name);
    edit_field(NAME_CHARS, static_cast<int16_t>(x + 90), static_cast<int16_t>(y + 89),
               static_cast<int16_t>(x + 235));
    if (field_exit_code == EXIT_COMMAND && command_key == KEY_ESC) break;
    std::snprintf(import_file_name, sizeof import_file_name, "%.12s", field_buffer);
    int16_t answer = check_import_name();
    if (answer < 0) {
      paint_fill(7, x + 10, y + 56, x + 314, y + 124);
      use_panel_font(font_hlv13, 3, TXT_LEFT);
      const PanelPiece importing[3] = {{"Importing ' ", 0, 13}, {import_file_name, 0, COLOUR_RED}, {" '", 0, 13}};
      draw_centred_pieces(x + 159, y + 60, importing, 3);
      leave_text_left();
      return 0;
    }
    if (answer != 1) break;
    paint_fill(15, x + 76, y + 89, x + 239, y + 103);
    run_mode = RUN_MODE_EDIT;   // the field opens again with the refused text
  }
  command_key = ABANDONED;
  leave_text_left();
  return 0;
}

int16_t show_import_aborted(int16_t kind, int16_t x, int16_t y) {
  draw_import_title(static_cast<int16_t>(kind + 10), x, y);
  set_text_style(STYLE_TITLE, 0);
  txt_set_colors(8, 15);
  txt_draw(321, y + 3, "Status Window");
  paint_outline(5, x + 36, y + 57, x + 284, y + 106);
  paint_outline(5, x + 38, y + 59, x + 282, y + 104);
  paint_outline(13, x + 37, y + 58, x + 283, y + 105);
  paint_fill(7, x + 39, y + 60, x + 281, y + 103);
  use_panel_font(font_hlv20, 4, TXT_CENTER);
  static const char* const words[2] = {"IMPORT", "ABORTED"};
  for (int i = 0; i < 2; ++i) {
    txt_set_colors(COLOUR_TEXT, 15);
    txt_draw(x + 159, y + 62 + 22 * i, words[i]);
    txt_set_colors(15, 15);
    txt_draw(x + 160, y + 62 + 22 * i, words[i]);
  }
  leave_text_left();
  return ask_dialog_buttons(DLG_ANY_KEY_FIXED, 70);
}

int16_t run_import_utility(int16_t type) {
  for (;;) {
    screen_code = 9999;
    use_panel_font(font_hlv13, 2, TXT_LEFT);
    draw_import_title(type, UTILITY_X, UTILITY_Y);
    ask_import_file_name(UTILITY_X, UTILITY_Y);
    if (command_key == ABANDONED) return show_import_aborted(type, UTILITY_X, UTILITY_Y);
    if (import_database_of(type) == IMPORT_STOPPED) return IMPORT_STOPPED;
    tmr_delay_ticks(18);
    int16_t answer = ask_dialog_buttons(DLG_IMPORT_MORE, 90);
    paint_fill(15, 160, 110, 480, 320);
    if (answer != 1) return 0;
  }
}
