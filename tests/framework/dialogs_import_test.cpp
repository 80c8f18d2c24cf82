// The import utility's title and the panels that the dialogs of the import
// kinds draw in their own box: the texts, their places and colours as the
// text log records them, the plural of the counts and the box left on screen
// by the import-more question.
#include <cstring>

#include "frame_fixture.h"
#include "framework/windows/import_panels.h"
#include "framework/windows/screen.h"
#include "platform/text.h"

using namespace frame_test;

namespace {

using Texts = std::vector<std::string>;

// The dialogs take the file name from this global, not as an argument, so it has to be set before
// ask_dialog_buttons; a name longer than the buffer is cut.
void set_file_name(const char* name) {
  std::snprintf(import_file_name, sizeof import_file_name, "%s", name);
}

// The log lines from the first one with text `from`, up to (without) `to`.
std::vector<TextLine> log_between(const std::string& from, const std::string& to) {
  // The start is tested before the stop, so a `to` logged ahead of `from` is ignored. Without a
  // `from` the result is empty; without a later `to` it runs to the end of the log.
  std::vector<TextLine> all = text_log();
  std::vector<TextLine> out;
  bool in = false;
  for (const TextLine& t : all) {
    if (t.text == from) in = true;
    if (in && t.text == to) break;
    if (in) out.push_back(t);
  }
  return out;
}

// The panels' body text: HLV13 with inter value 2, face 33.
void use_body_font() {
  // The expected positions are measured with txt_string_width in the current text style, and a
  // dialog leaves its own style behind, so this has to run after the dialog and before measuring.
  txt_set_font(font_hlv13);
  txt_set_spacing(0);
  txt_set_inter(2);
  txt_set_face(33);
}

Texts texts_of(const std::vector<TextLine>& lines) {
  Texts out;
  for (const TextLine& t : lines) out.push_back(t.text);
  return out;
}

TEST(ImportTitle, NamesTheDatabaseByKindAndFramesBelowTen) {
  struct Case {
    int16_t kind;
    const char* name;
    bool action_title;
    int frame_bottom;   // 0: no frame
  };
  // Kinds 17, 28 and 10 share the names of 7, 8 and 9 but get no "Action Window" title. Of these
  // three only 17 has a frame, and it ends at 280 instead of 250.
  const Case cases[] = {
      {7, "Calendar", true, 250},        {8, "Activity Tickler", true, 250},
      {2, "Phone List", true, 250},      {3, "Product Manager", true, 250},
      {9, "Customer List", true, 250},   {17, "Calendar", false, 280},
      {28, "Activity Tickler", false, 0}, {10, "Customer List", false, 0},
  };
  for (const Case& c : cases) {
    start_headless("");
    // A black page makes the corner test below mean something: colour 5 there can only come from
    // the frame, and 0 shows that none was drawn.
    gfx_set_color(0);
    gfx_fill_rect(0, 0, 639, 349);
    draw_import_title(c.kind, 160, 120);
    Texts expected;
    if (c.action_title) expected.push_back("Action Window");
    // Each title line is logged twice because it is drawn in two passes.
    for (const char* t : {c.name, c.name, "Database Import Utility", "Database Import Utility"}) expected.push_back(t);
    EXPECT_EQ(logged_texts(), expected) << c.kind;
    std::vector<TextLine> log = text_log();
    // The action title, when present, takes entry 0 and moves the name to entry 1.
    const TextLine& name = log[c.action_title ? 1 : 0];
    EXPECT_EQ(name.x, 319);
    EXPECT_EQ(name.y, 136);
    EXPECT_EQ(name.font, "HLV20");
    EXPECT_EQ(log.back().x, 320);
    EXPECT_EQ(log.back().y, 156);
    EXPECT_EQ(gfx_get_pixel(0, 160, 120), c.frame_bottom ? 5 : 0) << c.kind;
    if (c.frame_bottom) {
      EXPECT_EQ(gfx_get_pixel(0, 480, c.frame_bottom), 5) << c.kind;
    }
    EXPECT_STREQ(set_import_database_name(c.kind), c.name);
  }
}

TEST(ImportDialogs, FileErrorsShowTheHeadingAndTheNameInTheirLine) {
  // Kinds 600 and 620 at height 60: the panels at (160, 77), the buttons at
  // (205, 172).
  start_headless("key x\nwait 1\n");
  set_file_name("NOFILE.TXT");
  EXPECT_EQ(ask_dialog_buttons(DLG_FILE_NOT_FOUND, 60), 2);
  // Entries 0 and 1 are the heading's two passes, 2 to 4 the first pass of the name line, 5 to 7
  // its second pass, and 8 and 9 the line below.
  std::vector<TextLine> panel = log_between("ERROR", "Try Again");
  EXPECT_EQ(texts_of(panel), (Texts{"ERROR", "ERROR", "File '", "NOFILE.TXT", "'", "File '", "NOFILE.TXT", "'",
                                    "Can't Be Found or Doesn't Exist", "Can't Be Found or Doesn't Exist"}));
  EXPECT_EQ(panel[0].x, 319);
  EXPECT_EQ(panel[0].y, 136);
  use_body_font();
  int w = txt_string_width("File '");
  int n = txt_string_width("NOFILE.TXT");
  // Only the opening text and the name count for centring, not the closing quote or the gaps. With
  // w + n = 101 the half is cut to 50 and the line starts at 317 - 50 = 267.
  int start = 160 + 157 - (w + n) / 2;
  EXPECT_EQ(panel[2].x, start);
  EXPECT_EQ(panel[2].y, 162);
  // The name stands 3 pixels after the opening text and the closing quote 2 after the name; the
  // second pass repeats the line one pixel to the right.
  EXPECT_EQ(panel[3].x, start + w + 3);
  EXPECT_EQ(panel[4].x, start + w + 3 + n + 2);
  EXPECT_EQ(panel[5].x, start + 1);
  EXPECT_EQ(panel[8].y, 179);

  start_headless("key t\nwait 1\n");
  set_file_name("ABCDEFGHI.TX");
  EXPECT_EQ(ask_dialog_buttons(DLG_BAD_FILE_NAME, 60), 1);
  panel = log_between("ERROR", "Try Again");
  EXPECT_EQ(texts_of(panel), (Texts{"ERROR", "ERROR", "'", "ABCDEFGHI.TX", "' Isn't A Valid File Name", "'",
                                    "ABCDEFGHI.TX", "' Isn't A Valid File Name", "File Names Must Be 1 to 8 Characters",
                                    "File Names Must Be 1 to 8 Characters"}));
  use_body_font();
  int q = txt_string_width("'");
  int t = txt_string_width("' Isn't A Valid File Name");
  n = txt_string_width("ABCDEFGHI.TX");
  // Here all three pieces count for the centring, around 158 instead of 157, and both gaps are 2
  // pixels.
  start = 160 + 158 - (q + t + n) / 2;
  EXPECT_EQ(panel[2].x, start);
  EXPECT_EQ(panel[3].x, start + q + 2);
  EXPECT_EQ(panel[4].x, start + q + 2 + n + 2);
  EXPECT_EQ(panel[8].x, 320);
  EXPECT_EQ(panel[9].x, 320);
}

TEST(ImportDialogs, CountsPanelSaysRecordWithoutSOnlyForOne) {
  // The counts panel at (160, 112): rows at y 172, 186, 200 and 214, each
  // drawn twice, the number at x 189.
  struct Case {
    // 32 bits wide, as 70000 would not fit in an int16_t.
    int32_t loaded, duplicates, bad;
    std::vector<Texts> rows;
  };
  // The first row shows the sum of the three counts: 1 + 0 + 2 = 3 and 0 + 1 + 70000 = 70001. The
  // plural "s" is a text piece of its own, so a count of 1 makes its row one piece shorter, while
  // 0 keeps the "s".
  const Case cases[] = {
      {1, 0, 2,
       {{"3", "Records from '", "SCHED.TXT", "' Found"},
        {"1", "Record", " Successfully Loaded"},
        {"0", "Duplicate Record", "s", " Not Loaded"},
        {"2", "Bad Record", "s", " Not Loaded"}}},
      {0, 1, 70000,
       {{"70001", "Records from '", "SCHED.TXT", "' Found"},
        {"0", "Record", "s", " Successfully Loaded"},
        {"1", "Duplicate Record", " Not Loaded"},
        {"70000", "Bad Record", "s", " Not Loaded"}}},
  };
  for (const Case& c : cases) {
    start_headless("key m\nwait 1\n");
    set_file_name("SCHED.TXT");
    records_loaded = c.loaded;
    duplicates_count = c.duplicates;
    bad_records_count = c.bad;
    program_number = 7;
    paint_pattern(0);
    paint_pattern(1);
    EXPECT_EQ(ask_dialog_buttons(DLG_IMPORT_MORE, 90), 1);
    std::vector<TextLine> log = text_log();
    for (int row = 0; row < 4; ++row) {
      Texts drawn;
      std::vector<int> xs;
      for (const TextLine& t : log) {
        // The font is tested too, so that a text in another font at the same height is not taken
        // for part of the row.
        if (t.y == 172 + 14 * row && t.font == "HLV13") {
          drawn.push_back(t.text);
          xs.push_back(t.x);
        }
      }
      // A row is drawn whole and then whole again, so the second pass begins at index
      // rows[row].size(): entry 3 for "1 Record Successfully Loaded", entry 4 for the row with the
      // "s". It stands one pixel further right, at 190.
      Texts twice = c.rows[row];
      twice.insert(twice.end(), c.rows[row].begin(), c.rows[row].end());
      EXPECT_EQ(drawn, twice) << "row " << row;
      ASSERT_FALSE(xs.empty());
      EXPECT_EQ(xs[0], 189);
      EXPECT_EQ(xs[c.rows[row].size()], 190);
    }
    // The title keeps its distance of 16 from the top of its panel, 112 + 16 = 128, as 120 gives
    // 136 in the title test. With no title logged, at() throws instead of reading an empty list.
    EXPECT_EQ(log_between("Calendar", "Database Import Utility").at(0).y, 128);
    // The question blinks nine rounds at y 237 and the box stays on screen.
    int questions = 0;
    // Each match adds 1; nine rounds with two passes each make 18.
    for (const TextLine& t : log) questions += t.text == "Import Another File ?" && t.y == 237;
    EXPECT_EQ(questions, 18);
    EXPECT_EQ(gfx_get_pixel(0, 160, 110), 5);
  }
}

TEST(ImportDialogs, CountsAnswerByKeyAndByClick) {
  // Kind 640 at height 90: buttons at (205, 222), clicked at y 259..279.
  struct Case {
    const char* script;
    int16_t answer;
  };
  // M is the left button and Esc answers 0; Enter, which names no button, counts as the right one.
  // The clicks hit the middle of each button.
  const Case cases[] = {{"key M\n", 1}, {"key ESC\n", 0}, {"key ENTER\n", 2},
                        {"click 270 269\n", 1}, {"click 370 269\n", 2}};
  for (const Case& c : cases) {
    start_headless(std::string(c.script) + "wait 1\n");
    EXPECT_EQ(ask_dialog_buttons(DLG_IMPORT_MORE, 90), c.answer) << c.script;
  }
}

}  // namespace
