// The slot file's layout, shared by the writer, the reader and the scanner:
// the header (OriginalSaveHeader, records.schema), 26 blocks in the order of
// save_blocks.h, every block but the last followed by g_saveChunkTag, and the
// fields of stored records that hold references instead of addresses.
#pragma once

#include <cstddef>
#include <cstdint>

#include "entity/entity.h"  // kCampaignEntitySizes, the class record sizes
#include "runtime/records.h"
#include "save/image_vars.h"
#include "save/save_blocks.h"

constexpr uint32_t kSaveHeaderSize = 248;
constexpr char kSaveMagic[4] = {'S', 'A', 'L', '5'};
constexpr uint32_t kSaveTagSize = 6;
constexpr uint32_t kSaveTownCount = 85;
constexpr uint32_t kSaveStartupDefaultsSize = 132;
constexpr uint32_t kSavePlayerRecordSize = 5252;
// The header, block 1 and block 2 with their tags: a shorter file is never a
// saved game.
constexpr uint32_t kSaveFixedPrefix =
    kSaveHeaderSize + kSaveStartupDefaultsSize + kSaveTagSize + kSavePlayerRecordSize + kSaveTagSize;
static_assert(kSaveFixedPrefix == 5644);
static_assert(sizeof(OriginalSaveHeader) == kSaveHeaderSize);

// Block 2: the treasure and letter counts of blocks 4 and 5, the flagship.
constexpr uint32_t kSavePlayerFlagship = offsetof(OriginalSaveRecordBlock, primaryShip);
constexpr uint32_t kSavePlayerTreasureCount = offsetof(OriginalSaveRecordBlock, buriedTreasureCount);
constexpr uint32_t kSavePlayerLetterCount = offsetof(OriginalSaveRecordBlock, letterHistoryCount);
static_assert(kSavePlayerTreasureCount == 704 && kSavePlayerLetterCount == 716);

// Blocks 3 to 5.
constexpr uint32_t kSaveMissionTextBlobs = 5;
constexpr uint32_t kSaveTreasureRowSize = 28;
constexpr uint32_t kSaveLetterRowSize = 12;

// Block 6: a count, then 44 bytes an attached animation.
namespace save_attached {
constexpr uint32_t kRowSize = 44;
constexpr uint32_t kLinks = 0;        // two links, written 0
constexpr uint32_t kDirection = 8;    // animation direction index
constexpr uint32_t kStep = 12;        // animation step index
constexpr uint32_t kWords = 16;       // the instance's other three words
constexpr uint32_t kOwnerSlot = 28;   // written 0
constexpr uint32_t kDescriptor = 32;  // animation descriptor index of its bundle
constexpr uint32_t kStartDelay = 36;
constexpr uint32_t kNumber = 40;      // 1 to the count
}  // namespace save_attached

// Block 7: an i32 record size, the record, the class's extras.
namespace save_entity {
constexpr uint32_t kMinimumSize = 160;
constexpr uint32_t kMaximumSize = 1552;
constexpr uint32_t kClass = 0;
constexpr uint32_t kSelectionNext = 12;
constexpr uint32_t kUpdateCallback = 20;
constexpr uint32_t kDrawCallback = 24;
constexpr uint32_t kAnimation = 40;        // direction and step (or sprite frame) indices
constexpr uint32_t kAnimationFlags = 52;   // bit 0x10000: the step is a sprite frame
constexpr uint32_t kRootFirstChild = 72;   // action node index
constexpr uint32_t kRootChildCount = 76;   // top-level nodes of block 8
constexpr uint32_t kRootCurrent = 96;      // action node index
constexpr uint32_t kFlags = 120;
constexpr uint32_t kSaveIndex = 144;       // the entity's own, never -1
constexpr uint32_t kSecondReference = 152;
// A ship's carried boats: the count in the record, 96 bytes a boat after it,
// the name NUL-terminated within the 85 bytes from offset 8.
constexpr uint32_t kShipBoatCount = 1096;
constexpr uint32_t kBoatRowSize = 96;
constexpr uint32_t kBoatName = 8;
constexpr uint32_t kBoatNameSize = 85;
constexpr uint32_t kBoatNumber = 93;
// A unit's item buffer: one blob of 12 bytes an item, the u16 count at 328.
constexpr uint32_t kUnitItemCount = 328;
constexpr uint32_t kUnitItemSize = 12;
// A building's five buffers, one blob each: the first list's points and
// states, the second list's, then the markers.
struct BufferBlob {
  uint32_t countOffset;
  uint32_t countBytes;
  uint32_t itemSize;
};
constexpr BufferBlob kBuildingBlobs[5] = {{252, 4, 12}, {252, 4, 16}, {264, 4, 12}, {264, 4, 16}, {458, 2, 32}};
}  // namespace save_entity

