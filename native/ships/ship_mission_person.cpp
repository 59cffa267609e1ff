// The mission's person coming aboard the flagship.
#include "entity/entity.h"
#include "gfx/ui_root_window.h"
#include "screens/battle/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/missions.h"

namespace {

constexpr uint8_t kMissionPersonAboard = 0x4;
constexpr int kPanelPlacement = 4;

}  // namespace

void AssignOriginalSelectedUnitToShipRoster(OriginalMissionRecord*, OriginalUnit* unit) {
  OriginalMissionRecord& mission = og_alias_g_missionEntity;
  if (unit == nullptr || mission.linkedUnit != EntityLink(unit)) return;
  AttachOriginalUnitToShipRoster(OriginalPrimaryShip(), unit);
  if (g_missionMessageBoxRoot != nullptr) ActivateOriginalControlRoot(g_missionMessageBoxRoot, kPanelPlacement);
  mission.stateFlags |= kMissionPersonAboard;
  TryOriginalUnitActionTransition(&mission);
}
