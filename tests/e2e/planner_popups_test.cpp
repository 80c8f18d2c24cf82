// The desk accessories opened over a planner phase screen by their hot keys
// and header icons: after the accessory is left the picture is the one
// before it opened and the editor goes on in the same field with the text
// typed before the opening, whichever store keeps the screen; without a
// store nothing opens.
#include "tests/e2e/planner_run.h"

namespace {

namespace fs = std::filesystem;
using planner_e2e::PlannerDir;
using planner_e2e::record_item;

constexpr size_t PROSPECT = 74;

struct OpenCase {
  const char* what;
  const char* open;    // the steps that open the accessory
  const char* leave;   // the steps that leave it again
};

// "Half" typed into the first Prospect field, the accessory opened and left,
// "Done" typed after it and the plan saved.
void open_over_form(PlannerDir& d, const OpenCase& c, const std::vector<std::string>& env = {}) {
  torva_test::copy_files(TORVA_BIN_DIR, d.dir, {"PHONE.TDB", "PHONE.TDX"});
  std::string script = "key 1\ntype Half\nsnap before.png\n";
  script += std::string(c.open) + c.leave + "snap after.png\ntype Done\nkey F2\n";
  ASSERT_EQ(d.run({"TORVA11.EXE", "0", "15", "0", "1", "ACME", "1", "1"}, script, env), 0);
}

void expect_form_back(const PlannerDir& d) {
  EXPECT_FALSE(d.read("before.png").empty());
  EXPECT_TRUE(d.read("before.png") == d.read("after.png"));
  auto records = d.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(record_item(records[0], PROSPECT, 1), "HalfDone");
}

const OpenCase PHONE_CASES[] = {
    {"F5, Esc on the list", "key F5\n", "key ESC\n"},
    {"icon, Esc on the list", "click 145 59\n", "key ESC\n"},
    // No area code on file: its entry opens with the dial window.
    {"F5, a name, Esc in the dial window", "key F5\n", "key a\nkey ESC\nkey ESC\n"},
};

TEST(PlannerPopups, PhoneDialerLeftWithEsc) {
  for (const OpenCase& c : PHONE_CASES) {
    SCOPED_TRACE(c.what);
    PlannerDir d;
    open_over_form(d, c);
    expect_form_back(d);
    EXPECT_TRUE(d.shown_containing("Select Name Menu"));
  }
}

TEST(PlannerPopups, DiskStoreServesAndLeavesNoFiles) {
  PlannerDir d;
  open_over_form(d, PHONE_CASES[2], {"TORVA_XMS_KB=0"});
  expect_form_back(d);
  EXPECT_TRUE(d.shown_containing("Select Name Menu"));
  if (fs::exists(d.dir / "VIDEOBUF")) EXPECT_TRUE(fs::is_empty(d.dir / "VIDEOBUF"));
}

TEST(PlannerPopups, NoStoreNothingOpens) {
  PlannerDir d;
  torva_test::write_file(d.dir / "VIDEOBUF", "a plain file");
  open_over_form(d, {"F5", "key F5\n", "key SPACE\n"}, {"TORVA_XMS_KB=0"});
  expect_form_back(d);
  EXPECT_TRUE(d.shown("Not Enough Memory"));
  EXPECT_TRUE(d.shown("for Icon Utilities"));
  EXPECT_FALSE(d.shown_containing("Select Name Menu"));
  EXPECT_EQ(d.read("VIDEOBUF"), "a plain file");
}

}  // namespace
