// The reader's block forms: blobs, the player record's lists, the towns,
// the blocks other rooms own, the dock record, the mission record's fields,
// the deployment block and the tail.
#include <cstdio>
#include <cstring>
#include <vector>

#include "entity/entity.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/file_entries.h"
#include "runtime/file_image_ranges.h"
#include "runtime/image.h"
#include "runtime/vector.h"
#include "save/letter_history.h"
#include "save/save_reader.h"
#include "save/save_writer.h"
#include "save/saved_game_format.h"
#include "world/buried_treasure.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"
#include "world/post_battle_record.h"

namespace {

// Image addresses of the stored ranges (as the writer's).
constexpr uint32_t kMissionRecord = 0x6b2818;
constexpr uint32_t kTownRecords = 0x5ede78;
constexpr uint32_t kGovernorRecords = 0x5f8f40;
constexpr uint32_t kDeployStateBlock = 0x6dda70;

// The rowing-boat queue's entries: the file stores only their number, so
// each is a small record of its own that lives as long as the queue.
constexpr uint32_t kQueueEntrySize = 16;

}  // namespace

void ReadOriginalSavedBytes(int descriptor, void* buffer, uint32_t n) {
  int got = n > 0 ? OriginalRead(descriptor, buffer, n) : 0;
  if (got < 0) got = 0;
  if (static_cast<uint32_t>(got) < n) memset(static_cast<uint8_t*>(buffer) + got, 0, n - static_cast<uint32_t>(got));
}

int32_t ReadOriginalSavedI32(int descriptor) {
  uint8_t bytes[4];
  ReadOriginalSavedBytes(descriptor, bytes, 4);
  return static_cast<int32_t>(ReadSaveWord(bytes));
}

void SkipOriginalSavedBytes(int descriptor, uint32_t n) {
  if (n > 0) OriginalSeek(descriptor, static_cast<int32_t>(n), 1);
}

void ReadOriginalSavedAllocatedBuffer(int descriptor, void** out) {
  *out = nullptr;
  uint32_t length = static_cast<uint32_t>(ReadOriginalSavedI32(descriptor));
  if (length == 0) return;
  void* buffer = OriginalMalloc(length);
  if (buffer == nullptr) {
    SkipOriginalSavedBytes(descriptor, length);
    return;
  }
  ReadOriginalSavedBytes(descriptor, buffer, length);
  *out = buffer;
}

void ReadOriginalSavedBufferBounded(int descriptor, void* buffer, uint32_t capacity) {
  memset(buffer, 0, capacity);
  uint32_t length = static_cast<uint32_t>(ReadOriginalSavedI32(descriptor));
  uint32_t kept = length < capacity ? length : capacity;
  ReadOriginalSavedBytes(descriptor, buffer, kept);
  SkipOriginalSavedBytes(descriptor, length - kept);
}

void ReadOriginalSavedBuffer(int descriptor, void* buffer) {
  uint32_t length = static_cast<uint32_t>(ReadOriginalSavedI32(descriptor));
  if (buffer == nullptr)
    SkipOriginalSavedBytes(descriptor, length);
  else
    ReadOriginalSavedBytes(descriptor, buffer, length);
}

void RestoreOriginalEntitySaveFields(OriginalMissionRecord* mission, int descriptor) {
  auto* bytes = reinterpret_cast<uint8_t*>(mission);
  ReadOriginalSavedBytes(descriptor, bytes, 4);
  ReadOriginalSavedBytes(descriptor, bytes + 24, 16);
  ReadOriginalSavedBytes(descriptor, bytes + 40, 2);
  for (uint32_t slot = 0; slot < 3; ++slot) ReadOriginalSavedBytes(descriptor, bytes + 44 + 112 * slot, 112);
  ReadOriginalSavedBytes(descriptor, bytes + 380, 4);
  ReadOriginalSavedBytes(descriptor, bytes + 384, 60);
  ReadOriginalSavedBytes(descriptor, bytes + 444, 4);
  ReadOriginalSavedBytes(descriptor, bytes + 448, 96);
}

