// Printer checks before a report, the printer icon's toggle and the print
// command: LPT1 status sequences with the user's answers, and where the
// print file ends up.
#include <gtest/gtest.h>

#include <cstdlib>

#include "forms_fixture.h"
#include "framework/frame/printing.h"

namespace {

namespace fs = std::filesystem;

// Where printed output lands unless a test passes start() another path.
fs::path lpt_file() { return frame_test::work_dir() / "lpt1.out"; }
fs::path command_log() { return frame_test::work_dir() / "commands.log"; }

// Puts the test's printer settings in the environment before the program state is started, then
// scripts the user's answers. `status` may list several values separated by commas, one after
// another as the port is asked; a single value holds for every later check, which is how "0x28"
// keeps the paper out twice. The "~" key follows the last answer.
void start(const char* status, const std::string& answers, const std::string& lpt = lpt_file().string()) {
  setenv("TORVA_LPT1_STATUS", status, 1);
  setenv("TORVA_LPT1", lpt.c_str(), 1);
  setenv("TORVA_COMMAND_LOG", command_log().c_str(), 1);
  // Both files may remain from an earlier case, and the tests read them as the output of their own
  // call.
  fs::remove(lpt_file());
  fs::remove(command_log());
  forms_test::start(answers + "key ~\n");
  forms_test::reset_form_state(912);
}

// One run of check_printer_before_print. A result of 0 means the report goes on, to the printer or
// to a file; 1 means the user gave up. In these cases state_after is 1 only when the last status
// read was 0x90.
struct CheckCase {
  const char* name;
  const char* status;
  const char* answers;
  int16_t state_before;
  int16_t result, state_after;
  std::vector<std::string> shown;      // texts that must be shown
  // Texts of the branches not taken; a message shown too early or in the wrong branch fails here
  // even when result and state are right.
  std::vector<std::string> not_shown;
};

// Example: "0x28,0x00" with SPACE and N first finds the paper out, then after SPACE a printer with
// paper that is still not ready, so the question appears; N sends the report to a file, with
// result 0 and state 0.
const CheckCase CHECKS[] = {
    {"file_only_tests_nothing", "0x00", "", 2, 0, 0, {"Printing to File", "SALESPLN.PRN"}, {"Not Available"}},
    {"ready_prints", "0x90", "", 1, 0, 1, {}, {"Printing to File"}},
    {"not_ready_answer_no_prints_to_file", "0x00", "key N\n", 1, 0, 0,
     {"Not Available", "Make", "Printing to File"}, {"Make Sure Printer"}},
    {"not_ready_answer_yes_still_off_cancels", "0x00", "key Y\nkey SPACE\n", 1, 1, 0,
     {"Not Available", "Make Sure Printer", "Properly Connected", "On-line"}, {"Printing to File"}},
    {"not_ready_answer_yes_then_ready", "0x00,0x90", "key Y\n", 0, 0, 1, {"Not Available"}, {"Make Sure Printer"}},
    {"paper_out_then_back", "0x28,0x90", "key SPACE\n", 1, 0, 1, {"Out of Paper"}, {"Printing to File"}},
    {"paper_stays_out_cancels", "0x28", "key SPACE\nkey SPACE\n", 1, 1, 0, {"Out of Paper"}, {"Printing to File"}},
    {"paper_back_but_not_ready_asks", "0x28,0x00", "key SPACE\nkey N\n", 1, 0, 0,
     {"Out of Paper", "Not Available", "Printing to File"}, {}},
};

// The environment belongs to the whole process, so settings left behind would reach the tests that
// run afterwards.
void clear_printer_settings() {
  unsetenv("TORVA_LPT1_STATUS");
  unsetenv("TORVA_LPT1");
  unsetenv("TORVA_COMMAND_LOG");
}

}  // namespace

// TearDown also runs after a failed check, so the settings are cleared either way.
class PrinterCheck : public ::testing::TestWithParam<CheckCase> {
 protected:
  void TearDown() override { clear_printer_settings(); }
};

class Printing : public ::testing::Test {
 protected:
  void TearDown() override { clear_printer_settings(); }
};

