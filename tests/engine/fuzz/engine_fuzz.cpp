// libFuzzer target: one input is a damaged pair of database files (see
// exercise_split); the engine opens, walks, finds, inserts, replaces and
// deletes on them. A crash, an endless walk, a failure without a known code
// or a slot left in use stops the run; an open that accepts a record size
// other than the table's is reported once.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/engine/fuzz/exercise.h"

namespace {

// Seed inputs made by the engine itself: empty, one record, one full leaf,
// two and three levels, with and without deleted records.
void write_seeds(const char* dir) {
  static const int shapes[][2] = {{0, 0}, {1, 0}, {10, 0}, {11, 0}, {40, 5}, {150, 7}, {150, 2}};
  int n = 0;
  for (const auto& s : shapes) {
    if (!exercise_build(s[0], s[1])) {
      fprintf(stderr, "engine_fuzz: cannot build seed %d/%d: %d\n", s[0], s[1], error_word);
      continue;
    }
    std::string input = exercise_join(exercise_read_file(EXERCISE_TDB), exercise_read_file(EXERCISE_TDX));
    std::string name = std::string(dir) + "/seed-" + std::to_string(n++);
    if (!exercise_write_file(name.c_str(), input)) fprintf(stderr, "engine_fuzz: cannot write %s\n", name.c_str());
  }
}

// The work files live in a directory of their own; each run goes there and
// back, so that libFuzzer's relative corpus and artifact paths keep working.
char work_dir[256];
char start_dir[4096];

void remove_work_dir() {
  if (chdir(work_dir) == 0) {
    std::remove(EXERCISE_TDB);
    std::remove(EXERCISE_TDX);
  }
  if (chdir(start_dir) == 0) rmdir(work_dir);
}

void enter(const char* dir) {
  if (chdir(dir) != 0) {
    perror("engine_fuzz: chdir");
    abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!getcwd(start_dir, sizeof start_dir)) abort();
  const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  snprintf(work_dir, sizeof work_dir, "%s/torva_fuzz_XXXXXX", base);
  if (!mkdtemp(work_dir)) {
    perror("engine_fuzz: work directory");
    abort();
  }
  atexit(remove_work_dir);
  blk_sync_enabled = false;
  if (const char* seeds = getenv("TORVA_FUZZ_WRITE_SEEDS")) {
    std::string target = seeds[0] == '/' ? std::string(seeds) : std::string(start_dir) + "/" + seeds;
    enter(work_dir);
    write_seeds(target.c_str());
    enter(start_dir);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string tdb, tdx;
  exercise_split(data, size, &tdb, &tdx);
  enter(work_dir);
  if (!exercise_write_file(EXERCISE_TDB, tdb) || !exercise_write_file(EXERCISE_TDX, tdx)) abort();
  ExerciseResult r = exercise_database();
  if (r.bad_codes || r.endless || r.leaked_slots) {
    fprintf(stderr, "engine_fuzz: %d failures without a known code (last %d), %d endless walks, %d slots left in use\n",
            r.bad_codes, r.last_bad_code, r.endless, r.leaked_slots);
    abort();
  }
  // Known engine fault, reported once so that the run goes on to others.
  static bool size_reported = false;
  if (r.wrong_size && !size_reported) {
    size_reported = true;
    fprintf(stderr, "engine_fuzz: kdb_open accepted a record size other than the table's\n");
  }
  enter(start_dir);
  return 0;
}
