// The governor's movie variant, suffix and speech by the current governor
// and the answer, and the dialogue box of a governor window built in a
// clean root list with a generated font.
#include "screens/port/governor_dialogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixtures/glyph_font_entry.h"
#include "gfx/control_geometry.h"
#include "gfx/font_table.h"
#include "gfx/text.h"
#include "gfx/ui_fixture.h"
#include "gfx/ui_root_window.h"
#include "runtime/image_vars.h"
#include "screens/port/image_vars.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint16_t kTown = 3;
constexpr int16_t kYear = 1650;

OriginalGovernorYearRecord& Current() { return g_governorRecords[OriginalTownYearSlot(kTown, kYear)]; }

void SetGovernor(const std::string& name, uint8_t nation, uint8_t kind, uint8_t leader, uint8_t traits = 0) {
  OriginalGovernorYearRecord& r = Current();
  r = OriginalGovernorYearRecord{};
  memcpy(r.name, name.data(), name.size());
  r.nation = nation, r.topicKind = kind, r.topicFlag = leader, r.traitFlags = traits;
}

class GovernorSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    og_alias_g_currentTownIndex = kTown;
    g_currentDate.year = kYear;
  }
  void TearDown() override { Current() = OriginalGovernorYearRecord{}; }
};

TEST_F(GovernorSelection, TheVariantComesFromTheNameAndTheGovernorsRow) {
  struct Row {
    int expected;
    std::string name;
    uint8_t nation, kind, leader;
  };
  const std::string z = "Z";  // 90: adds nothing
  const Row rows[] = {
      {28, "Dalmases", 2, 0, 0},                // e = 8 + 8 = 16, Spanish
      {19, z + std::string(19, 'a'), 0, 1, 0},  // e = 20: entry 19
      {14, z + std::string(22, 'a'), 0, 2, 0},  // e = 23: entry 3
      {10, z + std::string(40, 'a'), 0, 3, 0},  // e = 41: entry 1
      {32, "Zab", 1, 6, 1},                     // a soldier, whatever his flag
      {7, "Zab", 3, 8, 1},                      // a leader, pirate or not
      {31, "Zab", 6, 8, 0},                     // a pirate
      {14, "Zab", 6, 0, 0},                     // a nation without a row: the first
      {30, "\xC8y", 0, 0, 0},                   // -56: e = 2 - 6 = -4, taken as 16
  };
  for (const Row& row : rows) {
    SetGovernor(row.name, row.nation, row.kind, row.leader);
    EXPECT_EQ(SelectOriginalGovernorDialogueVariant(), row.expected) << row.name.size() << " " << int{row.kind};
  }
  SetGovernor("Dalmases", 2, 0, 0);
  int v = SelectOriginalGovernorDialogueVariant();
  std::string path = std::string("video/G") + g_govGreetingVariantText[v] + "/g" + g_govGreetingVariantText[v] +
                     SelectGovernorMovieSuffixForResponse(0);
  EXPECT_EQ(path, "video/G28/g28neut.smk");
}

TEST_F(GovernorSelection, TheSuffixFollowsTheMood) {
  const char* expected[] = {"neut.smk", "ang.smk", "cont.smk", "host.smk", "fre.smk", "host2.smk", "jov.smk"};
  for (int8_t mood = 0; mood <= 6; ++mood) EXPECT_STREQ(SelectGovernorMovieSuffixForResponse(mood), expected[mood]);
  EXPECT_STREQ(SelectGovernorMovieSuffixForResponse(7), "neut.smk");
  EXPECT_STREQ(SelectGovernorMovieSuffixForResponse(-1), "neut.smk");
}

TEST_F(GovernorSelection, TheSpeechFollowsKindNationLeaderScoreAndMood) {
  struct Row {
    const char* expected;  // null: no speech
    uint8_t nation, kind, leader, traits;
    int32_t score;
    int8_t mood;
  };
  const Row rows[] = {
      {"Audio\\Speech\\Pirate\\pir51.wav", 6, 8, 0, 0, 5, 5},
      {"Audio\\Speech\\Pirate\\pir5.wav", 6, 8, 0, 0, 4, 5},
      {"Audio\\Speech\\Pirate\\pir5.wav", 6, 8, 0, 1, 5, 5},
      {"Audio\\Speech\\Pirate\\pir2.wav", 0, 8, 1, 0, 0, 1},  // a pirate leader speaks as a pirate
      {"Audio\\Speech\\ENGLISHGOVERNOR\\egovcow1.wav", 0, 0, 0, 0, 0, 1},
      {"Audio\\Speech\\DUTCHGOVERNOR\\ngovla6.wav", 3, 3, 0, 0, 0, 6},
      {"Audio\\Speech\\FRENCHSOLDIER\\fsol4.wav", 1, 6, 0, 0, 0, 4},
      {"Audio\\Speech\\DANISHSOLDIER\\dsol2.wav", 4, 6, 1, 0, 0, 2},
      {"Audio\\Speech\\Leaders\\lrgre2.wav", 2, 4, 1, 0, 0, 2},
      {nullptr, 0, 7, 0, 0, 9, 3},  // silent
      {nullptr, 5, 0, 0, 0, 0, 3},  // no speech of that nation
      {nullptr, 6, 6, 0, 0, 0, 3},
      {nullptr, 0, 0, 0, 0, 0, 0},  // neutral
      {nullptr, 0, 0, 0, 0, 0, 7},
  };
  for (const Row& row : rows) {
    SetGovernor("Gov", row.nation, row.kind, row.leader, row.traits);
    const char* got = SelectGovernorAuxiliaryTextForResponse(&Current(), row.score, row.mood);
    if (row.expected == nullptr)
      EXPECT_EQ(got, nullptr) << got;
    else
      EXPECT_STREQ(got, row.expected);
  }
}

