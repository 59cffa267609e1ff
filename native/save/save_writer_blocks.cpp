// The blocks of a saved game around the entities: image ranges, the lists
// of the player record, the towns, the forms other rooms own and the tail.
#include <cstdio>
#include <cstring>

#include "entity/entity.h"
#include "gfx/animation_bundle.h"
#include "gfx/image_vars.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/file_image_ranges.h"
#include "runtime/image.h"
#include "runtime/log.h"
#include "runtime/vector.h"
#include "save/image_vars.h"
#include "save/letter_history.h"
#include "save/save_guard.h"
#include "save/save_writer.h"
#include "save/saved_game_format.h"
#include "shell/image_vars.h"
#include "town/image_vars.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"

namespace {

// Image addresses of the stored ranges.
constexpr uint32_t kStartupDefaults = 0x6ab4b8;
constexpr uint32_t kPlayerRecord = 0x6b2780;
constexpr uint32_t kMissionRecord = 0x6b2818;
constexpr uint32_t kTownRecords = 0x5ede78;
constexpr uint32_t kGovernorRecords = 0x5f8f40;
constexpr uint32_t kBoatDeploymentRows = 0x55eee8;
constexpr uint32_t kBoatDeploymentSize = 1152;
constexpr uint32_t kFrontPortBlock = 0x6a8eb8;
constexpr uint32_t kGovernorDialogue = 0x6c3300;
constexpr uint32_t kDeployStateBlock = 0x6dda70;
constexpr uint32_t kPrizeQuantities = 0x6b4410;
constexpr uint32_t kGiftChoices = 0x6c308c;

constexpr uint32_t kMissionInPlayer = kMissionRecord - kPlayerRecord;
constexpr uint32_t kTreasureHead = 700;
constexpr uint32_t kLetterHead = 712;

void PutI32(int descriptor, int32_t value) { OriginalWrite(descriptor, &value, sizeof value); }
void PutU8(int descriptor, uint8_t value) { OriginalWrite(descriptor, &value, 1); }

// The bytes of an image range; zero where no variable is built.
void CaptureRange(uint32_t start, uint32_t length, void* buffer) {
  memset(buffer, 0, length);
  GlobalsImageRangeCapture(start, length, buffer);
}

void WriteRangeBlob(int descriptor, uint32_t start, uint32_t length) {
  PutI32(descriptor, static_cast<int32_t>(length));
  WriteOriginalSaveImageRange(descriptor, start, length);
}

// Block 2: the flagship as its save index, the list heads 0, and in the
// mission record the counters 0 and the text links 0 (block 3 holds texts).
void WritePlayerRecord(int descriptor) {
  static uint8_t copy[kSavePlayerRecordSize];
  CaptureRange(kPlayerRecord, sizeof copy, copy);
  StoreSaveWord(copy + kSavePlayerFlagship,
                static_cast<uint32_t>(OriginalSaveEntityIndex(ReadSaveWord(copy + kSavePlayerFlagship))));
  StoreSaveWord(copy + kTreasureHead, 0);
  StoreSaveWord(copy + kLetterHead, 0);
  ResetOriginalSaveCounterFields(copy + kMissionInPlayer);
  // Mended: the last two text slots would carry this process's addresses;
  // the reader replaces them from block 3.
  StoreSaveWord(copy + kMissionInPlayer + 16, 0);
  StoreSaveWord(copy + kMissionInPlayer + 20, 0);
  OriginalWrite(descriptor, copy, sizeof copy);
}

// Block 3: the mission record's five texts (its links from offset 4), each
// its allocation.
void WriteMissionTexts(int descriptor) {
  const auto* slots = reinterpret_cast<const uint32_t*>(&g_missionEntity) + 1;
  for (uint32_t i = 0; i < kSaveMissionTextBlobs; ++i)
    WriteOriginalSaveLengthPrefixedBlob(descriptor, EntityFromLink<void>(slots[i]), 0);
}

template <typename Record, void (*Pack)(void*, const Record*), uint32_t kSize>
void WriteListRows(int descriptor, uint32_t head, uint32_t count) {
  auto* record = EntityFromLink<Record>(head);
  for (uint32_t i = 0; i < count && record != nullptr; ++i, record = static_cast<Record*>(record->next)) {
    uint8_t row[kSize];
    Pack(row, record);
    memset(row, 0, 8);  // the two links
    OriginalWrite(descriptor, row, kSize);
  }
}

void WriteAttachedAnimations(int descriptor) {
  PutI32(descriptor, g_activeAnimationCount);
  OriginalAttachedAnimation* animation = g_activeAnimationHead;
  for (int32_t i = 0; i < g_activeAnimationCount && animation != nullptr;
       ++i, animation = static_cast<OriginalAttachedAnimation*>(animation->next)) {
    uint8_t row[save_attached::kRowSize];
    Pack_OriginalAttachedAnimation(row, animation);
    uint8_t raw[save_attached::kRowSize];
    memcpy(raw, row, sizeof row);
    memset(row + save_attached::kLinks, 0, 8);
    StoreOriginalSaveAnimationPair(row + save_attached::kDirection, raw + save_attached::kDirection);
    StoreSaveWord(row + save_attached::kOwnerSlot, 0);
    StoreSaveWord(row + save_attached::kDescriptor, static_cast<uint32_t>(OriginalSaveAnimationDescriptorIndex(
                                                        static_cast<const AnimationBundle*>(animation->bundle))));
    OriginalWrite(descriptor, row, sizeof row);
  }
}

// Block 9: each town without its recruit-row link, then its rows.
void WriteTowns(int descriptor) {
  for (uint32_t town = 0; town < kSaveTownCount; ++town) {
    uint8_t copy[save_towns::kRecordSize];
    CaptureRange(kTownRecords + town * save_towns::kRecordSize, sizeof copy, copy);
    const void* rows = EntityFromLink<void>(ReadSaveWord(copy + save_towns::kRecruitPointer));
    uint32_t count = static_cast<uint32_t>(copy[save_towns::kRecruitCount] | copy[save_towns::kRecruitCount + 1] << 8);
    StoreSaveWord(copy + save_towns::kRecruitPointer, 0);
    OriginalWrite(descriptor, copy, sizeof copy);
    if (rows != nullptr && count > 0) OriginalWrite(descriptor, rows, count * save_towns::kRecruitRowSize);
  }
  WriteOriginalSaveImageRange(descriptor, kGovernorRecords, save_towns::kGovernorRangeSize);
}

// Mended: the flag records' banner frame, animation instance and entity
// would carry this process's addresses; the banner is stored as none, the
// instance as its direction and step, the entity as its save index.
void StoreSailingFlagReferences(uint8_t* bytes, uint32_t size) {
  for (uint32_t r = 0; r < save_flags::kRecords && (r + 1) * save_flags::kRowSize <= size; ++r) {
    uint8_t* row = bytes + r * save_flags::kRowSize;
    uint8_t raw[save_flags::kRowSize];
    memcpy(raw, row, sizeof raw);
    StoreSaveWord(row + save_flags::kBanner, 0);
    StoreOriginalSaveAnimationPair(row + save_flags::kAnimation, raw + save_flags::kAnimation);
    StoreSaveWord(row + save_flags::kEntity,
                  static_cast<uint32_t>(OriginalSaveEntityIndex(ReadSaveWord(raw + save_flags::kEntity))));
  }
}

// A block another room owns, in the form it registered; 0 when none is.
int WriteOwnedBlock(int descriptor, int32_t block) {
  const SaveBlockForm* form = OriginalSaveBlockForm(block);
  if (form == nullptr) {
    ReferenceLog("save: block %d (%s) has no form; the save fails", static_cast<int>(block),
                 OriginalSaveBlockName(block));
    return 0;
  }
  static uint8_t bytes[64 * 1024];
  if (form->size > sizeof bytes) return 0;
  memset(bytes, 0, form->size);
  form->save(bytes);
  if (block == SaveBlockSailingFlags) StoreSailingFlagReferences(bytes, form->size);
  if (form->blob) PutI32(descriptor, static_cast<int32_t>(form->size));
  OriginalWrite(descriptor, bytes, form->size);
  return 1;
}

// Block 11: a missing scratch file is an empty blob; one that exists but
// cannot be read fails the save.
int WriteTownScratchFiles(int descriptor) {
  int whole = 1;
  for (uint32_t town = 0; town < kSaveTownTempFiles; ++town) {
    char path[32];
    snprintf(path, sizeof path, "data/temp/%u.nrh", town);
    uint32_t size = 0;
    uint8_t* contents = LoadWholeFile(path, &size);
    if (contents == nullptr) {
      int probe = OriginalOpen(path, kOpenBinary | kOpenReadOnly);
      if (probe >= 0) {
        OriginalClose(probe);
        // Mended: an empty blob here makes the reader delete the town's
        // file while the save reports success.
        ReferenceLog("save: '%s' exists but could not be read; the save fails", path);
        whole = 0;
      }
      WriteOriginalSaveLengthPrefixedBlob(descriptor, nullptr, 0);
      continue;
    }
    WriteOriginalSaveLengthPrefixedBlob(descriptor, size > 0 ? contents : nullptr, size);
    OriginalFree(contents);
  }
  return whole;
}

void WriteWorldNodes(int descriptor) {
  for (uint32_t i = 0; i < g_worldNodeCount && g_worldNodes != nullptr; ++i)
    OriginalWrite(descriptor, &g_worldNodes[i].flags, 2);
}

// Block 19's lists: officers by the first type byte, prisoners and
// passengers by either. Mended: a released participant is left out (and
// not counted), since a load accepts only stored entities in these lists.
bool InDockList(const OriginalUnit* unit, int list) {
  if (OriginalSaveEntityIndex(EntityLink(unit)) < 0) return false;
  if (list == 0) return unit->unitType == 2 || unit->unitType == 16;
  uint8_t type = list == 1 ? 12 : 11;
  return unit->unitType == type || unit->poseKind == type;
}

void WriteDockRecord(int descriptor) {
  OriginalPostBattleRecord& record = og_pack_g_dockBattleRecord.record;
  int32_t counted[3] = {0, 0, 0};
  for (int list = 0; list < 3; ++list)
    for (uint32_t i = 0;; ++i) {
      OriginalUnit* unit = QueryOriginalPostBattleParticipantListEntry(&record, i);
      if (unit == nullptr) break;
      if (InDockList(unit, list)) ++counted[list];
    }
  // Mended: the counts come from the lists written, so a participant in two
  // lists cannot put the later blocks out of step.
  const int32_t totals[3] = {record.officers, record.prisoners, record.passengers};
  for (int list = 0; list < 3; ++list)
    if (counted[list] != totals[list])
      ReferenceLog("save: the dock record counts %d in list %d but holds %d; the file keeps %d",
                   static_cast<int>(totals[list]), list, static_cast<int>(counted[list]),
                   static_cast<int>(counted[list]));
  uint32_t shot;
  memcpy(&shot, &record.shot, 4);
  const uint32_t words[save_dock::kTotals] = {record.word38,
                                              static_cast<uint32_t>(counted[0]),
                                              static_cast<uint32_t>(counted[1]),
                                              static_cast<uint32_t>(counted[2]),
                                              record.word80,
                                              static_cast<uint32_t>(record.marines),
                                              static_cast<uint32_t>(record.gunners),
                                              static_cast<uint32_t>(record.sailors),
                                              static_cast<uint32_t>(record.cannons),
                                              static_cast<uint32_t>(record.muskets),
                                              static_cast<uint32_t>(record.pistols),
                                              static_cast<uint32_t>(record.grenades),
                                              shot,
                                              record.wordAc,
                                              record.gold};
  OriginalWrite(descriptor, words, sizeof words);
  OriginalWrite(descriptor, record.goods, sizeof record.goods);
  int32_t items = QueryOriginalVectorElementCount(&record.items);
  auto itemIndex = [&](int32_t i) {
    return OriginalSaveEntityIndex(
        EntityLink(QueryOriginalPostBattleRecordListEntry(&record, static_cast<uint32_t>(i))));
  };
  int32_t kept = 0;
  for (int32_t i = 0; i < items; ++i) kept += itemIndex(i) >= 0 ? 1 : 0;
  PutI32(descriptor, kept);
  PutI32(descriptor, record.boats);
  for (int list = 0; list < 3; ++list)
    for (uint32_t i = 0;; ++i) {
      OriginalUnit* unit = QueryOriginalPostBattleParticipantListEntry(&record, i);
      if (unit == nullptr) break;
      if (InDockList(unit, list)) PutI32(descriptor, OriginalSaveEntityIndex(EntityLink(unit)));
    }
  for (int32_t i = 0; i < items; ++i)
    if (int32_t index = itemIndex(i); index >= 0) PutI32(descriptor, index);
}

// Block 24: the deployment block with its references as save indices.
void WriteDeployState(int descriptor) {
  uint8_t copy[save_deploy::kSize];
  CaptureRange(kDeployStateBlock, sizeof copy, copy);
  auto convert = [&](uint32_t offset) {
    StoreSaveWord(copy + offset, static_cast<uint32_t>(OriginalSaveEntityIndex(ReadSaveWord(copy + offset))));
  };
  for (uint32_t i = 0; i < save_deploy::kReferenceCount; ++i) convert(save_deploy::ReferenceOffset(i));
  // Mended: the address slot at 0 would carry this process's address; no
  // reader uses it.
  StoreSaveWord(copy, 0);
  PutI32(descriptor, static_cast<int32_t>(sizeof copy));
  OriginalWrite(descriptor, copy, sizeof copy);
}

void WriteTail(int descriptor) {
  WriteOriginalSaveImageRange(descriptor, kPrizeQuantities, save_tail::kPrizeQuantitiesSize);
  WriteOriginalLetterHistory(descriptor);
  WriteOriginalSaveImageRange(descriptor, kGiftChoices, save_tail::kGiftChoicesSize);
  int32_t count =
      g_repairSelectionsBegin != nullptr ? static_cast<int32_t>(g_repairSelectionsEnd - g_repairSelectionsBegin) : 0;
  PutI32(descriptor, count);
  for (int32_t i = 0; i < count; ++i)
    OriginalWrite(descriptor, EntityFromLink<void>(g_repairSelectionsBegin[i]), save_tail::kRepairSize);
}

}  // namespace

