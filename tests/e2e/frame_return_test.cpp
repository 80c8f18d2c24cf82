// The return of the built programs to the shell: the vector handed back,
// the "Returning To" notice, and the fatal exit when TORVA.EXE is missing,
// with the screen-save directory emptied and removed.
#include <algorithm>

#include "frame_run.h"

using namespace frame_e2e;

namespace {

struct ReturnCase {
  const char* program;
  Vector args;
  Vector vector;          // what TORVA.EXE is given
  const char* returning;  // the red line of the notice, or nullptr for none
  const char* script = nullptr;   // an import run: Esc leaves the file-name prompt, a key the aborted box
};

const char* const ABORT_IMPORT = "key ESC\nkey x\n";

const ReturnCase return_cases[] = {
    {"TORVA11.EXE", {"TORVA11.EXE", "TORVA11.EXE", "49", "15", "1", "1", "Acme\x1f" "Corp", "2", "2"},
     {"0", "TORVA.EXE", "10", "9", "1", "0", "0", "2"}, "Sales Cycle Planner"},
    {"TORVA11.EXE", {"TORVA11.EXE", "TORVA11.EXE", "49", "9999", "0", "1", "x", "1", "1"},
     {"0", "TORVA.EXE", "10", "9", "0", "0", "0", "1"}, "Sales Cycle Planner"},
    {"TORVA8.EXE", {"TORVA8.EXE", "TORVA8.EXE", "49", "15", "1", "1", "2"},
     {"0", "TORVA.EXE", "10", "6", "1", "0", "0", "2"}, "Expense Report"},
    {"TORVA8.EXE", {"TORVA8.EXE", "TORVA8.EXE", "49", "20", "0", "0", "1"},
     {"0", "TORVA.EXE", "10", "6", "0", "0", "0", "1"}, "Expense Report"},
    {"TORVA8.EXE", {"TORVA8.EXE", "TORVA8.EXE", "49", "9999", "2", "0", "3"},
     {"0", "TORVA.EXE", "10", "6", "0", "0", "0", "1"}, "Expense Report"},
    {"TORVA7.EXE", {"TORVA7.EXE", "TORVA7.EXE", "49", "15", "1", "1", "Acme\x1f" "Corp", "3", "2"},
     {"0", "TORVA.EXE", "10", "5", "1", "0", "0", "2"}, "Sales Call Report"},
    {"TORVA7.EXE", {"TORVA7.EXE", "TORVA7.EXE", "49", "5", "0", "1", "x", "99", "1"},
     {"0", "TORVA.EXE", "10", "5", "0", "0", "0", "1"}, "Sales Call Report"},
    {"TORVA10.EXE", {"TORVA10.EXE", "TORVA10.EXE", "49", "15", "0", "1", "1", "1", "2"},
     {"0", "TORVA.EXE", "10", "8", "1", "49", "1", "2"}, "Activity Tickler", ABORT_IMPORT},
    {"TORVA10.EXE", {"TORVA10.EXE", "TORVA10.EXE", "49", "15", "0", "1", "1", "0", "1"},
     {"0", "TORVA.EXE", "10", "8", "1", "49", "0", "1"}, "Activity Tickler", ABORT_IMPORT},
    {"TORVA10.EXE", {"TORVA10.EXE", "TORVA10.EXE", "49", "15", "0", "1", "1", "5", "2"},
     {"0", "TORVA.EXE", "10", "8", "1", "0", "0", "2"}, "Activity Tickler", ABORT_IMPORT},
    {"TORVA9.EXE", {"TORVA9.EXE", "TORVA9.EXE", "49", "15", "1", "1", "1", "1", "2"},
     {"0", "TORVA.EXE", "10", "7", "1", "49", "1", "2"}, "Calendar", ABORT_IMPORT},
};

class Return : public ProgramRun, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(Return, HandsTheVectorBackToTheShell) {
  const ReturnCase& c = GetParam();
  make_shell_stub();
  EXPECT_EQ(run(c.program, c.args, c.script != nullptr ? c.script : ""), 0);
  Vector logged = lines("exec.log");
  Vector expected = c.vector;
  expected.push_back("");
  EXPECT_EQ(logged, expected);
  // The shell was started with that vector (a script sees entries 1 on).
  EXPECT_EQ(lines("shell_args.txt"), Vector(c.vector.begin() + 1, c.vector.end()));
  Vector shown = texts();
  int w = 0, h = 0;
  std::vector<uint8_t> rgb = picture("snapshot.png", &w, &h);
  ASSERT_EQ(rgb.size(), 640u * 350u * 3u);
  // After an import run the message boxes stand 19 pixels lower.
  size_t corner = ((c.script == nullptr ? 115u : 134u) * 640u + 200u) * 3u;
  uint32_t box_corner = (uint32_t(rgb[corner]) << 16) | (uint32_t(rgb[corner + 1]) << 8) | rgb[corner + 2];
  EXPECT_EQ(box_corner == ega(5), c.returning != nullptr);
  Vector notice = {"Action Window", "Returning To", c.returning ? c.returning : "", "Main Menu", "Please Wait"};
  if (c.returning == nullptr) {
    EXPECT_TRUE(shown.empty());
  } else if (c.script == nullptr) {
    EXPECT_EQ(shown, notice);
  } else {
    // The import utility's window came first; the notice is the last thing shown.
    ASSERT_GE(shown.size(), notice.size());
    EXPECT_EQ(Vector(shown.end() - notice.size(), shown.end()), notice);
  }
  std::string out = read("stdout.txt");
  EXPECT_EQ(out, std::string(c.script == nullptr ? 0 : out.size(), '\a'));
  EXPECT_FALSE(fs::exists(dir / "TRVPARAM.TDB"));   // no program creates the parameters
  EXPECT_FALSE(fs::exists(dir / "TRVPARAM.TDX"));
}

INSTANTIATE_TEST_SUITE_P(Programs, Return, ::testing::ValuesIn(return_cases));

// The window's close button on the menu and in the middle of a field: the
// program hands back to the shell as its own return does.
TEST_F(ProgramRun, CloseButtonHandsBackToTheShell) {
  const char* scripts[] = {"close\n", "key 1\ntype Funded q3\nclose\n"};
  for (const char* script : scripts) {
    make_shell_stub();
    fs::remove(dir / "exec.log");
    fs::remove(dir / "shell_args.txt");
    EXPECT_EQ(run("TORVA11.EXE", {"TORVA11.EXE", "TORVA11.EXE", "1", "15", "1", "1", "Acme", "1", "2"}, script), 0)
        << script;
    const Vector vector = {"0", "TORVA.EXE", "10", "9", "1", "0", "0", "2"};
    EXPECT_EQ(lines("shell_args.txt"), Vector(vector.begin() + 1, vector.end())) << script;
    Vector shown = texts();
    Vector notice = {"Returning To", "Sales Cycle Planner", "Main Menu"};
    EXPECT_NE(std::search(shown.begin(), shown.end(), notice.begin(), notice.end()), shown.end()) << script;
  }
}

class FatalExit : public ProgramRun {
 protected:
  void make_videobuf(const Vector& files) {
    fs::create_directory(dir / "VIDEOBUF");
    for (const std::string& f : files) std::ofstream(dir / "VIDEOBUF" / f) << "saved screen";
  }
};

TEST_F(FatalExit, MissingShellEmptiesAndRemovesVideobuf) {
  make_videobuf({"ABCDEFGH", "QWERTYUI"});
  EXPECT_EQ(run("TORVA8.EXE", {"TORVA8.EXE", "TORVA8.EXE", "49", "15", "1", "1", "2"}, "key ENTER\n"), 0);
  EXPECT_EQ(lines("exec.log"), (Vector{"0", "TORVA.EXE", "10", "6", "1", "0", "0", "2", ""}));
  EXPECT_FALSE(fs::exists(dir / "VIDEOBUF"));
  EXPECT_FALSE(fs::exists(dir / "vidxxx.txt"));
  EXPECT_EQ(lines("command.log"), (Vector{"dir/b videobuf> vidxxx.txt", "cls"}));
  Vector shown = texts();
  Vector box = {"Status Window", "Error ", "Starting the", "Sales TORVA Organizer", "Main Menu"};
  auto at = std::search(shown.begin(), shown.end(), box.begin(), box.end());
  EXPECT_NE(at, shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "\" to Continue"), shown.end());
  EXPECT_EQ(read("stdout.txt"), "\a\a");
}

