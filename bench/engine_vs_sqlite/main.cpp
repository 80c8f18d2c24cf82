// engine_vs_sqlite: times the record engine and SQLite on the same seeded
// records and prints, per case, both times and ratio = SQLite time / engine
// time (above 1: the engine is faster).
//
//   engine_vs_sqlite [--dir DIR] [--sizes 1000,10000,100000]
//                    [--durable-sizes 1000,10000] [--seed N] [--runs N] [--mark-ops]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench.h"

namespace {

// Name, key length and record length in bytes.
const BenchShape shapes[] = {
    {"calendar", 5, 670},
    {"plan", 74, 1192},
};

// Reads numbers from 1 to 10000000 separated by commas and exits with status 2 on anything else.
// In "1000x" the first pass stops at the x, and the next finds no digits there and fails. A
// trailing comma is accepted, and an empty text gives an empty list, so no cases of that kind run.
std::vector<int> parse_sizes(const char* text) {
  std::vector<int> sizes;
  while (*text) {
    char* end = nullptr;
    long n = strtol(text, &end, 10);
    if (end == text || n <= 0 || n > 10000000) {
      fprintf(stderr, "bad size list\n");
      exit(2);
    }
    sizes.push_back((int)n);
    text = *end == ',' ? end + 1 : end;
  }
  return sizes;
}

// The numbers found and stepped are compared between the two sides, as they depend on the probes
// and starting points. The walk and the final count have a known answer, the record count, so both
// sides are held to it.
bool same_work(const BenchCheck& a, const BenchCheck& b, int count) {
  return a.found == b.found && a.stepped == b.stepped && a.walked == count && b.walked == count &&
         a.walk_errors == 0 && b.walk_errors == 0 && a.failures == 0 && b.failures == 0 &&
         a.final_count == count && b.final_count == count;
}

struct Summary {
  int cases = 0;
  int below_one = 0;
  int at_least_two = 0;
  // Starts far above any expected ratio so that the first case replaces it.
  double worst = 1e9;
};

void print_rows(const BenchShape& shape, int count, BenchConfig config, const BenchResult& eng,
                const BenchResult& sql, Summary* sum) {
  for (int op = 0; op < OP_COUNT; ++op) {
    // An engine time of zero gives ratio 0 instead of a division by zero.
    double ratio = eng.seconds[op] > 0 ? sql.seconds[op] / eng.seconds[op] : 0;
    printf("%-9s %7d  %-11s %-16s %10.4f %10.4f %8.2f\n", shape.name, count, bench_config_names[config],
           bench_op_names[op], eng.seconds[op], sql.seconds[op], ratio);
    // The durable-wal rows pass null: they reuse engine times already counted in the durable rows.
    if (!sum) continue;
    sum->cases++;
    if (ratio < 1) sum->below_one++;
    if (ratio >= 2) sum->at_least_two++;
    sum->worst = std::min(sum->worst, ratio);
  }
}

void check_work(const BenchShape& shape, int count, BenchConfig config, const BenchCheck& e, const BenchCheck& q) {
  if (same_work(e, q, count)) return;
  printf("MISMATCH %s %d %s: engine found %ld stepped %ld walked %ld (%ld out of order) failures %ld final %ld;"
         " sqlite found %ld stepped %ld walked %ld (%ld out of order) failures %ld final %ld\n",
         shape.name, count, bench_config_names[config], e.found, e.stepped, e.walked, e.walk_errors, e.failures,
         e.final_count, q.found, q.stepped, q.walked, q.walk_errors, q.failures, q.final_count);
}

// Keeps the faster time of each operation in best (all of run's for the first).
void keep_fastest(BenchResult* best, const BenchResult& run, bool first) {
  for (int op = 0; op < OP_COUNT; ++op)
    if (first || run.seconds[op] < best->seconds[op]) best->seconds[op] = run.seconds[op];
  best->check = run.check;
}

// One shape and size: fast, or durable followed by the durable-wal rows
// (SQLite again, set against the same engine times; not in the summary).
// Each of `runs` runs does the whole case on fresh files, the sides taking
// turns; the fastest time of each operation is kept.
void run_case(const BenchShape& shape, int count, bool durable, uint64_t seed, int runs, Summary* sum) {
  BenchData data;
  // The data is made once per case, so both sides and all runs work on the same records in the
  // same order.
  bench_make_data(shape, count, seed, &data);
  BenchResult eng, sql, wal;
  BenchConfig config = durable ? CONFIG_DURABLE : CONFIG_FAST;
  for (int r = 0; r < runs; ++r) {
    BenchResult e, s, w;
    engine_run(data, durable, &e);
    sqlite_run(data, config, &s);
    check_work(shape, count, config, e.check, s.check);
    // The first run is copied whole, because there is no earlier time in eng to compare with.
    keep_fastest(&eng, e, r == 0);
    keep_fastest(&sql, s, r == 0);
    if (!durable) continue;
    sqlite_run(data, CONFIG_DURABLE_WAL, &w);
    // The engine is not run again for the write-ahead log; its result from this same round is
    // checked against both SQLite runs.
    check_work(shape, count, CONFIG_DURABLE_WAL, e.check, w.check);
    keep_fastest(&wal, w, r == 0);
  }
  print_rows(shape, count, config, eng, sql, sum);
  if (durable) print_rows(shape, count, CONFIG_DURABLE_WAL, eng, wal, nullptr);
  fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes = {1000, 10000, 100000};
  std::vector<int> durable_sizes = {1000, 10000};
  std::string dir;
  uint64_t seed = 19941993;
  int runs = 1;
  for (int i = 1; i < argc; ++i) {
    // An option given last without its value matches none of the branches that need one and ends
    // in the usage text.
    bool has_value = i + 1 < argc;
    if (!strcmp(argv[i], "--dir") && has_value) {
      dir = argv[++i];
    } else if (!strcmp(argv[i], "--sizes") && has_value) {
      sizes = parse_sizes(argv[++i]);
    } else if (!strcmp(argv[i], "--durable-sizes") && has_value) {
      durable_sizes = parse_sizes(argv[++i]);
    } else if (!strcmp(argv[i], "--seed") && has_value) {
      seed = strtoull(argv[++i], nullptr, 10);
    } else if (!strcmp(argv[i], "--runs") && has_value) {
      runs = atoi(argv[++i]);
      // atoi gives 0 for text that is not a number, so that is refused here too.
      if (runs < 1 || runs > 100) {
        fprintf(stderr, "bad run count\n");
        return 2;
      }
    } else if (!strcmp(argv[i], "--mark-ops")) {
      bench_mark_ops = true;
    } else {
      fprintf(stderr, "usage: %s [--dir DIR] [--sizes N,N,...] [--durable-sizes N,N,...] [--seed N]"
              " [--runs N] [--mark-ops]\n",
              argv[0]);
      return 2;
    }
  }
  bool own_dir = dir.empty();
  if (own_dir) {
    // mkdtemp replaces the six X characters in place, so the template has to be a writable array
    // and not a pointer to a literal. The folder is made under the current one.
    char tmpl[] = "engine_vs_sqlite.XXXXXX";
    if (!mkdtemp(tmpl)) {
      perror("mkdtemp");
      return 1;
    }
    dir = tmpl;
  }
  // Both sides open their databases by bare file name, so this must come before the first case.
  if (chdir(dir.c_str()) != 0) {
    perror(dir.c_str());
    return 1;
  }
  printf("files in %s; seed %llu; the fastest of %d run%s of each case\n", dir.c_str(), (unsigned long long)seed, runs,
         runs == 1 ? "" : "s");
  printf("fast: engine without its flushes; SQLite one transaction per batch\n");
  printf("durable: engine with its flushes; SQLite one transaction per change (sizes:");
  for (int n : durable_sizes) printf(" %d", n);
  printf("; larger sizes left out for time)\n");
  printf("durable-wal: the durable engine times against SQLite with a write-ahead log, for information\n");
  printf("SQLite, prepared statements throughout:\n");
  for (int c = 0; c < CONFIG_COUNT; ++c) printf("  %-11s %s\n", bench_config_names[c], sqlite_settings((BenchConfig)c));
  printf("find+16 steps: one run per 8 records; point find: one probe per record, one in ten absent\n\n");
  printf("%-9s %7s  %-11s %-16s %10s %10s %8s\n", "shape", "records", "config", "operation", "engine s", "sqlite s",
         "ratio");
  // With the default sizes this covers 2 shapes x 3 fast sizes and 2 shapes x 2 durable sizes, 10
  // calls of run_case, each adding one case per operation.
  Summary sum;
  for (const BenchShape& shape : shapes)
    for (int n : sizes) run_case(shape, n, false, seed, runs, &sum);
  for (const BenchShape& shape : shapes)
    for (int n : durable_sizes) run_case(shape, n, true, seed, runs, &sum);
  printf("\n%d fast and durable cases: %d below ratio 1, %d at ratio 2 or more, lowest %.2f\n", sum.cases, sum.below_one,
         sum.at_least_two, sum.worst);
  if (own_dir) {
    // dir is relative to the starting folder, so the program steps back up before removing it.
    // rmdir takes away an empty folder only, which works because each side deletes its files after
    // a run. A folder given with --dir is kept.
    if (chdir("..") == 0) rmdir(dir.c_str());
  }
  return 0;
}
