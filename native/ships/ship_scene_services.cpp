#include "ships/ship_scene_services.h"

#include "runtime/log.h"

namespace {

ShipSceneServices g_shipSceneServices;

}  // namespace

void SetShipSceneServices(const ShipSceneServices& services) { g_shipSceneServices = services; }

const ShipSceneServices& ShipScene() { return g_shipSceneServices; }

OriginalUnit* CreateShipOfficerUnit(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene, uint8_t side,
                                    const void* profile) {
  if (g_shipSceneServices.createUnitFromProfile == nullptr) return nullptr;
  return g_shipSceneServices.createUnitFromProfile(type, x, y, variant, inScene, side, profile);
}

bool LandPartyAshore() {
  return g_shipSceneServices.landPartyAshore != nullptr && g_shipSceneServices.landPartyAshore() != 0;
}

void FireShipShotAtLand(OriginalShip* ship, int32_t x, int32_t y, int32_t targetX, int32_t targetY,
                        int32_t startHeight) {
  if (g_shipSceneServices.fireAtLand != nullptr)
    g_shipSceneServices.fireAtLand(ship, x, y, targetX, targetY, startHeight);
}

void AppendShipBattleMessage(const char* text, OriginalEntity* entity) {
  if (g_shipSceneServices.appendBattleMessage != nullptr) {
    g_shipSceneServices.appendBattleMessage(text, entity);
    return;
  }
  ReferenceLog("battle: %s", text);
}

OriginalUiRoot* ShipPostBattleRoot() {
  return g_shipSceneServices.postSeaBattleRoot != nullptr ? g_shipSceneServices.postSeaBattleRoot() : nullptr;
}

void RefreshShipSingleTransferSliders(OriginalControlNode* root) {
  if (g_shipSceneServices.refreshSingleTransferSliders != nullptr)
    g_shipSceneServices.refreshSingleTransferSliders(root);
}

void RefreshShipPairedTransferSliders(OriginalControlNode* root) {
  if (g_shipSceneServices.refreshPairedTransferSliders != nullptr)
    g_shipSceneServices.refreshPairedTransferSliders(root);
}

OriginalUiRoot* ShipRightHandInfoRoot() {
  return g_shipSceneServices.rightHandInfoRoot != nullptr ? g_shipSceneServices.rightHandInfoRoot() : nullptr;
}
