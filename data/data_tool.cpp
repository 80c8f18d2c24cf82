// torva_data DIR [PHONE_LIST]: makes the delivered record files in DIR, and
// PHONE.TDB from the phone list text file when one is named. Files already
// in DIR are left as they are.
#include "data/data_tool.h"

#include <cstdio>
#include <unistd.h>
#include <vector>

#include "accessories/phone_list.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: torva_data DIRECTORY [PHONE_LIST]\n");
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
