// The launch check of the built programs: the refusal screen for a wrong
// program name, the font error screen, and no shell started by either.
#include "frame_run.h"

using namespace frame_e2e;

namespace {

// Builds the expected stdout of a refused launch, compared byte for byte, so each blank and line
// feed counts. The name line is indented by its length: "TORVA8.EXE" in quotes has 12 characters
// and gets 35 blanks, "TORVA11.EXE" has 13 and gets 34.
std::string refusal_screen(int file_number) {
  std::string name = "\"TORVA" + std::to_string(file_number) + ".EXE\"";
  return "\n\n\n" + std::string(34, ' ') + "You Can't Run" + "\n\n" + std::string(file_number < 10 ? 35 : 34, ' ') +
         name + "\n\n" + std::string(37, ' ') + "Directly" + "\n\n\n\n\n" + std::string(39, ' ') + "Run" + "\n\n" +
         std::string(35, ' ') + "\"TORVA.EXE\"" + "\n\n" + std::string(24, ' ') + "To Start the Sales TORVA Organizer" +
         "\n\n\n\n\n" + std::string(29, ' ') + "Type Any Key to Continue";
}

struct Program {
  const char* file;
  int file_number;
  // The name of another program of the set, given as entry 1 where the program's own name belongs.
  const char* other;
};

const Program programs[] = {
    {"TORVA11.EXE", 11, "TORVA8.EXE"},
    {"TORVA8.EXE", 8, "TORVA7.EXE"},
    {"TORVA7.EXE", 7, "TORVA8.EXE"},
    {"TORVA10.EXE", 10, "TORVA11.EXE"},
    {"TORVA9.EXE", 9, "TORVA10.EXE"},
};

class Launch : public ProgramRun, public ::testing::WithParamInterface<Program> {};

TEST_P(Launch, WrongNameShowsTheRefusalScreen) {
  const Program& p = GetParam();
  std::string own = p.file;
  std::string lower = own;
  for (char& c : lower) c = static_cast<char>(tolower(c));
  std::string mixed = own;
  // Changes one letter only: TORVA11.EXE becomes ToRVA11.EXE.
  mixed[1] = static_cast<char>(tolower(mixed[1]));
  // Entry 0 is right in each vector; entry 1 is what varies. Case, a trailing blank, a path
  // prefix, an empty name and a missing entry must all be refused, so the name has to match
  // exactly.
  const std::vector<Vector> wrong = {
      {own, lower, "49", "15", "1", "1", "1", "1", "1"},
      {own, mixed, "49", "15", "1", "1", "1", "1", "1"},
      {own, own + " ", "49", "15", "1", "1", "1", "1", "1"},
      {own, p.other, "49", "15", "1", "1", "1", "1", "1"},
      {own, ".\\" + own, "49", "15", "1", "1", "1", "1", "1"},
      {own, "", "49", "15", "1", "1", "1", "1", "1"},
      {own},
  };
  // With a working stub in place, a program that wrongly went on to the shell would leave
  // shell_args.txt behind.
  make_shell_stub();
  for (const Vector& args : wrong) {
    // The vectors share one directory, so the log is removed to make sure that the two cls lines
    // come from this run.
    fs::remove(dir / "command.log");
    EXPECT_EQ(run(p.file, args, "key x\n"), 0) << (args.size() > 1 ? args[1] : "(none)");
    EXPECT_EQ(read("stdout.txt"), refusal_screen(p.file_number)) << (args.size() > 1 ? args[1] : "(none)");
    EXPECT_EQ(lines("command.log"), (Vector{"cls", "cls"}));
    EXPECT_FALSE(fs::exists(dir / "exec.log"));
    EXPECT_FALSE(fs::exists(dir / "shell_args.txt"));
    EXPECT_FALSE(fs::exists(dir / "text.log"));
  }
}

TEST_P(Launch, MissingFontShowsTheFontErrorScreen) {
  const Program& p = GetParam();
  make_shell_stub();
  for (const char* font : {"SSM15", "HLV13", "BIT5X7"}) {
    fs::path file = dir / (std::string(font) + ".GFT");
    // The font is moved aside, not deleted, because the next round needs it again.
    fs::path aside = dir / "aside.bin";
    fs::rename(file, aside);
    fs::remove(dir / "command.log");
    EXPECT_EQ(run(p.file, {p.file, p.file, "49", "15", "1", "1", "1", "1", "1"}, "key x\n"), 0);
    // The indent stays at 20 blanks for each font, although BIT5X7 is one letter longer than the
    // others.
    std::string expected = "\n\n\n\n\n\n" + std::string(20, ' ') + "Error Loading -- " + font +
                           ".GFT -- Font File" + "\n\n" + std::string(18, ' ') +
                           "Font File is either Damaged or Can't Be Found" + "\n\n" + std::string(19, ' ') +
                           "Reload Font File from the Master Diskettes" + "\n\n\n\n\n\n" + std::string(28, ' ') +
                           "Type Any Key To Continue";
    EXPECT_EQ(read("stdout.txt"), expected) << font;
    EXPECT_EQ(lines("command.log"), (Vector{"cls", "cls"}));
    EXPECT_FALSE(fs::exists(dir / "exec.log"));
    // Put back so that the next round lacks only its own font.
    fs::rename(aside, file);
  }
}

TEST_P(Launch, DamagedFontCountsAsMissing) {
  const Program& p = GetParam();
  make_shell_stub();
  // The file still exists but holds ten bytes of text, so a mere check for its presence would not
  // pass this test.
  std::ofstream(dir / "HLV20.GFT", std::ios::trunc) << "not a font";
  EXPECT_EQ(run(p.file, {p.file, p.file, "49", "15", "1", "1", "1", "1", "1"}, "key x\n"), 0);
  EXPECT_NE(read("stdout.txt").find("Error Loading -- HLV20.GFT -- Font File"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "exec.log"));
}

// Named by number, since a gtest name may not hold the dot of a file name.
INSTANTIATE_TEST_SUITE_P(Programs, Launch, ::testing::ValuesIn(programs),
                         [](const auto& info) { return std::to_string(info.param.file_number); });

}  // namespace
