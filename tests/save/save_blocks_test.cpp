// The table of a saved game's blocks: a form registered once is found by its
// block, and a number outside the file, a form without its size or calls
// and a second form for a block are refused by name.
#include "save/save_blocks.h"

#include <gtest/gtest.h>

#include "platform/test_log.h"

namespace {

void SaveA(uint8_t*) {}
void SaveB(uint8_t*) {}
int Restore(const uint8_t*, uint32_t) { return 1; }

class SaveBlocks : public ::testing::Test {
 protected:
  void SetUp() override { ResetOriginalSaveBlockTable(); }
  void TearDown() override { ResetOriginalSaveBlockTable(); }
};

TEST_F(SaveBlocks, AFormIsFoundByItsBlock) {
  ASSERT_TRUE(RegisterOriginalSaveBlock(SaveBlockCamera, {20, false, SaveA, Restore}));
  const SaveBlockForm* form = OriginalSaveBlockForm(SaveBlockCamera);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->size, 20u);
  EXPECT_EQ(form->save, SaveA);
  EXPECT_EQ(OriginalSaveBlockForm(SaveBlockTowns), nullptr) << "not registered";
  EXPECT_STREQ(OriginalSaveBlockName(1), "SaveBlockStartupDefaults");
  EXPECT_STREQ(OriginalSaveBlockName(SaveBlockMovieQueue), "SaveBlockMovieQueue");
  EXPECT_STREQ(OriginalSaveBlockName(26), "SaveBlockTail");
  EXPECT_STREQ(OriginalSaveBlockName(27), "?");
}

TEST_F(SaveBlocks, BadAndSecondFormsAreRefusedByName) {
  struct Case {
    int32_t block;
    SaveBlockForm form;
    const char* line;
  } cases[] = {
      {0, {4, false, SaveA, Restore}, "save: no block 0 in a saved game; its form is refused"},
      {27, {4, false, SaveA, Restore}, "save: no block 27 in a saved game; its form is refused"},
      {SaveBlockTownScene,
       {0, false, SaveA, Restore},
       "save: block 17 (SaveBlockTownScene) registered without its size or calls; refused"},
      {SaveBlockTownScene,
       {13, false, nullptr, Restore},
       "save: block 17 (SaveBlockTownScene) registered without its size or calls; refused"},
      {SaveBlockMapFilters,
       {104, true, SaveB, Restore},
       "save: block 10 (SaveBlockMapFilters) is registered twice; the second form is refused"},
  };
  ASSERT_TRUE(RegisterOriginalSaveBlock(SaveBlockMapFilters, {104, true, SaveA, Restore}));
  for (const Case& c : cases) {
    TestLog log;
    EXPECT_FALSE(RegisterOriginalSaveBlock(c.block, c.form)) << c.line;
    EXPECT_TRUE(log.Has(c.line)) << c.line;
  }
  EXPECT_EQ(OriginalSaveBlockForm(SaveBlockMapFilters)->save, SaveA) << "the first form stays";
  EXPECT_EQ(OriginalSaveBlockForm(SaveBlockTownScene), nullptr);
}

}  // namespace
