// The soak runner: seeded random runs of every built program, headless, in
// scratch folders holding copies of record files (a share of them damaged),
// each run bounded in time; afterwards the record files are checked and
// compared with what they held before. A run is counted as
//   a crash  when the program died of a signal or a sanitizer reported,
//   a hang   when it outlived its time or polled a million times without
//            taking the next input step,
//   a loss   when a record file that was whole before is no longer whole,
//            or, for a program that stores one record a run, its records
//            changed in a way no one piece of work explains (more than one
//            record gone or added, or one record gone and another of a
//            different key in its place: a record written over),
//   unclear  when a message names the wrong cause ("No ... on File" for a
//            file that is there) or a file that cannot be used gave no
//            error box where the program reads it at its start.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace soak {

namespace fs = std::filesystem;
using Rng = std::mt19937;

// A random input script: keys, typed lines (some long), clicks and drags
// anywhere on the screen, waits. Every press is followed by its release.
std::string random_script(Rng& rng);

// A random customer name: short, long, with blanks and odd characters.
std::string random_name(Rng& rng);

// Damages one record file of dir in one of several ways; returns what was
// done ("" when the folder holds no record file).
std::string damage_one_file(const fs::path& dir, Rng& rng);

// What a record file holds, read straight from its bytes: its records in
// file order as far as the links can be followed, and whether the data file
// and its index pass the consistency checks.
struct FileState {
  bool present = false;
  bool whole = false;          // both files pass every check, no change mark
  bool usable = false;         // the engine opens, locks and walks it in key order
  std::vector<std::string> records;
  size_t key_size = 0;         // bytes of a record's key, 0 when the index does not say
  std::string problem;         // the first broken check, for the report
};
FileState read_file_state(const fs::path& data_file);

// The record files (.TDB) of dir.
std::vector<fs::path> record_files(const fs::path& dir);

// What one piece of work cannot explain in the change from `before` to
// `after`: "" when at most one record went and at most one came, and a
// record that went and one that came share their key (a record replaced).
std::string unexplained_change(const FileState& before, const FileState& after);

}  // namespace soak
