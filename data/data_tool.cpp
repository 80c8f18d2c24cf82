// torva_data DIR [PHONE_LIST]: makes the delivered record files in DIR, and
// PHONE.TDB from the phone list text file when one is named.
// torva_data --help-texts SOURCE DIR: makes TRVHELP.TDB in DIR from the help
// file's source. Files already in DIR are left as they are.
#include "data/data_tool.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "accessories/phone_list.h"

namespace {

int make_help(const char* source, const char* dir) {
  std::vector<HelpRecord> records;
  if (read_help_source(source, &records) != 0) return 1;
  if (chdir(dir) != 0) {
    std::perror(dir);
    return 1;
  }
  return make_help_file(records) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--help-texts") == 0) return make_help(argv[2], argv[3]);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: torva_data DIRECTORY [PHONE_LIST]\n       torva_data --help-texts SOURCE DIRECTORY\n");
    return 2;
  }
  std::vector<PhoneRecord> people;
  if (argc == 3 && read_phone_list(argv[2], &people) != 0) return 1;
  if (chdir(argv[1]) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  int result = make_params_file();
  if (make_months_file() != 0) result = -1;
  if (argc == 3 && make_phone_file(people) != 0) result = -1;
  return result == 0 ? 0 : 1;
}