TEST_F(FatalExit, OnlyNamesOfEightCapitalsAreDeleted) {
  make_videobuf({"ABCDEFGH", "KEEP.TXT", "lowercas", "ABCDEFG1", "ABCDEFGHI"});
  EXPECT_EQ(run("TORVA10.EXE", {"TORVA10.EXE", "TORVA10.EXE", "1", "15", "0", "1", "1", "0", "1"}, "key ESC\nkey x\n"), 0);
  EXPECT_TRUE(fs::exists(dir / "VIDEOBUF"));
  EXPECT_FALSE(fs::exists(dir / "VIDEOBUF" / "ABCDEFGH"));
  for (const char* kept : {"KEEP.TXT", "lowercas", "ABCDEFG1", "ABCDEFGHI"}) {
    EXPECT_TRUE(fs::exists(dir / "VIDEOBUF" / kept)) << kept;
  }
  EXPECT_FALSE(fs::exists(dir / "vidxxx.txt"));
}

// Links where the fatal exit lists and deletes: a VIDEOBUF that is a link
// to another folder, and a vidxxx.txt that is a link to another file. What
// they point to stays as it was.
TEST_F(FatalExit, LinksNamedVideobufOrItsListLeaveTheirTargetsAlone) {
  fs::path outside = torva_test::make_scratch_dir("torva_outside");
  for (const char* f : {"ABCDEFGH", "QWERTYUI"}) std::ofstream(outside / f) << "not a saved screen";
  std::ofstream(outside / "list.txt") << "mine";
  fs::create_directory_symlink(outside, dir / "VIDEOBUF");
  EXPECT_EQ(run("TORVA8.EXE", {"TORVA8.EXE", "TORVA8.EXE", "49", "15", "1", "1", "2"}, "key ENTER\n"), 0);
  EXPECT_TRUE(fs::exists(outside / "ABCDEFGH") && fs::exists(outside / "QWERTYUI"));
  EXPECT_TRUE(fs::is_symlink(dir / "VIDEOBUF"));
  fs::remove(dir / "VIDEOBUF");
  make_videobuf({"ABCDEFGH"});
  fs::create_symlink(outside / "list.txt", dir / "vidxxx.txt");
  EXPECT_EQ(run("TORVA8.EXE", {"TORVA8.EXE", "TORVA8.EXE", "49", "15", "1", "1", "2"}, "key ENTER\n"), 0);
  EXPECT_EQ(torva_test::slurp(outside / "list.txt"), "mine");
  EXPECT_TRUE(fs::exists(outside / "ABCDEFGH"));
  fs::remove_all(outside);
}

