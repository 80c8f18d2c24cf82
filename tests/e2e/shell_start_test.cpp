// The stand-in menu shell, driven through its standard input: it starts each
// program with the vector that program expects, keeps the switches of the
// vector it was given back, and checks what it is asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/run_dir.h"

namespace fs = std::filesystem;
using Vector = std::vector<std::string>;

static const char* const PROGRAM_FILES[] = {"TORVA11.EXE", "TORVA8.EXE", "TORVA7.EXE",
                                            "TORVA10.EXE", "TORVA9.EXE"};

class ShellStart : public ::testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    dir = torva_test::make_scratch_dir("torva_shell");
    ASSERT_FALSE(dir.empty());
  }
  void TearDown() override { fs::remove_all(dir); }

  // Stub programs that write the vector they were given (entries 1 on) and
  // the shell's printer variable, then end.
  void make_stubs() {
    for (const char* name : PROGRAM_FILES) {
      torva_test::write_stub(dir / name, "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.txt\n"
                                         "printf '%s' \"$TORVA_SHELL_PRINTER\" > printer.txt\n");
    }
  }

  // Runs TORVA.EXE in the directory with the vector and the input; returns its
  // exit status, or -1 when it did not end normally. LPT1 reports ready
  // unless extra_env says otherwise.
  int run_shell(const Vector& args, const std::string& input,
                const std::vector<std::string>& extra_env = {}) {
    torva_test::write_file(dir / "input.txt", input);
    Vector settings = {"TORVA_SHELL_PRINTER", "TORVA_EXEC_LOG=exec.log", "TORVA_LPT1_STATUS=0x90"};
    settings.insert(settings.end(), extra_env.begin(), extra_env.end());
    return torva_test::run_program(dir, std::string(TORVA_BIN_DIR) + "/TORVA.EXE", args, settings, "input.txt");
  }

  std::string read(const char* name) { return torva_test::slurp(dir / name); }

  // The exec log: vectors of one entry a line, each ended by an empty line.
  std::vector<Vector> exec_log() {
    std::vector<Vector> vectors;
    Vector current;
    for (const std::string& line : torva_test::lines_of(read("exec.log"))) {
      if (line.empty()) {
        vectors.push_back(current);
        current.clear();
      } else {
        current.push_back(line);
      }
    }
    EXPECT_TRUE(current.empty()) << "the last vector is not ended by an empty line";
    return vectors;
  }

  Vector stub_args() { return torva_test::lines_of(read("args.txt")); }
};

static const Vector FIRST_START = {"TORVA.EXE"};

struct StartCase {
  const char* what;
  const char* input;
  Vector vector;
};

