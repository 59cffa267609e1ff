// Stand-ins for what the ships ask of the sea screens: the map's update that
// hands over to the sailing view, so that a test can tell the ships asked
// for it.
#pragma once

#include "ships/ship_scene_services.h"

inline void StandInMapSailingTransition(void*) {}

inline void RegisterStandInShipScenes() { SetShipSceneServices({.mapSailingTransition = StandInMapSailingTransition}); }
