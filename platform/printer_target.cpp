// What LPT1 stands for, from the settings alone: the status list, the
// target's usability, and the status the first read gives. This file needs
// nothing of the platform but the settings, so that the menu shell can show
// the printer's state before any program runs.
#include "platform/printer_target.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/printer.h"
#include "platform/settings.h"

namespace {

// A FIFO or a device: usable when it can be opened for writing now (a FIFO
// nobody reads cannot), without waiting.
int opens_now(const char* path) {
  int fd = open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return 0;
  close(fd);
  return 1;
}

int path_usable(const char* path) {
  struct stat target;
  if (stat(path, &target) == 0 && !S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode)) return opens_now(path);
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

int command_usable(const char* command) {
  char words[512];
  char* argv[LPT_MAX_ARGS + 1];
  if (lpt_split_command(command, words, sizeof words, argv) == 0) return 0;
  if (std::strchr(argv[0], '/')) return access(argv[0], X_OK) == 0;
  return settings_command_on_path(argv[0]);
}

}  // namespace

int lpt_status_entry(const char* list, int n) {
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

int lpt_target_usable(const char* target) {
  if (!target[0]) return 0;
  if (target[0] == '|') return command_usable(target + 1);
  return path_usable(target);
}

int lpt_split_command(const char* command, char* words, size_t size, char* argv[LPT_MAX_ARGS + 1]) {
  if (std::snprintf(words, size, "%s", command) >= (int)size) return 0;
  int argc = 0;
  for (char* p = std::strtok(words, " \t"); p && argc < LPT_MAX_ARGS; p = std::strtok(nullptr, " \t"))
    argv[argc++] = p;
  argv[argc] = nullptr;
  return argc;
}

int lpt_status_ready(int status) {
  const int trouble = 0x01 | 0x08 | 0x20;   // time-out, I/O error, out of paper
  return (status & trouble) == 0 && (status & 0x80) && (status & 0x10);
}

int lpt_status_at_start() {
  settings_read();
  const int listed = platform_settings.lpt1_status[0] ? lpt_status_entry(platform_settings.lpt1_status, 0) : -1;
  if (listed >= 0) return listed;
  return lpt_target_usable(platform_settings.lpt1) ? LPT_STATUS_READY : LPT_STATUS_NOT_READY;
}
