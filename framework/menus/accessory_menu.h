// The menu of boxed numbered choices: the Calendar and Activity Tickler main
// menus of the desk accessories (program_number 7 and 8) and the planner's
// Select Phase Menu (program_number 9).
#pragma once
#include <cstdint>

#include "framework/forms/zones.h"

// Phase menu: the chosen digit '1'..'6', also in menu_choice (Esc returns
// the planner to the shell). Accessory menus: 0; the choice is left in
// run_mode and accessory_submode.
int16_t run_main_menu();

// ---- The pieces of the menu, shared by its drawing and its input ----

struct MenuForm {
  int16_t screen_code;
  const char* title_start;
  const char* title_end;
  int16_t items;          // digit items 1..items
  int16_t has_exit;       // the accessory form's Exit item
  int16_t bar_type;
  int16_t bar_key_count;
  const char* help_id;
  int16_t exit_x_in_print;   // x of the Exit box while run_mode is 10
};

// The forms of a build of the menu: the calendar's and the tickler's (the
// tickler's serves every program but the calendar when there is no phase
// menu), and whether the planner's phase menu is offered.
struct MenuForms {
  const MenuForm* calendar;
  const MenuForm* tickler;
  bool phase_menu;
};

// The framework's build: the accessory forms and the planner's phase menu.
extern const MenuForms shared_menu_forms;
// The menu loop over the forms of a build.
int16_t run_menu_of(const MenuForms* forms);

// The form of the running program and run mode.
const MenuForm* current_menu_form(const MenuForms* forms);
// Box of item index k (0..5; the accessory form's Exit item is index 4).
Zone menu_item_box(const MenuForm* form, int16_t k);
void draw_menu_item(const MenuForm* form, int16_t k, int16_t highlighted);
void draw_main_menu(const MenuForm* form);
void set_menu_bar_words(const MenuForm* form);
// A screen title in HLV16 (spacing 3, face 33), colour 14 on 15, centred at
// centre_x on its text plate; the menu, the plan list and the phase screens
// head their pages with it.
void draw_plate_title(const char* title, int16_t centre_x, int16_t y);
// The x range of the bar key of `code` (27, '1'..'6', 'D') in the form's bar;
// false when the bar has no such key.
bool menu_bar_key_range(const MenuForm* form, uint8_t code, int16_t* x1, int16_t* x2);