TEST_F(FatalExit, WithoutVideobufNothingIsListed) {
  EXPECT_EQ(run("TORVA9.EXE", {"TORVA9.EXE", "TORVA9.EXE", "1", "15", "1", "1", "1", "0", "1"}, "key ESC\nkey x\n"), 0);
  EXPECT_EQ(lines("command.log"), (Vector{"cls"}));
}

// A person at the screen: the script waits at the error box, takes a
// picture of it, and answers; the picture shows the standard box.
TEST_F(FatalExit, ScriptSeesTheBoxAndLeavesIt) {
  EXPECT_EQ(run("TORVA7.EXE", {"TORVA7.EXE", "TORVA7.EXE", "49", "15", "0", "1", "Acme", "1", "1"},
                "wait 5\nsnap box.png\nkey ENTER\n"),
            0);
  int w = 0, h = 0;
  std::vector<uint8_t> rgb = picture("box.png", &w, &h);
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 350);
  auto colour = [&](int x, int y) {
    size_t i = (static_cast<size_t>(y) * 640 + x) * 3;
    return (uint32_t(rgb[i]) << 16) | (uint32_t(rgb[i + 1]) << 8) | rgb[i + 2];
  };
  EXPECT_EQ(colour(200, 115), ega(5));   // the box's dark frame
  EXPECT_EQ(colour(440, 225), ega(5));
  EXPECT_EQ(colour(203, 118), ega(13));  // its light frame line
  EXPECT_EQ(colour(300, 118), ega(15));  // the title plate
  EXPECT_EQ(colour(268, 118), ega(4));   // and its red end
  EXPECT_EQ(colour(250, 180), ega(15));  // the body
  EXPECT_EQ(colour(100, 100), ega(3));   // the work area cleared for the return
  EXPECT_TRUE(has_text("Any Key"));
  EXPECT_EQ(lines("command.log").back(), "cls");
}

}  // namespace
