// Two processes on one database: locks are real between processes. A lock
// that conflicts with one held by the other process fails at once with 11 and
// succeeds once the other has unlocked; shared locks go together; a reader
// sees what the other process changed once it locks again; nothing is
// corrupted.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/keyed_db.h"
#include "platform/dos_file.h"
#include "tests/engine/checker.h"
#include "tests/engine/test_dir.h"

namespace {

constexpr int REC = 32;
const char* const DB = "LOCKS.TDB";
const char* const INDEXES[] = {"LOCKS.TDX", "LOCKS2.TDX"};

const FieldDef fields[3] = {
    {0, 8, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "LOCKS.TDX"},
    {8, 8, FT_STRING, FIELD_KEY, "LOCKS2.TDX"},
    {16, 16, FT_STRING, 0, ""},
};

std::string make_record(const char* key) {
  std::string rec(REC, '\0');
  memcpy(&rec[0], key, strnlen(key, 7));
  memcpy(&rec[8], "group", 5);
  memcpy(&rec[16], "payload", 7);
  return rec;
}

bool insert(KeyedDb* db, const char* key) { return kdb_insert(db, make_record(key).data()) == 0; }

void create_with(const std::vector<const char*>& keys) {
  ASSERT_EQ(kdb_create(DB, REC, 3, fields), 0) << error_word;
  KeyedDb* db = kdb_open(DB, "r+", 3, fields);
  ASSERT_NE(db, nullptr) << error_word;
  ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
  for (const char* k : keys) ASSERT_TRUE(insert(db, k)) << k << ": " << error_word;
  ASSERT_EQ(kdb_lock(db, LOCK_UNLOCK), 0);
  ASSERT_EQ(kdb_close(db), 0);
}

// The keys in key order of one field, read under a read lock of a fresh handle.
std::vector<std::string> keys_in_order(int16_t field) {
  std::vector<std::string> out;
  KeyedDb* db = kdb_open(DB, "r", 3, fields);
  if (!db) return {"open failed"};
  if (kdb_lock(db, LOCK_READ_ALT) == 0 && kdb_first_by_key(db, field) == 0) {
    char rec[REC];
    while (kdb_has_current_key(db, field) && out.size() < 100) {
      if (kdb_get_record(db, rec) != 0) break;
      out.push_back(std::string(rec, strnlen(rec, 8)));
      if (kdb_next_by_key(db, field) != 0) break;
    }
  }
  kdb_close(db);
  return out;
}

// One byte over a pipe, with a time-out so that a lost peer cannot hang the test.
void send(int fd, char c) { ASSERT_EQ(write(fd, &c, 1), 1); }

char receive(int fd) {
  pollfd p{fd, POLLIN, 0};
  char c = 0;
  if (poll(&p, 1, 10000) != 1 || read(fd, &c, 1) != 1) return 0;
  return c;
}

struct Child {
  pid_t pid = -1;
  int to_child = -1, from_child = -1;
};

// Starts body(in, out) in a child process; the child's exit status is what
// body returns.
template <class Body>
Child start_child(Body body) {
  int down[2], up[2];
  Child c;
  if (pipe(down) != 0 || pipe(up) != 0) return c;
  c.pid = fork();
  if (c.pid == 0) {
    close(down[1]);
    close(up[0]);
    _exit(body(down[0], up[1]));
  }
  close(down[0]);
  close(up[1]);
  c.to_child = down[1];
  c.from_child = up[0];
  return c;
}

int finish_child(Child& c) {
  close(c.to_child);
  close(c.from_child);
  int status = 0;
  for (int i = 0; i < 1000; ++i) {
    if (waitpid(c.pid, &status, WNOHANG) == c.pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
    usleep(10000);
  }
  kill(c.pid, SIGKILL);
  waitpid(c.pid, &status, 0);
  return 101;
}

bool is_write(int16_t type) { return type == LOCK_WRITE || type == LOCK_WRITE_ALT; }

// The child's side: lock, report 'L' (locked), 'B' (busy: 11) or 'X';
// when busy wait for 'U' and lock again; a writer inserts its record; then
// unlock, close and report 'D'.
int second_process(int16_t type, int in, int out) {
  KeyedDb* db = kdb_open(DB, is_write(type) ? "r+" : "r", 3, fields);
  if (!db) return 10;
  int16_t r = kdb_lock(db, type);
  char report = r == 0 ? 'L' : error_word == ERR_LOCK_BUSY ? 'B' : 'X';
  if (write(out, &report, 1) != 1) return 11;
  if (report == 'X') return 12;
  if (report == 'B') {
    if (receive(in) != 'U') return 13;
    report = kdb_lock(db, type) == 0 ? 'L' : 'X';
    if (write(out, &report, 1) != 1 || report != 'L') return 14;
  }
  if (is_write(type) && !insert(db, "CHILD")) return 15;
  if (kdb_lock(db, LOCK_UNLOCK) != 0 || kdb_close(db) != 0) return 16;
  return write(out, "D", 1) == 1 ? 0 : 17;
}

struct LockCase {
  int16_t first, second;
  bool busy;
};

class LockProcess : public ::testing::Test {
 protected:
  TestDir dir;
};

TEST_F(LockProcess, ConflictingLockIsBusyUntilTheOtherUnlocks) {
  const LockCase cases[] = {
      {LOCK_READ_ALT, LOCK_READ_ALT, false},
      {LOCK_READ_ALT, LOCK_WRITE_ALT, true},
      {LOCK_WRITE_ALT, LOCK_READ_ALT, true},
      {LOCK_WRITE_ALT, LOCK_WRITE_ALT, true},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE("first " + std::to_string(c.first) + ", second " + std::to_string(c.second));
    std::remove(DB);
    for (const char* ix : INDEXES) std::remove(ix);
    create_with({"ALPHA", "BRAVO", "DELTA"});
    KeyedDb* db = kdb_open(DB, is_write(c.first) ? "r+" : "r", 3, fields);
    ASSERT_NE(db, nullptr) << error_word;
    ASSERT_EQ(kdb_lock(db, c.first), 0) << error_word;

    int16_t second = c.second;
    Child child = start_child([second](int in, int out) { return second_process(second, in, out); });
    ASSERT_GT(child.pid, 0);
    EXPECT_EQ(receive(child.from_child), c.busy ? 'B' : 'L');
    if (c.busy) {
      // The holder keeps working while the other waits.
      if (is_write(c.first)) {
        EXPECT_TRUE(insert(db, "PARENT")) << error_word;
      }
      ASSERT_EQ(kdb_lock(db, LOCK_UNLOCK), 0);
      send(child.to_child, 'U');
      EXPECT_EQ(receive(child.from_child), 'L');
    }
    EXPECT_EQ(receive(child.from_child), 'D');
    EXPECT_EQ(finish_child(child), 0);
    EXPECT_EQ(kdb_lock(db, LOCK_UNLOCK), 0);
    EXPECT_EQ(kdb_close(db), 0);

    std::vector<std::string> want = {"ALPHA", "BRAVO"};
    if (is_write(c.second)) want.push_back("CHILD");
    want.push_back("DELTA");
    if (c.busy && is_write(c.first)) want.push_back("PARENT");
    EXPECT_EQ(keys_in_order(0), want);
    EXPECT_EQ(keys_in_order(1).size(), want.size());
    EXPECT_EQ(check_database(DB, 3, fields), "");
  }
}

// A read lock raised to a write lock while another process also reads is
// busy until that reader unlocks, and the raised lock then changes the file.
TEST_F(LockProcess, RaisingAReadLockWaitsForTheOtherReader) {
  create_with({"ALPHA", "BRAVO"});
  KeyedDb* db = kdb_open(DB, "r", 3, fields);
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(kdb_lock(db, LOCK_READ_ALT), 0);
  Child child = start_child([](int in, int out) {
    KeyedDb* w = kdb_open(DB, "r+", 3, fields);
    if (!w || kdb_lock(w, LOCK_READ_ALT) != 0) return 50;
    if (kdb_find_by_key(w, 0, "BRAVO\0\0") != 1) return 51;
    char report = kdb_lock(w, LOCK_WRITE_ALT) == 0 ? 'L' : error_word == ERR_LOCK_BUSY ? 'B' : 'X';
    if (write(out, &report, 1) != 1 || report != 'B') return 52;
    if (receive(in) != 'U' || kdb_lock(w, LOCK_WRITE_ALT) != 0) return 53;
    if (kdb_record_count(w) != 2 || !insert(w, "CHARLIE")) return 54;
    if (kdb_lock(w, LOCK_UNLOCK) != 0 || kdb_close(w) != 0) return 55;
    return write(out, "D", 1) == 1 ? 0 : 56;
  });
  ASSERT_GT(child.pid, 0);
  EXPECT_EQ(receive(child.from_child), 'B');
  EXPECT_EQ(kdb_lock(db, LOCK_UNLOCK), 0);
  send(child.to_child, 'U');
  EXPECT_EQ(receive(child.from_child), 'D');
  EXPECT_EQ(finish_child(child), 0);
  EXPECT_EQ(kdb_close(db), 0);
  EXPECT_EQ(keys_in_order(0), (std::vector<std::string>{"ALPHA", "BRAVO", "CHARLIE"}));
  EXPECT_EQ(check_database(DB, 3, fields), "");
}

// While one process holds a write lock, the data file and every index file
// of the database are locked against the other process.
TEST_F(LockProcess, WriteLockCoversEveryFile) {
  create_with({"ALPHA"});
  KeyedDb* db = kdb_open(DB, "r+", 3, fields);
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
  Child child = start_child([](int, int out) {
    int busy = 0;
    for (const char* name : {DB, INDEXES[0], INDEXES[1]}) {
      int h = dos_open(name, DOS_READ);
      if (h < 0) return 20;
      busy += dos_lock(h, DOS_LOCK_SHARED) != 0 && dos_error == DOS_EBUSY;
      dos_close(h);
    }
    return busy == 3 ? 0 : 21;
  });
  ASSERT_GT(child.pid, 0);
  EXPECT_EQ(finish_child(child), 0);
  EXPECT_EQ(kdb_lock(db, LOCK_UNLOCK), 0);
  EXPECT_EQ(kdb_close(db), 0);
}

// A handle that stays open across its unlock sees, at its next lock, what
// another process changed in between: no stale header, no stale cache.
TEST_F(LockProcess, ReaderSeesTheOtherProcessChanges) {
  create_with({"ALPHA", "BRAVO", "DELTA", "ECHO"});
  for (const char* mode : {"r", "r+"}) {
    SCOPED_TRACE(mode);
    KeyedDb* db = kdb_open(DB, mode, 3, fields);
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(kdb_lock(db, LOCK_READ_ALT), 0);
    uint32_t before = kdb_record_count(db);
    char rec[REC];
    ASSERT_EQ(kdb_find_by_key(db, 0, "DELTA\0\0"), 1);
    ASSERT_EQ(kdb_get_record(db, rec), 0);
    ASSERT_EQ(kdb_lock(db, LOCK_UNLOCK), 0);

    bool first_round = mode[1] == 0;
    Child child = start_child([first_round](int, int) {
      KeyedDb* w = kdb_open(DB, "r+", 3, fields);
      if (!w || kdb_lock(w, LOCK_WRITE_ALT) != 0) return 30;
      const char* gone = first_round ? "BRAVO\0\0" : "CHARLIE";
      if (kdb_find_by_key(w, 0, gone) != 1 || kdb_delete(w) != 0) return 31;
      if (!insert(w, first_round ? "CHARLIE" : "BRAVO") || !insert(w, first_round ? "FOXTROT" : "GOLF")) return 32;
      return kdb_lock(w, LOCK_UNLOCK) == 0 && kdb_close(w) == 0 ? 0 : 33;
    });
    ASSERT_GT(child.pid, 0);
    ASSERT_EQ(finish_child(child), 0);

    ASSERT_EQ(kdb_lock(db, LOCK_READ_ALT), 0);
    EXPECT_EQ(kdb_record_count(db), before + 1);
    EXPECT_EQ(kdb_find_by_key(db, 0, first_round ? "BRAVO\0\0" : "CHARLIE"), 0);
    EXPECT_EQ(kdb_find_by_key(db, 0, first_round ? "CHARLIE" : "BRAVO\0\0"), 1);
    ASSERT_EQ(kdb_get_record(db, rec), 0);
    EXPECT_STREQ(rec, first_round ? "CHARLIE" : "BRAVO");
    std::vector<std::string> seen;
    ASSERT_EQ(kdb_first_by_key(db, 0), 0);
    while (kdb_has_current_key(db, 0) && seen.size() < 20) {
      ASSERT_EQ(kdb_get_record(db, rec), 0);
      seen.push_back(rec);
      ASSERT_EQ(kdb_next_by_key(db, 0), 0);
    }
    EXPECT_EQ(seen.size(), before + 1);
    EXPECT_EQ(kdb_lock(db, LOCK_UNLOCK), 0);
    EXPECT_EQ(kdb_close(db), 0);
  }
  EXPECT_EQ(keys_in_order(0),
            (std::vector<std::string>{"ALPHA", "BRAVO", "DELTA", "ECHO", "FOXTROT", "GOLF"}));
  EXPECT_EQ(check_database(DB, 3, fields), "");
}

// Two processes insert at the same time, each opening, locking (retrying
// while the other holds the lock), inserting and closing per record: every
// record arrives and the files stay whole.
TEST_F(LockProcess, WritersTakingTurnsLoseNothing) {
  create_with({"ALPHA"});
  constexpr int PER_PROCESS = 40;
  auto writer = [](char tag) {
    return [tag](int, int) {
      int busy = 0;
      for (int i = 0; i < PER_PROCESS; ++i) {
        char key[8];
        snprintf(key, sizeof key, "%c%03d", tag, i);
        KeyedDb* db = kdb_open(DB, "r+", 3, fields);
        if (!db) return error_word == KDB_ERR_CORRUPT ? 44 : 40;
        int16_t r;
        while ((r = kdb_lock(db, LOCK_WRITE_ALT)) != 0 && error_word == ERR_LOCK_BUSY) {
          ++busy;
          usleep(200);
        }
        if (r != 0 || !insert(db, key)) return 41;
        if (kdb_lock(db, LOCK_UNLOCK) != 0 || kdb_close(db) != 0) return 42;
      }
      return busy < 1000000 ? 0 : 43;
    };
  };
  Child a = start_child(writer('P'));
  Child b = start_child(writer('Q'));
  ASSERT_GT(a.pid, 0);
  ASSERT_GT(b.pid, 0);
  // 44: an open refused the file as damaged while the other process was
  // changing it under its write lock.
  EXPECT_EQ(finish_child(a), 0);
  EXPECT_EQ(finish_child(b), 0);
  std::vector<std::string> keys = keys_in_order(0);
  ASSERT_EQ(keys.size(), 1u + 2 * PER_PROCESS);
  EXPECT_EQ(keys.front(), "ALPHA");
  EXPECT_EQ(keys[1], "P000");
  EXPECT_EQ(keys.back(), "Q039");
  EXPECT_EQ(check_database(DB, 3, fields), "");
}

}  // namespace