void ResolveOriginalSavedEntityReferences(OriginalMissionRecord* mission) {
  auto* bytes = reinterpret_cast<uint8_t*>(mission);
  for (uint32_t offset : {444u, 380u})
    StoreSaveWord(bytes + offset,
                  EntityLink(FindOriginalSavedEntity(static_cast<int32_t>(ReadSaveWord(bytes + offset)))));
}

void ReadSavedMissionTexts(int descriptor) {
  auto* slots = reinterpret_cast<uint32_t*>(&g_missionEntity) + 1;
  for (uint32_t i = 0; i < kSaveMissionTextBlobs; ++i) {
    void* text = nullptr;
    ReadOriginalSavedAllocatedBuffer(descriptor, &text);
    slots[i] = EntityLink(text);
  }
}

void ReadSavedTreasuresAndLetters(int descriptor) {
  uint32_t treasures = og_block_g_primaryShip.buriedTreasureCount;
  og_block_g_primaryShip.buriedTreasureCount = 0;
  og_block_g_primaryShip.buriedTreasureHead = 0;
  for (uint32_t i = 0; i < treasures; ++i) {
    uint8_t row[kSaveTreasureRowSize];
    ReadOriginalSavedBytes(descriptor, row, sizeof row);
    auto* treasure = static_cast<OriginalBuriedTreasureRecord*>(OriginalMalloc(sizeof(OriginalBuriedTreasureRecord)));
    if (treasure == nullptr) continue;
    memset(treasure, 0, sizeof *treasure);
    Unpack_OriginalBuriedTreasureRecord(treasure, row);
    treasure->next = treasure->previous = nullptr;
    InsertOriginalBuriedTreasureRecord(treasure);
  }
  SkipOriginalSavedBytes(descriptor, kSaveTagSize);
  uint32_t letters = og_block_g_primaryShip.letterHistoryCount;
  og_block_g_primaryShip.letterHistoryCount = 0;
  og_block_g_primaryShip.letterHistoryListHead = 0;
  for (uint32_t i = 0; i < letters; ++i) {
    uint8_t row[kSaveLetterRowSize];
    ReadOriginalSavedBytes(descriptor, row, sizeof row);
    auto* letter = static_cast<OriginalGovernorLetterRecord*>(OriginalMalloc(sizeof(OriginalGovernorLetterRecord)));
    if (letter == nullptr) continue;
    memset(letter, 0, sizeof *letter);
    Unpack_OriginalGovernorLetterRecord(letter, row);
    letter->next = letter->previous = nullptr;
    InsertOriginalRecordIntoGlobalList(letter);
  }
  SkipOriginalSavedBytes(descriptor, kSaveTagSize);
}

void ReleaseSavedPlayerLists() {
  while (auto* letter = EntityFromLink<OriginalGovernorLetterRecord>(og_block_g_primaryShip.letterHistoryListHead)) {
    RemoveOriginalRecordFromGlobalList(letter);
    OriginalFree(letter);
  }
  while (auto* treasure = EntityFromLink<OriginalBuriedTreasureRecord>(og_block_g_primaryShip.buriedTreasureHead))
    OriginalFree(RemoveOriginalBuriedTreasureRecord(treasure));
  for (OriginalTownRecord& town : g_townRecords) {
    OriginalFree(EntityFromLink<void>(town.recruitProfiles));
    town.recruitProfiles = 0;
  }
}