void WriteOriginalSaveTag(int descriptor) { OriginalWrite(descriptor, g_saveChunkTag, kSaveTagSize); }

void WriteOriginalSaveImageRange(int descriptor, uint32_t start, uint32_t length) {
  OriginalWriteImageRange(descriptor, start, length);
}

void ResetOriginalSaveCounterFields(uint8_t* mission) {
  for (uint32_t offset : {4u, 8u, 12u}) StoreSaveWord(mission + offset, 0);
}

void WriteOriginalSaveRecordFields(const OriginalMissionRecord* mission, int descriptor) {
  static_assert(sizeof(OriginalMissionRecord) == 544);
  const auto* bytes = reinterpret_cast<const uint8_t*>(mission);
  OriginalWrite(descriptor, bytes, 4);
  OriginalWrite(descriptor, bytes + 24, 16);
  OriginalWrite(descriptor, bytes + 40, 2);
  for (uint32_t slot = 0; slot < 3; ++slot) OriginalWrite(descriptor, bytes + 44 + 112 * slot, 112);
  PutI32(descriptor, OriginalSaveEntityIndex(ReadSaveWord(bytes + 380)));
  OriginalWrite(descriptor, bytes + 384, 60);
  PutI32(descriptor, OriginalSaveEntityIndex(ReadSaveWord(bytes + 444)));
  OriginalWrite(descriptor, bytes + 448, 96);
}

