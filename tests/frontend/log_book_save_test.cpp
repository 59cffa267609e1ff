// The log book's load, save and options panels over slot files the header
// writer builds and a recording double of the saved-game writer; and the
// save description's forms over a small table of towns.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/image_vars.h"
#include "fixtures/options_writer.h"
#include "fixtures/save_header_writer.h"
#include "frontend/log_book.h"
#include "frontend/log_book_fixture.h"
#include "frontend/options_file.h"
#include "frontend/save_description.h"
#include "save/image_vars.h"
#include "save/save_guard.h"
#include "save/saved_game.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

struct SaveCall {
  std::string path, name, description;
};
struct SaveDouble {
  std::vector<SaveCall> calls;
  bool commits = true;
};
SaveDouble& Saves() {
  static SaveDouble saves;
  return saves;
}

}  // namespace

// The double of the saved-game writer: records what it was given and
// commits or not as the test asks.
void SerializeOriginalGameToSaveFile(const char* path, const char* name, const char* description) {
  SaveGuardBeginSave();
  Saves().calls.push_back({path, name, description});
  g_lastSaveCommitted = Saves().commits ? 1 : 0;
}

namespace {

constexpr int32_t kAction = 99, kCancel = 100, kRefusal = 1000, kRefusalOk = 1001;

class LogBookSlots : public LogBookTest {
 protected:
  void SetUp() override {
    LogBookTest::SetUp();
    Saves() = SaveDouble{};
    ASSERT_EQ(mkdir("SavedGames", 0755), 0);
    PutSlot(2, {"SAL5", "Tortuga run", "May 1660, in the port of Nowhere."});
  }
  static void PutSlot(int slot, const SaveHeaderFields& fields) {
    char path[32];
    snprintf(path, sizeof path, "SavedGames/%02d.sav", slot);
    Put(path, WriteSaveHeader(fields));
  }
  static bool Hidden(OriginalUiRoot* root, int32_t id) { return (Control(root, id)->flags & kControlHidden) != 0; }
};

TEST_F(LogBookSlots, LoadTakesOnlyAUsedSlotAndStaysDisabledUntilThen) {
  OpenOverlayPanel(kOverlayPanelLoad, 0);
  OriginalUiRoot* panel = Panel(kOverlayPanelLoad);
  EXPECT_STREQ(Caption(panel, kAction), "Load");
  EXPECT_TRUE(Disabled(panel, kAction));
  EXPECT_TRUE(Hidden(panel, kRefusal) && Hidden(panel, kRefusalOk));
  for (int32_t slot = 0; slot < 7; ++slot) EXPECT_EQ(Disabled(panel, 1 + slot), slot != 2) << slot;
  Press(panel, 1);  // the pointer never finds a disabled slot; a press still changes nothing
  EXPECT_EQ(g_selectedSaveSlotIndex, kNoSaveSlotSelected);
  EXPECT_TRUE(Disabled(panel, kAction));
  Press(panel, 3);
  EXPECT_EQ(g_selectedSaveSlotIndex, 2);
  EXPECT_EQ(Font(panel, 3), 4u);
  EXPECT_FALSE(Disabled(panel, kAction));
  Press(panel, kCancel);
  EXPECT_FALSE(LogBookOpen());
}

TEST_F(LogBookSlots, SavingAnUneditedEmptySlotStoresTheListsNameAndClosesTheLogBook) {
  og_alias_g_currentTownIndex = 200;  // a beach site
  OpenOverlayPanel(kOverlayPanelSave, 0);
  OriginalUiRoot* panel = Panel(kOverlayPanelSave);
  EXPECT_STREQ(Caption(panel, kAction), "Save");
  EXPECT_TRUE(Disabled(panel, kAction));
  EXPECT_NE(Control(panel, 4)->flags & kControlTextEdit, 0u);
  Press(panel, 4);
  EXPECT_EQ(g_selectedSaveSlotIndex, 3);
  Press(panel, kAction);
  ASSERT_EQ(Saves().calls.size(), 1u);
  EXPECT_EQ(Saves().calls[0].path, "SavedGames/03.sav");
  EXPECT_EQ(Saves().calls[0].name, "<Save Slot Empty>");
  EXPECT_FALSE(Saves().calls[0].description.empty());
  EXPECT_FALSE(LogBookOpen());
}

TEST_F(LogBookSlots, AFailedSaveKeepsThePanelOpen) {
  Saves().commits = false;
  OpenOverlayPanel(kOverlayPanelSave, 0);
  OriginalUiRoot* panel = Panel(kOverlayPanelSave);
  Press(panel, 3);
  Press(panel, kAction);
  EXPECT_EQ(Saves().calls.size(), 1u);
  EXPECT_TRUE(LogBookOpen());
  EXPECT_TRUE(IsOpen(panel));
  EXPECT_EQ(Saves().calls[0].name, "Tortuga run");
}

TEST_F(LogBookSlots, WhileSavingIsBarredOnlyTheRefusalShowsAndItsOkClosesTheLogBook) {
  g_presentationFlags |= kPresentationNoSave;
  OpenOverlayPanel(kOverlayPanelSave, 0);
  OriginalUiRoot* panel = Panel(kOverlayPanelSave);
  EXPECT_FALSE(Hidden(panel, kRefusal));
  EXPECT_FALSE(Hidden(panel, kRefusalOk));
  EXPECT_STREQ(OriginalPayloadTarget<char>(Control(panel, kRefusal)->value),
               "You cannot save during this part of the game.");
  EXPECT_STREQ(Caption(panel, kRefusalOk), "OK");
  for (int32_t id : {1, 7, 11, 17, kAction, kCancel}) EXPECT_TRUE(Hidden(panel, id)) << id;
  Press(panel, kRefusalOk);
  EXPECT_FALSE(LogBookOpen());
  EXPECT_TRUE(Saves().calls.empty());
}

TEST_F(LogBookSlots, OptionsAreAppliedAndWrittenWhenThePanelClosesNotBefore) {
  g_presentationFlags |= kPresentationFrameLock;
  og_alias_g_scrollSpeedSetting = 512;
  og_alias_g_messageSpeed = 2;
  og_alias_g_musicEnabled = 1;
  g_musicVolumeCached = g_musicVolumeTarget = 5000;
  g_effectsVolume = g_effectsVolumeLevel = 2500;
  g_speechVolume = g_speechVolumeLevel = 10000;
  OpenOverlayPanel(kOverlayPanelOptions, 0);
  OriginalUiRoot* panel = Panel(kOverlayPanelOptions);
  EXPECT_EQ(Control(panel, 6)->value, 7u);
  EXPECT_EQ(Control(panel, 16)->value, 255u);
  EXPECT_EQ(Control(panel, 6)->firstChild->next->visualPayloads[0], OverlayFramePayload(3, 0));
  Press(panel, 3);
  EXPECT_STREQ(Caption(panel, 4), "Off");
  Control(panel, 2)->value = 2, Press(panel, 2);
  Control(panel, 8)->value = 7, Press(panel, 8);
  Control(panel, 14)->value = 255, Press(panel, 14);
  EXPECT_EQ(g_effectsVolumeLevel, 9960);
  EXPECT_EQ(g_ambientEffectsVolumeLevel, 7470);
  EXPECT_EQ(g_presentationFlags & kPresentationDetailHigh, 0u) << "detail waits for the closing";
  EXPECT_EQ(og_alias_g_messageSpeed, 2);
  Press(Panel(0), 6);  // another tab closes the options root
  EXPECT_NE(g_presentationFlags & kPresentationDetailHigh, 0u);
  EXPECT_EQ(og_alias_g_messageSpeed, 8);
  OptionsValues expected;
  expected.detailMedium = 1, expected.detailHigh = 1, expected.frameLock = 0;
  expected.scrollSpeed = 512, expected.messageSpeed = 8, expected.musicOn = 1;
  expected.musicVolume = 5000, expected.effectsVolume = 9960, expected.speechVolume = 10000;
  std::ifstream in(kOptionsFilePath, std::ios::binary);
  EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), WriteOptionsFile(expected));
}

