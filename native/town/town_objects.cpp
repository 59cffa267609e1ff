#include "town/town_objects.h"

#include "entity/entity.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "town/class7.h"
#include "town/image_vars.h"
#include "town/town_object_kinds.h"

int UpdateOriginalClass7Entity(OriginalEntity* e) {
  if (g_activeViewId != kViewBattle) return 1;
  auto cadence = static_cast<uint8_t>(og_pack_g_currentEntityCadence);
  if (((cadence ^ e->cadenceTag) & e->cadenceMask) != 0) return 1;
  auto* object = reinterpret_cast<OriginalClass7Entity*>(e);
  ComputeOriginalUnitReinforcementCounts(object);
  if (object->kind < kClass7KindCount && g_class7KindCallbacks[object->kind] != nullptr)
    reinterpret_cast<OriginalClass7KindCallback>(g_class7KindCallbacks[object->kind])(object);
  return 1;
}

OriginalClass7Entity* CreateOriginalClass7Kind22(const OriginalWorldPoint* point, int32_t size, int32_t lifetime) {
  auto* o = reinterpret_cast<OriginalClass7Entity*>(AllocateOriginalEntityByClass(7));
  if (o == nullptr) return nullptr;
  o->kind = kClass7ShortLivedTarget;
  o->header.x = static_cast<uint32_t>(point->x);
  o->header.y = static_cast<uint32_t>(point->y);
  o->header.z = static_cast<uint32_t>(point->z);
  o->range = o->meterLimit = size / 2;
  o->lifetime = static_cast<uint16_t>(lifetime > 0 ? lifetime : 50);
  o->header.flags |= kEntityFullRate;
  o->header.viewMask = kViewBattle;
  o->header.cadenceMask = 15;
  o->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalClass7Entity);
  return o;
}

void DrawOriginalClass7Kind20(OriginalEntity* chest, int32_t x, int32_t y) {
  DrawOriginalEffectCelsWithoutRemap(chest, x, y);
}