void WriteOriginalSaveLeadingBlocks(int descriptor) {
  WriteOriginalSaveImageRange(descriptor, kStartupDefaults, kSaveStartupDefaultsSize);
  WriteOriginalSaveTag(descriptor);
  WritePlayerRecord(descriptor);
  WriteOriginalSaveTag(descriptor);
  WriteMissionTexts(descriptor);
  WriteOriginalSaveTag(descriptor);
  WriteListRows<OriginalBuriedTreasureRecord, Pack_OriginalBuriedTreasureRecord, kSaveTreasureRowSize>(
      descriptor, og_block_g_primaryShip.buriedTreasureHead, og_block_g_primaryShip.buriedTreasureCount);
  WriteOriginalSaveTag(descriptor);
  WriteListRows<OriginalGovernorLetterRecord, Pack_OriginalGovernorLetterRecord, kSaveLetterRowSize>(
      descriptor, og_block_g_primaryShip.letterHistoryListHead, og_block_g_primaryShip.letterHistoryCount);
  WriteOriginalSaveTag(descriptor);
  WriteAttachedAnimations(descriptor);
  WriteOriginalSaveTag(descriptor);
}

int WriteOriginalSaveTrailingBlocks(int descriptor, const uint8_t* messages, uint32_t messageCount) {
  int whole = 1;
  WriteTowns(descriptor);
  WriteOriginalSaveTag(descriptor);
  whole &= WriteOwnedBlock(descriptor, SaveBlockMapFilters);
  WriteOriginalSaveTag(descriptor);
  whole &= WriteTownScratchFiles(descriptor);
  WriteOriginalSaveTag(descriptor);
  for (int32_t value : {g_cameraTargetX, g_cameraTargetY, g_cameraOriginX, g_cameraOriginY, g_overviewScale})
    PutI32(descriptor, value);
  WriteOriginalSaveTag(descriptor);
  if (messageCount > 0) OriginalWrite(descriptor, messages, messageCount * save_message::kRowSize);
  WriteOriginalSaveTag(descriptor);
  WriteWorldNodes(descriptor);
  WriteOriginalSaveTag(descriptor);
  whole &= WriteOwnedBlock(descriptor, SaveBlockMovieQueue);
  WriteOriginalSaveTag(descriptor);
  PutU8(descriptor, g_class7AlarmActive);
  PutU8(descriptor, g_class7BeaconActive);
  WriteOriginalSaveTag(descriptor);
  PutI32(descriptor, g_townDrawOriginX);
  PutI32(descriptor, g_townDrawOriginY);
  PutI32(descriptor, static_cast<int32_t>(og_alias_g_battleTownIndex));
  PutU8(descriptor, g_townSceneStateByte);
  WriteOriginalSaveTag(descriptor);
  for (OriginalEntity* remembered : {g_rememberedUnit, g_rememberedGroupUnit, g_rememberedKind})
    PutI32(descriptor, OriginalSaveEntityIndex(EntityLink(remembered)));
  WriteOriginalSaveImageRange(descriptor, kBoatDeploymentRows, kBoatDeploymentSize);
  PutI32(descriptor, g_activeBoatCategory);
  WriteOriginalSaveTag(descriptor);
  WriteDockRecord(descriptor);
  WriteOriginalSaveTag(descriptor);
  static uint8_t mission[sizeof(OriginalMissionRecord)];
  CaptureRange(kMissionRecord, sizeof mission, mission);
  WriteOriginalSaveRecordFields(reinterpret_cast<const OriginalMissionRecord*>(mission), descriptor);
  WriteOriginalSaveTag(descriptor);
  WriteRangeBlob(descriptor, kFrontPortBlock, kSaveFrontPortSize);
  WriteOriginalSaveTag(descriptor);
  PutI32(descriptor, OriginalSaveEntityIndex(EntityLink(og_alias_g_selectedEntityHead)));
  PutU8(descriptor, g_nextEntityCadenceTag);
  WriteOriginalSaveTag(descriptor);
  WriteOriginalSaveImageRange(descriptor, kGovernorDialogue, kSaveGovernorDialogueSize);
  WriteOriginalSaveTag(descriptor);
  WriteDeployState(descriptor);
  WriteOriginalSaveTag(descriptor);
  whole &= WriteOwnedBlock(descriptor, SaveBlockSailingFlags);
  WriteOriginalSaveTag(descriptor);
  WriteTail(descriptor);
  return whole;
}
