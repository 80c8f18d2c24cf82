// The run command: it prepares the user's data directory from the build's
// run directory and starts the menu shell there, never overwriting a record
// file that is already there.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/common/run_dir.h"

namespace fs = std::filesystem;

class RunDirectory : public ::testing::Test {
 protected:
  fs::path root, bin, data;

  void SetUp() override {
    root = torva_test::make_scratch_dir("torva_rundir");
    ASSERT_FALSE(root.empty());
    bin = root / "bin";
    data = root / "home/.local/share/torva";
    fs::create_directories(bin);
    // A shell stand-in that notes where it was started.
    torva_test::write_stub(bin / "TORVA.EXE", "#!/bin/sh\npwd > started.txt\n");
    write(bin / "HLV13.GFT", "font");
    write(bin / "TRVPARAM.TDB", "delivered data");
    write(bin / "TRVPARAM.TDX", "delivered index");
    write(bin / "MONTHS.TDB", "delivered months");
    write(bin / "MONTHS.TDX", "delivered months index");
  }
  void TearDown() override { fs::remove_all(root); }

  static void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    torva_test::write_file(path, text);
  }
  static std::string read(const fs::path& path) { return torva_test::slurp(path); }

  // Runs the run command with HOME in the test's folder; data_dir, when not
  // empty, is given as TORVA_DATA_DIR.
  int run(const std::string& data_dir = "") {
    std::string command = "env -u TORVA_DATA_DIR HOME='" + (root / "home").string() + "' ";
    if (!data_dir.empty()) command += "TORVA_DATA_DIR='" + data_dir + "' ";
    command += "sh '" + std::string(TORVA_SOURCE_DIR) + "/tools/run.sh' '" + bin.string() +
               "' >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(RunDirectory, FreshDirectoryGetsLinksAndCopies) {
  ASSERT_EQ(run(), 0);
  for (const char* name : {"TORVA.EXE", "HLV13.GFT"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::is_symlink(data / name));
    EXPECT_EQ(fs::read_symlink(data / name), bin / name);
  }
  for (const char* name : {"TRVPARAM.TDB", "TRVPARAM.TDX", "MONTHS.TDB", "MONTHS.TDX"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(fs::is_symlink(data / name));
    EXPECT_EQ(read(data / name), read(bin / name));
  }
  EXPECT_EQ(read(data / "started.txt"), data.string() + "\n");
}

TEST_F(RunDirectory, TorvaDataDirChoosesTheDirectory) {
  fs::path chosen = root / "elsewhere";
  ASSERT_EQ(run(chosen.string()), 0);
  EXPECT_TRUE(fs::is_symlink(chosen / "TORVA.EXE"));
  EXPECT_EQ(read(chosen / "started.txt"), chosen.string() + "\n");
  EXPECT_FALSE(fs::exists(data));
}

struct KeptCase {
  const char* what;
  const char* user_file;      // already in the data directory
  const char* absent_after;   // a delivered file that must not be copied
};

TEST_F(RunDirectory, RecordFilesAlreadyThereAreNeverOverwritten) {
  const KeptCase cases[] = {
      {"data file", "TRVPARAM.TDB", "TRVPARAM.TDX"},
      {"index only", "TRVPARAM.TDX", "TRVPARAM.TDB"},
      {"other case", "trvparam.tdb", "TRVPARAM.TDX"},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(data);
    write(data / c.user_file, "the user's records");
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(read(data / c.user_file), "the user's records");
    EXPECT_FALSE(fs::exists(data / c.absent_after));
    // The other delivered pair still arrives.
    EXPECT_EQ(read(data / "MONTHS.TDB"), "delivered months");
  }
}

TEST_F(RunDirectory, SecondRunKeepsTheRecordsAndRenewsTheLinks) {
  ASSERT_EQ(run(), 0);
  write(data / "TRVPARAM.TDB", "changed by a program");
  fs::remove(data / "HLV13.GFT");
  fs::remove(data / "TORVA.EXE");
  fs::create_symlink(root / "stale", data / "TORVA.EXE");
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(read(data / "TRVPARAM.TDB"), "changed by a program");
  EXPECT_EQ(fs::read_symlink(data / "TORVA.EXE"), bin / "TORVA.EXE");
  EXPECT_EQ(fs::read_symlink(data / "HLV13.GFT"), bin / "HLV13.GFT");
}

TEST_F(RunDirectory, MissingBinDirectoryIsRefused) {
  fs::remove_all(bin);
  EXPECT_EQ(run(), 2);
  EXPECT_FALSE(fs::exists(data));
}
