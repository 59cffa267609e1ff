#include "screens/aftermath/victory_view_least.h"

#include "entity/entity.h"
#include "runtime/log.h"
#include "screens/sea/image_vars.h"
#include "ships/encounter_machine.h"
#include "ships/fleet.h"
#include "ships/ship.h"

void InitializeOriginalVictoryView(void* unused) {
  OriginalShip* flagship = OriginalPrimaryShip();
  OriginalShip* ours = flagship != nullptr ? OriginalFleetLeaderOf(flagship) : nullptr;
  uint32_t beaten = 0;
  auto* at = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0; at != nullptr && i < og_alias_g_activeShipCount && beaten < kVictoryBeatenShips; ++i) {
    OriginalShip* leader = OriginalFleetLeaderOf(at);
    if ((at->header.flags & kShipStruck) != 0 && leader != ours) {
      leader->encounterFlags |= kEncounterClosed | kEncounterPrizeTaken;
      ++beaten;
    }
    at = static_cast<OriginalShip*>(at->header.classNext);
  }
  ReferenceLog("victory: %u beaten ships taken as prizes, back to sailing", beaten);
  // The view switch clears the pending view after this initializer, so the
  // sailing view is loaded here in its place.
  InitializeSailingView(unused);
}
