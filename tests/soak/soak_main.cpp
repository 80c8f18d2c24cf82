// The soak runner (see soak.h). Usage:
//   soak [--runs N] [--seed S] [--seconds T] [--bin DIR] [--keep DIR] [--program FILE]
// Every program of the shell's table that the build made is run in turn,
// for a random piece of work of the shell's, with random switches and a
// random script; a third of the runs start from damaged copies of the
// record files. The folders of failed runs are kept (with --keep) so that a
// run can be looked at and replayed. Prints the counts; exits 1 when any
// run failed.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "shell/shell.h"
#include "tests/common/run_dir.h"
#include "tests/soak/soak.h"

namespace {

using namespace soak;
namespace fs = std::filesystem;

struct Options {
  long runs = 40;
  unsigned seed = 1;
  double seconds = 20;
  fs::path bin = TORVA_BIN_DIR;
  fs::path keep;
  std::string program;   // only this program's file, when given
};

struct Counts {
  long runs = 0, crashes = 0, hangs = 0, losses = 0, unclear = 0, damaged = 0;
  std::map<std::string, long> per_program, drew;
};

// "No <subject> on File" and the data file it speaks of.
struct NoneOnFile {
  const char* subject;
  const char* file;
};
const NoneOnFile NONE_ON_FILE[] = {
    {"Sales Cycle Plans", "SALESPLN.TDB"},
    {"Calendar Dates", "CALENDAR.TDB"},
    {"Tickler Dates", "TICKLER.TDB"},
    {"Names", "PHONE.TDB"},
    {"Expense", "EXPENSE.TDB"},
};

// Programs that read a record file at their start in some run modes: an
// unusable file must then give a database error box.
struct ReadAtStart {
  const char* program;
  int run_modes[4];
  const char* file;
};
const ReadAtStart READ_AT_START[] = {
    {"TORVA11.EXE", {5, 10, 0, 0}, "SALESPLN.TDB"},
    // Today's day is looked up at once, the stored days are listed at once.
    {"TORVA8.EXE", {20, 5, 0, 0}, "EXPENSE.TDB"},
    // The customer's reports are listed at once.
    {"TORVA7.EXE", {5, 10, 0, 0}, "SCALLREP.TDB"},
};

// Programs whose one run may store, replace or delete any number of
// records (the expense form steps from day to day and saves each day on the
// way, the call report saves a report and starts the next): only the
// wholeness of their files is judged.
const char* const MANY_RECORDS_A_RUN[] = {"TORVA8.EXE", "TORVA7.EXE"};

bool many_records_a_run(const char* program) {
  for (const char* p : MANY_RECORDS_A_RUN)
    if (std::strcmp(p, program) == 0) return true;
  return false;
}

bool parse(int argc, char** argv, Options* o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string name = argv[i], value = argv[i + 1];
    if (name == "--runs") o->runs = std::atol(value.c_str());
    else if (name == "--seed") o->seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    else if (name == "--seconds") o->seconds = std::atof(value.c_str());
    else if (name == "--bin") o->bin = value;
    else if (name == "--keep") o->keep = value;
    else if (name == "--program") o->program = value;
    else return false;
  }
  return argc % 2 == 1;
}

std::vector<const ShellProgram*> built_programs(const Options& o) {
  std::vector<const ShellProgram*> out;
  for (int i = 0; i < shell_program_count; ++i) {
    const ShellProgram* p = &shell_programs[i];
    if (fs::exists(o.bin / p->file) && (o.program.empty() || o.program == p->file)) out.push_back(p);
  }
  return out;
}

