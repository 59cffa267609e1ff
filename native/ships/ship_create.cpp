#include <cstring>

#include "entity/entity.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_fire.h"
#include "ships/ship_names.h"
#include "ships/ship_scene_services.h"
#include "ships/ship_setup.h"
#include "world/wind.h"

namespace {

constexpr uintptr_t kBaseOrderDepth = 2;
constexpr uint32_t kCannonFireOn = 0x8000;
constexpr int32_t kWorldCentreX = 122880000;
constexpr int32_t kWorldCentreY = 81920000;

void SetDefaults(OriginalShip* ship) {
  ship->battleSlot = -1;
  ship->sailSetting = 255;
  ship->sailOverride = 255;
  ship->sailCurrent = ship->shipType == kShipTypeRowingBoat ? 255 : 0;
  ship->speedCap = INT32_MAX;
  ship->encounterOffer = 255;
  ship->f1497 = 255;
  ship->attackOrder = -1;
  ship->statusMode = 37;
  ship->f1482 = 2;
  ship->f1260 = 10240;
  ship->f1483 = static_cast<uint8_t>(8 + OriginalRandom() % 16);
  ship->encounterTactic = 0;
}

void GiveName(OriginalShip* ship) {
  uint32_t count = 0;
  const char* const* names = OriginalShipNameList(ship->header.allegiance, &count);
  const char* name = names[static_cast<uint32_t>(OriginalRandom()) % count];
  std::strncpy(ship->shipName, name, sizeof ship->shipName - 1);
  ship->shipName[sizeof ship->shipName - 1] = '\0';
}

}  // namespace

OriginalShip* CreateOriginalShip(uint32_t shipType, uint8_t allegiance) {
  if (shipType > kShipTypeRowingBoat) return nullptr;
  auto* ship = reinterpret_cast<OriginalShip*>(AllocateOriginalEntityByClass(kShipClass));
  if (ship == nullptr) return nullptr;
  ship->header.updateCallback = reinterpret_cast<void*>(&UpdateOriginalShipVisualState);
  ship->header.drawCallback = reinterpret_cast<void*>(&RenderShipForActiveView);
  ship->header.cadenceMask = 255;
  ship->header.actionRoot.callback = reinterpret_cast<void*>(kBaseOrderDepth);
  ship->header.allegiance = allegiance;
  ship->shipType = static_cast<uint8_t>(shipType);
  ResetOriginalShipSideVisualConditions(ship);
  ResetOriginalShipMarkerVisualConditions(ship);
  PromoteOriginalShipFleetLeader(ship);
  SetDefaults(ship);
  GiveName(ship);
  ship->header.flags |= g_activeViewId == kViewCaribbeanMap ? kEntityNew | kCannonFireOn : kCannonFireOn;
  SampleOriginalWindAtWorld(kWorldCentreX, kWorldCentreY, &ship->windDirection, &ship->windStrength);
  return ship;
}
