// The ships' callbacks in the entity callback table: their updates, draws
// and actions, the ambient ship effects, the sinking and the survivors.
#include "ships/ship_callbacks.h"

#include "entity/callback_table.h"
#include "entity/effects.h"
#include "entity/entity.h"
#include "ships/ambient_ship_effect.h"
#include "ships/class14.h"
#include "ships/impact_carriers.h"
#include "ships/route_actions.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_condition.h"
#include "ships/ship_motion.h"
#include "ships/ship_panels.h"
#include "ships/ship_partners.h"
#include "ships/ship_release.h"
#include "ships/ship_update.h"
#include "ships/ship_visual.h"

void RegisterOriginalShipCallbacks() {
  SetOriginalEntityClassAction(1, reinterpret_cast<void*>(RunOriginalShipAction004c4a00));
  SetOriginalEntityClassCleanup(1, CleanUpOriginalShip);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalShipPartnerFollow, UpdateOriginalShipPartnerFollow);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalShipTargetUiState, UpdateOriginalShipTargetUiState);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalShipPartnerState004c2a80, UpdateOriginalShipPartnerState004c2a80);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalShipPartnerAnimation004c2c50,
                                 UpdateOriginalShipPartnerAnimation004c2c50);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalShipPartnerRelease004c2e90,
                                 UpdateOriginalShipPartnerRelease004c2e90);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalShipVisualState, UpdateOriginalShipVisualState);
  RegisterOriginalEntityCallback(kSlotUpdateShipSinkingState, UpdateShipSinkingState);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalAmbientShipEffect, UpdateOriginalAmbientShipEffect);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalAmbientShipEffectAt12, UpdateOriginalAmbientShipEffect);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalClass15Entity, UpdateOriginalClass15Entity);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalClass14Basic, UpdateOriginalClass14Basic);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalClass14Counts, UpdateOriginalClass14Counts);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalSinkingEffect, UpdateOriginalSinkingEffect);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalShipDeceleratingMotion, UpdateOriginalShipDeceleratingMotion);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalImpactCarrier, UpdateOriginalImpactCarrier);
  RegisterOriginalEntityCallback(kSlotDrawOriginalAmbientShipEffect, DrawOriginalAmbientShipEffect);
  RegisterOriginalEntityCallback(kSlotDrawOriginalClass15Entity, DrawOriginalClass15Entity);
  RegisterOriginalEntityCallback(kSlotDrawOriginalClass14Entity, DrawOriginalClass14Entity);
  RegisterOriginalEntityCallback(kSlotDrawOriginalSinkingEffect, DrawOriginalSinkingEffect);
  RegisterOriginalEntityCallback(kSlotRenderShipForActiveView, RenderShipForActiveView);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c5840, RunOriginalShipAction004c5840);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c44f0, RunOriginalShipAction004c44f0);
  RegisterOriginalEntityCallback(kSlotFindOriginalClass14ValueTarget, FindOriginalClass14ValueTarget);
  RegisterOriginalEntityCallback(kSlotFindOriginalClass14CountTarget, FindOriginalClass14CountTarget);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c47a0, RunOriginalShipAction004c47a0);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4c70, RunOriginalShipAction004c4c70);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c1b50, RunOriginalShipAction004c1b50);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c48f0, RunOriginalShipAction004c48f0);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c1b50At65, RunOriginalShipAction004c1b50);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4820, RunOriginalShipAction004c4820);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c5cc0, RunOriginalShipAction004c5cc0);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c46d0, RunOriginalShipAction004c46d0);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4b70, RunOriginalShipAction004c4b70);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c5890, RunOriginalShipAction004c5890);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4380, RunOriginalShipAction004c4380);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4fd0, RunOriginalShipAction004c4fd0);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c5760, RunOriginalShipAction004c5760);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction00425730, RunOriginalShipAction00425730);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction00425950, RunOriginalShipAction00425950);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004255a0, RunOriginalShipAction004255a0);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c1b50At77, RunOriginalShipAction004c1b50);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c1b50At78, RunOriginalShipAction004c1b50);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c1b50At79, RunOriginalShipAction004c1b50);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction00425720, RunOriginalShipAction00425720);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipRouteAction004b8030, RunOriginalShipRouteAction004b8030);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4430, RunOriginalShipAction004c4430);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4960, RunOriginalShipAction004c4960);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c1a70, RunOriginalShipAction004c1a70);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4350, RunOriginalShipAction004c4350);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4330, RunOriginalShipAction004c4330);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipDestinationContinuation00425b90,
                                 RunOriginalShipDestinationContinuation00425b90);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c1b50At88, RunOriginalShipAction004c1b50);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipScriptContinuation004259a0,
                                 RunOriginalShipScriptContinuation004259a0);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c1a20, RunOriginalShipAction004c1a20);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4a00, RunOriginalShipAction004c4a00);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c5a30, RunOriginalShipAction004c5a30);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction00425970, RunOriginalShipAction00425970);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c54f0, RunOriginalShipAction004c54f0);
  RegisterOriginalEntityCallback(kSlotApproachOriginalClass14CountTarget, ApproachOriginalClass14CountTarget);
  RegisterOriginalEntityCallback(kSlotApproachOriginalClass14ValueTarget, ApproachOriginalClass14ValueTarget);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c1990, RunOriginalShipAction004c1990);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c49d0, RunOriginalShipAction004c49d0);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4830, RunOriginalShipAction004c4830);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4820At101, RunOriginalShipAction004c4820);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4820At102, RunOriginalShipAction004c4820);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c4c20, RunOriginalShipAction004c4c20);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c1b50At104, RunOriginalShipAction004c1b50);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c5e80, RunOriginalShipAction004c5e80);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c5c90, RunOriginalShipAction004c5c90);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c5e80At107, RunOriginalShipAction004c5e80);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c5d20, RunOriginalShipAction004c5d20);
  RegisterOriginalEntityCallback(kSlotRunOriginalShipAction004c5e80At109, RunOriginalShipAction004c5e80);
}
