// Injected failures and simulated crashes at every write and every sync of
// an insert, a delete and a replace, each run as the programs run them
// (open, write lock, change, unlock, close). Afterwards the database either
// refuses to open or lock, or it is whole and holds the content from before
// or from after the operation; no data file ever shrinks.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/dos_file.h"
#include "tests/engine/checker.h"
#include "tests/engine/engine_test_util.h"
#include "tests/engine/test_dir.h"

namespace {

using Content = std::map<std::string, std::vector<uint8_t>>;

enum class Fault { Short, Full, Error, Lost, Torn };

struct Injection {
  long calls = 0;
  long at = -1;
  Fault fault = Fault::Error;
};
Injection injection;

// Syncs that are let through are reported as done without a flush: the
// files need not reach a real disk for the test.
int inject(int, int is_sync, long, long) {
  long call = injection.calls++;
  bool crashed = injection.at >= 0 && call > injection.at &&
                 (injection.fault == Fault::Lost || injection.fault == Fault::Torn);
  if (crashed) return DOS_FAULT_LOST;
  if (call != injection.at) return is_sync ? DOS_FAULT_LOST : 0;
  switch (injection.fault) {
    case Fault::Short: return is_sync ? DOS_FAULT_ERROR : DOS_FAULT_SHORT;
    case Fault::Full: return DOS_FAULT_FULL;
    case Fault::Error: return DOS_FAULT_ERROR;
    case Fault::Lost: return DOS_FAULT_LOST;
    case Fault::Torn: return is_sync ? DOS_FAULT_LOST : DOS_FAULT_TORN;
  }
  return 0;
}

enum class Op { Insert, Delete, Replace };

const DbShape& shape = CALENDAR_SHAPE;

std::string key_of(int i) {
  char k[8];
  snprintf(k, sizeof k, "%04d", i);
  return k;
}

struct FaultRun {
  FieldDef fields[2];
  Content before, after;
  std::vector<uint8_t> data_image, index_image;

  // A database of 40 records, and what the operation should leave.
  void prepare(Op op) {
    shape_fields(shape, fields);
    blk_sync_enabled = false;
    ASSERT_EQ(kdb_create(shape.name, shape.record_size, 2, fields), 0);
    KeyedDb* db = kdb_open(shape.name, "r+", 2, fields);
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(kdb_lock(db, 4), 0);
    for (int i = 0; i < 40; ++i) {
      std::vector<uint8_t> r = make_record(shape, key_of(i * 5), "before" + std::to_string(i));
      ASSERT_EQ(kdb_insert(db, r.data()), 0);
      before[key_of(i * 5)] = r;
    }
    ASSERT_EQ(kdb_close(db), 0);
    blk_sync_enabled = true;
    data_image = read_file_bytes(shape.name);
    index_image = read_file_bytes(shape.index);
    after = before;
    if (op == Op::Insert) after[key_of(17)] = make_record(shape, key_of(17), "inserted");
    if (op == Op::Delete) after.erase(key_of(25));
    if (op == Op::Replace) after[key_of(25)] = make_record(shape, key_of(25), "replaced");
  }

  void restore() {
    for (auto [name, image] : {std::pair{shape.name, &data_image}, std::pair{shape.index, &index_image}}) {
      FILE* f = dos_fopen(name, "wb");
      ASSERT_NE(f, nullptr);
      fwrite(image->data(), 1, image->size(), f);
      fclose(f);
    }
  }

  // The operation as a program runs it; failures are ignored here.
  void run(Op op) {
    KeyedDb* db = kdb_open(shape.name, "r+", 2, fields);
    if (!db) return;
    if (kdb_lock(db, 4) == 0) {
      if (op == Op::Insert) {
        kdb_insert(db, after[key_of(17)].data());
      } else {
        std::vector<uint8_t> probe = make_record(shape, key_of(25), "");
        if (kdb_find_by_key(db, 0, probe.data()) == 1 && kdb_delete(db) == 0 && op == Op::Replace)
          kdb_insert(db, after[key_of(25)].data());
      }
      kdb_lock(db, 0);
    }
    kdb_close(db);
  }

