#include <cstring>

#include "entity/action_tree.h"
#include "entity/draw_queue.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/record_zeroing.h"
#include "runtime/arena.h"
#include "runtime/log.h"
#include "shell/image_vars.h"

// class: 1 ships, 2 effects, 3 impact carriers, 4 units, 5 plain, 6 buildings,
// 7 town objects, 8 scenery (never saved), 9 decorations, 10, 11 node markers,
// 12, 13 track points, 14, 15, 16 markers
const uint32_t kCampaignEntitySizes[kEntityClassCount + 1] = {0,   1552, 300, 184, 888, 160, 480, 316, 0,
                                                              164, 160,  168, 160, 160, 188, 160, 216};

// head, pool, count, high water, inactive head, default action, file-form size.
// Scenery is never saved, but its slot keeps a size: 0 ends every walk of the table.
// The default actions are registered by the classes' owners.
OriginalEntityClassSlot g_entityClassSlots[kEntityClassSlotCount] = {{},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 1552},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 300},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 184},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 888},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 160},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 480},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 316},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 172},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 164},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 160},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 168},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 160},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 160},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 188},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 160},
                                                                     {nullptr, nullptr, 0, 0, nullptr, nullptr, 216},
                                                                     {}};
uint8_t g_staleFlagMask = 1;

void SetOriginalEntityClassAction(uint32_t entityClass, void* action) {
  if (entityClass < kEntityClassSlotCount) g_entityClassSlots[entityClass].defaultAction = action;
}
EntityBlockAllocator g_entityBlockAllocator = OriginalMalloc;

namespace {

constexpr int kDoubleReleaseLogLimit = 64;
const void* g_doubleReleaseLogged[kDoubleReleaseLogLimit];
int g_doubleReleaseLoggedCount;

OriginalEntityClassSlot& SlotOf(OriginalEntity* entity) { return g_entityClassSlots[entity->entityClass]; }

// Mended: a record released twice would sit on its pool twice and be handed
// out twice; the second release is ignored, logged once per record.
bool RefuseDoubleRelease(OriginalEntity* entity) {
  if ((entity->flags & kEntityReleased) == 0) return false;
  for (int i = 0; i < g_doubleReleaseLoggedCount; ++i)
    if (g_doubleReleaseLogged[i] == entity) return true;
  if (g_doubleReleaseLoggedCount < kDoubleReleaseLogLimit) g_doubleReleaseLogged[g_doubleReleaseLoggedCount++] = entity;
  ReferenceLog("entity: release of the already released class-%lu record 0x%08lx ignored", entity->entityClass,
               EntityLink(entity));
  return true;
}

void UnlinkFromClassList(OriginalEntity* entity) {
  OriginalEntityClassSlot& slot = SlotOf(entity);
  if (slot.head == entity && slot.count != 0) {  // the newest, as most released effects are
    slot.head = entity->classNext;
    --slot.count;
    return;
  }
  void** link = &slot.head;
  for (uint32_t i = 0; *link != nullptr && i < slot.count; ++i) {
    auto* at = static_cast<OriginalEntity*>(*link);
    if (at == entity) {
      *link = entity->classNext;
      --slot.count;
      return;
    }
    link = &at->classNext;
  }
}

void ReleaseActionChildren(OriginalEntity* entity) {
  while (entity->actionRoot.firstChild != nullptr)
    ReleaseOriginalEntityActionNode(static_cast<OriginalEntityActionNode*>(entity->actionRoot.firstChild));
}

// Releases the entities of one ring that match the mask, walking as many
// as the ring held at the start and reading each successor first.
void ReleaseRingByMask(void* head, uint32_t count, uint32_t classMask) {
  auto* entity = static_cast<OriginalEntity*>(head);
  for (uint32_t i = 0; entity != nullptr && i < count; ++i) {
    auto* next = static_cast<OriginalEntity*>(entity->ringNext);
    if ((entity->classBit & classMask) != 0) ReleaseOriginalEntity(entity);
    entity = next;
  }
}

// A record of the class from its pool or the heap, or null.
inline OriginalEntity* TakeEntityRecord(OriginalEntityClassSlot& slot, uint32_t entityClass) {
  auto* entity = static_cast<OriginalEntity*>(slot.pool);
  if (entity == nullptr) return static_cast<OriginalEntity*>(g_entityBlockAllocator(kEntityRecordBytes[entityClass]));
  slot.pool = entity->classNext;
  return entity;
}

// The zeroed record's header and its lists.
inline OriginalEntity* LinkNewEntity(OriginalEntity* entity, OriginalEntityClassSlot& slot, uint32_t entityClass) {
  LinkEntityBeforeHead(entity, &og_alias_g_activeEntityHead, &og_alias_g_activeEntityCount);
  entity->classNext = slot.head;
  slot.head = entity;
  if (++slot.count > slot.highWater) slot.highWater = slot.count;
  entity->cadenceTag = g_nextEntityCadenceTag++;
  entity->entityClass = entityClass;
  entity->classBit = 1u << entityClass;
  entity->flags = kEntityNew;
  return entity;
}

// The allocation twice over: with the C library's zeroing, and with the
// 32-byte stores inlined where the processor has them. A record from the
// heap takes the plain way, so the pool's way makes no call.
__attribute__((noinline)) OriginalEntity* AllocateEntityPlain(uint32_t entityClass) {
  OriginalEntityClassSlot& slot = g_entityClassSlots[entityClass];
  OriginalEntity* entity = TakeEntityRecord(slot, entityClass);
  if (entity == nullptr) return nullptr;
  std::memset(entity, 0, kEntityRecordBytes[entityClass]);
  return LinkNewEntity(entity, slot, entityClass);
}

__attribute__((target("avx"))) OriginalEntity* AllocateEntityWide(uint32_t entityClass) {
  OriginalEntityClassSlot& slot = g_entityClassSlots[entityClass];
  auto* entity = static_cast<OriginalEntity*>(slot.pool);
  if (entity == nullptr) return AllocateEntityPlain(entityClass);
  slot.pool = entity->classNext;
  ZeroEntityRecordWide(entity, entityClass);
  return LinkNewEntity(entity, slot, entityClass);
}

// Set at start-up; an allocation made before (a static initialiser's) takes the plain way.
const bool g_wideStores = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx") != 0;
}();

