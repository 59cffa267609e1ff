// The new game panel driven by event records: the name edits and their
// hand-over, the year buttons at the ends of their range, the start town
// and description by year, Begin's names, and the record's bytes.
#include "frontend/new_game_panel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/new_game.h"
#include "frontend/startup_menu_fixture.h"
#include "runtime/arena.h"
#include "runtime/image_vars.h"
#include "runtime/random.h"
#include "ships/image_vars.h"
#include "world/image_vars.h"

namespace {

class NewGamePanel : public StartupMenuTest {
 protected:
  void SetUp() override {
    StartupMenuTest::SetUp();
    OpenMenu();
    Click(g_mainMenuUiRoot, 1);
    panel_ = g_newGameUiRoot;
    ASSERT_EQ(g_activePanelRoot, panel_);
  }
  StartupDefaultsRecord& Record() { return og_alias_g_startupDefaults; }
  // Steps the year by the buttons from the current one to the target.
  void StepTo(int year) {
    while (Record().startYear < year) Press(panel_, 10);
    while (Record().startYear > year) Press(panel_, 8);
  }
  const char* Description() {
    OriginalControlNode* c = Control(panel_, 16);
    if ((c->flags & kControlTextBuffer) == 0) return nullptr;
    return OriginalPayloadTarget<const char>(c->value);
  }
  OriginalUiRoot* panel_ = nullptr;
};

TEST_F(NewGamePanel, ActivationFillsTheControlsAndEditsTheCaptainsName) {
  EXPECT_STREQ(Caption(panel_, 3), Record().captainName);
  EXPECT_STREQ(Caption(panel_, 6), Record().flagshipName);
  EXPECT_STREQ(Caption(panel_, 9), "1625");
  EXPECT_STREQ(Caption(panel_, 12), g_townNames[kStartTownTortuga]);
  EXPECT_STREQ(Caption(panel_, 15), "Begin");
  struct Row {
    const char* expected;
    int32_t id;
  } figures[] = {{"Sailors", 51}, {"50", 52}, {"Food", 53},    {"12.0", 54}, {"Gunners", 55},    {"255", 56},
                 {"Cannons", 57}, {"96", 58}, {"Marines", 59}, {"50", 60},   {"Ammunition", 61}, {"5.0", 62}};
  for (const Row& row : figures) EXPECT_STREQ(Caption(panel_, row.id), row.expected) << row.id;
  EXPECT_EQ(context_.editControl, Control(panel_, 3));
  EXPECT_EQ(context_.editCapacity, kCaptainNameCapacity);
  std::string text = DemoStartYearTexts()[0].text;
  EXPECT_EQ(Description(), text.substr(0, text.size() - 1));
}

TEST_F(NewGamePanel, EndingOneNameEditStartsTheOther) {
  strcpy(Control(panel_, 3)->caption, "Anne Bonny");
  Click(panel_, 3);
  EXPECT_STREQ(Record().captainName, "Anne Bonny");
  EXPECT_EQ(context_.editControl, Control(panel_, 6));
  EXPECT_EQ(context_.editCapacity, kFlagshipNameCapacity);
  strcpy(Control(panel_, 6)->caption, "Revenge");
  Click(panel_, 6);
  EXPECT_STREQ(Record().flagshipName, "Revenge");
  EXPECT_EQ(context_.editControl, Control(panel_, 3));
  Press(panel_, 5);
  EXPECT_EQ(context_.editControl, Control(panel_, 6));
  Press(panel_, 2);
  EXPECT_EQ(context_.editControl, Control(panel_, 3));
}

TEST_F(NewGamePanel, TheYearButtonsStopAt1625And1720) {
  Press(panel_, 8);
  EXPECT_EQ(Record().startYear, 1625);
  StepTo(1720);
  EXPECT_EQ(Record().startYear, 1720);
  Press(panel_, 10);
  EXPECT_EQ(Record().startYear, 1720);
  EXPECT_STREQ(Caption(panel_, 9), "1720");
}

TEST_F(NewGamePanel, TheStartTownAndDescriptionFollowTheYear) {
  struct Row {
    uint8_t town;
    const char* description;  // null: the control shows no text
    int year;
  } rows[] = {{kStartTownTortuga, nullptr, 1655},
              {kStartTownPortRoyal, "Port Royal", 1660},
              {kStartTownPortRoyal, nullptr, 1690},
              {kStartTownNassau, "", 1695},
              {kStartTownTortuga, "The buccaneers", 1625}};
  for (const Row& row : rows) {
    StepTo(row.year);
    EXPECT_EQ(Record().startTown, row.town) << row.year;
    EXPECT_STREQ(Caption(panel_, 12), g_townNames[row.town]) << row.year;
    const char* text = Description();
    if (row.description == nullptr) {
      EXPECT_EQ(text, nullptr) << row.year;
    } else {
      ASSERT_NE(text, nullptr) << row.year;
      EXPECT_EQ(std::string(text).rfind(row.description, 0), 0u) << row.year << ": " << text;
      EXPECT_EQ(strchr(text, '\n'), nullptr) << "the closing line break gives way to the NUL";
    }
  }
}

TEST_F(NewGamePanel, BeginTakesBothCaptionsAndNamesAnUnnamedFlagship) {
  Control(panel_, 3)->caption[0] = 0;
  Control(panel_, 6)->caption[0] = 0;
  StepTo(1660);
  OriginalSrand(9);
  int32_t draw = OriginalRand();
  OriginalSrand(9);
  Click(panel_, 15);
  uint8_t expected[132] = {};
  expected[0] = 1660 & 0xff, expected[1] = 1660 >> 8;
  expected[2] = kStartTownPortRoyal;
  strcpy(reinterpret_cast<char*>(expected + 67), g_shipNamesGeneric[draw & 63]);
  expected[131] = og_alias_g_defaultStartingShipClass;
  for (size_t i = 0; i < sizeof expected; ++i) EXPECT_EQ(g_startupDefaults[i], expected[i]) << "byte " << i;
  EXPECT_EQ(sizeof(StartupDefaultsRecord), 132u);
  EXPECT_EQ(g_pendingViewCallback, InitializeOriginalNewGameTransition);
  EXPECT_NE(g_presentationFlags & kPresentationFading, 0u);
}

TEST_F(NewGamePanel, BeginKeepsNamesTheBuilderTyped) {
  strcpy(Control(panel_, 3)->caption, "Calico Jack");
  strcpy(Control(panel_, 6)->caption, "Ranger");
  Click(panel_, 15);
  EXPECT_STREQ(Record().captainName, "Calico Jack");
  EXPECT_STREQ(Record().flagshipName, "Ranger");
}

// Mended: leaving the panel ends its name edit, which would otherwise take
// the keys of the main menu and its quit prompt.
TEST_F(NewGamePanel, MainMenuEndsTheEditAndKeepsTheChoicesUntilTheMenuResetsThem) {
  StepTo(1700);
  Click(panel_, 14);
  EXPECT_EQ(g_activePanelRoot, g_mainMenuUiRoot);
  EXPECT_EQ(context_.editControl, nullptr);
  EXPECT_EQ(Record().startYear, 1625) << "the main menu resets the defaults";
}

TEST(StartupDescription, TheLastByteGivesWayToTheNul) {
  struct Row {
    const char* expected;
    std::string file;
  } rows[] = {{"", ""}, {"", "x"}, {"abc", "abc\n"}, {"two\nlines", "two\nlines\n"}};
  for (const Row& row : rows) {
    char* text = MakeOriginalStartupDescription(reinterpret_cast<const uint8_t*>(row.file.data()),
                                                static_cast<uint32_t>(row.file.size()));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, row.expected);
    EXPECT_GT(OriginalAllocationSize(text), row.file.size());
    OriginalFree(text);
  }
  EXPECT_EQ(LoadOriginalStartupDescriptionFile("no/such/1625.txt"), nullptr);
}

}  // namespace
