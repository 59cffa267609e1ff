// Walks a written slot file block by block (not by the scanner), so that a
// test's check names the block and offset it reads.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "save/save_blocks.h"
#include "save/save_guard.h"
#include "save/saved_game.h"
#include "save/save_writer.h"
#include "save/saved_game_format.h"
#include "world/image_vars.h"

inline constexpr char kTag[6] = {'C', 'H', 'U', 'N', 'K', 0};

inline uint32_t U32(const std::vector<uint8_t>& bytes, size_t at) {
  return at + 4 <= bytes.size() ? ReadSaveWord(bytes.data() + at) : 0xDEADBEEFu;
}

// Where each block and each entity record of a written file starts.
struct Walk {
  size_t block[kSaveBlockCount + 2] = {};  // block[n] for n 1 to 26, block[27] the end
  std::vector<size_t> records;             // block 7's records (after their sizes)
  std::vector<size_t> nodes;               // block 8's rows in file order
  bool tagsOk = true;
};

inline Walk WalkFile(const std::vector<uint8_t>& f) {
  Walk w;
  size_t at = kSaveHeaderSize;
  auto tag = [&](int block) {
    w.block[block + 1] = at + kSaveTagSize;
    if (at + kSaveTagSize > f.size() || memcmp(f.data() + at, kTag, kSaveTagSize) != 0) w.tagsOk = false;
    at += kSaveTagSize;
  };
  auto blob = [&] { at += 4 + U32(f, at); };
  w.block[1] = at;
  at += kSaveStartupDefaultsSize;
  tag(1);
  size_t player = at;
  at += kSavePlayerRecordSize;
  tag(2);
  for (uint32_t i = 0; i < kSaveMissionTextBlobs; ++i) blob();
  tag(3);
  at += U32(f, player + kSavePlayerTreasureCount) * kSaveTreasureRowSize;
  tag(4);
  at += U32(f, player + kSavePlayerLetterCount) * kSaveLetterRowSize;
  tag(5);
  at += 4 + U32(f, at) * save_attached::kRowSize;
  tag(6);
  uint32_t entities = U32(f, offsetof(OriginalSaveHeader, entityCount));
  for (uint32_t i = 0; i < entities && at < f.size(); ++i) {
    uint32_t size = U32(f, at);
    size_t record = at + 4;
    w.records.push_back(record);
    at = record + size;
    uint32_t entityClass = U32(f, record);
    if (entityClass == kShipClass) at += U32(f, record + save_entity::kShipBoatCount) * save_entity::kBoatRowSize;
    if (entityClass == kUnitClass) blob();
    if (entityClass == kBuildingClass)
      for (int b = 0; b < 5; ++b) blob();
  }
  tag(7);
  std::function<void(uint32_t)> run = [&](uint32_t count) {
    for (uint32_t i = 0; i < count && at < f.size(); ++i) {
      size_t row = at;
      w.nodes.push_back(row);
      at += save_action::kRowSize;
      if (static_cast<int32_t>(U32(f, row + save_action::kFirstChild)) >= 0)
        run(U32(f, row + save_action::kChildCount));
    }
  };
  for (size_t record : w.records) run(U32(f, record + save_entity::kRootChildCount));
  tag(8);
  for (uint32_t town = 0; town < kSaveTownCount; ++town) {
    at += save_towns::kRecordSize;
    at += (f[at - save_towns::kRecordSize + save_towns::kRecruitCount] |
           f[at - save_towns::kRecordSize + save_towns::kRecruitCount + 1] << 8) *
          save_towns::kRecruitRowSize;
  }
  at += save_towns::kGovernorRangeSize;
  tag(9);
  blob();
  tag(10);
  for (uint32_t i = 0; i < kSaveTownTempFiles; ++i) blob();
  tag(11);
  at += kSaveCameraSize;
  tag(12);
  at += U32(f, offsetof(OriginalSaveHeader, battleMessageCount)) * save_message::kRowSize;
  tag(13);
  at += g_worldNodeCount * kSaveWorldNodeSize;
  tag(14);
  blob();
  tag(15);
  at += kSaveTownAlarmsSize;
  tag(16);
  at += kSaveTownSceneSize;
  tag(17);
  at += 12 + kSaveBoatRowsAndCategory;
  tag(18);
  size_t dock = at;
  at += save_dock::kLists + 4 * (U32(f, dock + save_dock::kOfficerCount) + U32(f, dock + save_dock::kPrisonerCount) +
                                 U32(f, dock + save_dock::kPassengerCount) + U32(f, dock + save_dock::kRecordCount));
  tag(19);
  at += save_mission::kSize;
  tag(20);
  blob();
  tag(21);
  at += kSaveSelectionSize;
  tag(22);
  at += kSaveGovernorDialogueSize;
  tag(23);
  blob();
  tag(24);
  at += save_flags::kRecords * save_flags::kRowSize;
  tag(25);
  at += save_tail::kPrizeQuantitiesSize;
  at += 4 + U32(f, at) * save_tail::kLetterSize;
  at += save_tail::kGiftChoicesSize;
  at += 4 + U32(f, at) * save_tail::kRepairSize;
  w.block[kSaveBlockCount + 1] = at;
  return w;
}


// The bytes of a file with the rebuilt ranges of block 7 zeroed and, when
// asked, without its header.
inline std::vector<uint8_t> Masked(std::vector<uint8_t> bytes, bool withoutHeader) {
  Walk walk = WalkFile(bytes);
  for (size_t record : walk.records) {
    uint32_t entityClass = U32(bytes, record);
    for (const SaveRebuiltRange& range : kSaveRebuiltRanges)
      if ((range.entityClass == 0 || range.entityClass == entityClass) && record + range.offset + range.length <= bytes.size())
        memset(bytes.data() + record + range.offset, 0, range.length);
  }
  if (withoutHeader) bytes.erase(bytes.begin(), bytes.begin() + kSaveHeaderSize);
  return bytes;
}

// Saves the running game into the slot, expects the save to succeed and
// answers the file's bytes.
inline std::vector<uint8_t> SaveAndRead(const char* path, const char* name, const char* description) {
  SerializeOriginalGameToSaveFile(path, name, description);
  EXPECT_EQ(SaveGuardLastSaveSucceeded(), 1);
  std::vector<uint8_t> bytes;
  FILE* file = fopen(path, "rb");
  if (file == nullptr) return bytes;
  for (int c; (c = fgetc(file)) != EOF;) bytes.push_back(static_cast<uint8_t>(c));
  fclose(file);
  return bytes;
}
