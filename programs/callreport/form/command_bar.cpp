// The command bar tables of the call report build: the two bars of the
// report's edit screens (bar 1 on the first screen, bar 7 on the second),
// with layout 11 for a new report and layout 7, with Delete and Export, for
// a stored one. The select lists' bar 5 and the day screens' bar 54 are the
// shared build's; the planner's layouts have no keys here.
#include "framework/menus/command_bar.h"
#include "programs/callreport/form/call_report_form.h"

namespace {

constexpr uint8_t K_ESC = 27, K_F1 = 0x3B, K_F2 = 0x3C, K_F3 = 0x3D, K_F4 = 0x3E, K_F6 = 0x40, K_F10 = 0x44;

const BarLayout LAYOUTS[] = {
    {11, 4, 307, 1, 0, 0, {{K_ESC, 80}, {K_F2, 190}, {K_F3, 300}, {K_F6, 410}, {K_F10, 520}}},
    {7, 5, 307, 1, 0, 0, {{K_ESC, 63}, {K_F1, 158}, {K_F2, 253}, {K_F4, 348}, {K_F6, 443}, {K_F10, 538}}},
    {30, -1, 0, 0, 0, 0, {}},
    {14, -1, 0, 0, 0, 0, {}},
    {16, -1, 0, 0, 0, 0, {}},
    {6, -1, 0, 0, 0, 0, {}},
};

const BarId IDS[] = {
    {1, 11, 4, {SCREEN_CALL_FIRST_STORED}, 7, 5, 0},
    {7, 11, 4, {SCREEN_CALL_SECOND_STORED}, 7, 5, 0},
};

const BarCaptionRow CAPTIONS[] = {
    {1, SCREEN_CALL_FIRST_NEW,
     {{"Exit", 88}, {"Save & Exit", 176}, {"Save & Return", 282}, {"Next Screen", 395}, {"Help", 526}}},
    {1, SCREEN_CALL_FIRST_STORED,
     {{"Exit", 71}, {"Delete", 159}, {"Save & Exit", 240}, {"Export", 350}, {"Next Screen", 428}, {"Help", 544}}},
    {7, SCREEN_CALL_SECOND_NEW,
     {{"Exit", 88}, {"Save & Exit", 176}, {"Save & Return", 282}, {"Previous Screen", 384}, {"Help", 526}}},
    {7, SCREEN_CALL_SECOND_STORED,
     {{"Exit", 71}, {"Delete", 159}, {"Save & Exit", 240}, {"Export", 350}, {"Previous Screen", 416},
      {"Help", 544}}},
};

}  // namespace

const CommandBarBuild callreport_command_bar_tables = {
    LAYOUTS, sizeof(LAYOUTS) / sizeof(LAYOUTS[0]), IDS,  sizeof(IDS) / sizeof(IDS[0]),
    CAPTIONS, sizeof(CAPTIONS) / sizeof(CAPTIONS[0]), &shared_command_bar,
};
