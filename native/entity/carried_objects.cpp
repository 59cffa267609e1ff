#include "entity/carried_objects.h"

#include "entity/entity.h"

void AttachOriginalEntityToActionLink(OriginalEntity* object, OriginalEntity* holder) {
  if (object == nullptr || holder == nullptr) return;
  auto* marker = reinterpret_cast<OriginalClass16Entity*>(object);
  if (marker->carrier == EntityLink(holder)) return;
  if (marker->carrier != 0) DetachOriginalClass16Entity(object);
  marker->carrier = EntityLink(holder);
  marker->chainNext = EntityExtension(holder)->attachedChainHead;
  EntityExtension(holder)->attachedChainHead = EntityLink(marker);
  MoveOriginalEntityToInactiveList(object);
  ++holder->attachedCount;
}
