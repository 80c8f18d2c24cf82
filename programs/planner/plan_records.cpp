// The plan file SALESPLN.TDB: storing a new plan under the lowest free plan
// number of its customer, replacing a changed plan, deleting one, reading one
// back and counting them. The file is open only inside one routine call; a
// replace is a delete of the old record followed by an insert under the same
// key, so the plan keeps its number.
#include "programs/planner/plan_records.h"

#include <cstdio>
#include <cstring>

#include "framework/frame/db_open.h"
#include "framework/frame/frame.h"
#include "framework/windows/header_icons.h"
#include "framework/frame/lock_retry.h"
#include "framework/menus/list_screen.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/timer.h"
#include "programs/planner/plan_messages.h"

namespace {

constexpr const char* PLAN_FILE = "SALESPLN.TDB";
constexpr int16_t RUN_MODE_NEW_SAVED = 95;   // a new plan whose file was just created

constexpr int16_t MSG_DELETE_CONFIRM = 5;
constexpr int16_t MSG_CREATING = 6;
constexpr int16_t MSG_NO_PLANS = 371;
constexpr int16_t BUSY_SAVING = 1;

void write_lock(KeyedDb* db) {
  if (lock_with_retry(db, LOCK_WRITE_ALT) != 0) fail_plan_db(PLAN_DBE_LOCK);
}

void close_plans(KeyedDb* db) {
  if (kdb_close(db) != 0) fail_plan_db(PLAN_DBE_CLOSE);
}

void open_busy_box() {
  clear_work_area(15, 1);
  show_busy_box(BUSY_SAVING, 270, 150);
  play_loading_animation();
}

// The lowest free number of the customer in plan_record's key field; the
// full key goes into plan_record. 0 when all numbers are taken.
int16_t choose_plan_number(KeyedDb* db) {
  char name[PLAN_KEY_SIZE];
  plan_key_name(plan_record.key, name, sizeof name, PLAN_NAME_MAX);
  char candidate[PLAN_KEY_SIZE];
  for (int16_t n = 1; n <= PLAN_NUMBER_MAX; n++) {
    build_plan_key(candidate, name, n);
    int16_t found = kdb_find_by_key(db, 0, candidate);
    if (found < 0) fail_plan_db(PLAN_DBE_SEARCH);
    if (found == 0) {
      memcpy(plan_record.key, candidate, PLAN_KEY_SIZE);
      return n;
    }
  }
  return 0;
}

// Inserts plan_record. When a replace's insert fails before anything was
// written (duplicate, key size, no memory), the old record goes back in.
void insert_plan(KeyedDb* db, const PlanRecord* old_record) {
  if (kdb_insert(db, &plan_record) == 0) return;
  int16_t code = error_word;
  bool nothing_written = code == KDB_ERR_DUPLICATE || code == KDB_ERR_INTERNAL || code == ERR_NO_MEMORY;
  if (old_record != nullptr && nothing_written) kdb_insert(db, old_record);
  error_word = code;
  fail_plan_db(PLAN_DBE_INSERT);
}

// Creates the missing plan file and opens it; ends the program on failure.
KeyedDb* create_plan_file() {
  show_message(MSG_CREATING);
  if (kdb_create(PLAN_FILE, PLAN_RECORD_SIZE, PLAN_FIELD_COUNT, plan_field_table) != 0)
    fail_plan_db(PLAN_DBE_CREATE);
  KeyedDb* db = open_plans("r+");
  show_message(MSG_CLOSE);
  if (db == nullptr) {
    show_message(MSG_NO_PLANS);
    return_to_shell(1);
  }
  return db;
}

// Asks whether the plan is to be deleted: true for yes.
bool confirm_delete() {
  for (;;) {
    nav_code = NAV_ASK_DELETE;
    show_message(MSG_DELETE_CONFIRM);
    int16_t answer = nav_code;
    show_message(MSG_CLOSE);
    if (answer != NAV_REPLACE_NO) {
      nav_code = answer == NAV_RIGHT_ANSWER ? NAV_RIGHT_ANSWER : NAV_ASK_DELETE;
      return answer != NAV_RIGHT_ANSWER;
    }
  }
}

void finish_save(bool busy_box) {
  tmr_delay_ticks(4);
  if (busy_box && run_mode != RUN_MODE_EXPORT && run_mode != RUN_MODE_PRINT) show_busy_box(200, 0, 0);
  field_entry_state = 0;
  command_key = 0;
}

int16_t save_new_plan(KeyedDb* db, bool busy_box) {
  if (db == nullptr) {
    char name[PLAN_KEY_SIZE];
    plan_key_name(plan_record.key, name, sizeof name, PLAN_NAME_MAX);
    build_plan_key(plan_record.key, name, 1);
    db = create_plan_file();
    write_lock(db);
  } else {
    write_lock(db);
    if (choose_plan_number(db) == 0) {
      close_plans(db);
      if (busy_box) show_busy_box(200, 0, 0);
      show_plan_notice(PLAN_NOTICE_NUMBERS_TAKEN);
      return 1;
    }
  }
  insert_plan(db, nullptr);
  close_plans(db);
  finish_save(busy_box);
  return 0;
}

int16_t change_stored_plan(KeyedDb* db, bool busy_box) {
  nav_code = NAV_ASK_DELETE;
  if (db == nullptr) {
    show_message(MSG_NO_PLANS);
    return_to_shell(1);
  }
  if (run_mode == RUN_MODE_DELETE) {
    if (!confirm_delete()) {
      close_plans(db);
      return 1;
    }
    open_busy_box();
    busy_box = true;
  }
  write_lock(db);
  int16_t found = kdb_find_by_key(db, 0, plan_record.key);
  if (found < 0) fail_plan_db(PLAN_DBE_SEARCH);
  PlanRecord old_record;
  bool had_old = false;
  if (found == 1) {
    had_old = kdb_get_record(db, &old_record) == 0;
    if (kdb_delete(db) != 0) fail_plan_db(PLAN_DBE_INSERT);
  }
  if (run_mode == RUN_MODE_EDIT) insert_plan(db, had_old ? &old_record : nullptr);
  close_plans(db);
  finish_save(busy_box);
  return 0;
}

}  // namespace