void ReadSavedTowns(int descriptor) {
  for (uint32_t town = 0; town < kSaveTownCount; ++town) {
    OriginalFree(EntityFromLink<void>(g_townRecords[town].recruitProfiles));
    OriginalReadImageRange(descriptor, kTownRecords + town * save_towns::kRecordSize, save_towns::kRecordSize);
    OriginalTownRecord& record = g_townRecords[town];
    record.recruitProfiles = 0;
    uint32_t bytes = static_cast<uint32_t>(record.recruitCount) * save_towns::kRecruitRowSize;
    if (bytes == 0) continue;
    void* rows = OriginalMalloc(bytes);
    if (rows == nullptr) {
      // No rows without their memory: the count goes with them.
      SkipOriginalSavedBytes(descriptor, bytes);
      record.recruitCount = 0;
      continue;
    }
    ReadOriginalSavedBytes(descriptor, rows, bytes);
    record.recruitProfiles = EntityLink(rows);
  }
  OriginalReadImageRange(descriptor, kGovernorRecords, save_towns::kGovernorRangeSize);
}

// A block in the form its owner registered; without one its bytes are
// skipped by the format's size.
void ReadSavedOwnedBlock(int descriptor, int32_t block, uint32_t formatSize, bool blob) {
  const SaveBlockForm* form = OriginalSaveBlockForm(block);
  if (form == nullptr) {
    SkipOriginalSavedBytes(descriptor, blob ? static_cast<uint32_t>(ReadOriginalSavedI32(descriptor)) : formatSize);
    return;
  }
  std::vector<uint8_t> bytes(form->size);
  if (form->blob)
    ReadOriginalSavedBufferBounded(descriptor, bytes.data(), form->size);
  else
    ReadOriginalSavedBytes(descriptor, bytes.data(), form->size);
  if (block == SaveBlockSailingFlags)
    for (uint32_t r = 0; r < save_flags::kRecords && (r + 1) * save_flags::kRowSize <= form->size; ++r) {
      uint8_t* row = bytes.data() + r * save_flags::kRowSize;
      StoreSaveWord(row + save_flags::kBanner, 0);
      StoreSaveWord(row + save_flags::kEntity,
                    EntityLink(FindOriginalSavedEntity(static_cast<int32_t>(ReadSaveWord(row + save_flags::kEntity)))));
    }
  form->restore(bytes.data(), form->size);
}

void ReadSavedTownScratchFiles(int descriptor) {
  for (uint32_t town = 0; town < kSaveTownTempFiles; ++town) {
    char path[32];
    snprintf(path, sizeof path, "data/temp/%u.nrh", town);
    void* contents = nullptr;
    ReadOriginalSavedAllocatedBuffer(descriptor, &contents);
    if (contents == nullptr) {
      OriginalUnlink(path);
      continue;
    }
    WriteAllocatedBufferToFile(path, contents);
    OriginalFree(contents);
  }
}

void ReadSavedDockRecord(int descriptor) {
  OriginalPostBattleRecord& record = og_pack_g_dockBattleRecord.record;
  uint32_t words[save_dock::kTotals];
  ReadOriginalSavedBytes(descriptor, words, sizeof words);
  record.word38 = words[0];
  record.officers = static_cast<int32_t>(words[1]);
  record.prisoners = static_cast<int32_t>(words[2]);
  record.passengers = static_cast<int32_t>(words[3]);
  record.word80 = words[4];
  record.marines = static_cast<int32_t>(words[5]);
  record.gunners = static_cast<int32_t>(words[6]);
  record.sailors = static_cast<int32_t>(words[7]);
  record.cannons = static_cast<int32_t>(words[8]);
  record.muskets = static_cast<int32_t>(words[9]);
  record.pistols = static_cast<int32_t>(words[10]);
  record.grenades = static_cast<int32_t>(words[11]);
  memcpy(&record.shot, &words[12], 4);
  record.wordAc = words[13];
  record.gold = words[14];
  ReadOriginalSavedBytes(descriptor, record.goods, sizeof record.goods);
  int32_t items = ReadOriginalSavedI32(descriptor);
  int32_t boats = ReadOriginalSavedI32(descriptor);
  // Each participant recorded counts itself once more; the counts end as
  // stored.
  for (int32_t* count : {&record.officers, &record.prisoners, &record.passengers}) {
    int32_t stored = *count;
    for (int32_t i = 0; i < stored; ++i) {
      auto* unit = reinterpret_cast<OriginalUnit*>(FindOriginalSavedEntity(ReadOriginalSavedI32(descriptor)));
      if (unit == nullptr) continue;
      RecordOriginalPostBattleEntityOutcome(&record, unit);
      --*count;
    }
  }
  for (int32_t i = 0; i < items; ++i)
    if (OriginalEntity* entity = FindOriginalSavedEntity(ReadOriginalSavedI32(descriptor)))
      InsertOriginalPostBattleRecordListEntry(&record, entity);
  record.boats = boats;
  for (int32_t i = 0; i < boats && i < save_dock::kRowingBoatLimit; ++i) {
    void* entry = OriginalMalloc(kQueueEntrySize);
    if (entry == nullptr) continue;
    memset(entry, 0, kQueueEntrySize);
    InsertOriginalPostBattleRecordQueueEntry(&record, EntityLink(entry));
    --record.boats;
  }
}

