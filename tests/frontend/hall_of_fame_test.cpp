// The hall of fame: the scoring of an ended career, the entry rule with its
// ties, the masked file through the save guard, and the panel that shows
// the rows and writes them on OK.
#include "frontend/hall_of_fame.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "fixtures/hall_of_fame_writer.h"
#include "fixtures/process_runner.h"
#include "frontend/image_vars.h"
#include "frontend/startup_menu.h"
#include "frontend/startup_menu_fixture.h"
#include "runtime/log.h"
#include "save/save_guard.h"
#include "screens/aftermath/image_vars.h"
#include "world/image_vars.h"

namespace {

class HallOfFame : public StartupMenuTest {
 protected:
  void SetUp() override {
    StartupMenuTest::SetUp();
    InstallSaveGuard();
    strcpy(savedLog_, g_logPath);
    ASSERT_NE(getcwd(here_, sizeof here_), nullptr);
    strcpy(g_logPath, (std::string(here_) + "/test.log").c_str());
    ResetOriginalHallOfFameDefaults();
    og_alias_g_playerScoreTotal = 0;
    g_endgameOutcomeCode = 0;
  }
  void TearDown() override {
    strcpy(g_logPath, savedLog_);
    ResetOriginalHallOfFameDefaults();
    StartupMenuTest::TearDown();
  }
  static std::vector<uint8_t> FileBytes() {
    std::ifstream in(kHallOfFamePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  int Logged(const std::string& line) {
    int count = 0;
    for (const std::string& logged : ReadLines(std::string(here_) + "/test.log")) count += logged == line;
    return count;
  }
  // A career ended in a running game with the outcome code and fame.
  static void EndCareer(uint8_t code, uint32_t fame) {
    g_endgameOutcomeState = kCareerStateRunning;
    g_endgameOutcomeCode = code;
    og_alias_g_playerScoreTotal = fame;
  }
  char here_[4096];
  char savedLog_[kLogPathSize];
};

TEST_F(HallOfFame, ScoringByOutcomeAndState) {
  struct Case {
    uint32_t state;
    uint8_t code;
    uint32_t stateAfter, fameAfter;
  } cases[] = {
      {kCareerStateRunning, 0, kCareerEndKilled, 30000},   {kCareerStateRunning, 2, kCareerEndKilled, 30000},
      {kCareerStateRunning, 3, kCareerEndKilled, 30000},   {kCareerStateRunning, 1, kCareerStateNone, 40000},
      {kCareerStateRunning, 4, kCareerEndVotedOut, 20000}, {kCareerStateRunning, 5, kCareerEndRetired, 40000},
      {kCareerStateRunning, 6, kCareerStateNone, 40000},   {kCareerStateRunning, 255, kCareerStateNone, 40000},
      {kCareerEndHanged, 0, kCareerEndHanged, 10000},      {kCareerEndRetired, 0, kCareerEndRetired, 40000},
  };
  for (const Case& c : cases) {
    g_endgameOutcomeState = c.state;
    g_endgameOutcomeCode = c.code;
    og_alias_g_playerScoreTotal = 40000;
    ScoreOriginalCareerEnd();
    EXPECT_EQ(g_endgameOutcomeState, c.stateAfter) << c.state << " " << int{c.code};
    EXPECT_EQ(og_alias_g_playerScoreTotal, c.fameAfter) << c.state << " " << int{c.code};
  }
  // 32-bit arithmetic: fame x 75 wraps before the division.
  EndCareer(0, 0x10000000);
  ScoreOriginalCareerEnd();
  EXPECT_EQ(og_alias_g_playerScoreTotal, uint32_t(0x10000000u * 75u) / 100u);
}

TEST_F(HallOfFame, AKilledCareerEntersBelowTheRowsItDoesNotBeatAndTheLastRowDrops) {
  EndCareer(0, 40000);
  strcpy(og_alias_g_currentPlayerName, "Nell Fairweather");
  og_alias_g_startupDefaults.startYear = 1660;
  g_currentDate.year = 1672;
  og_alias_g_visitScore = 77;
  OpenMenu();  // reads no file, scores, opens the hall of fame
  ASSERT_EQ(g_activePanelRoot, g_hallOfFameUiRoot);
  OriginalUiRoot* panel = g_hallOfFameUiRoot;
  EXPECT_STREQ(Caption(panel, 1), "Dadedar Hall Of Fame");
  EXPECT_STREQ(Caption(panel, 6), "Infamy");
  EXPECT_STREQ(Caption(panel, 23), "40170");
  EXPECT_STREQ(Caption(panel, 30), "Nell Fairweather");
  EXPECT_STREQ(Caption(panel, 31), "1660 - 1672");
  EXPECT_STREQ(Caption(panel, 33), "30000");
  EXPECT_STREQ(Caption(panel, 34), "77");
  EXPECT_STREQ(Caption(panel, 35), "Killed");
  EXPECT_STREQ(Caption(panel, 43), "25371");
  EXPECT_STREQ(Caption(panel, 103), "2996");  // 1241 dropped out
  EXPECT_STREQ(Caption(panel, 99), "OK");
  EXPECT_EQ(g_hallOfFameRows[2].endCode, kCareerEndKilled);
}

TEST_F(HallOfFame, NoRowIsEnteredWithoutFameAboveARow) {
  struct Case {
    uint32_t state, fame;
  } cases[] = {{kCareerEndRetired, 0}, {kCareerEndRetired, 1241}, {kCareerStateNone, 99999}};
  for (const Case& c : cases) {
    ResetOriginalHallOfFameDefaults();
    g_endgameOutcomeState = c.state;
    og_alias_g_playerScoreTotal = c.fame;
    EXPECT_EQ(EnterOriginalCareerInHallOfFame(), 0) << c.fame;
    EXPECT_EQ(g_hallOfFameRows[9].fame, 1241u);
  }
  // One above the lowest row takes its place.
  og_alias_g_playerScoreTotal = 1242;
  g_endgameOutcomeState = kCareerEndHanged;
  EXPECT_EQ(EnterOriginalCareerInHallOfFame(), 1);
  EXPECT_EQ(g_hallOfFameRows[9].fame, 1242u);
  EXPECT_EQ(g_hallOfFameRows[8].fame, 2996u);
}

TEST_F(HallOfFame, TheMaskedFileRoundTripsThroughTheGuard) {
  std::vector<HallOfFameFixtureRow> rows = DemoHallOfFameRows();
  mkdir("SavedGames", 0755);
  Put(kHallOfFamePath, WriteHallOfFameFile(rows));
  ReadOriginalHallOfFame();
  EXPECT_STREQ(g_hallOfFameRows[0].name, "Perrin Saltash");
  EXPECT_STREQ(g_hallOfFameRows[3].career, "1663 - 1673");
  EXPECT_STREQ(g_hallOfFameRows[9].flagship, "Fair Wind");
  EXPECT_EQ(g_hallOfFameRows[1].fame, 55000u);
  EXPECT_EQ(g_hallOfFameRows[2].infamy, 200u);
  EXPECT_EQ(g_hallOfFameRows[5].endCode, 29u);
  ASSERT_EQ(unlink(kHallOfFamePath), 0);
  WriteOriginalHallOfFame();
  EXPECT_EQ(FileBytes(), WriteHallOfFameFile(rows));
}

TEST_F(HallOfFame, WriteCreatesTheDirectoryAndTheDefaultsRoundTrip) {
  WriteOriginalHallOfFame();
  ASSERT_EQ(FileBytes().size(), kHallOfFameFileBytes);
  g_hallOfFameRows[4].fame = 1;
  ReadOriginalHallOfFame();
  EXPECT_EQ(g_hallOfFameRows[4].fame, 15860u);
  EXPECT_EQ(FileBytes()[0], uint8_t('A' ^ kHallOfFameMask));
}

TEST_F(HallOfFame, AShortFileIsRefusedAndTheRowsStay) {
  mkdir("SavedGames", 0755);
  Put(kHallOfFamePath, WriteHallOfFameFile(DemoHallOfFameRows(), 2039));
  ReadOriginalHallOfFame();
  EXPECT_EQ(g_hallOfFameRows[0].fame, 50437u);
  EXPECT_EQ(Logged("save-guard: refusing to load a 2039-byte HallOfFame.dat (the fixed records alone are 2040 bytes)"),
            1);
}

TEST_F(HallOfFame, TextsFromTheFileEndInsideTheirFields) {
  std::vector<HallOfFameFixtureRow> rows = DemoHallOfFameRows();
  rows[0].name = std::string(64, 'N');
  rows[7].career = std::string(64, 'C');
  rows[9].flagship = std::string(64, 'F');
  mkdir("SavedGames", 0755);
  Put(kHallOfFamePath, WriteHallOfFameFile(rows));
  ReadOriginalHallOfFame();
  EXPECT_EQ(strlen(g_hallOfFameRows[0].name), 63u);
  EXPECT_EQ(strlen(g_hallOfFameRows[7].career), 63u);
  EXPECT_EQ(strlen(g_hallOfFameRows[9].flagship), 63u);
}

TEST_F(HallOfFame, AGameEndedFromTheLogBookAddsNoRowButOkStillWritesTheFile) {
  g_endgameOutcomeState = kCareerStateNone;
  og_alias_g_playerScoreTotal = 99999;
  OpenMenu();
  ASSERT_EQ(g_activePanelRoot, g_hallOfFameUiRoot);
  EXPECT_STREQ(Caption(g_hallOfFameUiRoot, 13), "50437");
  EXPECT_STREQ(Caption(g_hallOfFameUiRoot, 105), "Hanged");
  EXPECT_TRUE(FileBytes().empty());
  Click(g_hallOfFameUiRoot, 99);
  EXPECT_EQ(g_activePanelRoot, g_creditsUiRoot);
  EXPECT_EQ(FileBytes().size(), kHallOfFameFileBytes);
}

// Every row lies below the one before it and below the headings, and
// every text, "Voted Out" and the longest default names among them, fits
// its cell: the demo layout once lent a row's id to the panel's backdrop
// and cut the End column.
TEST_F(HallOfFame, EveryCellShowsItsWholeTextInItsRow) {
  g_endgameOutcomeState = kCareerStateNone;
  OpenMenu();
  OriginalUiRoot* panel = g_hallOfFameUiRoot;
  ASSERT_EQ(g_activePanelRoot, panel);
  RECT above{};
  ASSERT_NE(ResolveOriginalRootControlRectangle(panel, 2, &above), 0);
  for (int32_t row = 0; row <= 10; ++row) {
    RECT lowest = above;
    for (int32_t column = 0; column < 6; ++column) {
      int32_t id = row == 0 ? 2 + column : 10 * row + column;
      RECT cell{};
      ASSERT_NE(ResolveOriginalRootControlRectangle(panel, id, &cell), 0) << id;
      if (row > 0) {
        EXPECT_GT(cell.top, above.bottom) << id;
      }
      EXPECT_TRUE(CaptionFits(panel, id)) << Caption(panel, id);
      if (cell.bottom > lowest.bottom) lowest = cell;
    }
    above = lowest;
  }
  EXPECT_STREQ(Caption(panel, 65), "Voted Out");
}

}  // namespace
