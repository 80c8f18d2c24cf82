// Start-up and idle cost of a program in the window, under a private Xvfb.
//
// Each run starts the planner in a fresh run directory as the shell would
// (a new plan for a customer), then measures:
//   first picture  from the fork to the first time the program's window
//                  shows more than one colour (polled with XGetImage);
//   resident       VmRSS once the picture has been shown for a second;
//   threads        the process's threads at that moment;
//   idle CPU       user + system time over the idle seconds that follow,
//                  as a share of one core.
// It prints each run and the medians, each against its goal with the ratio
// goal / measured (above 1: within the goal).
//
//   window_start [--bin DIR] [--runs N] [--idle-seconds S] [--program FILE]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double GOAL_FIRST_PICTURE_MS = 100;
constexpr double GOAL_RESIDENT_MB = 40;
constexpr double GOAL_IDLE_CPU_PERCENT = 1;

struct Options {
  std::string bin = TORVA_BIN_DIR;
  std::string program = "TORVA11.EXE";
  int runs = 5;
  double idle_seconds = 3;
};

struct Figures {
  double first_picture_ms = -1;
  double resident_mb = 0;
  int threads = 0;
  double idle_cpu_percent = 0;
};

double ms_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Starts Xvfb on a free display; returns its pid, the display name in *name.
pid_t start_xvfb(std::string* name) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 1);
    dup2(null, 2);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char buf[32] = {0};
  ssize_t n = read(fds[0], buf, sizeof buf - 1);
  close(fds[0]);
  if (n <= 0) return -1;
  buf[strcspn(buf, "\n")] = 0;
  *name = std::string(":") + buf;
  return pid;
}

// A run directory as the run command makes one: links to the build's files,
// copies of the delivered record files.
fs::path make_run_dir(const std::string& bin) {
  char pattern[] = "/tmp/window_start.XXXXXX";
  if (!mkdtemp(pattern)) return {};
  fs::path dir = pattern;
  for (const auto& entry : fs::directory_iterator(bin)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".TDB" || ext == ".TDX") fs::copy_file(entry.path(), dir / entry.path().filename());
    else fs::create_symlink(fs::absolute(entry.path()), dir / entry.path().filename());
  }
  return dir;
}

pid_t start_program(const fs::path& dir, const std::string& program, const std::string& display) {
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("TORVA_VIDEO");
    unsetenv("WAYLAND_DISPLAY");
    std::string path = "./" + program;
    const char* argv[] = {program.c_str(), program.c_str(), "1", "15", "1", "1", "Bench", "1", "2", nullptr};
    execv(path.c_str(), const_cast<char* const*>(argv));
    _exit(127);
  }
  return pid;
}

// 1 when the window's picture holds more than one colour.
int window_shows_picture(Display* x, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(x, w, &a) || a.map_state != IsViewable) return 0;
  XImage* image = XGetImage(x, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return 0;
  const unsigned long first = XGetPixel(image, a.width / 2, a.height / 2);
  int varied = 0;
  for (int y = 0; y < a.height && !varied; y += 4)
    for (int x0 = 0; x0 < a.width; x0 += 4)
      if (XGetPixel(image, x0, y) != first) {
        varied = 1;
        break;
      }
  XDestroyImage(image);
  return varied;
}

// The first top-level window of the display that shows a picture, or 0.
Window picture_window(Display* x) {
  Window root_return, parent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(x, DefaultRootWindow(x), &root_return, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i)
    if (window_shows_picture(x, children[i])) found = children[i];
  if (children) XFree(children);
  return found;
}

int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

std::string proc_field(pid_t pid, const char* key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return line.substr(std::strlen(key));
  return "";
}

double cpu_seconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close_paren = stat.rfind(')');
  if (close_paren == std::string::npos) return 0;
  std::vector<std::string> fields;
  size_t at = close_paren + 2;
  while (at < stat.size()) {
    size_t end = stat.find(' ', at);
    if (end == std::string::npos) end = stat.size();
    fields.push_back(stat.substr(at, end - at));
    at = end + 1;
  }
  if (fields.size() < 13) return 0;
  // Fields 14 and 15 of the line (utime, stime) are 11 and 12 after the state.
  return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) / sysconf(_SC_CLK_TCK);
}

Figures one_run(const Options& o, const std::string& display) {
  Figures f;
  fs::path dir = make_run_dir(o.bin);
  Display* x = XOpenDisplay(display.c_str());
  if (!x || dir.empty()) return f;
  const Clock::time_point t0 = Clock::now();
  pid_t pid = start_program(dir, o.program, display);
  while (ms_since(t0) < 5000) {
    if (picture_window(x)) {
      f.first_picture_ms = ms_since(t0);
      break;
    }
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  if (f.first_picture_ms >= 0) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    f.resident_mb = std::atof(proc_field(pid, "VmRSS:").c_str()) / 1024.0;
    f.threads = std::atoi(proc_field(pid, "Threads:").c_str());
    const double cpu0 = cpu_seconds(pid);
    const Clock::time_point idle0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(o.idle_seconds));
    const double wall = std::chrono::duration<double>(Clock::now() - idle0).count();
    f.idle_cpu_percent = 100.0 * (cpu_seconds(pid) - cpu0) / wall;
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(x);
  fs::remove_all(dir);
  return f;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void print_figure(const char* what, double value, double goal, const char* unit) {
  std::printf("%-14s %8.1f %-3s goal < %5.1f %-3s ratio %.2f%s\n", what, value, unit, goal, unit,
              value > 0 ? goal / value : 99.0, value < goal ? "" : "  OVER");
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--bin") o.bin = argv[i + 1];
    else if (a == "--runs") o.runs = std::max(1, std::atoi(argv[i + 1]));
    else if (a == "--idle-seconds") o.idle_seconds = std::atof(argv[i + 1]);
    else if (a == "--program") o.program = argv[i + 1];
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  XSetErrorHandler(ignore_x_errors);
  std::string display;
  pid_t xvfb = start_xvfb(&display);
  if (xvfb < 0) {
    std::fprintf(stderr, "window_start: Xvfb cannot be started (install the xvfb package)\n");
    return 1;
  }
  std::printf("%s in the window on Xvfb %s, %d runs\n", o.program.c_str(), display.c_str(), o.runs);
  std::printf("run  first picture ms  resident MB  threads  idle CPU %%\n");
  std::vector<double> first, resident, threads, idle;
  int failed = 0;
  for (int r = 0; r < o.runs; ++r) {
    Figures f = one_run(o, display);
    if (f.first_picture_ms < 0) {
      std::printf("%3d  no picture within 5 s\n", r + 1);
      ++failed;
      continue;
    }
    std::printf("%3d  %16.1f  %11.1f  %7d  %10.2f\n", r + 1, f.first_picture_ms, f.resident_mb, f.threads,
                f.idle_cpu_percent);
    first.push_back(f.first_picture_ms);
    resident.push_back(f.resident_mb);
    threads.push_back(f.threads);
    idle.push_back(f.idle_cpu_percent);
  }
  kill(xvfb, SIGTERM);
  waitpid(xvfb, nullptr, 0);
  if (first.empty()) return 1;
  std::printf("medians\n");
  print_figure("first picture", median(first), GOAL_FIRST_PICTURE_MS, "ms");
  print_figure("resident", median(resident), GOAL_RESIDENT_MB, "MB");
  print_figure("idle CPU", median(idle), GOAL_IDLE_CPU_PERCENT, "%");
  std::printf("%-14s %8.0f\n", "threads", median(threads));
  return failed ? 1 : 0;
}
