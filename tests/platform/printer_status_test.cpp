// The LPT1 status byte and where printing goes.
#include <gtest/gtest.h>

#include "platform/printer.h"
#include "script_fixture.h"

namespace {

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = scratch_dir(); }
  void TearDown() override {
    unsetenv("TORVA_LPT1");
    unsetenv("TORVA_LPT1_STATUS");
    settings_read();
  }
  void use(const char* lpt1, const char* status) {
    if (lpt1) setenv("TORVA_LPT1", lpt1, 1);
    else unsetenv("TORVA_LPT1");
    if (status) setenv("TORVA_LPT1_STATUS", status, 1);
    else unsetenv("TORVA_LPT1_STATUS");
    start_headless("");
  }
  std::string dir;
};

TEST_F(PrinterTest, StatusListTakesTheNextByteAndRepeatsTheLast) {
  use("/nowhere/printer", "0x90, 0x20,144,8");
  const int expected[] = {0x90, 0x20, 0x90, 0x08, 0x08, 0x08};
  for (int value : expected) EXPECT_EQ(lpt_status(), value);
  use("/nowhere/printer", "0x20,0x90");
  EXPECT_EQ(lpt_status(), 0x20);   // a new list starts at its first byte
  EXPECT_EQ(lpt_status(), 0x90);
}

struct TargetCase {
  std::string lpt1;
  int status;
};

TEST_F(PrinterTest, DefaultStatusFollowsTheTarget) {
  const TargetCase cases[] = {
      {dir + "/out.prn", 0x90},
      {dir + "/missing/out.prn", 0x00},
      {"|cat", 0x90},
      {"|/bin/cat -u", 0x90},
      {"|no-such-printer-command-here", 0x00},
      {"|", 0x00},
      {"", 0x00},
  };
  for (const TargetCase& c : cases) {
    use(c.lpt1.c_str(), nullptr);
    EXPECT_EQ(lpt_status(), c.status) << c.lpt1;
  }
}

TEST_F(PrinterTest, PrintingThroughACommandWithoutAShell) {
  std::string file = dir + "/REPORT.PRN";
  std::string copy = dir + "/copy.out";
  const std::string bytes("a;b & c\n\x1a\0z", 12);
  write_file(file, bytes);
  use(("|dd status=none of=" + copy).c_str(), nullptr);
  EXPECT_EQ(lpt_print_file(file.c_str()), 0);
  EXPECT_EQ(read_file(copy), bytes);
  use("|false", nullptr);
  EXPECT_EQ(lpt_print_file(file.c_str()), -1);
  use("|no-such-printer-command-here", nullptr);
  EXPECT_EQ(lpt_print_file(file.c_str()), -1);
  use("", nullptr);
  EXPECT_EQ(lpt_print_file(file.c_str()), -1);
}

}  // namespace
