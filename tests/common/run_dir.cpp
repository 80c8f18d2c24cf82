/*
 * Prepares scratch directories for the suite's programs, runs a program in one as a child process
 * and reads back the files it left. A test makes the directory, copies files and fonts into it,
 * calls run_program with settings such as headless_settings, and then searches the logs. Files in
 * that directory and the exit status are what comes back from the child, so the log names in the
 * settings and in the readers must agree. A log that cannot be opened reads as empty, the same as
 * one without lines.
 */
#include "tests/common/run_dir.h"

#include <fcntl.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace torva_test {

const char* const FONT_FILES[6] = {"HLV13.GFT", "HLV16.GFT", "HLV20.GFT", "SSM15.GFT", "BIT5X8.GFT", "BIT5X7.GFT"};

fs::path make_scratch_dir(const char* prefix) {
  std::string pattern = std::string("/tmp/") + prefix + "_XXXXXX";
  // mkdtemp writes the chosen name over the X's in pattern, so the same string is the result; an
  // empty path reports failure.
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

void copy_files(const fs::path& from, const fs::path& to, const Lines& names, bool only_present) {
  for (const std::string& name : names) {
    // Without only_present a missing file makes copy_file throw, as does a file already there
    // under that name.
    if (only_present && !fs::exists(from / name)) continue;
    fs::copy_file(from / name, to / name);
  }
}

void copy_fonts(const fs::path& from, const fs::path& to) {
  copy_files(from, to, Lines(std::begin(FONT_FILES), std::end(FONT_FILES)));
}

void write_file(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

void write_stub(const fs::path& path, const std::string& script) {
  write_file(path, script);
  fs::permissions(path, fs::perms::owner_all);
}

std::vector<unsigned char> snapshot_rgb(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // Set before the buffer is sized, since PNG_IMAGE_SIZE counts from the format: three bytes a
  // pixel here.
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  return rgb;
}

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

Lines lines_of(const std::string& text) {
  Lines out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

std::vector<TextLine> read_text_log(const fs::path& path) {
  std::vector<TextLine> out;
  for (const std::string& line : lines_of(slurp(path))) {
    TextLine t;
    std::istringstream fields(line);
    std::string x, y;
    std::getline(fields, x, '\t');
    std::getline(fields, y, '\t');
    std::getline(fields, t.font, '\t');
    // Takes the rest of the line, so tabs inside the text stay part of it.
    std::getline(fields, t.text);
    t.x = std::atoi(x.c_str());
    t.y = std::atoi(y.c_str());
    out.push_back(t);
  }
  return out;
}

Lines logged_texts_of(const fs::path& path) {
  Lines out;
  for (const TextLine& t : read_text_log(path)) out.push_back(t.text);
  return out;
}

bool text_logged(const fs::path& dir, const std::string& text) {
  for (const std::string& t : logged_texts_of(dir / "text.log"))
    if (t == text) return true;
  return false;
}

bool text_logged_containing(const fs::path& dir, const std::string& piece) {
  for (const std::string& t : logged_texts_of(dir / "text.log"))
    if (t.find(piece) != std::string::npos) return true;
  return false;
}

Lines exec_vector_of(const fs::path& dir) {
  Lines v = lines_of(slurp(dir / "exec.log"));
  // Cuts at the first empty line; without one, find returns the end and all lines are kept.
  v.erase(std::find(v.begin(), v.end(), ""), v.end());
  return v;
}

const Lines& headless_settings() {
  static const Lines settings = {
      "TORVA_VIDEO=headless",          "TORVA_INPUT=script.txt", "TORVA_TEXT_LOG=text.log",
      "TORVA_COMMAND_LOG=command.log", "TORVA_EXEC_LOG=exec.log", "TORVA_TODAY=1998-12-19",
  };
  return settings;
}

namespace {

void apply_settings(const Lines& settings) {
  for (const std::string& s : settings) {
    // Splits at the first '=', so a value may contain more of them; a bare name removes the
    // variable.
    size_t eq = s.find('=');
    if (eq == std::string::npos) {
      unsetenv(s.c_str());
    } else {
      setenv(s.substr(0, eq).c_str(), s.substr(eq + 1).c_str(), 1);
    }
  }
}

}  // namespace

// The child reports its own failed steps by exit codes: 120 directory, 121 program start, 122
// redirection, 123 size limit. A child ended by a signal gives -1, one past its time
// RUN_TIMED_OUT.
int run_program(const fs::path& dir, const std::string& program, const Lines& argv, const Lines& settings,
                const char* input_file, RunLimits limits) {
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(120);
    if (limits.file_size > 0) {
      // A write past the size fails (EFBIG) instead of stopping the program.
      signal(SIGXFSZ, SIG_IGN);
      struct rlimit size = {(rlim_t)limits.file_size, (rlim_t)limits.file_size};
      if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(123);
    }
    int in = open(input_file != nullptr ? input_file : "/dev/null", O_RDONLY);
    int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(122);
    std::vector<char*> vector;
    for (const std::string& a : argv) vector.push_back(const_cast<char*>(a.c_str()));
    vector.push_back(nullptr);
    // Applied after the fork, so the test's own environment keeps its values.
    apply_settings(settings);
    execv(program.c_str(), vector.data());
    _exit(121);
  }
  int status = 0;
  if (limits.seconds <= 0) {
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limits.seconds);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Collects the killed child, which would otherwise stay a zombie.
      waitpid(pid, &status, 0);
      return RUN_TIMED_OUT;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace torva_test