class GovernorDialogueBox : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    fonts_.styles[kGovernorDialogueFont].entry = &font_.entry;
    context_.fontTable = &fonts_;
    g_uiRenderContext = &context_;
    g_governorResponseCode = 0;
    memset(g_governorBodyText, 0, kGovernorBodyTextBytes);
  }
  void TearDown() override {
    g_frontPortGovernorRoot = nullptr;
    UiTest::TearDown();
  }
  void BuildWindow() {
    g_frontPortGovernorRoot = MakeRoot(0, 0, 0, 399, 299);
    OriginalControlNode* box = AppendOriginalRootNode(g_frontPortGovernorRoot);
    box->id = kGovernorDialogueControl;
    box->left = 10, box->top = 10, box->right = 109, box->bottom = 79;
  }
  static OriginalControlNode* TextNode() {
    OriginalControlNode* node = FindOriginalRootControl(g_frontPortGovernorRoot, kGovernorDialogueTextId);
    return node;
  }
  LoadedGlyphFont font_{GlyphFontShape{}};
  FontTable fonts_{};
  DirectDrawContext context_{};
};

TEST_F(GovernorDialogueBox, EachTextReplacesTheLastAndEndsInItsLineBreaks) {
  BuildWindow();
  SetOriginalGovernorDialogueText("The governor bids you welcome.");
  SetOriginalGovernorDialogueText(".");
  EXPECT_STREQ(g_governorBodyText, ".\n");
  g_governorResponseCode = 2;
  SetOriginalGovernorDialogueText("Granted.");
  EXPECT_STREQ(g_governorBodyText, "Granted.\n\n");
  OriginalControlNode* node = TextNode();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->flags & (kControlTextBuffer | kControlWrapText), kControlTextBuffer | kControlWrapText);
  EXPECT_EQ((node->flags >> 24) & 0xf, kGovernorDialogueFont);
  EXPECT_EQ(OriginalPayloadTarget<char>(node->value), g_governorBodyText);
}

TEST_F(GovernorDialogueBox, TheItemIsAsHighAsTheWrappedText) {
  BuildWindow();
  SetOriginalGovernorDialogueText("Short.");
  OriginalControlNode* node = TextNode();
  ASSERT_NE(node, nullptr);
  auto* item = static_cast<OriginalControlNode*>(node->parent);
  uint32_t oneLine = item->value;
  std::string longText;
  for (int i = 0; i < 40; ++i) longText += "words ";
  SetOriginalGovernorDialogueText(longText.c_str());
  RECT box{};
  ASSERT_TRUE(ResolveOriginalControlRectangle(node, &box));
  EXPECT_EQ(static_cast<int32_t>(item->value),
            MeasureOriginalWrappedTextHeight(box.right - box.left + 1, &font_.entry, 0, longText.c_str(), 0, nullptr));
  EXPECT_GT(item->value, oneLine);
  EXPECT_EQ(item->firstChild, node);
}

TEST_F(GovernorDialogueBox, WithoutTheBoxOnlyANullTextEmptiesTheBody) {
  strcpy(g_governorBodyText, "kept");
  SetOriginalGovernorDialogueText("lost");
  EXPECT_STREQ(g_governorBodyText, "kept");
  SetOriginalGovernorDialogueText(nullptr);
  EXPECT_STREQ(g_governorBodyText, "");
}

TEST_F(GovernorDialogueBox, AnOverlongTextIsCutSoItsLineBreaksFit) {
  BuildWindow();
  std::string huge(13000, 'm');
  g_governorResponseCode = 2;
  SetOriginalGovernorDialogueText(huge.c_str());
  std::string body(g_governorBodyText);
  EXPECT_EQ(body, std::string(kGovernorBodyTextBytes - 3, 'm') + "\n\n");
}

}  // namespace