// Report 9 is the one that prints to SALESPLN.PRN, the file name the first case looks for.
TEST_P(PrinterCheck, AnswersAndWindows) {
  const CheckCase& c = GetParam();
  start(c.status, c.answers);
  printer_state = c.state_before;
  EXPECT_EQ(check_printer_before_print(9), c.result);
  EXPECT_EQ(printer_state, c.state_after);
  for (const std::string& t : c.shown) EXPECT_TRUE(frame_test::logged(t)) << t;
  for (const std::string& t : c.not_shown) EXPECT_FALSE(frame_test::logged(t)) << t;
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Checks, PrinterCheck, ::testing::ValuesIn(CHECKS),
                         [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

TEST_F(Printing, ThePrintFileGoesToLpt1AndIsDeleted) {
  start("0x90", "");
  printer_state = PRINTER_AVAILABLE;
  // The temporary stream is destroyed at the end of this statement, so the file is flushed and
  // closed before the print command reads it.
  std::ofstream(frame_test::work_dir() / "SALESPLN.PRN") << "report line\n";
  EXPECT_EQ(print_written_report(9), 0);
  EXPECT_EQ(frame_test::slurp(lpt_file()), "report line\n");
  EXPECT_FALSE(fs::exists(frame_test::work_dir() / "SALESPLN.PRN"));
  // The log keeps the DOS form of the command with the port's name, although the output really
  // went to lpt_file().
  EXPECT_EQ(frame_test::slurp(command_log()), "TYPE SALESPLN.PRN>LPT1\n");
}

// The target directory does not exist, so the command cannot write its output. The result must be
// nonzero, the report must survive, and the user must be told the name of the file.
TEST_F(Printing, AFailedPrintCommandKeepsTheFile) {
  start("0x90", "", "/nonexistent-dir/lpt1.out");
  printer_state = PRINTER_AVAILABLE;
  std::ofstream(frame_test::work_dir() / "CALENDAR.PRN") << "day\n";
  EXPECT_NE(print_written_report(7), 0);
  EXPECT_TRUE(fs::exists(frame_test::work_dir() / "CALENDAR.PRN"));
  EXPECT_TRUE(frame_test::logged("Printing to File"));
  EXPECT_TRUE(frame_test::logged("CALENDAR.PRN"));
  // The report is kept on purpose by the call above, and start() does not remove it, so the test
  // does.
  fs::remove(frame_test::work_dir() / "CALENDAR.PRN");
}

TEST_F(Printing, NoPrinterLeavesTheFileUntouched) {
  start("0x90", "");
  printer_state = PRINTER_NONE;
  std::ofstream(frame_test::work_dir() / "TICKLER.PRN") << "x\n";
  EXPECT_EQ(print_written_report(8), 0);
  EXPECT_TRUE(fs::exists(frame_test::work_dir() / "TICKLER.PRN"));
  // A missing log and an empty log both mean that no command was run.
  EXPECT_FALSE(fs::exists(command_log()) && !frame_test::slurp(command_log()).empty());
  fs::remove(frame_test::work_dir() / "TICKLER.PRN");
}

TEST_F(Printing, FileNamesAndStatusBits) {
  char name[16];
  report_print_file(5, name, sizeof(name));
  EXPECT_STREQ(name, "SCALLREP.PRN");
  report_print_file(6, name, sizeof(name));
  EXPECT_STREQ(name, "EXPENSE.PRN");
  EXPECT_STREQ(report_base_name(4), "");
  // Readiness depends on several bits: 0x90 passes, 0x91 fails through its lowest bit, and 0x80
  // fails because 0x10 is absent. Either 0x20 or 0x08 alone is paper trouble.
  EXPECT_EQ(lpt_is_ready(0x90), 1);
  EXPECT_EQ(lpt_is_ready(0x91), 0);
  EXPECT_EQ(lpt_is_ready(0x80), 0);
  EXPECT_EQ(lpt_has_paper_trouble(0x20), 1);
  EXPECT_EQ(lpt_has_paper_trouble(0x08), 1);
  EXPECT_EQ(lpt_has_paper_trouble(0x91), 0);
}

// From NONE or AVAILABLE the user is asked, and N leaves the state as it was. From FILE_ONLY no
// answer is scripted and the port status alone decides: 0x90 gives AVAILABLE, 0x00 gives NONE. The
// icon must follow the new state, 5 for AVAILABLE and 3 for NONE.
TEST_F(Printing, PrinterIconToggle) {
  struct Case {
    int16_t before;
    const char* status;
    const char* answers;
    int16_t after, icon;
  } cases[] = {
      {PRINTER_NONE, "0x90", "key Y\n", PRINTER_AVAILABLE, 5},
      {PRINTER_NONE, "0x90", "key N\n", PRINTER_NONE, 3},
      {PRINTER_AVAILABLE, "0x90", "key Y\n", PRINTER_NONE, 3},
      {PRINTER_FILE_ONLY, "0x90", "", PRINTER_AVAILABLE, 5},
      {PRINTER_FILE_ONLY, "0x00", "", PRINTER_NONE, 3},
  };
  for (const Case& c : cases) {
    start(c.status, c.answers);
    printer_state = c.before;
    toggle_printer_availability(10);
    EXPECT_EQ(printer_state, c.after) << c.before << " " << c.status;
    EXPECT_EQ(printer_icon_state, c.icon) << c.before << " " << c.status;
  }
}