// A run folder: the fonts linked, the delivered files and the seed's record
// files copied, a shell stub that ends at once.
fs::path prepare_dir(const Options& o, const fs::path& seed_dir) {
  fs::path dir = torva_test::make_scratch_dir("torva_soak");
  for (const char* font : torva_test::FONT_FILES) fs::create_symlink(o.bin / font, dir / font);
  for (const fs::directory_entry& e : fs::directory_iterator(o.bin)) {
    std::string ext = e.path().extension().string();
    if (ext == ".TDB" || ext == ".TDX") fs::copy_file(e.path(), dir / e.path().filename());
  }
  for (const fs::directory_entry& e : fs::directory_iterator(seed_dir))
    fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
  torva_test::write_stub(dir / "TORVA.EXE", "#!/bin/sh\nexit 0\n");
  return dir;
}

// Exit statuses 120..122 of a child that never reached the program.
constexpr int NOT_STARTED = 120;

struct Outcome {
  bool died = false;      // a signal other than the time limit's
  bool timed_out = false;
  int status = 0;
};

// Runs the program with its vector and the settings, standard error kept in
// stderr.txt, killed at the time limit.
Outcome run_one(const fs::path& dir, const fs::path& program, const ShellVector& v, const std::vector<std::string>& env,
                double seconds) {
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(120);
    int in = open("/dev/null", O_RDONLY);
    int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(122);
    for (const std::string& s : env) putenv(const_cast<char*>(s.c_str()));
    execv(program.c_str(), const_cast<char* const*>(v.argv));
    _exit(121);
  }
  Outcome o;
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      o.timed_out = true;
      return o;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  o.died = WIFSIGNALED(status);
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

std::vector<std::string> texts_of(const fs::path& dir) { return torva_test::logged_texts_of(dir / "text.log"); }

// "No ", the subject and "on File" close together.
bool showed_none_on_file(const std::vector<std::string>& texts, const std::string& subject) {
  for (size_t i = 0; i + 1 < texts.size(); ++i) {
    if (texts[i] != "No ") continue;
    for (size_t k = i + 1; k < texts.size() && k <= i + 3; ++k)
      if (texts[k] == subject || texts[k] == subject + " ") return true;
  }
  return false;
}

// The database error box: "Error", then the word of the failed step.
bool showed_db_error(const std::vector<std::string>& texts) {
  static const char* const STEPS[] = {"Opening",   "Locking",   "Unlocking", "Closing",  "Creating",
                                      "Inserting", "Searching", "Finding",   "Incorrect"};
  for (size_t i = 0; i + 1 < texts.size(); ++i) {
    if (texts[i] != "Error" && texts[i] != "Error ") continue;
    for (const char* step : STEPS)
      if (texts[i + 1] == step) return true;
  }
  return false;
}

// Runs a built program of the seed's work folder with each script, then
// copies the named record files it left into the seed.
void seed_with(const Options& o, const fs::path& seed, const char* program, const std::vector<std::vector<std::string>>& runs,
               const std::vector<const char*>& files) {
  if (!fs::exists(o.bin / program)) return;
  fs::path work = prepare_dir(o, seed);
  for (const std::vector<std::string>& run : runs) {
    torva_test::write_file(work / "script.txt", run[0]);
    std::vector<std::string> argv(run.begin() + 1, run.end());
    torva_test::run_program(work, (o.bin / program).string(), argv, torva_test::headless_settings());
  }
  for (const char* f : files)
    if (fs::exists(work / f)) fs::copy_file(work / f, seed / f, fs::copy_options::overwrite_existing);
  fs::remove_all(work);
}