// What a replaced field of a stored entity record holds in place of an
// address or a live value.
enum class SaveFieldKind : uint8_t {
  EntityIndex,          // entity save index, -1 none
  EntityList,           // entity save indices, as many as the count (at most the limit)
  LeaderIndex,          // an index, or the member count on a leader (flag bit set)
  BoatOwner,            // a rowing boat's ship index; 0 on other ships
  AttachedAnimation,    // attached-animation number, 0 none
  AnimationPair,        // direction and step index of an animation instance
  AnimationDescriptor,  // position in the battle animation descriptor table
  AttackPathEntry,      // entry of the ship attack path table, -1 none
  Template,             // object-UI template number in the low byte
  Zero,                 // written 0
  Callback,             // callback index, -1 none
  ActionNode,           // action node index, -1 none
  OwnIndex,             // the entity's own save index
};
// The flags that make a ship's leader field a member count.
constexpr uint32_t kShipFleetLeaderFlag = 0x20;
constexpr uint32_t kShipGroupLeaderFlag = 0x40000;

// One row: class 0 for the common header of every class. A row of repeat
// fields covers offset, offset + 4, ...; a list row has its count's offset
// and width and repeat as its limit.
struct SaveReplacedField {
  uint8_t entityClass;
  uint16_t offset;
  SaveFieldKind kind;
  uint8_t repeat = 1;
  uint16_t countOffset = 0;
  uint8_t countBytes = 0;
  uint32_t leaderFlag = 0;
};
extern const SaveReplacedField kSaveReplacedFields[];
extern const size_t kSaveReplacedFieldCount;

// The stored bytes of block 7's records that a load rebuilds instead of
// reading back, so that a campaign saved again after a load differs from its
// file only there: the animation instances of ships, units and buildings,
// the ships' nearby lists and object-UI template words, and the header
// values every entity keeps from its allocation (class 0: every class).
struct SaveRebuiltRange {
  uint8_t entityClass;
  uint16_t offset;
  uint16_t length;
};
inline constexpr SaveRebuiltRange kSaveRebuiltRanges[] = {
    {1, 40, 20}, {1, 484, 80}, {1, 776, 256}, {1, 1068, 4}, {1, 1486, 1},
    {4, 40, 20}, {6, 40, 20},  {6, 316, 20},  {6, 408, 20},
    {0, 139, 1}, {0, 140, 4},  {0, 148, 4},   {0, 156, 4},
};
// Block 13: a ticker message's first word is the ticker's own.
constexpr uint32_t kSaveRebuiltMessageWord = 0;

// Block 8: 56 bytes an action node, depth first.
namespace save_action {
constexpr uint32_t kRowSize = 56;
constexpr uint32_t kSiblings = 0;  // two indices, not used on load
constexpr uint32_t kParent = 8;
constexpr uint32_t kFirstChild = 12;
constexpr uint32_t kChildCount = 16;
constexpr uint32_t kCallback = 20;
constexpr uint32_t kFlags = 24;  // 0x40: the first parameter is an entity reference
constexpr uint32_t kDepth = 28;
constexpr uint32_t kValue = 32;
constexpr uint32_t kParameter = 36;
constexpr uint32_t kOwnIndex = 52;
constexpr uint32_t kEntityParameter = 0x40;
// The walk's stack, the top level included.
constexpr uint32_t kMaximumDepth = 256;
}  // namespace save_action

// Block 9: 85 towns, each with its recruit rows, then the governors' range.
namespace save_towns {
constexpr uint32_t kRecordSize = 532;
constexpr uint32_t kRecruitPointer = 316;  // written 0
constexpr uint32_t kRecruitCount = 320;    // u16
constexpr uint32_t kRecruitRowSize = 72;
constexpr uint32_t kGovernorRangeSize = 687872;
}  // namespace save_towns

// Blocks 10 to 12.
constexpr uint32_t kSaveMapFilterSize = 104;
constexpr uint32_t kSaveTownTempFiles = 80;
constexpr uint32_t kSaveCameraSize = 20;

// Block 13: 280 bytes a ticker message.
namespace save_message {
constexpr uint32_t kRowSize = 280;
constexpr uint32_t kText = 4;
constexpr uint32_t kTextSize = 256;
constexpr uint32_t kEntity = 276;  // entity save index, stored even when released
}  // namespace save_message

