// The command processor. It knows exactly the commands the programs issue:
//   "cls"               clears the terminal (only when standard output is one)
//   "dir/b DIR> FILE"   the bare names of DIR's files, one a line, into FILE
//   "TYPE FILE>LPT1"    the file's bytes to the printer
// and refuses any other text with -1. Nothing is ever handed to a shell, and
// every name is a plain name of the working folder (letters, digits and
// . _ - ~ $, neither "." nor ".."); DIR may end in one backslash and must be
// a real folder there, not a symbolic link. A drive, a leading backslash, a
// folder part or a ".." part is refused. Every text is logged as handed.
#include "platform/dos_process.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/dos_file.h"
#include "platform/logs.h"
#include "platform/platform.h"
#include "platform/printer.h"

namespace {

constexpr int NAME_MAX_LEN = 128;
constexpr char CLEAR_SEQUENCE[] = "\033[H\033[2J";

int is_name_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-' || c == '~' || c == '$' || c == '\\';
}

// A name of the working folder itself: no folder part, neither "." nor "..".
bool plain_name(const char* name) {
  return name[0] != 0 && std::strchr(name, '\\') == nullptr && std::strcmp(name, ".") != 0 &&
         std::strcmp(name, "..") != 0;
}

// The folder of a listing: a plain name, with or without one trailing
// backslash, of a real folder of the working folder.
bool listing_folder(char* name) {
  size_t len = std::strlen(name);
  if (len > 1 && name[len - 1] == '\\') name[len - 1] = 0;
  if (!plain_name(name)) return false;
  char path[1024];
  struct stat st;
  return dos_resolve(name, path, sizeof path) == 0 && lstat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

const char* skip_blanks(const char* p) {
  while (*p == ' ') ++p;
  return p;
}

// A word, case-insensitive, at p; returns the text after it or nullptr.
const char* expect_word(const char* p, const char* word) {
  size_t n = std::strlen(word);
  return strncasecmp(p, word, n) == 0 ? p + n : nullptr;
}

// A DOS name at p into name; returns the text after it or nullptr.
const char* take_name(const char* p, char* name, int size) {
  int len = 0;
  while (is_name_char(p[len])) {
    if (len >= size - 1) return nullptr;
    name[len] = p[len];
    ++len;
  }
  if (len == 0) return nullptr;
  name[len] = 0;
  return p + len;
}

// "NAME> NAME" or "NAME>NAME" with blanks allowed around '>'; the rest must
// be empty.
int parse_redirect(const char* p, char* left, char* right) {
  p = take_name(skip_blanks(p), left, NAME_MAX_LEN);
  if (!p) return -1;
  p = skip_blanks(p);
  if (*p != '>') return -1;
  p = take_name(skip_blanks(p + 1), right, NAME_MAX_LEN);
  return p && *skip_blanks(p) == 0 ? 0 : -1;
}

int list_directory(const char* dos_dir, const char* dos_file) {
  FILE* out = dos_fopen(dos_file, "w");
  if (!out) return -1;
  char dir_path[1024];
  DIR* dir = dos_resolve(dos_dir, dir_path, sizeof dir_path) == 0 ? opendir(dir_path) : nullptr;
  if (!dir) {
    std::fclose(out);
    return -1;
  }
  std::vector<std::string> names;
  while (struct dirent* entry = readdir(dir)) {
    char path[2048];
    std::snprintf(path, sizeof path, "%s/%s", dir_path, entry->d_name);
    struct stat st;
    if (stat(path, &st) == 0 && !S_ISDIR(st.st_mode)) names.push_back(entry->d_name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) std::fprintf(out, "%s\n", n.c_str());
  return std::fclose(out) == 0 ? 0 : -1;
}

}  // namespace

int dos_command(const char* command) {
  platform_init();
  log_command(command);
  if (!command) return -1;
  if (strcasecmp(command, "cls") == 0) {
    if (isatty(STDOUT_FILENO)) {
      std::fputs(CLEAR_SEQUENCE, stdout);
      std::fflush(stdout);
    }
    return 0;
  }
  char left[NAME_MAX_LEN], right[NAME_MAX_LEN];
  const char* rest = expect_word(command, "dir/b ");
  if (rest) {
    if (parse_redirect(rest, left, right) != 0 || !listing_folder(left) || !plain_name(right)) return -1;
    return list_directory(left, right);
  }
  rest = expect_word(command, "TYPE ");
  if (rest) {
    if (parse_redirect(rest, left, right) != 0 || strcasecmp(right, "LPT1") != 0 || !plain_name(left)) return -1;
    return lpt_print_file(left);
  }
  return -1;
}
