// What the ships ask of the rooms above them, registered by the wiring at
// start-up: of the sea screens, the leaving confirmation and the map's
// update that hands over to the sailing view (a map encounter); of the town
// scene, a land unit made from a recruit profile (a ship's officer), whether
// the landing party still has men ashore and a shot fired at the land; of
// the battle screen, its ticker, the panel that ends a won battle, the
// transfer sliders and the right-hand list. Unregistered, each answers as a
// world without that room: no confirmation opens, the map keeps its update,
// no officer is made, nobody is ashore, a shot at the land lands nowhere, a
// ticker text goes to the log and the battle screen's roots are null.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

struct ShipSceneServices {
  void (*openLeavingConfirmation)(int32_t destination, int32_t message, int32_t flag) = nullptr;
  void (*mapSailingTransition)(void* unused) = nullptr;
  OriginalUnit* (*createUnitFromProfile)(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene,
                                         uint8_t side, const void* profile) = nullptr;
  int (*landPartyAshore)() = nullptr;
  void (*fireAtLand)(OriginalShip* ship, int32_t x, int32_t y, int32_t targetX, int32_t targetY,
                     int32_t startHeight) = nullptr;
  void* (*appendBattleMessage)(const char* text, OriginalEntity* entity) = nullptr;
  OriginalUiRoot* (*postSeaBattleRoot)() = nullptr;
  void (*refreshSingleTransferSliders)(OriginalControlNode* root) = nullptr;
  void (*refreshPairedTransferSliders)(OriginalControlNode* root) = nullptr;
  OriginalUiRoot* (*rightHandInfoRoot)() = nullptr;
};
void SetShipSceneServices(const ShipSceneServices& services);
const ShipSceneServices& ShipScene();

// The services with their safe answers when unregistered.
OriginalUnit* CreateShipOfficerUnit(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene, uint8_t side,
                                    const void* profile);
bool LandPartyAshore();
// A projectile from (x, y) toward the target point, scattered, from the
// start height.
void FireShipShotAtLand(OriginalShip* ship, int32_t x, int32_t y, int32_t targetX, int32_t targetY,
                        int32_t startHeight);
// Appends a text and its entity to the battle ticker.
void AppendShipBattleMessage(const char* text, OriginalEntity* entity);
// The root of the panel that ends a won sea battle.
OriginalUiRoot* ShipPostBattleRoot();
// The sliders of a prize crew and of a friendly transfer.
void RefreshShipSingleTransferSliders(OriginalControlNode* root);
void RefreshShipPairedTransferSliders(OriginalControlNode* root);
// The right-hand list of the battle view, null while closed.
OriginalUiRoot* ShipRightHandInfoRoot();