// The seed record files: plans made by the planner itself, days and the
// personal information made by the expense report, call reports made by
// the call report program.
fs::path make_seed(const Options& o) {
  fs::path dir = torva_test::make_scratch_dir("torva_soak_seed");
  std::vector<std::vector<std::string>> plans;
  for (const char* c : {"ACME", "BETA CORP", "GAMMA", "DELTA", "ACME"}) {
    std::string name = c;
    for (char& ch : name)
      if (ch == ' ') ch = 0x1F;
    plans.push_back({"key 1\ntype widgets\nkey ENTER\nkey F2\n", "TORVA11.EXE", "TORVA11.EXE", "0", "15", "0", "1", name, "1", "1"});
  }
  seed_with(o, dir, "TORVA11.EXE", plans, {"SALESPLN.TDB", "SALESPLN.TDX"});
  // Today (19 December 1998) and the two days before it from the date
  // menu, then the report's personal information, printed to its file.
  std::vector<std::vector<std::string>> days = {
      {"type 12.5\nkey ENTER\nkey F2\n", "TORVA8.EXE", "TORVA8.EXE", "1", "20", "0", "0", "0"},
      {"key E\nkey L\nkey 1\nkey 8\ntype 7\nkey ENTER\nkey F2\n", "TORVA8.EXE", "TORVA8.EXE", "1", "15", "0", "0", "0"},
      {"key E\nkey L\nkey 1\nkey 7\ntype 30\nkey ENTER\nkey F2\n", "TORVA8.EXE", "TORVA8.EXE", "1", "15", "0", "0", "0"},
      {"key N\nkey E\nkey L\nkey 1\nkey 7\nkey E\nkey L\nkey 1\nkey 9\ntype Pat Smith\nkey F2\n", "TORVA8.EXE",
       "TORVA8.EXE", "4", "10", "0", "0", "0"},
  };
  seed_with(o, dir, "TORVA8.EXE", days, {"EXPENSE.TDB", "EXPENSE.TDX", "EXPENINF.TDB", "EXPENINF.TDX"});
  // Call reports of the customers of the plans on 17 December 1996, two of
  // them of one customer.
  std::vector<std::vector<std::string>> reports;
  for (const char* c : {"ACME", "BETA\x1F" "CORP", "ACME"})
    reports.push_back({"key C\nkey L\nkey 1\nkey 7\ntype Pat Smith\nkey ENTER\ntype Buyer\nkey F2\n", "TORVA7.EXE",
                       "TORVA7.EXE", "1", "15", "0", "0", c, "1", "1"});
  seed_with(o, dir, "TORVA7.EXE", reports, {"SCALLREP.TDB", "SCALLREP.TDX"});
  return dir;
}

struct Verdict {
  bool crash = false, hang = false, loss = false, unclear = false;
  std::string why;
};

