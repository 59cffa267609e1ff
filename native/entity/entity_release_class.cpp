#include "entity/entity.h"
#include "entity/image_vars.h"
#include "gfx/attached_animation.h"
#include "runtime/arena.h"

namespace {

// The clean-ups of the classes whose records live in rooms above: ships
// (1) and land units (4), registered by their owners at start-up.
void (*g_entityClassCleanups[kEntityClassSlotCount])(OriginalEntity* entity);

void (*g_entityReleaseWatcher)(OriginalEntity* entity);

void ReleaseAttached(void* record) { ReleaseOriginalAttachedAnimation(static_cast<OriginalAttachedAnimation*>(record)); }

void FreeAndClear(void*& block) {
  OriginalFree(block);
  block = nullptr;
}

void CleanUpBuilding(OriginalBuilding* building) {
  FreeAndClear(building->spotPoints);
  FreeAndClear(building->spotStates);
  FreeAndClear(building->blockPoints);
  FreeAndClear(building->blockStates);
  for (void* slot : building->celAnimations) ReleaseAttached(slot);
  FreeAndClear(building->markers);
}

// A town object's name and texts are heap copies of its beacon record.
void CleanUpTownObject(OriginalClass7Entity* object) {
  FreeAndClear(object->name);
  for (void*& text : object->texts) FreeAndClear(text);
}

}  // namespace

void SetOriginalEntityClassCleanup(uint32_t entityClass, void (*cleanup)(OriginalEntity* entity)) {
  if (entityClass < kEntityClassSlotCount) g_entityClassCleanups[entityClass] = cleanup;
}

void SetOriginalEntityReleaseWatcher(void (*watcher)(OriginalEntity* entity)) { g_entityReleaseWatcher = watcher; }

void RunOriginalEntityClassCleanup(OriginalEntity* entity) {
  if (g_entityReleaseWatcher != nullptr) g_entityReleaseWatcher(entity);
  switch (entity->entityClass) {
    case 6: CleanUpBuilding(reinterpret_cast<OriginalBuilding*>(entity)); break;
    case kTownObjectClass: CleanUpTownObject(reinterpret_cast<OriginalClass7Entity*>(entity)); break;
    case 16: DetachOriginalClass16Entity(entity); break;
    default:
      if (entity->entityClass < kEntityClassSlotCount && g_entityClassCleanups[entity->entityClass] != nullptr)
        g_entityClassCleanups[entity->entityClass](entity);
      break;
  }
}

OriginalEntity* DetachOriginalClass16Entity(OriginalEntity* entity) {
  auto* marker = reinterpret_cast<OriginalClass16Entity*>(entity);
  auto* carrier = EntityFromLink(marker->carrier);
  if (carrier == nullptr) return nullptr;
  uint32_t* link = &EntityExtension(carrier)->attachedChainHead;
  // A chain holds no more markers than are live; a longer one loops.
  uint32_t live = g_entityClassSlots[kCarriedMarkerClass].count;
  for (uint32_t i = 0; *link != 0 && *link != EntityLink(marker) && i < live; ++i)
    link = &EntityFromLink<OriginalClass16Entity>(*link)->chainNext;
  if (*link == EntityLink(marker)) {
    *link = marker->chainNext;
    marker->chainNext = 0;
    marker->carrier = 0;
  }
  RestoreOriginalEntityToActiveList(entity);
  --carrier->attachedCount;
  return carrier;
}
