// The planner's plan file when it is there but cannot be used, and its
// output files when they are not plain files of the working folder: a
// damaged or refused plan file gives the database error box of the step,
// never "No Sales Cycle Plans on File", and is left as it was; a save on a
// full disk leaves the plans as they were and the next save, with space
// back, goes through; a FIFO as the printer or as the plan file ends the run
// with a message at once; links named like the output files leave the files
// they point to untouched.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "tests/e2e/planner_run.h"

namespace {

namespace fs = std::filesystem;
using planner_e2e::PlannerDir;
using torva_test::RunLimits;

const std::vector<std::string> LIST_ARGS = {"TORVA11.EXE", "0", "5", "0", "1", "", "1", "1"};

// A directory holding two plans.
struct TwoPlans : PlannerDir {
  std::string tdb, tdx;
  TwoPlans() {
    EXPECT_EQ(new_plan("ACME"), 0);
    EXPECT_EQ(new_plan("BETA"), 0);
    tdb = read("SALESPLN.TDB");
    tdx = read("SALESPLN.TDX");
  }
  void put(const char* name, const std::string& bytes) { torva_test::write_file(dir / name, bytes); }
  bool unchanged() const { return read("SALESPLN.TDB") == tdb && read("SALESPLN.TDX") == tdx; }
  // The texts of the database error box of the step: "Error", its word and
  // the database's name.
  bool error_box(const char* step) const { return shown(step) && shown("Sales Cycle Planner") && shown("Database"); }
  // A customer's name among the list's entries, which are drawn a
  // character at a time.
  bool listed(const char* customer) const {
    std::string all;
    for (const std::string& t : texts()) all += t;
    return all.find(customer) != std::string::npos;
  }
};

// A new plan saved from the shell, with a key for the box that may follow.
int save_new(PlannerDir& d, const std::string& customer, RunLimits limits = {}) {
  return d.run({"TORVA11.EXE", "0", "15", "0", "1", customer, "1", "1"}, "key 1\nkey F2\nkey ENTER\n", {}, limits);
}

std::string with_u16(std::string b, size_t at, uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
  return b;
}

TEST(PlannerFiles, APlanFileThatCannotBeUsedGivesTheErrorBoxOfItsStep) {
  struct Case {
    const char* what;
    void (*damage)(TwoPlans&);
  };
  const Case cases[] = {
      {"marked by a change that failed", [](TwoPlans& d) { d.put("SALESPLN.TDB", with_u16(d.tdb, 6, 1)); }},
      {"index marked", [](TwoPlans& d) { d.put("SALESPLN.TDX", with_u16(d.tdx, 8, 1)); }},
      {"index missing", [](TwoPlans& d) { fs::remove(d.dir / "SALESPLN.TDX"); }},
      {"cut inside its header", [](TwoPlans& d) { d.put("SALESPLN.TDB", d.tdb.substr(0, 10)); }},
      {"another record size", [](TwoPlans& d) { d.put("SALESPLN.TDB", with_u16(d.tdb, 4, 600)); }},
      {"a folder", [](TwoPlans& d) {
         fs::remove(d.dir / "SALESPLN.TDB");
         fs::create_directory(d.dir / "SALESPLN.TDB");
       }},
  };
  for (const Case& c : cases) {
    TwoPlans d;
    c.damage(d);
    std::string tdb = fs::is_regular_file(d.dir / "SALESPLN.TDB") ? d.read("SALESPLN.TDB") : "";
    std::string tdx = d.read("SALESPLN.TDX");
    for (const auto& args : {LIST_ARGS, std::vector<std::string>{"TORVA11.EXE", "0", "15", "0", "1", "NEW", "1", "1"}}) {
      d.run(args, "key 1\nkey F2\nkey ENTER\nkey ESC\n");
      EXPECT_TRUE(d.error_box("Opening")) << c.what << ", run mode " << args[2];
      EXPECT_FALSE(d.shown("Sales Cycle Plans")) << c.what << ", run mode " << args[2];
      EXPECT_EQ(d.read("SALESPLN.TDX"), tdx) << c.what;
      if (!tdb.empty()) {
        EXPECT_EQ(d.read("SALESPLN.TDB"), tdb) << c.what;
      }
    }
  }
}

// A free-list head on a live plan: the plans are listed, the save is refused
// with "Error Inserting" and nothing is written over the other plan.
TEST(PlannerFiles, AFreeListHeadOnALivePlanRefusesTheSaveAndKeepsThePlans) {
  TwoPlans d;
  std::string damaged = d.tdb;
  damaged[0] = 1;
  d.put("SALESPLN.TDB", damaged);
  d.run(LIST_ARGS, "key ESC\n");
  EXPECT_TRUE(d.listed("ACME") && d.listed("BETA"));
  EXPECT_EQ(save_new(d, "GAMMA"), 0);
  EXPECT_TRUE(d.error_box("Inserting"));
  EXPECT_EQ(d.read("SALESPLN.TDB"), damaged);
  EXPECT_EQ(d.read("SALESPLN.TDX"), d.tdx);
  d.run(LIST_ARGS, "key ESC\n");
  EXPECT_TRUE(d.listed("ACME") && d.listed("BETA"));
}

// A save that finds the disk full: "Error Inserting", the files as they
// were; with space back the plans are listed and the next save goes through.
TEST(PlannerFiles, ASaveOnAFullDiskLeavesThePlansAndTheNextSaveWorks) {
  TwoPlans d;
  for (const char* name : {"CARL", "DORA", "EMMA"}) ASSERT_EQ(d.new_plan(name), 0);
  std::string tdb = d.read("SALESPLN.TDB"), tdx = d.read("SALESPLN.TDX");
  RunLimits full;
  full.file_size = static_cast<long>(tdb.size());
  EXPECT_EQ(save_new(d, "GAMMA", full), 0);
  EXPECT_LT(fs::file_size(d.dir / "text.log"), static_cast<uintmax_t>(full.file_size)) << "the log was cut";
  EXPECT_TRUE(d.error_box("Inserting"));
  EXPECT_EQ(d.read("SALESPLN.TDB"), tdb);
  EXPECT_EQ(d.read("SALESPLN.TDX"), tdx);
  d.run(LIST_ARGS, "key ESC\n");
  for (const char* name : {"ACME", "BETA", "CARL", "DORA", "EMMA"}) EXPECT_TRUE(d.listed(name)) << name;
  EXPECT_EQ(d.new_plan("GAMMA"), 0);
  EXPECT_EQ(d.record_count(), 6u);
  EXPECT_FALSE(d.shown("Inserting"));
}

// A FIFO where the printer or the plan file should be: the run ends with its
// message at once, never waiting for a reader or a writer.
TEST(PlannerFiles, AFifoNeverHoldsTheRunUp) {
  TwoPlans d;
  ASSERT_EQ(mkfifo((d.dir / "lpt.fifo").c_str(), 0600), 0);
  RunLimits second;
  second.seconds = 1;
  int status = d.run({"TORVA11.EXE", "0", "10", "0", "1", "", "1", "1"}, "key a\nkey 5\nkey ENTER\nkey ENTER\n",
                     {"TORVA_LPT1=lpt.fifo", "TORVA_LPT1_STATUS"}, second);
  EXPECT_NE(status, torva_test::RUN_TIMED_OUT);
  EXPECT_TRUE(d.shown("Not Available"));
  fs::remove(d.dir / "SALESPLN.TDB");
  ASSERT_EQ(mkfifo((d.dir / "SALESPLN.TDB").c_str(), 0600), 0);
  status = d.run(LIST_ARGS, "key ENTER\nkey ESC\n", {}, second);
  EXPECT_NE(status, torva_test::RUN_TIMED_OUT);
  EXPECT_TRUE(d.error_box("Opening"));
}

// Symbolic links named like the print and export files lead nowhere: the
// files they point to stay as they were.
TEST(PlannerFiles, LinksNamedLikeTheOutputFilesLeaveTheirTargetsAlone) {
  TwoPlans d;
  fs::path outside = torva_test::make_scratch_dir("torva_outside");
  for (const char* name : {"SALESPLN.PRN", "SALESPLN.TXT"}) {
    torva_test::write_file(outside / name, "mine");
    fs::create_symlink(outside / name, d.dir / name);
  }
  d.run({"TORVA11.EXE", "0", "10", "0", "2", "", "1", "1"}, "key a\nkey 5\nkey ENTER\n");
  d.run(LIST_ARGS, "key a\nkey 1\nkey F4\nkey ENTER\nkey ESC\n");
  for (const char* name : {"SALESPLN.PRN", "SALESPLN.TXT"}) {
    EXPECT_EQ(torva_test::slurp(outside / name), "mine") << name;
    EXPECT_TRUE(fs::is_symlink(d.dir / name)) << name;
  }
  fs::remove_all(outside);
}

}  // namespace
