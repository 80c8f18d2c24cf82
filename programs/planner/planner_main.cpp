// TORVA11, the sales cycle planner: its start-up, its main loop (plan list,
// phase menu, phase screens, print path) and its return to the shell.
//
// Run modes at start: 15 a new plan for the customer the shell sends (no
// plan list), 5 change a stored plan (plan list first), 10 print a stored
// plan (plan list, phase menu with "All Phases", report), 20 the first plan
// in key order without a list; any other mode counts as 5.
#include "programs/planner/planner_main.h"

#include <cstring>

#include "framework/menus/accessory_menu.h"
#include "framework/frame/frame.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/dos_file.h"
#include "platform/dos_process.h"
#include "programs/planner/phase_screens.h"
#include "programs/planner/planner_build.h"
#include "programs/planner/plan_list.h"
#include "programs/planner/plan_records.h"
#include "programs/planner/plan_report.h"

namespace {

constexpr int16_t MSG_LOADING_PLANS = 96;
constexpr int16_t MSG_RETURNING = 97;
constexpr int16_t MSG_NO_PLANS = 371;

// The customer name of the current name slot as the key field of a new plan,
// cut to the length a key can hold.
void take_customer_name() {
  memset(plan_record.key, 0, sizeof plan_record.key);
  plan_key_name(name_slots[name_slot].name, plan_record.key, sizeof plan_record.key, PLAN_NAME_MAX);
}

void print_path() {
  load_plan();
  print_plan_report();
  if (dos_exists("PLANTMP.TDB")) dos_delete("plantmp.tdb");
  if (dos_exists("PLANTMP.TDX")) dos_delete("plantmp.tdx");
}

void phase_loop() {
  for (;;) {
    if (command_key == '1')
      prospect_screen();
    else
      phase_screen(static_cast<int16_t>(command_key - '1'));
    if (nav_code != NAV_NEXT_PHASE && nav_code != NAV_PREVIOUS_PHASE) return;
    if (command_key == '6') command_key = '1';
  }
}

}  // namespace

void planner_loop() {
  if (run_mode == RUN_MODE_NEW) take_customer_name();
  if (run_mode != RUN_MODE_NEW && run_mode != RUN_MODE_TODAY) {
    if (dos_exists("SALESPLN.TDB")) show_message(MSG_LOADING_PLANS);
    plan_list();
    if (run_mode == RUN_MODE_LEAVE) return;
    memcpy(plan_record.key, name_slots[name_slot].name, sizeof plan_record.key);
  }
  run_main_menu();
  command_key = menu_choice;
  if (menu_choice == 0xFF) return;
  if (run_mode == RUN_MODE_PRINT) {
    print_path();
    return;
  }
  if (run_mode == RUN_MODE_TODAY) {
    if (load_first_plan() == 0) {
      show_message(MSG_NO_PLANS);
      return;
    }
    run_mode = RUN_MODE_EDIT;
  } else if (run_mode != RUN_MODE_NEW) {
    load_plan();
  }
  phase_loop();
}

int16_t planner_main(int argc, char** argv) {
  frame_start(argc, argv, "TORVA11.EXE", 11, PROGRAM_PLANNER);
  temp_list_count = 0;
  receive_program_vector(argc, argv, FORM_PROGRAM_VECTOR, nullptr);
  if (run_mode != RUN_MODE_NEW && run_mode != RUN_MODE_PRINT && run_mode != RUN_MODE_TODAY)
    run_mode = RUN_MODE_EDIT;
  entry_kind = 0;
  if (run_mode == RUN_MODE_NEW) entry_kind = 1;
  if (run_mode == RUN_MODE_EDIT || run_mode == RUN_MODE_TODAY) entry_kind = 2;
  dos_heap_minimise();
  if (run_mode == RUN_MODE_NEW) receive_customer_name(argc, argv, 79);
  if (strcmp(shell_arg(argc, argv, 2), "49") != 0) planner_loop();
  return_to_shell(0);
}

void planner_return_to_shell(int16_t after_error) { leave_to_shell_from(PROGRAM_PLANNER, MSG_RETURNING, after_error); }
