// The class pools and the rings: allocation order, reuse, the released
// record's contents, inactive entities, the selection list, mass releases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "entity/draw_queue.h"
#include "entity/entity.h"
#include "entity/entity_fixture.h"
#include "entity/painter_order.h"
#include "fixtures/process_runner.h"
#include "shell/main_loop.h"
#include "runtime/log.h"

namespace {

using Entities = std::vector<OriginalEntity*>;

class EntityPool : public EntityWorld {};

void* FailingAllocator(uint32_t) { return nullptr; }

// Blocks of stale bytes with a guard around them, at a chosen distance past
// a 64-byte boundary, as the heap hands out reused blocks.
constexpr uint32_t kGuardBytes = 64;
constexpr uint8_t kStale = 0xa5;
alignas(64) uint8_t g_guardedArea[kGuardBytes + 2200 + kGuardBytes + 64];
uint32_t g_guardedOffset;

void* GuardedAllocator(uint32_t) {
  std::memset(g_guardedArea, kStale, sizeof g_guardedArea);
  return g_guardedArea + kGuardBytes + g_guardedOffset;
}

void Select(OriginalEntity* entity) {
  entity->flaggedNext = EntityLink(og_alias_g_selectedEntityHead);
  og_alias_g_selectedEntityHead = entity;
  entity->flags |= kEntitySelected;
}

}  // namespace

TEST_F(EntityPool, AllocationJoinsTheRingEndAndTheClassListHead) {
  g_nextEntityCadenceTag = 255;
  OriginalEntity* a = Make(2);
  OriginalEntity* b = Make(2);
  OriginalEntity* c = Make(5);
  EXPECT_EQ(ActiveRing(), (Entities{a, b, c}));
  EXPECT_EQ(og_alias_g_activeEntityCount, 3u);
  EXPECT_EQ(g_entityClassSlots[2].head, b);
  EXPECT_EQ(b->classNext, a);
  EXPECT_EQ(g_entityClassSlots[2].count, 2u);
  EXPECT_EQ(g_entityClassSlots[2].highWater, 2u);
  EXPECT_EQ(a->cadenceTag, 255);
  EXPECT_EQ(b->cadenceTag, 0);  // the tag wraps at 256
  EXPECT_EQ(c->entityClass, 5u);
  EXPECT_EQ(c->classBit, 1u << 5);
  EXPECT_EQ(c->flags, kEntityNew);
  EXPECT_EQ(c->viewMask, 0u);
  EXPECT_EQ(c->updateCallback, nullptr);
}

TEST_F(EntityPool, ReleaseThenAllocateGivesTheSameRecordZeroedWithTheNextTag) {
  OriginalEntity* first = Make(3);
  first->x = 77;
  first->viewMask = 4;
  uint8_t tag = first->cadenceTag;
  ReleaseOriginalEntity(first);
  OriginalEntity* again = Make(3);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->x, 0u);
  EXPECT_EQ(again->viewMask, 0u);
  EXPECT_EQ(again->flags, kEntityNew);
  EXPECT_EQ(again->cadenceTag, static_cast<uint8_t>(tag + 1));
  EXPECT_EQ(g_entityClassSlots[3].pool, nullptr);
}

