// The command processor: exactly "cls", "dir/b DIR> FILE" and
// "TYPE FILE>LPT1"; any other text refused and nothing handed to a shell;
// every text logged as handed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/dos_process.h"
#include "script_fixture.h"

namespace {

// Checks which command texts dos_command carries out and what each one leaves on disk. SetUp makes
// a scratch directory the working directory and points the command log and the printer output into
// it through environment variables, so results are read back as plain files. The variables are set
// before start_headless; TearDown unsets them, then calls settings_read, and returns to the old
// directory last.
class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = scratch_dir();
    char here[1024];
    // getcwd gives null when it fails, so "/" stands in and TearDown still has a directory to
    // return to.
    old_dir = getcwd(here, sizeof here) ? here : "/";
    ASSERT_EQ(chdir(dir.c_str()), 0);
    setenv("TORVA_COMMAND_LOG", (dir + "/command.log").c_str(), 1);
    setenv("TORVA_LPT1", (dir + "/printer.out").c_str(), 1);
    start_headless("");
  }
  void TearDown() override {
    unsetenv("TORVA_COMMAND_LOG");
    unsetenv("TORVA_LPT1");
    settings_read();
    ASSERT_EQ(chdir(old_dir.c_str()), 0);
  }
  std::string dir, old_dir;
};

TEST_F(CommandTest, RefusesEveryOtherText) {
  write_file("a", "x");
  write_file("x", "keep");
  // Most are near misses of an accepted form: a trailing blank after cls, a doubled '>', no folder
  // name. Several would remove x if a shell ever got them, which is why x holds known contents.
  const char* refused[] = {
      "TYPE a>LPT1 & rm x", "cls;ls", "cls ", "dir/b . > y; rm x", "dir/b .>y|rm x", "TYPE a>LPT2",
      "TYPE a>LPT1 x", "TYPE a b>LPT1", "del x", "rm x", "TYPE $(rm x)>LPT1", "dir/b `rm x`> y", "",
      "TYPE a>>LPT1", "dir/b> y",
  };
  for (const char* text : refused) EXPECT_EQ(dos_command(text), -1) << text;
  EXPECT_EQ(read_file("x"), "keep");
  struct stat st;
  // The first text begins with a complete TYPE command, so an absent printer file shows that a
  // valid beginning is not carried out either.
  EXPECT_NE(stat("printer.out", &st), 0);
  std::string expected;
  // The empty text counts too and adds an empty line, giving 15 lines in call order.
  for (const char* text : refused) expected += std::string(text) + "\n";
  EXPECT_EQ(read_file(dir + "/command.log"), expected);
}

TEST_F(CommandTest, ClsWritesNothingWhenOutputIsNoTerminal) {
  ::testing::internal::CaptureStdout();
  int result = dos_command("cls");
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(out, "");
}

TEST_F(CommandTest, DirBareListsTheFilesOfAFolderWhateverItsCase) {
  ASSERT_EQ(mkdir("VIDEOBUF", 0755), 0);
  // A subfolder is left out of the expected list: only files are named.
  ASSERT_EQ(mkdir("VIDEOBUF/SUB", 0755), 0);
  write_file("VIDEOBUF/QWERTYUI", "1");
  write_file("VIDEOBUF/ABCDEFGH", "2");
  // These 28 bytes outlast the 18 of the new list, so a file not cut to length would show.
  write_file("VIDXXX.TXT", "old contents that are longer");
  EXPECT_EQ(dos_command("dir/b videobuf> vidxxx.txt"), 0);
  EXPECT_EQ(read_file("VIDXXX.TXT"), "ABCDEFGH\nQWERTYUI\n");
  struct stat st;
  EXPECT_NE(stat("vidxxx.txt", &st), 0);   // the existing file was used
}

TEST_F(CommandTest, DirBareOfAMissingFolderFailsWithAnEmptyList) {
  EXPECT_EQ(dos_command("dir/b nothere> list.txt"), -1);
  EXPECT_EQ(read_file("list.txt"), "");
}

TEST_F(CommandTest, TypeAppendsTheFileUnchangedToThePrinterPath) {
  // The length is given because the text holds a zero byte, where a plain C string would end.
  const std::string bytes("line 1\r\n\x0c\x1a\0end", 14);
  write_file("SALESPLN.PRN", bytes);
  EXPECT_EQ(dos_command("TYPE SALESPLN.PRN>LPT1"), 0);
  EXPECT_EQ(dos_command("type salespln.prn>lpt1"), 0);
  EXPECT_EQ(read_file("printer.out"), bytes + bytes);
  EXPECT_EQ(dos_command("TYPE MISSING.PRN>LPT1"), -1);
}

// Only plain names of the working folder: nothing outside it is read,
// listed or written, through a name or through a symbolic link.
TEST_F(CommandTest, NamesOutsideTheWorkingFolderAreRefused) {
  std::string outside = scratch_dir();
  write_file(outside + "/secret.txt", "secret");
  ASSERT_EQ(mkdir("INSIDE", 0755), 0);
  write_file("INSIDE/NOTE.TXT", "note");
  ASSERT_EQ(symlink(outside.c_str(), "OUTLINK"), 0);
  ASSERT_EQ(symlink((outside + "/list.txt").c_str(), "LINKED.TXT"), 0);
  std::string up = "..\\" + outside.substr(outside.rfind('/') + 1);
  const std::string refused[] = {
      "TYPE " + up + "\\secret.txt>LPT1",
      "TYPE \\tmp\\secret.txt>LPT1",
      "TYPE C:SECRET.TXT>LPT1",
      "TYPE INSIDE\\NOTE.TXT>LPT1",
      "TYPE ..>LPT1",
      "dir/b " + up + "> list.txt",
      "dir/b ..> list.txt",
      "dir/b \\tmp> list.txt",
      "dir/b .> list.txt",
      "dir/b OUTLINK> list.txt",
      "dir/b INSIDE> INSIDE\\LIST.TXT",
      "dir/b INSIDE> ..\\list.txt",
      "dir/b INSIDE> LINKED.TXT",
  };
  for (const std::string& text : refused) EXPECT_EQ(dos_command(text.c_str()), -1) << text;
  struct stat st;
  EXPECT_NE(stat("printer.out", &st), 0);
  // lstat looks at the name itself, so even a link left there would count as written.
  EXPECT_NE(lstat((outside + "/list.txt").c_str(), &st), 0);
  EXPECT_NE(stat("list.txt", &st), 0);
  EXPECT_EQ(read_file(outside + "/secret.txt"), "secret");
  // One trailing backslash is accepted.
  EXPECT_EQ(dos_command("dir/b inside\\> list.txt"), 0);
  EXPECT_EQ(read_file("list.txt"), "NOTE.TXT\n");
}

}  // namespace
