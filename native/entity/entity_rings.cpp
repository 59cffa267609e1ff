#include "entity/entity.h"
#include "entity/image_vars.h"

void MoveOriginalEntityToInactiveList(OriginalEntity* entity) {
  if (entity == nullptr || (entity->flags & kEntityInactive) != 0) return;
  UnlinkEntityFromRing(entity, &og_alias_g_activeEntityHead, &og_alias_g_activeEntityCount);
  LinkEntityBeforeHead(entity, &og_alias_g_inactiveEntityHead, &og_alias_g_inactiveEntityCount);
  entity->flags |= kEntityInactive;
}

void RestoreOriginalEntityToActiveList(OriginalEntity* entity) {
  if (entity == nullptr || (entity->flags & kEntityInactive) == 0) return;
  UnlinkEntityFromRing(entity, &og_alias_g_inactiveEntityHead, &og_alias_g_inactiveEntityCount);
  LinkEntityBeforeHead(entity, &og_alias_g_activeEntityHead, &og_alias_g_activeEntityCount);
  entity->flags &= ~kEntityInactive;
}

OriginalEntity* RemoveOriginalEntityFromFlaggedList(OriginalEntity* entity) {
  if ((entity->flags & kEntitySelected) != 0) {
    uint32_t self = EntityLink(entity);
    auto* at = static_cast<OriginalEntity*>(og_alias_g_selectedEntityHead);
    if (at == entity) {
      og_alias_g_selectedEntityHead = EntityFromLink(entity->flaggedNext);
    } else {
      while (at != nullptr && at->flaggedNext != self) at = EntityFromLink(at->flaggedNext);
      if (at != nullptr) at->flaggedNext = entity->flaggedNext;
    }
  }
  entity->flaggedNext = 0;
  entity->flags &= ~kEntitySelected;
  return entity;
}

OriginalEntity* QueryOriginalEntityNextOrPoolHead(OriginalEntity* entity) {
  auto* head = static_cast<OriginalEntity*>(og_alias_g_selectedEntityHead);
  if (entity == nullptr) return head;
  if ((entity->flags & kEntitySelected) == 0) return nullptr;
  return entity->flaggedNext != 0 ? EntityFromLink(entity->flaggedNext) : head;
}