TEST_F(EntityPool, EveryClassRecordIsZeroedToItsLastByteAndNoFurther) {
  g_entityBlockAllocator = GuardedAllocator;
  for (uint32_t offset : {0u, 8u, 16u, 32u, 48u}) {
    for (uint32_t c = 1; c <= kEntityClassCount; ++c) {
      SCOPED_TRACE(::testing::Message() << "class " << c << ", " << offset << " past a 64-byte boundary");
      g_guardedOffset = offset;
      uint32_t size = OriginalEntityClassAllocationSize(c, g_entityClassSlots[c].recordSize);
      ASSERT_LE(size, 2200u);
      auto* entity = AllocateOriginalEntityByClass(c);
      ASSERT_EQ(entity, static_cast<void*>(g_guardedArea + kGuardBytes + offset));
      // All zero but the header words the allocation sets.
      std::vector<uint8_t> expected(size, 0);
      auto* header = reinterpret_cast<OriginalEntity*>(expected.data());
      header->entityClass = entity->entityClass;
      header->ringNext = entity->ringNext;
      header->ringPrevious = entity->ringPrevious;
      header->classNext = entity->classNext;
      header->classBit = entity->classBit;
      header->flags = entity->flags;
      header->cadenceTag = entity->cadenceTag;
      EXPECT_EQ(std::memcmp(entity, expected.data(), size), 0);
      const uint8_t* before = g_guardedArea + offset;
      const uint8_t* after = g_guardedArea + kGuardBytes + offset + size;
      EXPECT_EQ(std::count(before, before + kGuardBytes, kStale), kGuardBytes);
      EXPECT_EQ(std::count(after, after + kGuardBytes, kStale), kGuardBytes);
      ReleaseOriginalEntity(entity);
      g_entityClassSlots[c].pool = nullptr;  // the block is not the heap's to free
    }
  }
}

TEST_F(EntityPool, ReleasedRecordKeepsClassPositionAndSuccessor) {
  OriginalEntity* a = Make(2);
  OriginalEntity* b = Make(2);
  OriginalEntity* c = Make(2);
  b->x = 10;
  b->y = 20;
  ReleaseOriginalEntity(b);
  EXPECT_NE(b->flags & kEntityReleased, 0u);
  EXPECT_EQ(b->entityClass, 2u);
  EXPECT_EQ(b->x, 10u);
  EXPECT_EQ(b->y, 20u);
  EXPECT_EQ(b->ringNext, c);
  EXPECT_EQ(ActiveRing(), (Entities{a, c}));
  EXPECT_EQ(g_entityClassSlots[2].pool, b);
  EXPECT_EQ(g_entityClassSlots[2].count, 2u);
}

TEST_F(EntityPool, ReleasingTheHeadMovesItAndTheOnlyEntityEmptiesTheRing) {
  OriginalEntity* a = Make(5);
  OriginalEntity* b = Make(5);
  ReleaseOriginalEntity(a);
  EXPECT_EQ(og_alias_g_activeEntityHead, b);
  EXPECT_EQ(ActiveRing(), (Entities{b}));
  EXPECT_EQ(b->ringNext, b);
  ReleaseOriginalEntity(b);
  EXPECT_EQ(og_alias_g_activeEntityHead, nullptr);
  EXPECT_EQ(og_alias_g_activeEntityCount, 0u);
}

TEST_F(EntityPool, InactiveEntitiesMoveBetweenRingsAndReleaseFromEither) {
  OriginalEntity* a = Make(5);
  OriginalEntity* b = Make(5);
  OriginalEntity* c = Make(5);
  MoveOriginalEntityToInactiveList(b);
  MoveOriginalEntityToInactiveList(b);  // already inactive: left alone
  MoveOriginalEntityToInactiveList(c);
  EXPECT_EQ(ActiveRing(), (Entities{a}));
  EXPECT_EQ(InactiveRing(), (Entities{b, c}));
  EXPECT_NE(b->flags & kEntityInactive, 0u);

  ReleaseOriginalEntity(b);
  EXPECT_EQ(og_alias_g_inactiveEntityCount, 1u);
  EXPECT_EQ(og_alias_g_activeEntityCount, 1u);
  EXPECT_EQ(InactiveRing(), (Entities{c}));

  RestoreOriginalEntityToActiveList(a);  // not inactive: left alone
  RestoreOriginalEntityToActiveList(c);
  EXPECT_EQ(ActiveRing(), (Entities{a, c}));
  EXPECT_EQ(c->flags & kEntityInactive, 0u);
  EXPECT_EQ(og_alias_g_inactiveEntityHead, nullptr);
}

