// The load game panel over slot files the header writer builds: empty and
// description-less slots cannot be chosen, one selection at a time, "Load"
// hands the chosen slot's path to the restore (a recording double here) and
// a refused load shows the panel again; and the save list's reading of
// short, foreign and overlong headers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/save_header_writer.h"
#include "frontend/overlay_resources.h"
#include "frontend/startup_menu.h"
#include "frontend/startup_menu_fixture.h"
#include "gfx/presentation_flags.h"
#include "save/image_vars.h"

namespace {

std::vector<std::string>& RestoredPaths() {
  static std::vector<std::string> paths;
  return paths;
}

}  // namespace

// The double of the saved-game reader: records the path and refuses it.
int RestoreOriginalSavedGame(const char* path) {
  RestoredPaths().emplace_back(path);
  return 0;
}

namespace {

constexpr uint32_t kFontMask = 0x0F000000;

class LoadGamePanel : public StartupMenuTest {
 protected:
  void SetUp() override {
    StartupMenuTest::SetUp();
    InitializeOriginalOverlayResources();
    RestoredPaths().clear();
    ASSERT_EQ(mkdir("SavedGames", 0755), 0);
  }
  void TearDown() override {
    ReleaseOriginalOverlayResources();
    StartupMenuTest::TearDown();
  }
  static void PutSlot(int slot, const SaveHeaderFields& fields, size_t length = SIZE_MAX) {
    char path[32];
    snprintf(path, sizeof path, "SavedGames/%02d.sav", slot);
    Put(path, WriteSaveHeader(fields, length));
  }
  // The menu with the load panel open.
  void OpenPanel() {
    OpenMenu();
    SwitchOriginalStartupPanel(g_loadGameUiRoot);
  }
  static uint32_t Font(int32_t id) { return (Control(g_loadGameUiRoot, id)->flags & kFontMask) >> 24; }
  static bool Disabled(int32_t id) { return (Control(g_loadGameUiRoot, id)->flags & kControlDisabled) != 0; }
  static const char* BoundText(int32_t id) {
    OriginalControlNode* c = Control(g_loadGameUiRoot, id);
    return (c->flags & kControlTextBuffer) != 0 ? OriginalPayloadTarget<const char>(c->value) : "(unbound)";
  }
};

TEST_F(LoadGamePanel, WithoutSavedGamesEverySlotIsEmptyAndDisabled) {
  OpenPanel();
  EXPECT_STREQ(Caption(g_loadGameUiRoot, 1), "Load Game");
  for (int32_t slot = 0; slot < 7; ++slot) {
    EXPECT_STREQ(BoundText(5 + 2 * slot), "<Save Slot Empty>") << slot;
    EXPECT_STREQ(BoundText(6 + 2 * slot), "") << slot;
    EXPECT_TRUE(Disabled(5 + 2 * slot)) << slot;
    EXPECT_EQ(Font(5 + 2 * slot), 4u) << slot;
  }
  EXPECT_TRUE(Disabled(99));
  EXPECT_STREQ(Caption(g_loadGameUiRoot, 99), "Load");
  EXPECT_EQ(g_selectedSaveSlotIndex, -1);
}

TEST_F(LoadGamePanel, OneSlotIsSelectedAtATimeAndLoadPassesItsPath) {
  PutSlot(2, {"SAL5", "Second voyage", "Tortuga, June 1662"});
  PutSlot(3, {"SAL5", "No description", ""});
  PutSlot(5, {"SAL5", "Fifth voyage", "Nassau, May 1701"});
  OpenPanel();
  EXPECT_STREQ(BoundText(9), "Second voyage");
  EXPECT_STREQ(BoundText(16), "Nassau, May 1701");
  EXPECT_FALSE(Disabled(9));
  EXPECT_TRUE(Disabled(11)) << "a header without a description looks like an empty slot";
  EXPECT_FALSE(Disabled(15));
  Press(g_loadGameUiRoot, 9);
  EXPECT_FALSE(Disabled(99));
  Press(g_loadGameUiRoot, 15);
  EXPECT_EQ(Font(9), 4u);
  EXPECT_EQ(Font(15), 3u);
  EXPECT_EQ(g_selectedSaveSlotIndex, 5);
  memset(g_gamePaletteEntries, 0x40, sizeof g_gamePaletteEntries);
  Click(g_loadGameUiRoot, 99);
  ASSERT_EQ(RestoredPaths(), std::vector<std::string>{"SavedGames/05.sav"});
  // Refused: the panel stays, under the game palette, not faded out.
  EXPECT_EQ(g_activePanelRoot, g_loadGameUiRoot);
  EXPECT_EQ(memcmp(g_targetPalette, g_gamePaletteEntries, sizeof g_targetPalette), 0);
  EXPECT_EQ(g_presentationFlags & kPresentationFadedOut, 0u);
  Click(g_loadGameUiRoot, 100);
  EXPECT_EQ(g_activePanelRoot, g_mainMenuUiRoot);
}

TEST_F(LoadGamePanel, TheSaveListShowsWhatAHeaderHolds) {
  std::string longName(70, 'N');
  PutSlot(0, {"SAL5", "Cut short", "a description"}, 10);  // the magic and six bytes of the name
  PutSlot(1, {"XYZ9", "Foreign magic", "still listed"});
  PutSlot(4, {"SAL5", longName, std::string(200, 'D')});
  PopulateOriginalSaveList();
  EXPECT_STREQ(OriginalSaveSlotName(0), "Cut sh");
  EXPECT_STREQ(OriginalSaveSlotDescription(0), "");
  EXPECT_STREQ(OriginalSaveSlotName(1), "Foreign magic");
  EXPECT_STREQ(OriginalSaveSlotDescription(1), "still listed");
  EXPECT_EQ(std::string(OriginalSaveSlotName(4)), longName.substr(0, 63));
  EXPECT_EQ(strlen(OriginalSaveSlotDescription(4)), 127u);
  EXPECT_STREQ(OriginalSaveSlotName(6), "<Save Slot Empty>");
}

}  // namespace