// The description over two towns: 3 at (1,000,000, 1,000,000) names itself
// through record index 5, 4 lies far east. The compass point tells where
// the fleet lies from the town.
class SaveDescription : public ::testing::Test {
 protected:
  void SetUp() override {
    memset(g_townRecords, 0, sizeof(OriginalTownRecord) * kTownCount);
    g_townRecords[3] = {};
    g_townRecords[3].worldX = g_townRecords[3].worldY = 1000000;
    g_townRecords[3].population = 100;
    g_townRecords[3].townIndex = 5;
    g_townRecords[4].worldX = 90000000, g_townRecords[4].worldY = 1000000;
    g_townRecords[4].population = 100;
    g_townRecords[4].townIndex = 4;
  }
  void TearDown() override { memset(g_townRecords, 0, sizeof(OriginalTownRecord) * kTownCount); }
  static std::string Compose(const OriginalSaveWhereabouts& where) {
    char buffer[128];
    ComposeOriginalSaveDescription(buffer, sizeof buffer, where);
    return buffer;
  }
};

TEST_F(SaveDescription, FormsByWhereTheFleetIs) {
  const std::string port5 = g_townNames[5], sea3 = g_townNames[3], sea4 = g_townNames[4];
  struct Case {
    std::string expected;
    OriginalSaveWhereabouts where;
  } cases[] = {
      {"March 1650, attacking " + port5, {2, 1650, true, true, 3, 4, false, 0, 0}},
      {"March 1650, in the port of " + port5 + ".", {2, 1650, false, true, 3, 4, true, 0, 0}},
      {"March 1650, anchored near a beach.", {2, 1650, true, true, 90, 4, false, 0, 0}},
      {"March 1650, attacking " + sea4, {2, 1650, true, false, 3, 4, false, 0, 0}},
      {"December 1700, battling South of " + sea3 + ".", {11, 1700, false, false, 0, 0, true, 1000000, 9000000}},
      {"December 1700, 0 miles South of " + sea3 + ".", {11, 1700, false, false, 0, 0, false, 1000000, 1081910}},
      {"December 1700, 2 miles East of " + sea3 + ".", {11, 1700, false, false, 0, 0, false, 1200000, 1000000}},
      {"December 1700, 1 miles North of " + sea3 + ".", {11, 1700, false, false, 0, 0, false, 1000000, 918080}},
  };
  for (const Case& c : cases) EXPECT_EQ(Compose(c.where), c.expected);
}

TEST_F(SaveDescription, IsCutToTheHeadersFieldAndSaysAtSeaWithoutATown) {
  const char* saved = g_townNames[5];
  std::string longName(300, 'x');
  g_townNames[5] = longName.c_str();
  std::string text = Compose({0, 1650, false, true, 3, 0, false, 0, 0});
  g_townNames[5] = saved;
  EXPECT_EQ(text.size(), 127u);
  g_townRecords[3].population = g_townRecords[4].population = 0;
  EXPECT_EQ(Compose({0, 1650, false, false, 0, 0, false, 5, 5}), "January 1650, at sea.");
}

}  // namespace