  // Refused, or whole with the content before or after.
  std::string verdict() {
    if (read_file_bytes(shape.name).size() < data_image.size()) return "data file shrank";
    KeyedDb* db = kdb_open(shape.name, "r", 2, fields);
    if (!db) return error_word == KDB_ERR_CORRUPT ? "" : "open failed with " + std::to_string(error_word);
    if (kdb_lock(db, 3) != 0) {
      int16_t code = error_word;
      kdb_close(db);
      return code == KDB_ERR_CORRUPT || code == BPT_ERR_CORRUPT ? "" : "lock failed with " + std::to_string(code);
    }
    std::string problem = check_database(shape.name, 2, fields);
    Content seen;
    for (int r = kdb_first_by_key(db, 0); r == 0 && kdb_has_current_key(db, 0); r = kdb_next_by_key(db, 0)) {
      std::vector<uint8_t> rec(shape.record_size);
      kdb_get_record(db, rec.data());
      seen[key_of(atoi((const char*)rec.data()))] = rec;
    }
    kdb_close(db);
    if (!problem.empty()) return "opened but damaged: " + problem;
    if (seen != before && seen != after) return "content is neither before nor after";
    return "";
  }
};

struct FaultCase {
  Op op;
  Fault fault;
  const char* name;
  bool flushes;   // off: the changes are held in the cache until the unlock
};

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, EveryWriteAndSync) {
  TestDir dir;
  FaultRun run;
  run.prepare(GetParam().op);
  if (::testing::Test::HasFatalFailure()) return;

  blk_sync_enabled = GetParam().flushes;
  injection = Injection{};
  dos_fault_hook = inject;
  run.restore();
  run.run(GetParam().op);
  long total = injection.calls;
  dos_fault_hook = nullptr;
  ASSERT_EQ(run.verdict(), "");
  ASSERT_GT(total, 4);

  for (long at = 0; at < total; ++at) {
    run.restore();
    injection = Injection{0, at, GetParam().fault};
    dos_fault_hook = inject;
    run.run(GetParam().op);
    dos_fault_hook = nullptr;
    EXPECT_EQ(run.verdict(), "") << GetParam().name << " at call " << at << " of " << total
                                 << (GetParam().flushes ? "" : " without flushes");
  }
  blk_sync_enabled = true;
}

const FaultCase FAULT_CASES[] = {
    {Op::Insert, Fault::Short, "insert short", true},   {Op::Insert, Fault::Full, "insert full", true},
    {Op::Insert, Fault::Error, "insert error", true},   {Op::Insert, Fault::Lost, "insert lost", true},
    {Op::Insert, Fault::Torn, "insert torn", true},     {Op::Delete, Fault::Short, "delete short", true},
    {Op::Delete, Fault::Full, "delete full", true},     {Op::Delete, Fault::Error, "delete error", true},
    {Op::Delete, Fault::Lost, "delete lost", true},     {Op::Delete, Fault::Torn, "delete torn", true},
    {Op::Replace, Fault::Short, "replace short", true}, {Op::Replace, Fault::Full, "replace full", true},
    {Op::Replace, Fault::Error, "replace error", true}, {Op::Replace, Fault::Lost, "replace lost", true},
    {Op::Replace, Fault::Torn, "replace torn", true},
};

std::vector<FaultCase> fault_cases(bool flushes) {
  std::vector<FaultCase> cases(std::begin(FAULT_CASES), std::end(FAULT_CASES));
  for (FaultCase& c : cases) c.flushes = flushes;
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Points, FaultTest, ::testing::ValuesIn(fault_cases(true)));
INSTANTIATE_TEST_SUITE_P(HeldBack, FaultTest, ::testing::ValuesIn(fault_cases(false)));

}  // namespace
