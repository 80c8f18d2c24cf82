// Plan numbers chosen by save_plan: the lowest free number of the customer,
// and a customer whose 9999 numbers are all taken, who is told so while
// nothing is stored and nothing is lost. load_plan reads only the plan whose
// key it was given.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/keyed_db.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/run_state.h"
#include "programs/planner/plan_records.h"
#include "tests/framework/frame_fixture.h"

namespace {

// A plan file holding the given plan numbers of `name`.
void make_plan_file(const char* name, int first, int last, int skip) {
  for (const char* f : {"SALESPLN.TDB", "SALESPLN.TDX"}) std::filesystem::remove(frame_test::work_dir() / f);
  ASSERT_EQ(kdb_create("SALESPLN.TDB", PLAN_RECORD_SIZE, PLAN_FIELD_COUNT, plan_field_table), 0);
  KeyedDb* db = kdb_open("SALESPLN.TDB", "r+", PLAN_FIELD_COUNT, plan_field_table);
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(lock_with_retry(db, LOCK_WRITE_ALT), 0);
  PlanRecord plan;
  for (int n = first; n <= last; n++) {
    if (n == skip) continue;
    memset(&plan, 0, sizeof plan);
    build_plan_key(plan.key, name, static_cast<int16_t>(n));
    ASSERT_EQ(kdb_insert(db, &plan), 0) << n;
  }
  ASSERT_EQ(kdb_close(db), 0);
}

uint32_t stored_count() {
  KeyedDb* db = kdb_open("SALESPLN.TDB", "r", PLAN_FIELD_COUNT, plan_field_table);
  if (db == nullptr) return 0;
  lock_with_retry(db, LOCK_READ_ALT);
  uint32_t count = kdb_record_count(db);
  kdb_close(db);
  return count;
}

bool stored(const char* name, int16_t number) {
  KeyedDb* db = kdb_open("SALESPLN.TDB", "r", PLAN_FIELD_COUNT, plan_field_table);
  if (db == nullptr) return false;
  lock_with_retry(db, LOCK_READ_ALT);
  char key[PLAN_KEY_SIZE];
  build_plan_key(key, name, number);
  bool found = kdb_find_by_key(db, 0, key) == 1;
  kdb_close(db);
  return found;
}

void new_plan_in_memory(const char* name, const char* first_item) {
  memset(&plan_record, 0, sizeof plan_record);
  snprintf(plan_record.key, sizeof plan_record.key, "%s", name);
  snprintf(plan_item(&plan_record, 1, 1), PLAN_ITEM_SIZE, "%s", first_item);
  run_mode = RUN_MODE_NEW;
}

class PlanNumbers : public ::testing::Test {
 protected:
  void SetUp() override { blk_sync_enabled = false; }
  void TearDown() override { blk_sync_enabled = true; }
};

TEST_F(PlanNumbers, ANewPlanTakesTheLowestFreeNumber) {
  frame_test::start_headless("");
  make_plan_file("ACME", 1, 3, 2);
  new_plan_in_memory("ACME", "Widgets");
  EXPECT_EQ(save_plan(), 0);
  EXPECT_EQ(std::string(plan_record.key), std::string("ACME\x7f" "00002"));
  EXPECT_EQ(stored_count(), 3u);
  EXPECT_TRUE(stored("ACME", 2));
}

TEST_F(PlanNumbers, ACustomerWithEveryNumberTakenIsToldAndNothingChanges) {
  frame_test::start_headless("key ENTER\n");
  make_plan_file("FULL", 1, PLAN_NUMBER_MAX, 0);
  new_plan_in_memory("FULL", "Widgets");
  EXPECT_EQ(save_plan(), 1);
  EXPECT_EQ(stored_count(), static_cast<uint32_t>(PLAN_NUMBER_MAX));
  EXPECT_TRUE(frame_test::logged("Plan Numbers"));
  EXPECT_STREQ(plan_item(&plan_record, 1, 1), "Widgets");
}

TEST_F(PlanNumbers, LoadReadsOnlyThePlanOfItsKey) {
  frame_test::start_headless("key ENTER\n");
  make_plan_file("ACME", 1, 1, 0);
  memset(&plan_record, 0, sizeof plan_record);
  build_plan_key(plan_record.key, "ACME", 1);
  load_plan();
  EXPECT_EQ(std::string(plan_record.key), std::string("ACME\x7f" "00001"));
  // A key that is not in the file: its neighbour in key order is not taken
  // in its place; the user is told and the program returns to the shell.
  build_plan_key(plan_record.key, "AAA", 1);
  EXPECT_EXIT(
      {
        load_plan();
        _exit(77);
      },
      [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 77; }, "");
  EXPECT_TRUE(frame_test::logged("Cannot Read the"));
}

}  // namespace
