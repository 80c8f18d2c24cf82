// The SQLite side: one table of (key, record) with a unique index on the key,
// prepared statements, lookups in one read transaction.
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "bench.h"

namespace {

const char* const MAIN_DB = "BENCHSQ1.DB";
const char* const OPEN_DB = "BENCHSQ2.DB";

// Fixed for every run, so that the comparison cannot be bent by tuning
// SQLite down: the common settings, then those of each configuration.
const char* const SETTINGS[CONFIG_COUNT] = {
    "PRAGMA page_size=4096; PRAGMA cache_size=-8192; PRAGMA temp_store=MEMORY;"
    " PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;",
    "PRAGMA page_size=4096; PRAGMA cache_size=-8192; PRAGMA temp_store=MEMORY;"
    " PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;",
    "PRAGMA page_size=4096; PRAGMA cache_size=-8192; PRAGMA temp_store=MEMORY;"
    " PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;",
};

struct Side {
  const BenchData* data;
  BenchConfig config;
  bool durable;   // one transaction per change
  BenchResult* out;
  std::vector<char> buf;
};

void remove_db(const char* name) {
  std::remove(name);
  // A journal or log left beside a new database of the same name could be taken by SQLite as
  // belonging to it, so these go as well. The longest name, BENCHSQ1.DB-journal, is 19 characters
  // and fits the buffer.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    char extra[64];
    snprintf(extra, sizeof extra, "%s%s", name, suffix);
    std::remove(extra);
  }
}

void exec(Side& s, sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    fprintf(stderr, "sqlite: %s: %s\n", sql, err ? err : "?");
    s.out->check.failures++;
  }
  // The message is allocated by SQLite and must be freed by it; null is allowed, so the path
  // without an error needs no test.
  sqlite3_free(err);
}

sqlite3* open_db(Side& s, const char* name) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(name, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    fprintf(stderr, "sqlite: cannot open %s\n", name);
    s.out->check.failures++;
  }
  exec(s, db, SETTINGS[s.config]);
  return db;
}

sqlite3_stmt* prepare(Side& s, sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
    fprintf(stderr, "sqlite: prepare %s: %s\n", sql, sqlite3_errmsg(db));
    s.out->check.failures++;
  }
  return st;
}

void create_db(Side& s, const char* name) {
  remove_db(name);
  sqlite3* db = open_db(s, name);
  // BLOB keys compare byte by byte, like memcmp, so ORDER BY k gives the order that key_walk
  // expects of sorted_keys. The key is held in k and again at the start of r, which keeps r a
  // whole record as the engine stores it.
  exec(s, db, "CREATE TABLE t(k BLOB NOT NULL, r BLOB NOT NULL); CREATE UNIQUE INDEX tk ON t(k);");
  sqlite3_close(db);
}

// Runs a statement that returns no rows; counts a failure unless it is done.
void step_done(Side& s, sqlite3_stmt* st) {
  if (sqlite3_step(st) != SQLITE_DONE) s.out->check.failures++;
  // A statement must be reset before it can be bound and run again.
  sqlite3_reset(st);
}

// SQLITE_STATIC tells SQLite not to copy the bytes, so the record must stay unchanged until the
// statement has run. That holds because BenchData is const here and outlives each operation. The
// key is simply the first key_len bytes of the record.
void bind_record(sqlite3_stmt* st, const BenchData& d, int i) {
  const std::string& rec = d.records[i];
  sqlite3_bind_blob(st, 1, rec.data(), d.shape.key_len, SQLITE_STATIC);
  sqlite3_bind_blob(st, 2, rec.data(), d.shape.rec_len, SQLITE_STATIC);
}

// Copies the record column out, as the engine copies the current record.
void take_record(Side& s, sqlite3_stmt* st, int col) {
  const void* p = sqlite3_column_blob(st, col);
  int n = sqlite3_column_bytes(st, col);
  // The pointer is valid just until the next step or reset, so the bytes are copied out at once. A
  // record of any other length counts as a failure and is not copied, as buf holds exactly rec_len
  // bytes.
  if (p && n == (int)s.buf.size())
    memcpy(s.buf.data(), p, (size_t)n);
  else
    s.out->check.failures++;
}

const char* const INSERT_SQL = "INSERT INTO t(k, r) VALUES(?1, ?2)";

void bulk_insert(Side& s) {
  create_db(s, MAIN_DB);
  sqlite3* db = open_db(s, MAIN_DB);
  sqlite3_stmt* ins = prepare(s, db, INSERT_SQL);
  // Without BEGIN each INSERT is a transaction of its own and is committed within its step. So
  // 1000 records mean 1000 commits when durable, and a single one when fast.
  if (!s.durable) exec(s, db, "BEGIN");
  for (int i : s.data->insert_order) {
    bind_record(ins, *s.data, i);
    step_done(s, ins);
  }
  if (!s.durable) exec(s, db, "COMMIT");
  // Statements are finalized before the close; sqlite3_close refuses to close a connection that
  // still has one.
  sqlite3_finalize(ins);
  sqlite3_close(db);
}

// Each record pays for the open, the settings, the prepare and the close, matching the engine's
// open and close per record. There is no BEGIN in any configuration, since one insert is all that
// a connection does.
void open_insert(Side& s) {
  for (int i : s.data->insert_order) {
    sqlite3* db = open_db(s, OPEN_DB);
    sqlite3_stmt* ins = prepare(s, db, INSERT_SQL);
    bind_record(ins, *s.data, i);
    step_done(s, ins);
    sqlite3_finalize(ins);
    sqlite3_close(db);
  }
}

