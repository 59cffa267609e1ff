// First versions of the actions on one beaten ship: the sea-pillage
// panel's are not built yet, so each leaves the ship listed as it was and
// logs one line.
#include "runtime/log.h"
#include "screens/aftermath/victory_sidebar.h"

void SecureOriginalVictoryShip(int32_t index) { ReferenceLog("victory: securing ship %d is not built yet", index); }

void KillOriginalVictoryShipCrew(OriginalPostBattleRecord*, int32_t index) {
  ReferenceLog("victory: killing the crew of ship %d is not built yet", index);
}

void SinkOriginalVictoryShip(OriginalPostBattleRecord*, int32_t index) {
  ReferenceLog("victory: sinking ship %d is not built yet", index);
}