TEST_F(ShellStart, StartsEachProgramWithItsVector) {
  const StartCase cases[] = {
      {"new plan", "1\n1\nJohn  Smith\n",
       {"TORVA11.EXE", "TORVA11.EXE", "1", "15", "1", "1", "John\x1F\x1FSmith", "1", "1"}},
      {"stored plan", "1\n2\n",
       {"TORVA11.EXE", "TORVA11.EXE", "1", "5", "1", "1", "0", "1", "1"}},
      {"plan report", " 1\n3\n",
       {"TORVA11.EXE", "TORVA11.EXE", "1", "10", "1", "1", "0", "1", "1"}},
      {"today's expenses", "2\n1\n", {"TORVA8.EXE", "TORVA8.EXE", "1", "20", "1", "1", "1"}},
      {"another day", "2\n2\n", {"TORVA8.EXE", "TORVA8.EXE", "1", "15", "1", "1", "1"}},
      {"edit expenses", "2\n3\n", {"TORVA8.EXE", "TORVA8.EXE", "3", "5", "1", "1", "1"}},
      {"weekly report", "2\n4\n", {"TORVA8.EXE", "TORVA8.EXE", "4", "10", "1", "1", "1"}},
      {"new call report", "3\n1\nAcme Tool Works\n",
       {"TORVA7.EXE", "TORVA7.EXE", "1", "15", "1", "1", "Acme\x1FTool\x1FWorks", "1", "1"}},
      {"edit call report", "3\n2\nAcme\n",
       {"TORVA7.EXE", "TORVA7.EXE", "1", "5", "1", "1", "Acme", "1", "1"}},
      {"print call report", "3\n3\nAcme\n",
       {"TORVA7.EXE", "TORVA7.EXE", "1", "10", "1", "1", "Acme", "1", "1"}},
      {"today's tickler", "4\n1\n",
       {"TORVA10.EXE", "TORVA10.EXE", "1", "15", "0", "1", "1", "0", "1"}},
      {"tickler date menu", "4\n2\n",
       {"TORVA10.EXE", "TORVA10.EXE", "1", "15", "6", "1", "1", "0", "1"}},
      {"tickler date list", "4\n3\n",
       {"TORVA10.EXE", "TORVA10.EXE", "2", "5", "0", "1", "1", "0", "1"}},
      {"tickler import", "4\n5\n",
       {"TORVA10.EXE", "TORVA10.EXE", "49", "15", "0", "1", "1", "0", "1"}},
      {"today's calendar", "5\n1\n",
       {"TORVA9.EXE", "TORVA9.EXE", "2", "15", "1", "1", "1", "0", "1"}},
      {"calendar date menu", "5\n2\n",
       {"TORVA9.EXE", "TORVA9.EXE", "2", "15", "2", "1", "1", "0", "1"}},
      {"calendar print", "5\n4\n",
       {"TORVA9.EXE", "TORVA9.EXE", "2", "10", "0", "1", "1", "0", "1"}},
      {"calendar import", "5\n5\n",
       {"TORVA9.EXE", "TORVA9.EXE", "49", "15", "0", "1", "1", "0", "1"}},
      {"switches changed first", "p\nM\na\n2\n1\n",
       {"TORVA8.EXE", "TORVA8.EXE", "1", "20", "0", "0", "2"}},
      {"print to file", "P\nP\n5\n1\n",
       {"TORVA9.EXE", "TORVA9.EXE", "2", "15", "1", "1", "2", "0", "1"}},
  };
  make_stubs();
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir / "exec.log");
    fs::remove(dir / "args.txt");
    ASSERT_EQ(run_shell(FIRST_START, c.input), 0);
    std::vector<Vector> log = exec_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], c.vector);
    // The program really got the vector: entries 1 on, as the stub saw them.
    EXPECT_EQ(stub_args(), Vector(c.vector.begin() + 1, c.vector.end()));
  }
}

TEST_F(ShellStart, ImportChoiceNamesTheTextFilesItCanImport) {
  make_stubs();
  torva_test::write_file(dir / "SCHED.TXT", "12-17-96|Meeting\n");
  torva_test::write_file(dir / "notes.txt", "");
  torva_test::write_file(dir / "TOOLONGNAME.TXT", "");
  torva_test::write_file(dir / "PAGES.DAT", "");
  fs::create_directory(dir / "FOLDER.TXT");
  ASSERT_EQ(run_shell(FIRST_START, "5\n5\n"), 0);
  std::string out = read("stdout.txt");
  EXPECT_NE(out.find("The Calendar asks for the name of the text file to import (NAME.TXT) in " + dir.string()),
            std::string::npos) << out;
  EXPECT_NE(out.find("MM-DD-YY|line 1|line 2|... with up to 16 lines of 40 characters"), std::string::npos);
  // Upper case sorts first; the run's own input and output files are text files too.
  EXPECT_NE(out.find("  Text files here: SCHED.TXT input.txt notes.txt stdout.txt\n"), std::string::npos) << out;
  fs::remove(dir / "SCHED.TXT");
  fs::remove(dir / "notes.txt");
  ASSERT_EQ(run_shell(FIRST_START, "4\n5\n"), 0);
  out = read("stdout.txt");
  EXPECT_NE(out.find("up to 8 activities of 60 characters"), std::string::npos);
  EXPECT_NE(out.find("  Text files here: args.txt input.txt printer.txt stdout.txt\n"), std::string::npos) << out;
}

TEST_F(ShellStart, FirstLineSaysItIsAStandIn) {
  ASSERT_EQ(run_shell(FIRST_START, "q\n"), 0);
  std::string out = read("stdout.txt");
  std::string first = out.substr(0, out.find('\n'));
  EXPECT_NE(first.find("stand-in"), std::string::npos) << first;
  EXPECT_NE(first.find("not part of the Sales TORVA Organizer"), std::string::npos) << first;
}

struct ReturnCase {
  const char* what;
  Vector returned;
  const char* input;
  Vector vector;
  const char* shown;
};

