// torva_data DIR: makes the delivered record files in DIR.
#include "data/data_tool.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: torva_data DIRECTORY\n");
    return 2;
  }
  if (chdir(argv[1]) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return make_params_file() == 0 ? 0 : 1;
}