// The record's own ring links stay, so a walk that read its successor goes on.
inline void UnlinkFromLists(OriginalEntity* entity) {
  UnlinkFromClassList(entity);
  UnlinkEntityFromRing(entity, &og_alias_g_activeEntityHead, &og_alias_g_activeEntityCount);
}

inline void PushOnPool(OriginalEntity* entity) {
  OriginalEntityClassSlot& slot = SlotOf(entity);
  entity->classNext = slot.pool;
  slot.pool = entity;
  entity->flags |= kEntityReleased;
}

// The release with every step: the selection and inactive lists, the class
// clean-up and the action tree. Out of line, so an effect's release makes no call.
__attribute__((noinline)) OriginalEntity* ReleaseEntityWithSteps(OriginalEntity* entity) {
  if (RefuseDoubleRelease(entity)) return entity;
  if ((entity->flags & kEntitySelected) != 0 || entity->flaggedNext != 0) RemoveOriginalEntityFromFlaggedList(entity);
  if ((entity->classBit & kEntityClassesWithCleanup) != 0) RunOriginalEntityClassCleanup(entity);
  if ((entity->flags & kEntityInactive) != 0) RestoreOriginalEntityToActiveList(entity);
  UnlinkFromLists(entity);
  ReleaseActionChildren(entity);
  PushOnPool(entity);
  return entity;
}

}  // namespace

OriginalEntity* AllocateOriginalEntityByClass(uint32_t entityClass) {
  if (entityClass == 0 || entityClass > kEntityClassCount) return nullptr;
  return g_wideStores ? AllocateEntityWide(entityClass) : AllocateEntityPlain(entityClass);
}

OriginalEntity* ReleaseOriginalEntity(OriginalEntity* entity) {
  if (entity == nullptr) return entity;
  // Most releases are of effects, neither released nor selected nor inactive,
  // with no clean-up and no actions: one test sends the others the long way.
  if (((entity->flags & (kEntityReleased | kEntitySelected | kEntityInactive)) | entity->flaggedNext |
       (entity->classBit & kEntityClassesWithCleanup)) != 0 ||
      entity->actionRoot.firstChild != nullptr)
    return ReleaseEntityWithSteps(entity);
  UnlinkFromLists(entity);
  PushOnPool(entity);
  return entity;
}

void ReleaseOriginalEntitiesByClassMask(uint32_t classMask) {
  ReleaseRingByMask(og_alias_g_activeEntityHead, og_alias_g_activeEntityCount, classMask);
  ReleaseRingByMask(og_alias_g_inactiveEntityHead, og_alias_g_inactiveEntityCount, classMask);
}

void ReleaseAllOriginalEntities() {
  ReleaseOriginalEntitiesByClassMask(0xffffffffu);
  g_pendingViewCallback = nullptr;
  FreeOriginalEntityClassPools();
  FreeOriginalEntityActionPool();
}

void FreeOriginalEntityClassPools() {
  // Mended: the draw queues are emptied with the records they point to, so
  // that no later insertion or render reads a freed record.
  ResetOriginalDrawQueues();
  if (g_entityClassSlots[1].recordSize == 0) return;
  for (uint32_t c = 1; c <= kEntityClassCount; ++c) {
    OriginalEntityClassSlot& slot = g_entityClassSlots[c];
    while (slot.pool != nullptr) {
      auto* entity = static_cast<OriginalEntity*>(slot.pool);
      slot.pool = entity->classNext;
      OriginalFree(entity);
    }
  }
  g_doubleReleaseLoggedCount = 0;
}

int PurgeOriginalUntaggedActiveEntities() {
  auto* ship = static_cast<OriginalEntity*>(og_alias_g_activeShipHead);
  uint32_t count = og_alias_g_activeShipCount;
  for (uint32_t i = 0; ship != nullptr && i < count; ++i) {
    auto* next = static_cast<OriginalEntity*>(ship->classNext);
    if (ship->allegiance != 5) ReleaseOriginalEntity(ship);
    ship = next;
  }
  return 0;
}
