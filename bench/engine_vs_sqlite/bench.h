// The record engine against SQLite on the same seeded records.
//
// Each run builds one data set (fixed-size records whose first field is a
// unique NUL-terminated key), then times the same six operations on both
// sides in one configuration: "fast" (engine without its flushes, SQLite with
// journal and sync off) or "durable" (engine with its flushes, SQLite with a
// rollback journal, synchronous full and one transaction per engine change).
// "durable-wal" rows, for information, set the engine's durable times against
// SQLite with a write-ahead log.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum BenchOp {
  OP_BULK_INSERT,      // every record through one open and one write lock
  OP_OPEN_INSERT,      // every record with its own open, lock, unlock, close
  OP_POINT_FIND,       // one find per record, one in ten a miss
  OP_FIND_STEPS,       // find, then sixteen steps in key order
  OP_KEY_WALK,         // the whole file in key order
  OP_DELETE_REINSERT,  // delete every second record, then insert them again
  OP_COUNT
};

extern const char* const bench_op_names[OP_COUNT];

struct BenchShape {
  const char* name;  // "calendar" or "plan"
  int key_len;       // bytes of the key field, its NUL included
  int rec_len;       // bytes of one record
};

struct BenchData {
  BenchShape shape;
  int count;
  std::vector<std::string> records;   // rec_len bytes each, key first
  std::vector<int> insert_order;      // indices into records
  std::vector<std::string> probes;    // key_len bytes each, one in ten absent
  std::vector<int> probe_hits;        // 1 when the probe's key is stored
  std::vector<int> step_starts;       // indices into records: starts of the sixteen-step runs
  std::vector<int> delete_order;      // indices into records, half of them
  std::vector<std::string> sorted_keys;  // the stored keys in key order
};

// What one side saw, so that both are known to have done the same work.
struct BenchCheck {
  long found = 0;        // point finds that hit
  long stepped = 0;      // records read by the sixteen-step runs
  long walked = 0;       // records of the key-order walk
  long walk_errors = 0;  // walk records out of key order or not matching the data set
  long failures = 0;     // calls that failed
  long final_count = 0;  // records in the file at the end
};

struct BenchResult {
  double seconds[OP_COUNT];
  BenchCheck check;
};

constexpr int BENCH_STEPS = 16;

enum BenchConfig { CONFIG_FAST, CONFIG_DURABLE, CONFIG_DURABLE_WAL, CONFIG_COUNT };

extern const char* const bench_config_names[CONFIG_COUNT];
// The pragmas SQLite runs with in a configuration, as the bench prints them.
const char* sqlite_settings(BenchConfig config);

// When set, each timed operation renames the thread to "E <op>" or "S <op>"
// first, and to "E -" or "S -" after it (op -1), so that a system-call trace
// can be split by side and operation.
extern bool bench_mark_ops;
void bench_mark(char side, int op);

void bench_make_data(const BenchShape& shape, int count, uint64_t seed, BenchData* out);

// Both sides work in the current directory on files whose names start with
// the given stem, and remove them afterwards.
void engine_run(const BenchData& data, bool durable, BenchResult* out);
void sqlite_run(const BenchData& data, BenchConfig config, BenchResult* out);

double bench_now();