Verdict judge(const fs::path& dir, const ShellProgram* p, const ShellTask* t, const Outcome& out,
              const std::map<std::string, FileState>& before) {
  Verdict v;
  std::string err = torva_test::slurp(dir / "stderr.txt");
  if (out.died || out.status == 86 || out.status == 87 || err.find("Sanitizer") != std::string::npos ||
      err.find("runtime error:") != std::string::npos) {
    v.crash = true;
    v.why += "crash (status " + std::to_string(out.status) + "); ";
  }
  if (out.timed_out || out.status == 4) {
    v.hang = true;
    v.why += out.timed_out ? "outlived its time; " : "a million polls without a step; ";
  }
  std::vector<std::string> texts = texts_of(dir);
  bool failed = showed_db_error(texts);
  for (const auto& [name, was] : before) {
    FileState now = read_file_state(dir / name);
    std::string change = many_records_a_run(p->file) ? "" : unexplained_change(was, now);
    if (was.whole && !now.whole) {
      v.loss = true;
      v.why += name + " was whole and now " + (now.present ? now.problem : "missing") + "; ";
    } else if (!change.empty()) {
      v.loss = true;
      v.why += name + ": " + change + "; ";
    }
  }
  for (const NoneOnFile& n : NONE_ON_FILE) {
    if (before.count(n.file) && before.at(n.file).present && showed_none_on_file(texts, n.subject)) {
      v.unclear = true;
      v.why += std::string("\"No ") + n.subject + " on File\" with " + n.file + " there; ";
    }
  }
  for (const ReadAtStart& r : READ_AT_START) {
    if (std::strcmp(r.program, p->file) != 0 || !before.count(r.file)) continue;
    const FileState& was = before.at(r.file);
    bool reads = false;
    for (int mode : r.run_modes) reads = reads || (mode != 0 && mode == t->run_mode);
    if (reads && was.present && !was.usable && !failed && !out.timed_out && !out.died) {
      v.unclear = true;
      v.why += std::string(r.file) + " unusable (" + was.problem + ") and no error box; ";
    }
  }
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, &o)) {
    std::fprintf(stderr, "usage: soak [--runs N] [--seed S] [--seconds T] [--bin DIR] [--keep DIR] [--program FILE]\n");
    return 2;
  }
  o.bin = fs::absolute(o.bin);
  std::vector<const ShellProgram*> programs = built_programs(o);
  if (programs.empty()) {
    std::fprintf(stderr, "soak: no program built in %s\n", o.bin.c_str());
    return 2;
  }
  fs::path seed = make_seed(o);
  Counts c;
  for (long n = 0; n < o.runs; ++n) {
    Rng rng(o.seed * 1000003u + static_cast<unsigned>(n));
    const ShellProgram* p = programs[static_cast<size_t>(n) % programs.size()];
    const ShellTask* t = &p->tasks[rng() % static_cast<unsigned>(p->task_count)];
    ShellState state = {static_cast<int>(rng() % 2), 1 + static_cast<int>(rng() % 2), static_cast<int>(rng() % 3)};
    ShellVector v;
    build_start_vector(p, t, &state, random_name(rng).c_str(), &v);
    fs::path dir = prepare_dir(o, seed);
    std::string damage;
    if (rng() % 3 == 0) damage = damage_one_file(dir, rng);
    std::map<std::string, FileState> before;
    for (const fs::path& f : record_files(dir)) before[f.filename().string()] = read_file_state(f);
    torva_test::write_file(dir / "script.txt", random_script(rng));
    std::vector<std::string> env = {"TORVA_VIDEO=headless", "TORVA_INPUT=script.txt", "TORVA_TEXT_LOG=text.log",
                                    "TORVA_EXEC_LOG=exec.log", "TORVA_TODAY=1998-12-19", "TORVA_LPT1=lpt1.out",
                                    "TORVA_COM1=no-modem-here", rng() % 4 == 0 ? "TORVA_XMS_KB=0" : "TORVA_XMS_KB=16384",
                                    "ASAN_OPTIONS=detect_leaks=0:exitcode=86",
                                    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=87"};
    Outcome out = run_one(dir, o.bin / p->file, v, env, o.seconds);
    if (out.status >= NOT_STARTED && out.status <= NOT_STARTED + 2) {
      std::fprintf(stderr, "soak: %s could not be started in %s\n", p->file, dir.c_str());
      return 2;
    }
    Verdict verdict = judge(dir, p, t, out, before);
    ++c.runs;
    ++c.per_program[p->file];
    if (!damage.empty()) ++c.damaged;
    if (!texts_of(dir).empty()) ++c.drew[p->file];
    c.crashes += verdict.crash;
    c.hangs += verdict.hang;
    c.losses += verdict.loss;
    c.unclear += verdict.unclear;
    if (!verdict.why.empty()) {
      std::printf("run %ld (%s, %s, mode %d%s%s): %s\n", n, p->file, t->label, t->run_mode, damage.empty() ? "" : ", ",
                  damage.c_str(), verdict.why.c_str());
      if (!o.keep.empty()) {
        fs::create_directories(o.keep);
        fs::copy(dir, o.keep / ("run-" + std::to_string(n)), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
      }
    }
    fs::remove_all(dir);
  }
  fs::remove_all(seed);
  std::printf("soak: %ld runs (%ld from damaged files):", c.runs, c.damaged);
  for (const auto& [file, runs] : c.per_program) std::printf(" %s %ld (%ld drew)", file.c_str(), runs, c.drew[file]);
  std::printf("; %ld crashes, %ld hangs, %ld losses, %ld unclear messages\n", c.crashes, c.hangs, c.losses, c.unclear);
  return c.crashes + c.hangs + c.losses + c.unclear == 0 ? 0 : 1;
}
