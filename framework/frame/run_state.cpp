// Definitions of the shared run state, every word once in the list below:
// each starts at zero, and run_state_reset puts every one back to zero.
#include "framework/frame/run_state.h"

#include <cstring>

#include "framework/frame/frame.h"

// WORD(type, name, array bounds) for every word of the run state. A word
// added to run_state.h is added here.
#define RUN_STATE_WORDS(WORD) \
  /* ---- Program identity and flow ---- */ \
  WORD(int16_t, program_number, ) \
  WORD(int16_t, run_mode, ) \
  WORD(int16_t, screen_code, ) \
  WORD(int16_t, nav_code, ) \
  WORD(int16_t, return_mode, ) \
  WORD(int16_t, print_from_screen, ) \
  WORD(int16_t, entry_kind, ) \
  WORD(int16_t, standalone_accessory, ) \
  WORD(int16_t, accessory_submode, ) \
  WORD(int16_t, event_transfer_state, ) \
  WORD(int16_t, temp_list_count, ) \
  WORD(int16_t, call_report_loop, ) \
  WORD(uint8_t, menu_choice, ) \
  WORD(int16_t, saved_program_number, ) \
  WORD(int16_t, saved_screen_code, ) \
  WORD(int16_t, order_or_quote, ) \
  /* ---- Keyboard, mouse and icons ---- */ \
  WORD(uint8_t, command_key, ) \
  WORD(int16_t, mouse_help_on, ) \
  WORD(int16_t, pointer_shape, ) \
  WORD(int16_t, keycon_display, ) \
  WORD(int16_t, icon_keycon_flags, [8]) \
  WORD(int16_t, hover_box_x, ) \
  WORD(int16_t, hover_box_y, ) \
  WORD(int16_t, hover_row, ) \
  WORD(int16_t, mouse_release_count, ) \
  WORD(char, help_screen_id, [4]) \
  WORD(HelpRecord, help_record, ) \
  WORD(VirtualScreen, help_screen_save, ) \
  WORD(int16_t, icon_help_keycon_flags, [8]) \
  /* ---- Field editor and forms ---- */ \
  WORD(char, field_buffer, [82]) \
  WORD(int16_t, field_exit_code, ) \
  WORD(int16_t, field_entry_state, ) \
  WORD(int16_t, prev_field_request, ) \
  WORD(int16_t, picked_field, ) \
  WORD(int16_t, last_picked_line, ) \
  WORD(int16_t, current_field, ) \
  WORD(int16_t, cursor_height_flag, ) \
  WORD(int16_t, date_heading_width, ) \
  WORD(char, line_marks, [18]) \
  WORD(int16_t, marked_line_count, ) \
  WORD(int16_t, transfer_order, [17]) \
  WORD(char, pick_help_screen_id, [4]) \
  /* ---- Names, lists and scroll bars ---- */ \
  WORD(NameSlot, name_slots, [16]) \
  WORD(uint8_t, name_slot, ) \
  WORD(uint8_t, pick_slot, ) \
  WORD(int16_t, list_track_top, ) \
  WORD(int16_t, list_thumb_y, ) \
  WORD(int16_t, list_thumb_prev, ) \
  WORD(int16_t, list_thumb_moved, ) \
  WORD(int16_t, list_bar_redraw, ) \
  WORD(int16_t, list_bar_mouse_y, ) \
  WORD(int16_t, page_thumb_y, ) \
  WORD(int16_t, page_thumb_prev, ) \
  WORD(int16_t, page_thumb_moved, ) \
  WORD(int16_t, page_bar_redraw, ) \
  WORD(int16_t, page_bar_mouse_y, ) \
  WORD(int16_t, list_page, ) \
  WORD(int16_t, list_bars_drawn, ) \
  WORD(char, picked_products, [6][31]) \
  WORD(int16_t, plan_label_widths, [8]) \
  /* ---- Command bar ---- */ \
  WORD(int16_t, bar_type, ) \
  WORD(int16_t, shown_bar_id, ) \
  WORD(int16_t, bar_key_count, ) \
  WORD(int16_t, bar_key_mark, ) \
  WORD(int16_t, bar_letter_count, ) \
  WORD(int16_t, bar_letter_mark, ) \
  WORD(int16_t, bar_letters_off, ) \
  WORD(int16_t, bar_flash_step, ) \
  /* ---- Dates ---- */ \
  WORD(int16_t, month, ) \
  WORD(int16_t, day, ) \
  WORD(int16_t, year_index, ) \
  WORD(int16_t, day_of_year, ) \
  WORD(int16_t, day_serial, ) \
  WORD(int16_t, today_day_of_year, ) \
  WORD(char, previous_date_text, [9]) \
  WORD(int16_t, tickler_date_moved, ) \
  WORD(int16_t, calendar_date_moved, ) \
  WORD(int16_t, expense_date_moved, ) \
  WORD(int16_t, tickler_entry_kind, ) \
  WORD(int16_t, calendar_entry_kind, ) \
  WORD(int16_t, date_menu_state, ) \
  WORD(int16_t, range_start_year, ) \
  WORD(int16_t, range_start_month, ) \
  WORD(int16_t, range_start_serial, ) \
  WORD(int16_t, range_start_day, ) \
  WORD(char, day_marks, [32]) \
  /* ---- Accessories ---- */ \
  WORD(int16_t, accessory_active, [3]) \
  WORD(int16_t, accessory_done, [3]) \
  WORD(VirtualScreen, screen_slots, [4]) \
  /* ---- Printing, files, parameters ---- */ \
  WORD(int16_t, printer_state, ) \
  WORD(int16_t, printer_icon_state, ) \
  WORD(FILE*, text_file, ) \
  WORD(OrganizerParams, params_record, ) \
  WORD(int16_t, params_spare_word, ) \
  WORD(char, local_area_code, [4]) \
  WORD(char, mileage_rate, [4]) \
  /* ---- Drawing and counters ---- */ \
  WORD(uint8_t, halftone_pattern, [8]) \
  WORD(int16_t, text_width_scratch, ) \
  WORD(TextFont*, font_hlv13, ) \
  WORD(TextFont*, font_hlv16, ) \
  WORD(TextFont*, font_hlv20, ) \
  WORD(TextFont*, font_ssm15, ) \
  WORD(TextFont*, font_bit5x8, ) \
  WORD(TextFont*, font_bit5x7, ) \
  WORD(int32_t, records_loaded, ) \
  WORD(char, import_file_name, [13]) \
  WORD(int32_t, duplicates_count, ) \
  WORD(int32_t, bad_records_count, )

