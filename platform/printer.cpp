// The printer port LPT1. The status byte is the next of TORVA_LPT1_STATUS
// (the last one repeats) or, without it, 0x90 (ready) when the target is
// usable and 0x00 when it is not. The target (TORVA_LPT1) is a file or device
// path that gets the bytes appended, or '|' and a command with its arguments
// (split on blanks) that gets them on its standard input; the command is run
// without a shell and must end with status 0.
#include "platform/printer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/dos_file.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace {

constexpr int STATUS_READY = 0x90;
constexpr int STATUS_NOT_READY = 0x00;
constexpr int MAX_ARGS = 32;

// Reads of the status list so far; a new list starts again at its first byte.
int status_reads;
char status_list[sizeof platform_settings.lpt1_status];

// The n-th entry of the comma list (the last when n is past it); -1 when the
// list holds no number.
int status_entry(const char* list, int n) {
  int value = -1;
  const char* p = list;
  for (int i = 0; *p; ++i) {
    char* end = nullptr;
    long v = std::strtol(p, &end, 0);
    if (end == p) return value;
    value = (int)(v & 0xFF);
    if (i == n) return value;
    p = end;
    while (*p == ' ') ++p;
    if (*p != ',') return value;
    ++p;
  }
  return value;
}

int path_usable(const char* path) {
  if (access(path, F_OK) == 0) return access(path, W_OK) == 0;
  char folder[1024];
  if (std::snprintf(folder, sizeof folder, "%s", path) >= (int)sizeof folder) return 0;
  char* slash = std::strrchr(folder, '/');
  if (!slash) std::snprintf(folder, sizeof folder, ".");
  else if (slash == folder) slash[1] = 0;
  else *slash = 0;
  struct stat st;
  return stat(folder, &st) == 0 && S_ISDIR(st.st_mode) && access(folder, W_OK | X_OK) == 0;
}

// Splits the command after '|' on blanks into argv (pointers into words).
int split_command(const char* command, char* words, size_t size, char* argv[MAX_ARGS + 1]) {
  if (std::snprintf(words, size, "%s", command) >= (int)size) return 0;
  int argc = 0;
  for (char* p = std::strtok(words, " \t"); p && argc < MAX_ARGS; p = std::strtok(nullptr, " \t")) argv[argc++] = p;
  argv[argc] = nullptr;
  return argc;
}

int command_usable(const char* command) {
  char words[512];
  char* argv[MAX_ARGS + 1];
  if (split_command(command, words, sizeof words, argv) == 0) return 0;
  if (std::strchr(argv[0], '/')) return access(argv[0], X_OK) == 0;
  return settings_command_on_path(argv[0]);
}

int target_usable() {
  const char* target = platform_settings.lpt1;
  if (!target[0]) return 0;
  if (target[0] == '|') return command_usable(target + 1);
  return path_usable(target);
}

int write_all(int fd, const char* data, size_t count) {
  while (count > 0) {
    ssize_t n = write(fd, data, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return -1;
    data += n;
    count -= (size_t)n;
  }
  return 0;
}

int copy_stream(FILE* in, int fd) {
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
    if (write_all(fd, buf, n) != 0) return -1;
  return std::ferror(in) ? -1 : 0;
}

int print_to_path(FILE* in, const char* path) {
  int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  int result = copy_stream(in, fd);
  if (close(fd) != 0) result = -1;
  return result;
}

int print_to_command(FILE* in, const char* command) {
  char words[512];
  char* argv[MAX_ARGS + 1];
  if (split_command(command, words, sizeof words, argv) == 0) return -1;
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) return -1;
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid < 0) {
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    return -1;
  }
  if (pid == 0) {
    dup2(pipe_fds[0], STDIN_FILENO);
    execvp(argv[0], argv);
    _exit(127);
  }
  close(pipe_fds[0]);
  struct sigaction ignore = {}, old;
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &old);
  int result = copy_stream(in, pipe_fds[1]);
  close(pipe_fds[1]);
  sigaction(SIGPIPE, &old, nullptr);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result = -1;
  return result;
}

}  // namespace

int lpt_status() {
  platform_init();
  if (platform_settings.lpt1_status[0]) {
    if (std::strcmp(status_list, platform_settings.lpt1_status) != 0) {
      std::snprintf(status_list, sizeof status_list, "%s", platform_settings.lpt1_status);
      status_reads = 0;
    }
    int value = status_entry(platform_settings.lpt1_status, status_reads);
    if (status_reads < 1000000) ++status_reads;
    if (value >= 0) return value;
  }
  return target_usable() ? STATUS_READY : STATUS_NOT_READY;
}

int lpt_print_file(const char* name) {
  platform_init();
  const char* target = platform_settings.lpt1;
  if (!target[0]) return -1;
  FILE* in = dos_fopen(name, "rbe");
  if (!in) return -1;
  int result = target[0] == '|' ? print_to_command(in, target + 1) : print_to_path(in, target);
  std::fclose(in);
  return result;
}