TEST_F(EntityPool, SelectionListWrapsAndLosesReleasedEntities) {
  OriginalEntity* a = Make(4);
  OriginalEntity* b = Make(4);
  OriginalEntity* c = Make(4);
  OriginalEntity* loose = Make(4);
  Select(a);
  Select(b);
  Select(c);  // newest first: c, b, a
  EXPECT_EQ(QueryOriginalEntityNextOrPoolHead(nullptr), c);
  EXPECT_EQ(QueryOriginalEntityNextOrPoolHead(c), b);
  EXPECT_EQ(QueryOriginalEntityNextOrPoolHead(a), c);  // the last wraps to the first
  EXPECT_EQ(QueryOriginalEntityNextOrPoolHead(loose), nullptr);

  ReleaseOriginalEntity(b);
  EXPECT_EQ(QueryOriginalEntityNextOrPoolHead(c), a);
  EXPECT_EQ(b->flaggedNext, 0u);
  EXPECT_EQ(b->flags & kEntitySelected, 0u);
  ReleaseOriginalEntity(c);
  EXPECT_EQ(QueryOriginalEntityNextOrPoolHead(nullptr), a);
}

TEST_F(EntityPool, DoubleReleaseIsIgnoredWithOneLogLinePerRecord) {
  char savedPath[kLogPathSize];
  strcpy(savedPath, g_logPath);
  std::string path = MakeTempDirectory() + "/entity.log";
  strcpy(g_logPath, path.c_str());
  OriginalEntity* a = Make(2);
  OriginalEntity* b = Make(5);
  ReleaseOriginalEntity(a);
  ReleaseOriginalEntity(b);
  ReleaseOriginalEntity(a);
  ReleaseOriginalEntity(a);
  ReleaseOriginalEntity(b);
  strcpy(g_logPath, savedPath);
  std::vector<std::string> lines;
  for (const std::string& line : ReadLines(path))
    if (line.rfind("entity:", 0) == 0) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("entity: release of the already released class-2 record 0x", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("entity: release of the already released class-5 record 0x", 0), 0u) << lines[1];
  EXPECT_EQ(g_entityClassSlots[2].pool, a);
  EXPECT_EQ(a->classNext, nullptr);  // on its pool once
  OriginalEntity* first = Make(2);
  OriginalEntity* second = Make(2);
  EXPECT_EQ(first, a);
  EXPECT_NE(second, a);
  EXPECT_EQ(og_alias_g_activeEntityCount, 2u);
}

TEST_F(EntityPool, FailedAllocationChangesNothing) {
  OriginalEntity* a = Make(2);
  g_entityBlockAllocator = FailingAllocator;
  uint8_t tag = g_nextEntityCadenceTag;
  EXPECT_EQ(AllocateOriginalEntityByClass(2), nullptr);
  EXPECT_EQ(AllocateOriginalEntityByClass(0), nullptr);
  EXPECT_EQ(AllocateOriginalEntityByClass(17), nullptr);
  EXPECT_EQ(g_nextEntityCadenceTag, tag);
  EXPECT_EQ(ActiveRing(), (Entities{a}));
  EXPECT_EQ(g_entityClassSlots[2].count, 1u);
  ReleaseOriginalEntity(a);
  EXPECT_EQ(AllocateOriginalEntityByClass(2), a);  // the pool still serves
}

TEST_F(EntityPool, MaskReleaseWalksBothRingsAndReleaseAllEmptiesTheWorld) {
  OriginalEntity* effect = Make(2);
  OriginalEntity* plain = Make(5);
  OriginalEntity* parked = Make(2);
  MoveOriginalEntityToInactiveList(parked);
  ReleaseOriginalEntitiesByClassMask(1u << 2);
  EXPECT_EQ(ActiveRing(), (Entities{plain}));
  EXPECT_EQ(og_alias_g_inactiveEntityCount, 0u);
  EXPECT_NE(effect->flags & kEntityReleased, 0u);
  EXPECT_NE(parked->flags & kEntityReleased, 0u);

  g_pendingViewCallback = NoOpCallback;
  ReleaseAllOriginalEntities();
  EXPECT_EQ(og_alias_g_activeEntityHead, nullptr);
  EXPECT_EQ(g_pendingViewCallback, nullptr);
  for (uint32_t c = 1; c <= kEntityClassCount; ++c) EXPECT_EQ(g_entityClassSlots[c].pool, nullptr) << c;
  EXPECT_EQ(g_freeActionNodes, nullptr);
}

