// Seeded data sets: the same records, probes and orders for both sides.
#include <sys/prctl.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <set>

#include "bench.h"

// Builds the benchmark's input from a seed and holds the label tables, the clock and the thread
// marker used around timed operations. bench_make_data draws distinct keys first, then records,
// insert order, probes, step starts and delete order, all from one generator. Adding, dropping or
// moving a draw therefore changes everything generated after it.
const char* const bench_op_names[OP_COUNT] = {
    "bulk insert", "open+insert", "point find", "find+16 steps", "key walk", "delete/reinsert",
};

const char* const bench_config_names[CONFIG_COUNT] = {"fast", "durable", "durable-wal"};

bool bench_mark_ops = false;

void bench_mark(char side, int op) {
  if (!bench_mark_ops) return;
  char name[16];
  // The kernel keeps 15 characters and a NUL, so the longest label is cut: "E delete/reinsert"
  // becomes "E delete/reinse".
  snprintf(name, sizeof name, "%c %s", side, op < 0 ? "-" : bench_op_names[op]);
  prctl(PR_SET_NAME, name, 0, 0, 0);
}

double bench_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

struct Rng {
  uint64_t s;
  uint64_t next() {
    // A splitmix64 step: the state advances by a fixed odd constant and wraps, so any seed works,
    // zero included.
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // n must be above zero, as it is the divisor.
  int below(int n) { return (int)(next() % (uint64_t)n); }
};

// Words that plan keys are built from, so that keys share prefixes as the
// names of companies and contacts do.
const char* const plan_words[] = {
    "Acme",  "Global", "North", "Systems", "Trading", "Partners", "Consulting", "Industries",
    "Smith", "Miller", "Jones", "Keller",  "Brown",   "Fischer",  "Meyer",      "Schulz",
};

// A key of key_len bytes: text, its NUL, zeros after.
std::string make_key(const BenchShape& shape, Rng& rng) {
  std::string key(shape.key_len, '\0');
  if (shape.key_len == 5) {
    // Bytes run from 1 to 255, so no NUL can end the key before its fifth byte.
    for (int i = 0; i < 4; ++i) key[i] = (char)(1 + rng.below(255));
    return key;
  }
  std::string text;
  int words = 1 + rng.below(4);
  for (int w = 0; w < words; ++w) {
    if (w) text += ' ';
    text += plan_words[rng.below((int)(sizeof plan_words / sizeof plan_words[0]))];
  }
  int tail = 4 + rng.below(12);
  text += ' ';
  for (int i = 0; i < tail; ++i) text += (char)('A' + rng.below(26));
  size_t room = (size_t)shape.key_len - 1;
  // Cutting to key_len - 1 keeps the last byte zero even for the longest text.
  if (text.size() > room) text.resize(room);
  std::copy(text.begin(), text.end(), key.begin());
  return key;
}

void shuffle(std::vector<int>& v, Rng& rng) {
  for (int i = (int)v.size() - 1; i > 0; --i) std::swap(v[i], v[rng.below(i + 1)]);
}

}  // namespace

void bench_make_data(const BenchShape& shape, int count, uint64_t seed, BenchData* out) {
  Rng rng{seed ^ ((uint64_t)shape.rec_len << 32) ^ (uint64_t)count};
  out->shape = shape;
  out->count = count;
  out->records.clear();
  // The set drops repeated keys, so drawing goes on until count distinct ones exist; its order
  // later becomes sorted_keys.
  std::set<std::string> keys;
  while ((int)keys.size() < count) keys.insert(make_key(shape, rng));
  std::vector<std::string> absent;
  // The extra one keeps the pool from being empty when count is below 10.
  int misses = count / 10 + 1;
  while ((int)absent.size() < misses) {
    std::string k = make_key(shape, rng);
    if (!keys.count(k)) absent.push_back(k);
  }
  out->sorted_keys.assign(keys.begin(), keys.end());

  std::vector<int> order(count);
  for (int i = 0; i < count; ++i) order[i] = i;
  shuffle(order, rng);
  // Records in the shuffled key order, so that record i is not key i.
  for (int i = 0; i < count; ++i) {
    std::string rec(shape.rec_len, '\0');
    const std::string& k = out->sorted_keys[order[i]];
    std::copy(k.begin(), k.end(), rec.begin());
    for (int b = shape.key_len; b < shape.rec_len; ++b) rec[b] = (char)(' ' + rng.below(95));
    out->records.push_back(rec);
  }
  out->insert_order.resize(count);
  for (int i = 0; i < count; ++i) out->insert_order[i] = i;
  shuffle(out->insert_order, rng);

  out->probes.clear();
  out->probe_hits.clear();
  for (int i = 0; i < count; ++i) {
    // Indices 9, 19 and so on miss: 25 probes hold 2 misses.
    bool miss = i % 10 == 9;
    out->probes.push_back(miss ? absent[rng.below(misses)]
                               : out->records[rng.below(count)].substr(0, shape.key_len));
    out->probe_hits.push_back(miss ? 0 : 1);
  }
  out->step_starts.clear();
  int runs = std::max(1, count / 8);
  for (int i = 0; i < runs; ++i) out->step_starts.push_back(rng.below(count));

  std::vector<int> all(count);
  for (int i = 0; i < count; ++i) all[i] = i;
  shuffle(all, rng);
  // A prefix of a permutation, so no record is deleted twice; 7 records give 3 deletes.
  out->delete_order.assign(all.begin(), all.begin() + count / 2);
}