// The switches of the return vector are kept for the next start; the printer
// choice, which the return vector does not carry, comes from the shell's own
// variable that the previous shell left in the environment.
TEST_F(ShellStart, KeepsTheSwitchesOfTheReturnVector) {
  const ReturnCase cases[] = {
      {"help on, own pointer", {"0", "TORVA.EXE", "10", "9", "1", "0", "0", "2"}, "3\n2\nAcme\n",
       {"TORVA7.EXE", "TORVA7.EXE", "1", "5", "1", "1", "Acme", "1", "2"},
       "Back from the Sales Cycle Planner."},
      {"help off, arrow", {"0", "TORVA.EXE", "10", "6", "0", "0", "0", "1"}, "4\n1\n",
       {"TORVA10.EXE", "TORVA10.EXE", "1", "15", "0", "0", "1", "0", "1"},
       "Back from the Expense Report."},
      {"after an import run", {"0", "TORVA.EXE", "10", "8", "0", "49", "1", "2"}, "2\n1\n",
       {"TORVA8.EXE", "TORVA8.EXE", "1", "20", "0", "1", "2"},
       "Back from the Activity Tickler: its import run has ended."},
      {"short vector keeps the defaults", {"TORVA.EXE", "junk"}, "2\n1\n",
       {"TORVA8.EXE", "TORVA8.EXE", "1", "20", "1", "1", "1"}, "Main Menu"},
  };
  make_stubs();
  for (const ReturnCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir / "exec.log");
    ASSERT_EQ(run_shell(c.returned, c.input), 0);
    std::vector<Vector> log = exec_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], c.vector);
    EXPECT_NE(read("stdout.txt").find(c.shown), std::string::npos);
  }
}

TEST_F(ShellStart, PrinterChoiceTravelsInTheEnvironment) {
  make_stubs();
  const Vector back = {"0", "TORVA.EXE", "10", "7", "1", "0", "0", "1"};
  ASSERT_EQ(run_shell(back, "2\n1\n", {"TORVA_SHELL_PRINTER=2"}), 0);
  EXPECT_EQ(exec_log().at(0).at(5), "2");
  EXPECT_EQ(read("printer.txt"), "2");
  // Changed in the menu: the program's environment carries the new choice.
  fs::remove(dir / "exec.log");
  ASSERT_EQ(run_shell(back, "p\n2\n1\n", {"TORVA_SHELL_PRINTER=2"}), 0);
  EXPECT_EQ(exec_log().at(0).at(5), "1");
  EXPECT_EQ(read("printer.txt"), "1");
  // A value the shell never writes is not taken.
  fs::remove(dir / "exec.log");
  ASSERT_EQ(run_shell(back, "2\n1\n", {"TORVA_SHELL_PRINTER=7"}), 0);
  EXPECT_EQ(exec_log().at(0).at(5), "1");
}

struct PrinterDefaultCase {
  Vector env;
  const char* sent;    // printer entry of the vector
  const char* shown;   // the menu's printer line
};

// Until the printer is chosen in the menu, the shell's choice follows the
// status LPT1 will give the programs.
TEST_F(ShellStart, PrinterChoiceStartsFromThePrintersStatus) {
  const PrinterDefaultCase cases[] = {
      {{"TORVA_LPT1_STATUS=0x90"}, "1", "Printer: available"},
      {{"TORVA_LPT1_STATUS=0x00"}, "0", "Printer: none"},
      {{"TORVA_LPT1_STATUS=0x10,0x90"}, "0", "Printer: none"},       // busy at the first read
      {{"TORVA_LPT1_STATUS=0xB0"}, "0", "Printer: none"},            // out of paper
      {{"TORVA_LPT1_STATUS", "TORVA_LPT1="}, "0", "Printer: none"},   // no printer at all
      {{"TORVA_LPT1_STATUS", "TORVA_LPT1=lpt1.out"}, "1", "Printer: available"},
      {{"TORVA_LPT1_STATUS", "TORVA_LPT1=no-such-folder/lpt1.out"}, "0", "Printer: none"},
      {{"TORVA_LPT1_STATUS", "TORVA_LPT1=|no-such-print-command"}, "0", "Printer: none"},
      {{"TORVA_LPT1_STATUS", "TORVA_LPT1=|sh -c true"}, "1", "Printer: available"},
      {{"TORVA_LPT1_STATUS=0x00", "TORVA_SHELL_PRINTER=1"}, "1", "Printer: available"},   // chosen before
  };
  make_stubs();
  for (const PrinterDefaultCase& c : cases) {
    SCOPED_TRACE(c.env.back());
    fs::remove(dir / "exec.log");
    ASSERT_EQ(run_shell(FIRST_START, "2\n1\n", c.env), 0);
    EXPECT_EQ(exec_log().at(0).at(5), c.sent);
    EXPECT_NE(read("stdout.txt").find(c.shown), std::string::npos);
  }
}

