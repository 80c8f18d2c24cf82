// The LPT1 status byte and where printing goes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "platform/printer.h"
#include "script_fixture.h"

namespace {

// Checks which status byte and print result the printer code gives for a plain file, a missing
// directory, a piped command, a FIFO and an empty target. A test names its target through use(),
// which writes it to the environment and restarts the headless backend, so the query after it
// works from fresh settings. TearDown clears both variables and reads the settings again, so that
// the next test does not inherit a target.
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = scratch_dir(); }
  void TearDown() override {
    unsetenv("TORVA_LPT1");
    unsetenv("TORVA_LPT1_STATUS");
    settings_read();
  }
  // A null argument removes the variable, while an empty string sets it to an empty value. The
  // default-status cases depend on this difference.
  void use(const char* lpt1, const char* status) {
    if (lpt1) setenv("TORVA_LPT1", lpt1, 1);
    else unsetenv("TORVA_LPT1");
    if (status) setenv("TORVA_LPT1_STATUS", status, 1);
    else unsetenv("TORVA_LPT1_STATUS");
    start_headless("");
  }
  std::string dir;
};

// The list takes hex and decimal and allows a blank after a comma: 144 is 0x90 again. After the
// fourth query the list is used up, and its last byte, 8, is given from then on.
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

// A file that does not exist yet counts as ready if its directory exists. For a command only the
// program matters: found by name or by full path, with or without arguments, it gives 0x90.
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
  // The length is explicit because the text holds a NUL. The 12 bytes include the literal's
  // closing NUL, so a copy that stops at 0x1A or at a NUL fails the comparison.
  const std::string bytes("a;b & c\n\x1a\0z", 12);
  write_file(file, bytes);
  // No shell means no redirection, so dd opens the output file itself through its of= argument.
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

// A FIFO as the printer never holds the program up: nobody reading it is a
// printer that is not ready, and printing to it fails at once; with a reader
// it is ready and gets the bytes.
TEST_F(PrinterTest, AFifoTargetNeverWaits) {
  std::string fifo = dir + "/lpt.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string file = dir + "/REPORT.PRN";
  write_file(file, "report\n");
  use(fifo.c_str(), nullptr);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(lpt_status(), 0x00);
  EXPECT_EQ(lpt_print_file(file.c_str()), -1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // A non-blocking open for reading succeeds without a writer, so one thread can hold both ends.
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(lpt_status(), 0x90);
  EXPECT_EQ(lpt_print_file(file.c_str()), 0);
  char got[16] = {};
  EXPECT_EQ(read(reader, got, sizeof got), 7);
  EXPECT_STREQ(got, "report\n");
  close(reader);
}

}  // namespace
