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

// The RGB pixels of a rectangle of a snapshot (empty when it cannot be read).
std::vector<uint8_t> snapshot_part(const fs::path& path, int x1, int y1, int x2, int y2) {
  const std::vector<uint8_t> rgb = torva_test::snapshot_rgb(path);
  if (rgb.empty()) return {};
  std::vector<uint8_t> part;
  for (int y = y1; y <= y2; ++y)
    part.insert(part.end(), rgb.begin() + (y * 640 + x1) * 3, rgb.begin() + (y * 640 + x2 + 1) * 3);
  return part;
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

TEST(PlannerPopups, CalendarAndTicklerLeftWithEsc) {
  const OpenCase cases[] = {
      {"F11", "key F11\n", "key ESC\n"},
      {"calendar icon", "click 95 59\n", "key ESC\n"},
      {"F12", "key F12\n", "key ESC\n"},
      {"tickler icon", "click 45 59\n", "key ESC\n"},
      {"F11, today's page, Esc twice", "key F11\n", "key 1\nkey ESC\nkey ESC\n"},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlannerDir d;
    open_over_form(d, c);
    expect_form_back(d);
    EXPECT_TRUE(d.shown_containing("Main Menu"));
  }
}

// The calendar's day page, the tickler opened from it and closed, then the
// calendar closed: each close gives back the screen under that accessory.
TEST(PlannerPopups, TicklerInsideTheCalendar) {
  struct Case {
    const char* open_tickler;   // on the calendar's day page, whose tickler icon stands at (105, 45)
    const char* store;
  } cases[] = {
      {"key F12\n", "TORVA_XMS_KB=16384"},
      {"key F12\n", "TORVA_XMS_KB=0"},
      {"click 125 59\n", "TORVA_XMS_KB=16384"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.open_tickler) + c.store);
    PlannerDir d;
    open_over_form(d,
                   {"nested", (std::string("key F11\nkey 1\nsnap day.png\n") + c.open_tickler).c_str(),
                    "snap tickler.png\nkey ESC\nsnap day_again.png\nkey ESC\nkey ESC\n"},
                   {c.store});
    expect_form_back(d);
    EXPECT_TRUE(d.shown_containing("Activity Tickler  Main Menu"));
    EXPECT_FALSE(d.read("day.png") == d.read("tickler.png"));
    EXPECT_TRUE(d.read("day.png") == d.read("day_again.png"));
    EXPECT_FALSE(fs::exists(d.dir / "VIDEOBUF"));
  }
}

// A right click turns the dialer's icon into its keycon; it stays so over
// the openings and closings of the pop-ups and the header's redraws, while
// the other icons keep their pictures.
TEST(PlannerPopups, AToggledIconStaysToggled) {
  PlannerDir d;
  open_over_form(d,
                 {"toggles", "snap plain.png\nrclick 145 59\nwait 1\nsnap toggled.png\nkey F11\nkey ESC\n",
                  "snap calendar.png\nkey F5\nkey ESC\nsnap dialer.png\nclick 545 59\nwait 1\nsnap hidden.png\n"
                  "click 600 319\nwait 1\nsnap shown.png\nkey F12\nkey ESC\n"});
  const fs::path dir = d.dir;
  auto icons = [&dir](const char* name) { return snapshot_part(dir / (std::string(name) + ".png"), 20, 45, 170, 73); };
  ASSERT_FALSE(icons("toggled").empty());
  EXPECT_NE(icons("toggled"), icons("plain"));
  EXPECT_EQ(icons("calendar"), icons("toggled"));
  EXPECT_EQ(icons("dialer"), icons("toggled"));
  EXPECT_EQ(icons("shown"), icons("toggled"));
  EXPECT_EQ(icons("after"), icons("toggled"));
  // Hidden keycons: the dialer's keycon at its place in the bottom row.
  EXPECT_EQ(snapshot_part(dir / "hidden.png", 442, 305, 482, 333), snapshot_part(dir / "toggled.png", 125, 45, 165, 73));
}

// Without XMS only the disk store can keep the screen: the dialer opens and
// the form comes back, and of VIDEOBUF only what was there before is left.
TEST(PlannerPopups, DiskStoreServesAndLeavesNoFiles) {
  PlannerDir d;
  fs::create_directory(d.dir / "VIDEOBUF");
  torva_test::write_file(d.dir / "VIDEOBUF" / "KEEP.TXT", "the user's");
  open_over_form(d, PHONE_CASES[2], {"TORVA_XMS_KB=0"});
  expect_form_back(d);
  EXPECT_TRUE(d.shown_containing("Select Name Menu"));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(d.dir / "VIDEOBUF")) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"KEEP.TXT"});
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
