// The blocks of a saved game that rooms above the saved-game room own, as
// the wiring registers them: each form has its block's size and storage,
// and the map state goes through the table and comes back.
#include <gtest/gtest.h>

#include <vector>

#include "connected_rooms.h"
#include "runtime/image_vars.h"
#include "save/save_blocks.h"

namespace {

TEST(SaveBlocksWiring, TheOwnersFormsStandAtTheirBlocks) {
  struct Case {
    int32_t block;
    uint32_t size;
    bool blob;
  } cases[] = {
      {SaveBlockMapFilters, 104, true}, {SaveBlockMovieQueue, 460, true}, {SaveBlockSailingFlags, 1000, false}};
  for (const Case& c : cases) {
    const SaveBlockForm* form = OriginalSaveBlockForm(c.block);
    ASSERT_NE(form, nullptr) << OriginalSaveBlockName(c.block);
    EXPECT_EQ(form->size, c.size) << OriginalSaveBlockName(c.block);
    EXPECT_EQ(form->blob, c.blob) << OriginalSaveBlockName(c.block);
  }
}

TEST(SaveBlocksWiring, TheMapStateComesBackThroughTheTable) {
  const SaveBlockForm* form = OriginalSaveBlockForm(SaveBlockMapFilters);
  ASSERT_NE(form, nullptr);
  g_mapAlertMode = 2;
  std::vector<uint8_t> bytes(form->size);
  form->save(bytes.data());
  g_mapAlertMode = 0;
  EXPECT_EQ(form->restore(bytes.data(), form->size - 1), 0) << "a short block is refused";
  EXPECT_EQ(g_mapAlertMode, 0u);
  EXPECT_EQ(form->restore(bytes.data(), form->size), 1);
  EXPECT_EQ(g_mapAlertMode, 2u);
}

}  // namespace
