// Replacing the process: the vector logged first, entry 0 included, one
// entry a line and an empty line after; the program found in the current
// directory whatever its case; the vector passed as it stands.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "platform/dos_process.h"
#include "script_fixture.h"

namespace {

// When this test program is started as the replacement, it writes the
// vector it was given (one entry a line) and ends before any test runs.
struct VectorDump {
  VectorDump() {
    const char* out = std::getenv("TORVA_TEST_DUMP_ARGV");
    if (!out) return;
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (char& c : all)
      if (c == 0) c = '\n';
    std::ofstream(out) << all;
    _exit(0);
  }
};
VectorDump vector_dump;

std::string self_path() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return std::string(buf, n > 0 ? (size_t)n : 0);
}

TEST(CommandExec, LogsAndPassesTheVectorAsItStands) {
  std::string dir = scratch_dir();
  std::string log = dir + "/exec.log";
  std::string dump = dir + "/argv.out";
  std::ifstream src(self_path(), std::ios::binary);
  std::ofstream(dir + "/torva.exe", std::ios::binary) << src.rdbuf();
  ASSERT_EQ(chmod((dir + "/torva.exe").c_str(), 0755), 0);
  int status = run_in_child([&] {
    if (chdir(dir.c_str()) != 0) _exit(50);
    setenv("TORVA_EXEC_LOG", log.c_str(), 1);
    setenv("TORVA_TEST_DUMP_ARGV", dump.c_str(), 1);
    start_headless("");
    char* argv[] = {(char*)"0", (char*)"TORVA.EXE", (char*)"10", (char*)"", (char*)"two words", nullptr};
    dos_exec_replace("TORVA.EXE", argv);
    _exit(51);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read_file(log), "0\nTORVA.EXE\n10\n\ntwo words\n\n");
  EXPECT_EQ(read_file(dump), "0\nTORVA.EXE\n10\n\ntwo words\n");
}

TEST(CommandExec, MissingProgramFailsAfterTheLog) {
  std::string dir = scratch_dir();
  std::string log = dir + "/exec.log";
  int status = run_in_child([&] {
    if (chdir(dir.c_str()) != 0) _exit(50);
    setenv("TORVA_EXEC_LOG", log.c_str(), 1);
    start_headless("");
    char* argv[] = {(char*)"0", (char*)"TORVA.EXE", nullptr};
    int first = dos_exec_replace("TORVA.EXE", argv);
    int by_path = dos_exec_replace("/bin/true", argv);
    _exit(first == -1 && by_path == -1 ? 0 : 52);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read_file(log), "0\nTORVA.EXE\n\n0\nTORVA.EXE\n\n");
}

}  // namespace
