// The printer port LPT1. The status byte is the next of TORVA_LPT1_STATUS
// (the last one repeats) or, without it, 0x90 (ready) when the target is
// usable and 0x00 when it is not. The target (TORVA_LPT1) is a file or device
// path that gets the bytes appended, or '|' and a command with its arguments
// (split on blanks) that gets them on its standard input; the command is run
// without a shell and must end with status 0. A target that is a FIFO or a
// device is opened without waiting: one that cannot be opened now (a FIFO
// nobody reads) is not ready, and one that takes no data for a few seconds
// while printing fails the print.
#include "platform/printer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/dos_file.h"
#include "platform/platform.h"
#include "platform/printer_target.h"
#include "platform/settings.h"

namespace {

constexpr int STALL_MS = 3000;   // a target that takes nothing for this long fails the print

// Reads of the status list so far; a new list starts again at its first byte.
int status_reads;
char status_list[sizeof platform_settings.lpt1_status];

// Writes everything, waiting while the target is full; a target that takes
// nothing for STALL_MS fails.
int write_all(int fd, const char* data, size_t count) {
  while (count > 0) {
    ssize_t n = write(fd, data, count);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      struct pollfd wait = {fd, POLLOUT, 0};
      int ready = poll(&wait, 1, STALL_MS);
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0 || (wait.revents & (POLLERR | POLLHUP))) return -1;
      continue;
    }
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
  int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  int result = copy_stream(in, fd);
  if (close(fd) != 0) result = -1;
  return result;
}

int print_to_command(FILE* in, const char* command) {
  char words[512];
  char* argv[LPT_MAX_ARGS + 1];
  if (lpt_split_command(command, words, sizeof words, argv) == 0) return -1;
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
    int value = lpt_status_entry(platform_settings.lpt1_status, status_reads);
    if (status_reads < 1000000) ++status_reads;
    if (value >= 0) return value;
  }
  return lpt_target_usable(platform_settings.lpt1) ? LPT_STATUS_READY : LPT_STATUS_NOT_READY;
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
