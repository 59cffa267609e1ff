// The slot file's layout as the writer, the reader and the scanner share it:
// the header and block offsets, the class record sizes, and the table of
// replaced fields staying inside each class's record.
#include "save/saved_game_format.h"

#include <gtest/gtest.h>

#include <cstring>

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "fixtures/slot_file_writer.h"

TEST(SavedGameFormat, HeaderAndBlockOffsetsArePinned) {
  struct Row {
    const char* what;
    size_t actual;
    size_t expected;
  } rows[] = {
      {"header size", sizeof(OriginalSaveHeader), 248},
      {"name", offsetof(OriginalSaveHeader, name), 4},
      {"description", offsetof(OriginalSaveHeader, description), 68},
      {"entity count", offsetof(OriginalSaveHeader, entityCount), 196},
      {"action count", offsetof(OriginalSaveHeader, actionCount), 200},
      {"town count", offsetof(OriginalSaveHeader, townCount), 204},
      {"message count", offsetof(OriginalSaveHeader, battleMessageCount), 208},
      {"view", offsetof(OriginalSaveHeader, viewMode), 212},
      {"simulation state", offsetof(OriginalSaveHeader, simState), 216},
      {"date", offsetof(OriginalSaveHeader, date), 220},
      {"clock day", offsetof(OriginalSaveHeader, clockDay), 224},
      {"presentation flags", offsetof(OriginalSaveHeader, presentationFlags), 228},
      {"selected entity", offsetof(OriginalSaveHeader, selectedEntity), 232},
      {"cadence", offsetof(OriginalSaveHeader, cadenceLow), 240},
      {"cadence high", offsetof(OriginalSaveHeader, cadenceHigh), 244},
      {"fixed prefix", kSaveFixedPrefix, 5644},
      {"treasure count", kSavePlayerTreasureCount, 704},
      {"letter count", kSavePlayerLetterCount, 716},
      {"block 6 descriptor", save_attached::kDescriptor, 32},
      {"block 6 number", save_attached::kNumber, 40},
      {"block 8 own index", save_action::kOwnIndex, 52},
      {"block 13 entity", save_message::kEntity, 276},
      {"block 15 current", save_movies::kCurrent, 420},
      {"block 15 end of slots", save_movies::kSlots * save_movies::kSlotSize, 416},
      {"block 19 lists", save_dock::kLists, 124},
      {"block 20 first reference", save_mission::kFirstReference, 358},
      {"block 20 second reference", save_mission::kSecondReference, 422},
      {"block 24 active building", save_deploy::kActiveBuilding, 1040},
      {"block 25 entity", save_flags::kEntity, 32},
  };
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.what;
  EXPECT_EQ(memcmp(g_saveChunkTag, "CHUNK", 6), 0);

  // The fixture writer lays the blocks out the same way.
  SlotFile file = WriteSlotFile(SlotFileSpec{});
  EXPECT_EQ(file.blockOffset[1], kSaveHeaderSize);
  EXPECT_EQ(file.blockOffset[3], kSaveFixedPrefix) << "block 2's tag ends the fixed prefix";
  EXPECT_EQ(memcmp(file.bytes.data() + kSaveFixedPrefix - kSaveTagSize, g_saveChunkTag, kSaveTagSize), 0);
}

TEST(SavedGameFormat, EveryClassSizeIsItsSlotsAndEveryReplacedFieldLiesInItsRecord) {
  for (uint32_t c = 1; c <= kEntityClassCount; ++c) {
    if (c == kSceneryClass) {
      EXPECT_EQ(kCampaignEntitySizes[c], 0u) << "scenery is never saved";
      continue;
    }
    EXPECT_EQ(kCampaignEntitySizes[c], g_entityClassSlots[c].recordSize) << "class " << c;
    EXPECT_EQ(kCampaignEntitySizes[c], SlotEntityRecordSize(c)) << "class " << c;
  }
  EXPECT_EQ(kCampaignEntitySizes[kShipClass], kFileSize_OriginalShip);
  EXPECT_EQ(kCampaignEntitySizes[kUnitClass], kFileSize_OriginalUnit);
  EXPECT_EQ(kCampaignEntitySizes[kBuildingClass], kFileSize_OriginalBuilding);
  EXPECT_EQ(kCampaignEntitySizes[kTownDecorationClass], kFileSize_OriginalTownDecoration);

  for (size_t i = 0; i < kSaveReplacedFieldCount; ++i) {
    const SaveReplacedField& field = kSaveReplacedFields[i];
    uint32_t size = field.entityClass == 0 ? kFileSize_OriginalPlainEntity : kCampaignEntitySizes[field.entityClass];
    uint32_t width = field.kind == SaveFieldKind::AnimationPair ? 8 : 4;
    SCOPED_TRACE(testing::Message() << "class " << int(field.entityClass) << " offset " << field.offset);
    EXPECT_NE(size, 0u);
    EXPECT_LE(field.offset + width * field.repeat, size);
    EXPECT_EQ(field.offset % 4, 0);
    if (field.kind == SaveFieldKind::EntityList) {
      EXPECT_LE(field.countOffset + field.countBytes, size);
    }
    // Rows of one class do not overlap.
    for (size_t j = i + 1; j < kSaveReplacedFieldCount; ++j) {
      const SaveReplacedField& other = kSaveReplacedFields[j];
      if (other.entityClass != field.entityClass) continue;
      EXPECT_TRUE(other.offset >= field.offset + width * field.repeat || field.offset >= other.offset + 4)
          << "overlaps offset " << other.offset;
    }
  }
}
