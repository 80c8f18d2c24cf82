// The engine side: one keyed database with one unique key field (field 0,
// FT_STRING) and the rest of the record as a second, plain field, as the
// suite's own tables are laid out.
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench.h"
#include "engine/keyed_db.h"

namespace {

// One database: its data file name and its field table.
struct Db {
  const char* name;
  FieldDef fields[2];
};

struct Side {
  const BenchData* data;
  BenchResult* out;
  Db main, open;
  std::vector<char> buf;
};

// The key takes the first key_len bytes and the plain field the rest: for a 5-byte key in a
// 670-byte record, offset 0 length 5, then offset 5 length 665. The index name is written after
// the struct assignment, which would otherwise clear it. name is kept as a pointer, so the string
// must outlive the Db.
void set_db(Db* db, const BenchShape& sh, const char* name, const char* index_name) {
  db->name = name;
  memset(db->fields, 0, sizeof db->fields);
  db->fields[0] = FieldDef{0, (int16_t)sh.key_len, FT_STRING, FIELD_KEY | FIELD_UNIQUE, {}};
  snprintf(db->fields[0].index_name, sizeof db->fields[0].index_name, "%s", index_name);
  db->fields[1] = FieldDef{(int16_t)sh.key_len, (int16_t)(sh.rec_len - sh.key_len), FT_STRING, 0, {}};
}

void remove_db(const Db& db) {
  std::remove(db.name);
  std::remove(db.fields[0].index_name);
}

// Counts each failure but prints just the first five, since the old value of the counter is
// compared (0 to 4 print). One non-zero count is enough for same_work to reject the run.
void fail(Side& s, const char* what) {
  if (s.out->check.failures++ < 5) fprintf(stderr, "engine: %s failed: %d\n", what, error_word);
}

// Returns null when the open fails, and callers then give up the operation. A refused lock is
// counted, yet the handle is still returned so that it can be closed.
KeyedDb* open_locked(Side& s, const Db& which, bool write) {
  KeyedDb* db = kdb_open(which.name, write ? "r+" : "r", 2, which.fields);
  if (!db) {
    fail(s, "kdb_open");
    return nullptr;
  }
  if (kdb_lock(db, write ? LOCK_WRITE_ALT : LOCK_READ_ALT) != 0) fail(s, "kdb_lock");
  return db;
}

void close_unlocked(Side& s, KeyedDb* db) {
  // count_records passes its handle on unchecked, so null has to be accepted here.
  if (!db) return;
  if (kdb_lock(db, LOCK_UNLOCK) != 0) fail(s, "kdb_lock 0");
  if (kdb_close(db) != 0) fail(s, "kdb_close");
}

void create_db(Side& s, const Db& which) {
  remove_db(which);
  if (kdb_create(which.name, (uint16_t)s.data->shape.rec_len, 2, which.fields) != 0) fail(s, "kdb_create");
}

void insert(Side& s, KeyedDb* db, int i) {
  if (kdb_insert(db, s.data->records[i].data()) != 0) fail(s, "kdb_insert");
}

void bulk_insert(Side& s) {
  create_db(s, s.main);
  KeyedDb* db = open_locked(s, s.main, true);
  if (!db) return;
  for (int i : s.data->insert_order) insert(s, db, i);
  close_unlocked(s, db);
}

// Pays for open, lock, unlock and close once per record. The empty file must already exist;
// engine_run creates it before the clock starts, while bulk_insert creates its own file within the
// timed part.
void open_insert(Side& s) {
  for (int i : s.data->insert_order) {
    KeyedDb* db = open_locked(s, s.open, true);
    if (!db) return;
    insert(s, db, i);
    close_unlocked(s, db);
  }
}

void point_find(Side& s) {
  const BenchData& d = *s.data;
  KeyedDb* db = open_locked(s, s.main, false);
  if (!db) return;
  for (const std::string& probe : d.probes) {
    int16_t r = kdb_find_by_key(db, 0, probe.data());
    // 1 means the key was found and a negative value is an error. 0 is the normal answer for an
    // absent probe and counts as neither.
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
  KeyedDb* db = open_locked(s, s.main, false);
  if (!db) return;
  for (int i : d.step_starts) {
    if (kdb_find_by_key(db, 0, d.records[i].data()) < 0) fail(s, "kdb_find_by_key");
    // Reads the starting record and then up to BENCH_STEPS more, so 16 steps give 17 records. Near
    // the last key the current key runs out and the run is shorter, as it is with the LIMIT query
    // on the SQLite side.
    for (int step = 0; step <= BENCH_STEPS && kdb_has_current_key(db, 0); ++step) {
      if (kdb_get_record(db, s.buf.data()) != 0) fail(s, "kdb_get_record");
      s.out->check.stepped++;
      // No move after the last read, since the record it would reach is not used.
      if (step < BENCH_STEPS && kdb_next_by_key(db, 0) < 0) fail(s, "kdb_next_by_key");
    }
  }
  close_unlocked(s, db);
}

void key_walk(Side& s) {
  const BenchData& d = *s.data;
  KeyedDb* db = open_locked(s, s.main, false);
  if (!db) return;
  long n = 0;
  if (kdb_first_by_key(db, 0) != 0) fail(s, "kdb_first_by_key");
  while (kdb_has_current_key(db, 0)) {
    if (kdb_get_record(db, s.buf.data()) != 0) fail(s, "kdb_get_record");
    // The bound is tested first, so a walk that yields too many records counts errors instead of
    // reading past sorted_keys.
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
  KeyedDb* db = open_locked(s, s.main, true);
  if (!db) return;
  for (int i : d.delete_order) {
    // kdb_delete takes no key and relies on the find before it; the || skips the delete when the
    // find did not give 1.
    if (kdb_find_by_key(db, 0, d.records[i].data()) != 1 || kdb_delete(db) != 0) fail(s, "find and delete");
  }
  for (int i : d.delete_order) insert(s, db, i);
  close_unlocked(s, db);
}

long count_records(Side& s, const Db& which) {
  KeyedDb* db = open_locked(s, which, false);
  // -1 can't equal a real record count, so a failed open shows up as a wrong count.
  long n = db ? (long)kdb_record_count(db) : -1;
  close_unlocked(s, db);
  return n;
}

}  // namespace

void engine_run(const BenchData& data, bool durable, BenchResult* out) {
  *out = BenchResult{};
  Side s{&data, out, {}, {}, std::vector<char>(data.shape.rec_len)};
  set_db(&s.main, data.shape, "BENCHEN1.TDB", "BENCHEN1.TDX");
  set_db(&s.open, data.shape, "BENCHEN2.TDB", "BENCHEN2.TDX");
  blk_sync_enabled = durable;
  // The position in this table is the operation number, used for the times and the printed names,
  // so it must follow the OP_ constants. bulk_insert has to run before the finds, the walk and the
  // deletes, which all work on the main file it builds.
  void (*const ops[OP_COUNT])(Side&) = {bulk_insert, open_insert, point_find, find_steps, key_walk, delete_reinsert};
  for (int op = 0; op < OP_COUNT; ++op) {
    if (op == OP_OPEN_INSERT) create_db(s, s.open);
    bench_mark('E', op);
    double t0 = bench_now();
    ops[op](s);
    out->seconds[op] = bench_now() - t0;
    bench_mark('E', -1);
    // Checking and removing the second file happens after the time is stored, so neither is
    // charged to open_insert.
    if (op == OP_OPEN_INSERT) {
      if (count_records(s, s.open) != data.count) out->check.failures++;
      remove_db(s.open);
    }
  }
  out->check.final_count = count_records(s, s.main);
  remove_db(s.main);
  // The flag is global and outlives this call, so a fast run must not leave it off.
  blk_sync_enabled = true;
}
