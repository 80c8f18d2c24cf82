// The logs a test run asks for through the settings: one line per text output
// (x, y, font, text, tab-separated), every text handed to the command
// processor, and the vector of every process replacement. Each log is opened
// for appending at its first line (again when its setting changes) and
// flushed after every entry, so that it is complete whenever the process ends
// or replaces itself.
#include "platform/logs.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/settings.h"

namespace {

struct LogFile {
  FILE* file;
  int failed;
  char path[sizeof platform_settings.text_log];
};

LogFile text_log, command_log;

FILE* open_log(LogFile* log, const char* path) {
  if (std::strcmp(log->path, path) != 0) {
    if (log->file) std::fclose(log->file);
    log->file = nullptr;
    log->failed = 0;
    std::snprintf(log->path, sizeof log->path, "%s", path);
  }
  if (log->file) return log->file;
  if (log->failed || !path[0]) return nullptr;
  log->file = std::fopen(path, "ae");
  if (!log->file) log->failed = 1;
  return log->file;
}

}  // namespace

void log_text(int x, int y, const char* font_name, const char* text) {
  platform_init();
  FILE* f = open_log(&text_log, platform_settings.text_log);
  if (!f) return;
  std::fprintf(f, "%d\t%d\t%s\t%s\n", x, y, font_name ? font_name : "", text ? text : "");
  std::fflush(f);
}

void log_command(const char* command) {
  platform_init();
  FILE* f = open_log(&command_log, platform_settings.command_log);
  if (!f) return;
  std::fprintf(f, "%s\n", command ? command : "");
  std::fflush(f);
}

void log_exec(char* const argv[]) {
  platform_init();
  if (!platform_settings.exec_log[0]) return;
  FILE* f = std::fopen(platform_settings.exec_log, "ae");
  if (!f) return;
  for (int i = 0; argv && argv[i]; ++i) std::fprintf(f, "%s\n", argv[i]);
  std::fputc('\n', f);
  std::fclose(f);
}
