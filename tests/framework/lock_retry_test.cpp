// The lock wrapper: a lock held through another handle is tried a hundred
// times, a tick apart; other failures are not retried; a free lock is taken
// at once.
#include "engine/keyed_db.h"
#include "frame_fixture.h"
#include "framework/frame/lock_retry.h"
#include "platform/dos_file.h"
#include "platform/timer.h"

using namespace frame_test;

namespace {

const FieldDef fields[1] = {{0, 4, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "LOCKTEST.TDX"}};

class LockRetry : public ::testing::Test {
 protected:
  KeyedDb* holder = nullptr;
  KeyedDb* other = nullptr;

  void SetUp() override {
    start_headless("");
    dos_delete("LOCKTEST.TDB");
    dos_delete("LOCKTEST.TDX");
    ASSERT_EQ(kdb_create("LOCKTEST.TDB", 4, 1, fields), 0);
    holder = kdb_open("LOCKTEST.TDB", "r+", 1, fields);
    other = kdb_open("LOCKTEST.TDB", "r+", 1, fields);
    ASSERT_NE(holder, nullptr) << "error word " << error_word;
    ASSERT_NE(other, nullptr);
  }
  void TearDown() override {
    if (holder) kdb_close(holder);
    if (other) kdb_close(other);
    dos_delete("LOCKTEST.TDB");
    dos_delete("LOCKTEST.TDX");
  }
  // Ticks that one call of the wrapper lets pass (virtual time: every read
  // of the counter is one tick, every pause its ticks).
  static uint32_t ticks_of(KeyedDb* db, int16_t type, int16_t* result) {
    uint32_t before = tmr_ticks();
    *result = lock_with_retry(db, type);
    return tmr_ticks() - before - 1;
  }
};

TEST_F(LockRetry, BusyLockIsTriedAHundredTimesATickApart) {
  ASSERT_EQ(lock_with_retry(holder, 4), 0);
  int16_t result = 0;
  EXPECT_EQ(ticks_of(other, 3, &result), 99u);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(error_word, ERR_LOCK_BUSY);
  EXPECT_EQ(ticks_of(other, 4, &result), 99u);
  EXPECT_EQ(result, -1);
}

TEST_F(LockRetry, FreeLockIsTakenAtOnce) {
  ASSERT_EQ(lock_with_retry(holder, 4), 0);
  ASSERT_EQ(lock_with_retry(holder, 0), 0);
  error_word = 5;
  int16_t result = -1;
  EXPECT_EQ(ticks_of(other, 3, &result), 0u);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(error_word, 0);
  EXPECT_EQ(lock_with_retry(holder, 3), 0);   // two readers share
}

TEST_F(LockRetry, OtherFailuresAreNotRetried) {
  KeyedDb* reader = kdb_open("LOCKTEST.TDB", "r", 1, fields);
  ASSERT_NE(reader, nullptr);
  int16_t result = 0;
  EXPECT_EQ(ticks_of(reader, 4, &result), 0u);   // a write lock on a read-only handle
  EXPECT_EQ(result, -1);
  EXPECT_EQ(error_word, KDB_ERR_NOT_OPEN);
  EXPECT_EQ(ticks_of(reader, 7, &result), 0u);   // no such lock type
  EXPECT_EQ(result, -1);
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
  kdb_close(reader);
}

}  // namespace