void fail_plan_db(int16_t code) {
  show_db_error(code);
  return_to_shell(1);
}

KeyedDb* open_plans(const char* mode) {
  KeyedDb* db = kdb_open(PLAN_FILE, mode, PLAN_FIELD_COUNT, plan_field_table);
  if (db == nullptr && !db_file_missing(PLAN_FILE)) fail_plan_db(PLAN_DBE_OPEN);
  return db;
}

int16_t save_plan() {
  KeyedDb* db = open_plans("r+");
  bool busy_box = false;
  if (db != nullptr && run_mode != RUN_MODE_DELETE && run_mode != RUN_MODE_PRINT &&
      run_mode != RUN_MODE_EXPORT) {
    open_busy_box();
    busy_box = true;
  }
  if (run_mode == RUN_MODE_NEW) return save_new_plan(db, busy_box);
  return change_stored_plan(db, busy_box);
}

void load_plan() {
  KeyedDb* db = open_plans("r");
  if (db == nullptr) {
    show_plan_notice(PLAN_NOTICE_UNREADABLE);
    return_to_shell(1);
  }
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) fail_plan_db(PLAN_DBE_LOCK);
  int16_t found = kdb_find_by_key(db, 0, plan_record.key);
  if (found < 0) fail_plan_db(PLAN_DBE_SEARCH);
  if (found == 1 && kdb_get_record(db, &plan_record) != 0) fail_plan_db(PLAN_DBE_SEARCH);
  close_plans(db);
  if (found != 1) {
    show_plan_notice(PLAN_NOTICE_UNREADABLE);
    return_to_shell(1);
  }
}

int16_t load_first_plan() {
  KeyedDb* db = open_plans("r");
  if (db == nullptr) return 0;
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) fail_plan_db(PLAN_DBE_LOCK);
  int16_t loaded = 0;
  if (kdb_record_count(db) > 0) {
    if (kdb_first_by_key(db, 0) != 0 || kdb_get_record(db, &plan_record) != 0) fail_plan_db(PLAN_DBE_SEARCH);
    loaded = 1;
  }
  close_plans(db);
  return loaded;
}

int32_t count_plan_records() { return count_list_records(PLAN_FILE, PLAN_FIELD_COUNT, plan_field_table); }