// The bounds stand after the name because a C++ array declarator needs them there, and they are an
// empty argument for a single word: month becomes "int16_t month {};", help_screen_id becomes
// "char help_screen_id [4]{};". The empty braces value-initialise, so numbers start at zero,
// pointers at null, and every element of an array is covered.
#define DEFINE_WORD(type, name, bounds) type name bounds{};
// No semicolon follows because each expansion brings its own. The extern declarations in
// run_state.h are visible here, so a type or array bound that differs from the header stops the
// compile. A word declared there but left out of the list compiles, and fails at link time once
// some module uses it.
RUN_STATE_WORDS(DEFINE_WORD)

void run_state_reset() {
  // This has to come before the wipe: the font pointers are themselves words of the list, and once
  // they are zero the loaded fonts can no longer be reached through them to be released.
  free_fonts();
// The names are real arrays here, not pointers, so sizeof gives the full extent: picked_products
// clears 6 * 31 = 186 bytes and name_slots 16 * 105 = 1680. For a pointer word only the pointer is
// cleared, not what it points to. The cast to void* lets one macro serve every type, structures
// included, as plain bytes; bounds is not needed for this.
#define RESET_WORD(type, name, bounds) std::memset(static_cast<void*>(&name), 0, sizeof name);
  // Using the same list as the definitions means a word added there is reset too. Zero is a
  // meaningful value for some words: keycon_display becomes KEYCONS_SHOWN and printer_state
  // PRINTER_NONE, while run_mode matches none of the RUN_MODE constants.
  RUN_STATE_WORDS(RESET_WORD)
}