void ReadSavedMissionFields(int descriptor) {
  static uint8_t mission[sizeof(OriginalMissionRecord)];
  memset(mission, 0, sizeof mission);
  GlobalsImageRangeCapture(kMissionRecord, sizeof mission, mission);
  RestoreOriginalEntitySaveFields(reinterpret_cast<OriginalMissionRecord*>(mission), descriptor);
  ResolveOriginalSavedEntityReferences(reinterpret_cast<OriginalMissionRecord*>(mission));
  GlobalsImageRangeRestore(kMissionRecord, sizeof mission, mission);
}

void ReadSavedDeployState(int descriptor) {
  uint8_t copy[save_deploy::kSize];
  memset(copy, 0, sizeof copy);
  GlobalsImageRangeCapture(kDeployStateBlock, sizeof copy, copy);
  uint8_t stored[save_deploy::kSize];
  ReadOriginalSavedBufferBounded(descriptor, stored, sizeof stored);
  memcpy(copy, stored, sizeof copy);
  auto convert = [&](uint32_t offset) {
    StoreSaveWord(copy + offset,
                  EntityLink(FindOriginalSavedEntity(static_cast<int32_t>(ReadSaveWord(copy + offset)))));
  };
  for (uint32_t i = 0; i < save_deploy::kReferenceCount; ++i) convert(save_deploy::ReferenceOffset(i));
  // Mended: the address slot at 0 names nothing of this run.
  StoreSaveWord(copy, 0);
  GlobalsImageRangeRestore(kDeployStateBlock, sizeof copy, copy);
}

void ReadSavedRepairSelections(int descriptor) {
  if (g_repairSelectionsBegin != nullptr)
    for (uint32_t* at = g_repairSelectionsBegin; at < g_repairSelectionsEnd; ++at)
      OriginalOperatorDelete(EntityFromLink<void>(*at));
  g_repairSelectionsEnd = g_repairSelectionsBegin;
  int32_t count = ReadOriginalSavedI32(descriptor);
  for (int32_t i = 0; i < count; ++i) {
    void* selection = OriginalOperatorNew(save_tail::kRepairSize);
    if (selection == nullptr) {
      SkipOriginalSavedBytes(descriptor, save_tail::kRepairSize);
      continue;
    }
    ReadOriginalSavedBytes(descriptor, selection, save_tail::kRepairSize);
    // The selections' vector grows like any of the game's vectors.
    OriginalVector vector = {g_repairSelectionsTag, EntityLink(g_repairSelectionsBegin),
                             EntityLink(g_repairSelectionsEnd), EntityLink(g_repairSelectionsCapacity)};
    uint32_t link = EntityLink(selection);
    if (InsertOriginalPointerVectorElement(&vector, vector.end, &link) == 0) {
      OriginalOperatorDelete(selection);
      continue;
    }
    g_repairSelectionsBegin = EntityFromLink<uint32_t>(vector.begin);
    g_repairSelectionsEnd = EntityFromLink<uint32_t>(vector.end);
    g_repairSelectionsCapacity = EntityFromLink<uint32_t>(vector.capacityEnd);
  }
}
