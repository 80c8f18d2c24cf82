// popup_timing: how long a desk accessory takes to open over a planner
// phase screen and to give the form back, run headless through TORVA11.EXE,
// once with the saved screens in the "XMS" memory store and once in the
// disk store (TORVA_XMS_KB=0, files in VIDEOBUF).
//
//   popup_timing [--key F11] [--runs N] [--dir DIR]
//
// The input script snaps the picture before the hot key, when the
// accessory's menu first waits for a key, after Esc once the form is back,
// and once more at once: each snapshot is written at the poll that takes
// its step, and the bench notes the moment each file is closed (inotify).
// The last gap is the cost of a snapshot alone (the reference), taken off
// the other two. Prints the medians in milliseconds and ratio = disk time / XMS time.
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const FILES[] = {"HLV13.GFT", "HLV16.GFT", "HLV20.GFT", "SSM15.GFT", "BIT5X8.GFT",
                             "BIT5X7.GFT", "TRVPARAM.TDB", "TRVPARAM.TDX", "PHONE.TDB", "PHONE.TDX"};

double now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Notes when each file of the folder is closed after writing, until the
// child has ended.
std::map<std::string, double> watch_closes(int notify, pid_t child, int* status) {
  std::map<std::string, double> closed;
  for (;;) {
    struct pollfd pfd = {notify, POLLIN, 0};
    if (poll(&pfd, 1, 20) > 0) {
      const double at = now();
      alignas(struct inotify_event) char buf[16384];
      ssize_t n = read(notify, buf, sizeof buf);
      for (ssize_t i = 0; i < n;) {
        const auto* e = reinterpret_cast<const struct inotify_event*>(buf + i);
        if (e->len > 0) closed[e->name] = at;
        i += static_cast<ssize_t>(sizeof(struct inotify_event) + e->len);
      }
      continue;
    }
    if (waitpid(child, status, WNOHANG) == child) return closed;
  }
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Timing {
  double open_ms, close_ms, snap_ms;
};

// One run of `runs` openings; the medians of the openings and closings.
bool time_store(const fs::path& dir, const std::string& key, int runs, bool disk, Timing* out) {
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".png") fs::remove(entry.path());
  fs::remove_all(dir / "SALESPLN.TDB");
  fs::remove_all(dir / "SALESPLN.TDX");
  std::string script = "key 1\ntype Half\n";
  for (int i = 0; i < runs; ++i) {
    std::string n = std::to_string(i);
    script += "snap a" + n + ".png\nkey " + key + "\nsnap b" + n + ".png\nkey ESC\nsnap c" + n +
              ".png\nsnap d" + n + ".png\n";
  }
  script += "key ESC\nkey ESC\n";
  std::ofstream(dir / "script.txt") << script;
  int notify = inotify_init1(IN_CLOEXEC);
  if (notify < 0 || inotify_add_watch(notify, dir.c_str(), IN_CLOSE_WRITE) < 0) return false;
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(120);
    setenv("TORVA_VIDEO", "headless", 1);
    setenv("TORVA_INPUT", "script.txt", 1);
    setenv("TORVA_TODAY", "1998-12-19", 1);
    setenv("TORVA_XMS_KB", disk ? "0" : "16384", 1);
    unsetenv("TORVA_SNAPSHOT");
    unsetenv("TORVA_TEXT_LOG");
    if (freopen("/dev/null", "w", stdout) == nullptr) _exit(122);
    execl((dir / "TORVA11.EXE").c_str(), "TORVA11", "TORVA11.EXE", "0", "15", "0", "1", "ACME", "1", "1",
          static_cast<char*>(nullptr));
    _exit(121);
  }
  int status = 0;
  std::map<std::string, double> closed = watch_closes(notify, pid, &status);
  close(notify);
  auto at = [&closed](const std::string& name) { return closed.count(name) ? closed[name] : -1.0; };
  std::vector<double> opens, closes, snaps;
  for (int i = 0; i < runs; ++i) {
    std::string n = std::to_string(i);
    double a = at("a" + n + ".png"), b = at("b" + n + ".png");
    double c = at("c" + n + ".png"), d = at("d" + n + ".png");
    if (a < 0 || b < 0 || c < 0 || d < 0) {
      std::fprintf(stderr, "run %d left no snapshots (exit status %d)\n", i, WEXITSTATUS(status));
      return false;
    }
    snaps.push_back(d - c);
    opens.push_back(b - a - (d - c));
    closes.push_back(c - b - (d - c));
  }
  *out = {1000 * median(opens), 1000 * median(closes), 1000 * median(snaps)};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string key = "F11";
  int runs = 51;
  fs::path dir;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--key") == 0) key = argv[i + 1];
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--dir") == 0) dir = argv[i + 1];
  }
  bool own_dir = dir.empty();
  if (own_dir) {
    char pattern[] = "popup_timing.XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    dir = fs::absolute(pattern);
  }
  fs::create_directories(dir);
  for (const char* f : FILES)
    if (fs::exists(fs::path(TORVA_BIN_DIR) / f))
      fs::copy_file(fs::path(TORVA_BIN_DIR) / f, dir / f, fs::copy_options::overwrite_existing);
  fs::copy_file(fs::path(TORVA_BIN_DIR) / "TORVA11.EXE", dir / "TORVA11.EXE", fs::copy_options::overwrite_existing);
  std::ofstream(dir / "TORVA.EXE") << "#!/bin/sh\nexit 0\n";
  fs::permissions(dir / "TORVA.EXE", fs::perms::owner_all);
  Timing xms, disk;
  bool ok = time_store(dir, key, runs, false, &xms) && time_store(dir, key, runs, true, &disk);
  if (ok) {
    std::printf("%s over a planner phase screen, median of %d (ms; a snapshot, %.2f ms, taken off)\n", key.c_str(),
                runs, xms.snap_ms);
    std::printf("store  open   close\n");
    std::printf("XMS    %6.2f %6.2f\n", xms.open_ms, xms.close_ms);
    std::printf("disk   %6.2f %6.2f\n", disk.open_ms, disk.close_ms);
    std::printf("ratio  %6.2f %6.2f (disk / XMS)\n", disk.open_ms / xms.open_ms, disk.close_ms / xms.close_ms);
  }
  if (own_dir) fs::remove_all(dir);
  return ok ? 0 : 1;
}