TEST_F(EntityPool, ReleaseAllOnAnEmptyWorldStillFreesThePoolsAndClearsThePendingView) {
  ReleaseOriginalEntity(Make(2));
  ReleaseOriginalEntity(Make(9));
  ASSERT_EQ(og_alias_g_activeEntityCount, 0u);
  g_pendingViewCallback = NoOpCallback;
  ReleaseAllOriginalEntities();
  EXPECT_EQ(g_pendingViewCallback, nullptr);
  EXPECT_EQ(g_entityClassSlots[2].pool, nullptr);
  EXPECT_EQ(g_entityClassSlots[9].pool, nullptr);
  EXPECT_EQ(g_entityClassSlots[2].highWater, 1u);  // counts and marks stay
}

// The queues point at records the release frees: a later insertion or
// render must not find them there.
TEST_F(EntityPool, ReleaseAllEmptiesTheDrawQueuesWithTheRecordsTheyPointTo) {
  OriginalEntity* effect = Make(2);
  OriginalEntity* ship = Make(1);
  og_ext_g_backgroundDrawQueue.entries[0] = {effect, 1, 2};
  og_ext_g_backgroundDrawQueue.count = 1;
  InsertOriginalEntityByOverlap(&og_ext_g_interactiveDrawQueue, ship, 3, 4);
  ASSERT_EQ(og_ext_g_interactiveDrawQueue.count, 1u);
  ReleaseAllOriginalEntities();
  EXPECT_EQ(og_ext_g_backgroundDrawQueue.count, 0u);
  EXPECT_EQ(og_ext_g_interactiveDrawQueue.count, 0u);
  // A record allocated at the freed one's place is queued alone.
  OriginalEntity* next = Make(1);
  InsertOriginalEntityByOverlap(&og_ext_g_interactiveDrawQueue, next, 5, 6);
  EXPECT_EQ(og_ext_g_interactiveDrawQueue.count, 1u);
  EXPECT_EQ(og_ext_g_interactiveDrawQueue.entries[0].entity, next);
  ResetOriginalDrawQueues();
}

TEST_F(EntityPool, PurgeReleasesEveryShipButThePlayers) {
  OriginalEntity* theirs = Make(1);
  OriginalEntity* ours = Make(1);
  OriginalEntity* other = Make(1);
  OriginalEntity* unit = Make(4);
  theirs->allegiance = 2;
  ours->allegiance = 5;
  other->allegiance = 7;
  EXPECT_EQ(PurgeOriginalUntaggedActiveEntities(), 0);
  EXPECT_EQ(ActiveRing(), (Entities{ours, unit}));
  EXPECT_EQ(og_alias_g_activeShipCount, 1u);
}

TEST(EntityClassTable, SlotsHoldTheFileFormSizesAndEndWithZero) {
  for (uint32_t c = 1; c <= kEntityClassCount; ++c) {
    uint32_t expected = c == 8 ? 172u : kCampaignEntitySizes[c];
    EXPECT_EQ(g_entityClassSlots[c].recordSize, expected) << c;
  }
  EXPECT_EQ(g_entityClassSlots[17].recordSize, 0u);
  EXPECT_EQ(offsetof(OriginalShip, extension), sizeof(OriginalEntity));
  EXPECT_EQ(offsetof(OriginalPlainEntity, extension), sizeof(OriginalEntity));
  EXPECT_EQ(offsetof(OriginalClass16Entity, extension), sizeof(OriginalEntity));
}