// Block 14: the flags word of each world node.
constexpr uint32_t kSaveWorldNodeSize = 2;

// Block 15: the movie pool, a blob of 460 bytes.
namespace save_movies {
constexpr uint32_t kSize = 460;
constexpr uint32_t kSlots = 8;
constexpr uint32_t kSlotSize = 52;
constexpr uint32_t kNext = 0;  // movie slot numbers, -1 none
constexpr uint32_t kPrevious = 4;
constexpr uint32_t kPath = 8;
constexpr uint32_t kPathSize = 30;
constexpr uint32_t kHold = 38;
constexpr uint32_t kOwnNumber = 39;
constexpr uint32_t kOwner = 40;  // written 0
constexpr uint32_t kMaximumDistance = 48;
constexpr uint32_t kQueueHead = 416;
constexpr uint32_t kCurrent = 420;
}  // namespace save_movies

// Blocks 16 to 18.
constexpr uint32_t kSaveTownAlarmsSize = 2;
constexpr uint32_t kSaveTownSceneSize = 13;
constexpr uint32_t kSaveRememberedUnits = 3;
constexpr uint32_t kSaveBoatRowsAndCategory = 1152 + 4;

// Block 19: the dock post-battle record.
namespace save_dock {
constexpr uint32_t kTotals = 15;           // i32 totals, the counts among them
constexpr uint32_t kOfficerCount = 4;      // g_dockOfficerPoolCount
constexpr uint32_t kPrisonerCount = 8;     // g_dockPrisonerCount
constexpr uint32_t kPassengerCount = 12;   // g_dockPassengerCount
constexpr uint32_t kGoodsPool = 60;        // 56 bytes
constexpr uint32_t kRecordCount = 116;     // g_postBattleItemRecordCount
constexpr uint32_t kRowingBoatCount = 120; // g_fleetRowingBoatCount
constexpr uint32_t kLists = 124;           // four lists of entity save indices
// The reader makes one queue entry a rowing boat.
constexpr int32_t kRowingBoatLimit = 64;
}  // namespace save_dock

// Block 20: parts of the mission record, 522 bytes.
namespace save_mission {
constexpr uint32_t kSize = 522;
constexpr uint32_t kFirstReference = 4 + 16 + 2 + 3 * (4 + 108);  // mission record offset 380
constexpr uint32_t kSecondReference = kFirstReference + 4 + 60;   // mission record offset 444
static_assert(kSecondReference + 4 + 96 == kSize);
}  // namespace save_mission

// Blocks 21 to 23.
constexpr uint32_t kSaveFrontPortSize = 56;
constexpr uint32_t kSaveSelectionSize = 5;
constexpr uint32_t kSaveGovernorDialogueSize = 16420;

// Block 24: g_deployStateBlock, 1,048 bytes, with these entity references.
namespace save_deploy {
constexpr uint32_t kSize = 1048;
constexpr uint32_t kLandPartyLastUnit = 160;
constexpr uint32_t kLandPartyUnitHead = 164;
constexpr uint32_t kNearbyBattleShips = 892;  // 32 indices
constexpr uint32_t kNearbyBattleShipCount = 32;
constexpr uint32_t kLastNearbyShip = 1020;
constexpr uint32_t kPendingTownBuilding = 1036;
constexpr uint32_t kActiveBuilding = 1040;
// Every entity reference of the block, for the writer and the reader.
constexpr uint32_t kReferenceCount = 5 + kNearbyBattleShipCount;
constexpr uint32_t ReferenceOffset(uint32_t i) {
  constexpr uint32_t kSingles[5] = {kLandPartyLastUnit, kLandPartyUnitHead, kLastNearbyShip, kPendingTownBuilding,
                                    kActiveBuilding};
  return i < 5 ? kSingles[i] : kNearbyBattleShips + 4 * (i - 5);
}
}  // namespace save_deploy

// Block 25: five 200-byte sailing flag records.
namespace save_flags {
constexpr uint32_t kRecords = 5;
constexpr uint32_t kRowSize = 200;
constexpr uint32_t kBanner = 0;  // written 0
constexpr uint32_t kAnimation = 4;  // direction and step index
constexpr uint32_t kEntity = 32;    // entity save index
}  // namespace save_flags

// Block 26: the prize quantities, the letter history, the gift choices, the
// repair selections.
namespace save_tail {
constexpr uint32_t kPrizeQuantitiesSize = 108;
constexpr uint32_t kLetterSize = 4;
constexpr uint32_t kGiftChoicesSize = 320;
constexpr uint32_t kRepairSize = 16;
}  // namespace save_tail