struct NameCase {
  const char* what;
  std::string input;
  std::string sent;   // empty: nothing is started
};

TEST_F(ShellStart, AsksForACustomerNameThatFitsTheKeys) {
  const std::string planner_max(67, 'p');
  const std::string report_max(60, 'r');
  const NameCase cases[] = {
      {"longest plan name", "1\n1\n" + planner_max + "\n", planner_max},
      {"plan name too long, asked again", "1\n1\n" + planner_max + "x\nBee Co\n", "Bee\x1F" "Co"},
      {"longest report name", "3\n1\n" + report_max + "\n", report_max},
      {"report name too long, asked again", "3\n1\n" + report_max + "x\nBee\n", "Bee"},
      {"line far too long", "3\n1\n" + std::string(500, 'z') + "\nBee\n", "Bee"},
      {"outer blanks dropped", "1\n1\n  Bee Co  \n", "Bee\x1F" "Co"},
      {"blanks only go back", "3\n1\n   \nq\n", ""},
      {"control character refused", "1\n1\nBee\tCo\nBee\n", "Bee"},
      {"key separator refused", "3\n1\nBee\x7F" "Co\nBee\n", "Bee"},
      {"empty name goes back", "1\n1\n\nq\n", ""},
      {"end of input while asking", "3\n1\n", ""},
  };
  make_stubs();
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir / "exec.log");
    ASSERT_EQ(run_shell(FIRST_START, c.input), 0);
    if (c.sent.empty()) {
      EXPECT_FALSE(fs::exists(dir / "exec.log"));
      continue;
    }
    std::vector<Vector> log = exec_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].at(6), c.sent);
  }
}

TEST_F(ShellStart, MenuChoicesThatStartNothing) {
  const char* const inputs[] = {"", "q\n", "Q\n", "9\n\nx\nq\n", "1\nB\nq\n", "4\n7\n0\nb\nq\n",
                                "5\n"};
  make_stubs();
  for (const char* input : inputs) {
    SCOPED_TRACE(input);
    ASSERT_EQ(run_shell(FIRST_START, input), 0);
    EXPECT_FALSE(fs::exists(dir / "exec.log"));
  }
}

TEST_F(ShellStart, MissingProgramIsReportedAndTheMenuStays) {
  ASSERT_EQ(run_shell(FIRST_START, "5\n1\nq\n"), 0);
  std::string out = read("stdout.txt");
  size_t error = out.find("Cannot start TORVA9.EXE");
  ASSERT_NE(error, std::string::npos) << out;
  EXPECT_NE(out.find("Main Menu", error), std::string::npos);
  // The vector was logged before the start was tried.
  ASSERT_EQ(exec_log().size(), 1u);
}

// Unbuffered input: a started program and the shell it starts again read on
// where the first shell stopped.
TEST_F(ShellStart, InputTypedAheadReachesTheNextShell) {
  for (const char* name : PROGRAM_FILES) {
    torva_test::write_stub(dir / name, "#!/bin/bash\nexec -a 0 ./TORVA.EXE TORVA.EXE 10 6 0 0 0 2\n");
  }
  fs::create_symlink(std::string(TORVA_BIN_DIR) + "/TORVA.EXE", dir / "TORVA.EXE");
  ASSERT_EQ(run_shell(FIRST_START, "2\n1\n4\n1\nq\n"), 0);
  std::vector<Vector> log = exec_log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], Vector({"TORVA8.EXE", "TORVA8.EXE", "1", "20", "1", "1", "1"}));
  EXPECT_EQ(log[1], Vector({"TORVA10.EXE", "TORVA10.EXE", "1", "15", "0", "0", "1", "0", "2"}));
}