void point_find(Side& s) {
  const BenchData& d = *s.data;
  sqlite3* db = open_db(s, MAIN_DB);
  sqlite3_stmt* sel = prepare(s, db, "SELECT r FROM t WHERE k = ?1");
  // One transaction around all lookups takes the read lock once, like the engine's single lock,
  // and not again for each probe.
  exec(s, db, "BEGIN");
  for (size_t i = 0; i < d.probes.size(); ++i) {
    sqlite3_bind_blob(sel, 1, d.probes[i].data(), d.shape.key_len, SQLITE_STATIC);
    // The index on k is unique, so one step is enough: a row means found, and SQLITE_DONE means
    // the key is absent, which is no failure.
    int rc = sqlite3_step(sel);
    if (rc == SQLITE_ROW) {
      take_record(s, sel, 0);
      s.out->check.found++;
    } else if (rc != SQLITE_DONE) {
      s.out->check.failures++;
    }
    sqlite3_reset(sel);
  }
  exec(s, db, "COMMIT");
  sqlite3_finalize(sel);
  sqlite3_close(db);
}

void find_steps(Side& s) {
  const BenchData& d = *s.data;
  sqlite3* db = open_db(s, MAIN_DB);
  char sql[96];
  // The starting record is part of the result, hence BENCH_STEPS + 1. Starting keys come from
  // existing records, so k >= ?1 begins at the record itself.
  snprintf(sql, sizeof sql, "SELECT r FROM t WHERE k >= ?1 ORDER BY k LIMIT %d", BENCH_STEPS + 1);
  sqlite3_stmt* sel = prepare(s, db, sql);
  exec(s, db, "BEGIN");
  for (int i : d.step_starts) {
    sqlite3_bind_blob(sel, 1, d.records[i].data(), d.shape.key_len, SQLITE_STATIC);
    while (sqlite3_step(sel) == SQLITE_ROW) {
      take_record(s, sel, 0);
      s.out->check.stepped++;
    }
    sqlite3_reset(sel);
  }
  exec(s, db, "COMMIT");
  sqlite3_finalize(sel);
  sqlite3_close(db);
}

void key_walk(Side& s) {
  const BenchData& d = *s.data;
  sqlite3* db = open_db(s, MAIN_DB);
  sqlite3_stmt* sel = prepare(s, db, "SELECT r FROM t ORDER BY k");
  exec(s, db, "BEGIN");
  long n = 0;
  while (sqlite3_step(sel) == SQLITE_ROW) {
    take_record(s, sel, 0);
    // Compares the key at the start of the copied record, not column k, so the walk also checks
    // that the index led to the right record.
    if (n >= (long)d.sorted_keys.size() || memcmp(s.buf.data(), d.sorted_keys[n].data(), d.shape.key_len) != 0)
      s.out->check.walk_errors++;
    ++n;
  }
  s.out->check.walked = n;
  exec(s, db, "COMMIT");
  sqlite3_finalize(sel);
  sqlite3_close(db);
}

void delete_reinsert(Side& s) {
  const BenchData& d = *s.data;
  sqlite3* db = open_db(s, MAIN_DB);
  sqlite3_stmt* del = prepare(s, db, "DELETE FROM t WHERE k = ?1");
  sqlite3_stmt* ins = prepare(s, db, INSERT_SQL);
  if (!s.durable) exec(s, db, "BEGIN");
  for (int i : d.delete_order) {
    sqlite3_bind_blob(del, 1, d.records[i].data(), d.shape.key_len, SQLITE_STATIC);
    step_done(s, del);
    // A DELETE that matches no row still ends with SQLITE_DONE, so the number of changed rows is
    // what shows that the key was there.
    if (sqlite3_changes(db) != 1) s.out->check.failures++;
  }
  // The reinserts start after all deletes are done and put back the same records, so the table
  // returns to its full count for the final check.
  for (int i : d.delete_order) {
    bind_record(ins, d, i);
    step_done(s, ins);
  }
  if (!s.durable) exec(s, db, "COMMIT");
  sqlite3_finalize(del);
  sqlite3_finalize(ins);
  sqlite3_close(db);
}

long count_rows(Side& s, const char* name) {
  sqlite3* db = open_db(s, name);
  sqlite3_stmt* st = prepare(s, db, "SELECT count(*) FROM t");
  // -1 marks a failed count and can't match the expected number of records.
  long n = sqlite3_step(st) == SQLITE_ROW ? (long)sqlite3_column_int64(st, 0) : -1;
  sqlite3_finalize(st);
  sqlite3_close(db);
  return n;
}

}  // namespace

const char* sqlite_settings(BenchConfig config) { return SETTINGS[config]; }

void sqlite_run(const BenchData& data, BenchConfig config, BenchResult* out) {
  *out = BenchResult{};
  // Both durable configurations commit after each change; they differ in their SETTINGS entry.
  Side s{&data, config, config != CONFIG_FAST, out, std::vector<char>(data.shape.rec_len)};
  void (*const ops[OP_COUNT])(Side&) = {bulk_insert, open_insert, point_find, find_steps, key_walk, delete_reinsert};
  for (int op = 0; op < OP_COUNT; ++op) {
    // The file for open_insert is created before the clock starts, as on the engine side, so just
    // the opens and inserts are timed.
    if (op == OP_OPEN_INSERT) create_db(s, OPEN_DB);
    bench_mark('S', op);
    double t0 = bench_now();
    ops[op](s);
    out->seconds[op] = bench_now() - t0;
    bench_mark('S', -1);
    if (op == OP_OPEN_INSERT) {
      if (count_rows(s, OPEN_DB) != data.count) out->check.failures++;
      remove_db(OPEN_DB);
    }
  }
  // Counted after delete_reinsert, so a record lost or left over by any operation on the main file
  // shows here.
  out->check.final_count = count_rows(s, MAIN_DB);
  remove_db(MAIN_DB);
}
