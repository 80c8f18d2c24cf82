// Definitions of the shared run state: every word starts at zero.
#include "framework/frame/run_state.h"

// ---- Program identity and flow ----
int16_t program_number {};
int16_t run_mode {};
int16_t screen_code {};
int16_t nav_code {};
int16_t return_mode {};
int16_t print_from_screen {};
int16_t entry_kind {};
int16_t standalone_accessory {};
int16_t accessory_submode {};
int16_t event_transfer_state {};
int16_t temp_list_count {};
int16_t call_report_loop {};
uint8_t menu_choice {};
int16_t saved_program_number {};
int16_t saved_screen_code {};
int16_t order_or_quote {};

// ---- Keyboard, mouse and icons ----
uint8_t command_key {};
int16_t mouse_help_on {};
int16_t pointer_shape {};
int16_t keycon_display {};
int16_t icon_keycon_flags[8] {};
int16_t hover_box_x {};
int16_t hover_box_y {};
int16_t hover_row {};
int16_t mouse_release_count {};
char help_screen_id[4] {};

// ---- Field editor and forms ----
char field_buffer[82] {};
int16_t field_exit_code {};
int16_t field_entry_state {};
int16_t prev_field_request {};
int16_t picked_field {};
int16_t last_picked_line {};
int16_t current_field {};
int16_t cursor_height_flag {};
int16_t date_heading_width {};
char line_marks[18] {};
int16_t marked_line_count {};
int16_t transfer_order[17] {};
char pick_help_screen_id[4] {};

// ---- Names, lists and scroll bars ----
NameSlot name_slots[16] {};
uint8_t name_slot {};
uint8_t pick_slot {};
int16_t list_track_top {};
int16_t list_thumb_y {};
int16_t list_thumb_prev {};
int16_t list_thumb_moved {};
int16_t list_bar_redraw {};
int16_t list_bar_mouse_y {};
int16_t page_thumb_y {};
int16_t page_thumb_prev {};
int16_t page_thumb_moved {};
int16_t page_bar_redraw {};
int16_t page_bar_mouse_y {};
int16_t list_page {};
int16_t list_bars_drawn {};
char picked_products[6][31] {};
int16_t plan_label_widths[8] {};

// ---- Command bar ----
int16_t bar_type {};
int16_t shown_bar_id {};
int16_t bar_key_count {};
int16_t bar_key_mark {};
int16_t bar_letter_count {};
int16_t bar_letter_mark {};
int16_t bar_letters_off {};
int16_t bar_flash_step {};

// ---- Dates ----
int16_t month {};
int16_t day {};
int16_t year_index {};
int16_t day_of_year {};
int16_t day_serial {};
int16_t today_day_of_year {};
char previous_date_text[9] {};
int16_t tickler_date_moved {};
int16_t calendar_date_moved {};
int16_t expense_date_moved {};
int16_t tickler_entry_kind {};
int16_t calendar_entry_kind {};
int16_t date_menu_state {};
int16_t range_start_year {};
int16_t range_start_month {};
int16_t range_start_serial {};
int16_t range_start_day {};
char day_marks[32] {};

// ---- Accessories ----
int16_t accessory_active[3] {};
int16_t accessory_done[3] {};
VirtualScreen screen_slots[4] {};

// ---- Printing, files, parameters ----
int16_t printer_state {};
int16_t printer_icon_state {};
FILE* text_file {};
OrganizerParams params_record {};
int16_t params_spare_word {};
char local_area_code[4] {};
char mileage_rate[4] {};

// ---- Drawing and counters ----
uint8_t halftone_pattern[8] {};
int16_t text_width_scratch {};
TextFont* font_hlv13 {};
TextFont* font_hlv16 {};
TextFont* font_hlv20 {};
TextFont* font_ssm15 {};
TextFont* font_bit5x8 {};
TextFont* font_bit5x7 {};
int32_t records_loaded {};
char import_file_name[13] {};
int32_t duplicates_count {};
int32_t bad_records_count {};
