#include "ships/ship_panels.h"

#include "entity/object_panels.h"
#include "gfx/control.h"
#include "gfx/ui_root_window.h"
#include "ships/ship.h"
#include "ships/ship_partners.h"
#include "ships/ship_visual.h"

namespace {

constexpr uint32_t kPanelOverlay = 2;
constexpr int32_t kHiddenControl = 5099;
constexpr int32_t kMessageControl = 5001;

void ClearPanelOverlay(OriginalShip* ship) { ship->overlayRecords[kPanelOverlay] = OriginalShipOverlayRecord{}; }

OriginalObjectUiCallback CallbackOf(uint32_t id) {
  switch (id) {
    case 0: return UpdateOriginalShipTemplate0Controls;
    case 2: return UpdateOriginalShipTemplate2Controls;
    case 3: case 12: return UpdateOriginalShipTemplate3Controls;
    case 5: return UpdateOriginalShipTemplate5Controls;
    case 6: case 13: return UpdateOriginalShipTemplate6Controls;
    case 7: return UpdateOriginalShipTemplate7Controls;
    case 10: return UpdateOriginalShipTemplate10Controls;
    case 11: return UpdateOriginalShipTemplate11Controls;
    default: return nullptr;
  }
}

bool Create(OriginalShip* ship, uint32_t id, OriginalObjectUiCallback callback) {
  return CreateOriginalObjectUi(&ship->header, id, &ship->objectUi, callback, 0) != 0;
}

}  // namespace

OriginalControlNode* FindOriginalShipPanelControl(OriginalShip* ship, int32_t id) {
  auto* root = static_cast<OriginalControlNode*>(ship->objectUi);
  if (root == nullptr) return nullptr;
  return FindOriginalControl(root->firstChild, root->childCount, id, 1);
}

void RestoreOriginalShipObjectUi(OriginalShip* ship, uint32_t templateId, int keep) {
  if (ship == nullptr) return;
  ReleaseOriginalObjectUi(&ship->objectUi);
  uint32_t id = templateId & 0xff;
  switch (id) {
    case 0:
      if (Create(ship, id, CallbackOf(id)) &&
          ship->header.updateCallback == reinterpret_cast<void*>(UpdateOriginalShipPartnerState004c2a80))
        HideOriginalControl(FindOriginalShipPanelControl(ship, kHiddenControl));
      return;
    case 2:
      if (keep == 0) {
        ship->lootGold = 0;
        ship->lootJewels = 0.0f;
        ship->lootWord514 = 0;
      }
      Create(ship, id, CallbackOf(id));
      return;
    case 3: case 12: case 5: case 11:
      Create(ship, id, CallbackOf(id));
      ClearPanelOverlay(ship);
      return;
    case 6: case 13: case 7: case 10:
      Create(ship, id, CallbackOf(id));
      return;
    case 8: case 9:
      if (Create(ship, id, nullptr)) {
        OriginalControlNode* message = FindOriginalShipPanelControl(ship, kMessageControl);
        if (message != nullptr) SetOriginalControlText(message, id == 8 ? "No Sailors" : "No Officers", 0);
      }
      return;
    default:
      ClearPanelOverlay(ship);
      return;
  }
}

uint32_t OriginalShipPanelSavedTemplate(const OriginalShip* ship) {
  return ship != nullptr ? GetOriginalObjectUiTemplateIndex(ship->objectUi) : kNoPanelTemplate;
}
