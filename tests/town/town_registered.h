// The town scene's slots of the callback table and the land unit class's
// clean-up, and the town scene's services to the ships, registered as the
// program's wiring registers them, with the ships'.
#pragma once

#include "ships/ship_scene_services.h"
#include "ships/ships_registered.h"
#include "town/land_battle_links.h"
#include "town/town_callbacks.h"
#include "town/unit.h"

inline void RegisterTownForTest() {
  RegisterShipsForTest();
  RegisterOriginalTownCallbacks();
  SetShipSceneServices({.createUnitFromProfile = CreateOriginalUnitFromProfile,
                        .landPartyAshore = QueryOriginalPositiveStateWords6ddab6});
}

inline void ForgetTownForTest() {
  SetShipSceneServices({});
  ForgetShipsForTest();
}
