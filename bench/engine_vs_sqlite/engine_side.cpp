// The engine side: one keyed database with one unique key field (field 0,
// FT_STRING) and the rest of the record as a second, plain field, as the
// suite's own tables are laid out.
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench.h"
#include "engine/keyed_db.h"

namespace {

const char* const MAIN_DB = "BENCHEN1.TDB";
const char* const MAIN_IX = "BENCHEN1.TDX";
const char* const OPEN_DB = "BENCHEN2.TDB";
const char* const OPEN_IX = "BENCHEN2.TDX";

struct Side {
  const BenchData* data;
  BenchResult* out;
  FieldDef fields[2];
  std::vector<char> buf;
};

void set_fields(Side& s, const char* index_name) {
  const BenchShape& sh = s.data->shape;
  memset(s.fields, 0, sizeof s.fields);
  s.fields[0] = FieldDef{0, (int16_t)sh.key_len, FT_STRING, FIELD_KEY | FIELD_UNIQUE, {}};
  snprintf(s.fields[0].index_name, sizeof s.fields[0].index_name, "%s", index_name);
  s.fields[1] = FieldDef{(int16_t)sh.key_len, (int16_t)(sh.rec_len - sh.key_len), FT_STRING, 0, {}};
}

void remove_db(const char* data, const char* index) {
  std::remove(data);
  std::remove(index);
}

void fail(Side& s, const char* what) {
  if (s.out->check.failures++ < 5) fprintf(stderr, "engine: %s failed: %d\n", what, error_word);
}

KeyedDb* open_locked(Side& s, const char* name, bool write) {
  KeyedDb* db = kdb_open(name, write ? "r+" : "r", 2, s.fields);
  if (!db) {
    fail(s, "kdb_open");
    return nullptr;
  }
  if (kdb_lock(db, write ? LOCK_WRITE_ALT : LOCK_READ_ALT) != 0) fail(s, "kdb_lock");
  return db;
}

void close_unlocked(Side& s, KeyedDb* db) {
  if (!db) return;
  if (kdb_lock(db, LOCK_UNLOCK) != 0) fail(s, "kdb_lock 0");
  if (kdb_close(db) != 0) fail(s, "kdb_close");
}

void create_db(Side& s, const char* name) {
  if (kdb_create(name, (uint16_t)s.data->shape.rec_len, 2, s.fields) != 0) fail(s, "kdb_create");
}

void insert(Side& s, KeyedDb* db, int i) {
  if (kdb_insert(db, s.data->records[i].data()) != 0) fail(s, "kdb_insert");
}

void bulk_insert(Side& s) {
  set_fields(s, MAIN_IX);
  remove_db(MAIN_DB, MAIN_IX);
  create_db(s, MAIN_DB);
  KeyedDb* db = open_locked(s, MAIN_DB, true);
  if (!db) return;
  for (int i : s.data->insert_order) insert(s, db, i);
  close_unlocked(s, db);
}

void open_insert(Side& s) {
  set_fields(s, OPEN_IX);
  for (int i : s.data->insert_order) {
    KeyedDb* db = open_locked(s, OPEN_DB, true);
    if (!db) return;
    insert(s, db, i);
    close_unlocked(s, db);
  }
  set_fields(s, MAIN_IX);
}

void point_find(Side& s) {
  const BenchData& d = *s.data;
  KeyedDb* db = open_locked(s, MAIN_DB, false);
  if (!db) return;
  for (const std::string& probe : d.probes) {
    int16_t r = kdb_find_by_key(db, 0, probe.data());
    if (r == 1) {
      if (kdb_get_record(db, s.buf.data()) != 0) fail(s, "kdb_get_record");
      s.out->check.found++;
    } else if (r < 0) {
      fail(s, "kdb_find_by_key");
    }
  }
  close_unlocked(s, db);
}

void find_steps(Side& s) {
  const BenchData& d = *s.data;
  KeyedDb* db = open_locked(s, MAIN_DB, false);
  if (!db) return;
  for (int i : d.step_starts) {
    if (kdb_find_by_key(db, 0, d.records[i].data()) < 0) fail(s, "kdb_find_by_key");
    for (int step = 0; step <= BENCH_STEPS && kdb_has_current_key(db, 0); ++step) {
      if (kdb_get_record(db, s.buf.data()) != 0) fail(s, "kdb_get_record");
      s.out->check.stepped++;
      if (step < BENCH_STEPS && kdb_next_by_key(db, 0) < 0) fail(s, "kdb_next_by_key");
    }
  }
  close_unlocked(s, db);
}

void key_walk(Side& s) {
  const BenchData& d = *s.data;
  KeyedDb* db = open_locked(s, MAIN_DB, false);
  if (!db) return;
  long n = 0;
  if (kdb_first_by_key(db, 0) != 0) fail(s, "kdb_first_by_key");
  while (kdb_has_current_key(db, 0)) {
    if (kdb_get_record(db, s.buf.data()) != 0) fail(s, "kdb_get_record");
    if (n >= (long)d.sorted_keys.size() || memcmp(s.buf.data(), d.sorted_keys[n].data(), d.shape.key_len) != 0)
      s.out->check.walk_errors++;
    ++n;
    if (kdb_next_by_key(db, 0) < 0) {
      fail(s, "kdb_next_by_key");
      break;
    }
  }
  s.out->check.walked = n;
  close_unlocked(s, db);
}

void delete_reinsert(Side& s) {
  const BenchData& d = *s.data;
  KeyedDb* db = open_locked(s, MAIN_DB, true);
  if (!db) return;
  for (int i : d.delete_order) {
    if (kdb_find_by_key(db, 0, d.records[i].data()) != 1 || kdb_delete(db) != 0) fail(s, "find and delete");
  }
  for (int i : d.delete_order) insert(s, db, i);
  close_unlocked(s, db);
}

long count_records(Side& s, const char* name, const char* index_name) {
  set_fields(s, index_name);
  KeyedDb* db = open_locked(s, name, false);
  long n = db ? (long)kdb_record_count(db) : -1;
  close_unlocked(s, db);
  set_fields(s, MAIN_IX);
  return n;
}

}  // namespace

void engine_run(const BenchData& data, bool durable, BenchResult* out) {
  *out = BenchResult{};
  Side s{&data, out, {}, std::vector<char>(data.shape.rec_len)};
  blk_sync_enabled = durable;
  void (*const ops[OP_COUNT])(Side&) = {bulk_insert, open_insert, point_find, find_steps, key_walk, delete_reinsert};
  for (int op = 0; op < OP_COUNT; ++op) {
    if (op == OP_OPEN_INSERT) {
      set_fields(s, OPEN_IX);
      remove_db(OPEN_DB, OPEN_IX);
      create_db(s, OPEN_DB);
      set_fields(s, MAIN_IX);
    }
    double t0 = bench_now();
    ops[op](s);
    out->seconds[op] = bench_now() - t0;
    if (op == OP_OPEN_INSERT) {
      if (count_records(s, OPEN_DB, OPEN_IX) != data.count) out->check.failures++;
      remove_db(OPEN_DB, OPEN_IX);
    }
  }
  out->check.final_count = count_records(s, MAIN_DB, MAIN_IX);
  remove_db(MAIN_DB, MAIN_IX);
  blk_sync_enabled = true;
}
