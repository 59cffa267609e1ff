#include "town/unit_services.h"

namespace {

UnitSceneServices g_unitSceneServices;

}  // namespace

void SetUnitSceneServices(const UnitSceneServices& services) { g_unitSceneServices = services; }

OriginalClass7Entity* FindUnitSceneNearestClass7(const int32_t* point, uint16_t kind) {
  return g_unitSceneServices.nearestClass7 != nullptr ? g_unitSceneServices.nearestClass7(point, kind, 0) : nullptr;
}
