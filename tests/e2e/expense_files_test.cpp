// TORVA8's record files when they are there but cannot be used: the date
// list, today's day, the date menu's day marks and the personal
// information's save give the database error box of the opening, never "No
// Expense Reports on File", and the files are left as they were.
#include "tests/e2e/expense_run.h"

namespace expense_e2e {
namespace {

std::string with_u16(std::string b, size_t at, uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
  return b;
}

// A directory holding one stored day and the personal information.
struct OneDay : ExpenseDir {
  OneDay() {
    seed({{"1083", "12-17-96", "31", "", {"1.00"}, "1.00"}});
    EXPECT_EQ(report(pick("C", "L", "17") + pick("C", "L", "17") + "type Pat\nkey F2\n"), 0);
    fs::remove(dir / "lpt1.out");
  }
  void put(const char* name, const std::string& bytes) { torva_test::write_file(dir / name, bytes); }
  bool error_box(const char* step) const { return shown("Error") && shown(step) && shown("Expense Report") && shown("Database"); }
};

TEST(ExpenseFiles, ARecordFileThatCannotBeUsedGivesTheErrorBoxOfItsOpening) {
  struct Damage {
    const char* what;
    void (*damage)(OneDay&, const char* tdb, const char* tdx);
  };
  const Damage damages[] = {
      {"marked by a change that failed",
       [](OneDay& d, const char* tdb, const char*) { d.put(tdb, with_u16(d.read(tdb), 6, 1)); }},
      {"index missing", [](OneDay& d, const char*, const char* tdx) { fs::remove(d.dir / tdx); }},
      {"cut inside its header", [](OneDay& d, const char* tdb, const char*) { d.put(tdb, d.read(tdb).substr(0, 10)); }},
      {"another record size", [](OneDay& d, const char* tdb, const char*) { d.put(tdb, with_u16(d.read(tdb), 4, 600)); }},
  };
  struct Flow {
    const char* what;
    const char* tdb;
    const char* tdx;
    std::vector<std::string> args;
    std::string script;
  };
  const Flow flows[] = {
      {"date list", "EXPENSE.TDB", "EXPENSE.TDX", {"3", "5", "0", "1", "0"}, "key SPACE\nkey a\nkey ESC\n"},
      {"today", "EXPENSE.TDB", "EXPENSE.TDX", {"1", "20", "0", "1", "0"}, "key SPACE\ntype 1\nkey ENTER\nkey F2\nkey ESC\n"},
      {"date menu marks", "EXPENSE.TDB", "EXPENSE.TDX", {"1", "15", "0", "1", "0"}, "key C\nkey L\nkey SPACE\nkey ESC\n"},
      {"report", "EXPENSE.TDB", "EXPENSE.TDX", {"4", "10", "0", "1", "0"}, "key C\nkey L\nkey SPACE\nkey ESC\n"},
      {"personal information saved", "EXPENINF.TDB", "EXPENINF.TDX", {"4", "10", "0", "1", "0"},
       pick("C", "L", "17") + pick("C", "L", "17") + "key F2\nkey SPACE\nkey ESC\n"},
  };
  for (const Damage& damage : damages)
    for (const Flow& flow : flows) {
      OneDay d;
      damage.damage(d, flow.tdb, flow.tdx);
      const std::string tdb = d.read(flow.tdb), tdx = d.read(flow.tdx);
      d.run(flow.args, "1998-12-19", flow.script);
      EXPECT_TRUE(d.error_box("Opening")) << damage.what << ", " << flow.what;
      EXPECT_FALSE(d.shown("Reports")) << damage.what << ", " << flow.what;
      EXPECT_FALSE(d.shown("Creating")) << damage.what << ", " << flow.what;
      EXPECT_EQ(d.read(flow.tdb), tdb) << damage.what << ", " << flow.what;
      EXPECT_EQ(d.read(flow.tdx), tdx) << damage.what << ", " << flow.what;
      EXPECT_FALSE(d.exists("lpt1.out")) << damage.what << ", " << flow.what;
    }
}

}  // namespace
}  // namespace expense_e2e
