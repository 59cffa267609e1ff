#include "entity/callback_table.h"

#include "entity/class14.h"
#include "entity/effects.h"
#include "entity/entity_render.h"
#include "entity/image_vars.h"
#include "shell/startup_menu.h"
#include "ships/ambient_ship_effect.h"
#include "ships/impact_carriers.h"
#include "ships/route_actions.h"
#include "ships/ship_update.h"
#include "ships/ship_visual.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_condition.h"
#include "ships/ship_panels.h"
#include "ships/ship_partners.h"
#include "ships/ship_motion.h"
#include "ships/spawn_links.h"
#include "town/building_marker_effect.h"
#include "town/town_objects.h"
#include "town/unit_scene.h"

namespace {

template <typename Callback>
void* Slot(Callback callback) {
  return reinterpret_cast<void*>(callback);
}

}  // namespace

// Filled slot by slot as the callbacks are built (names in callback_table.h).
void* g_entityActionCallbacks[kEntityCallbackSlotCount] = {
    Slot(UpdateOriginalShipPartnerFollow), Slot(UpdateOriginalShipTargetUiState),
    Slot(UpdateOriginalShipPartnerState004c2a80), Slot(UpdateOriginalShipPartnerAnimation004c2c50),
    Slot(UpdateOriginalShipPartnerRelease004c2e90),  // 0-4
    Slot(UpdateOriginalShipVisualState), Slot(UpdateShipSinkingState), Slot(UpdateOriginalClass7Entity), Slot(UpdateOriginalNegativeTurningEffect),
    Slot(UpdateOriginalAcceleratingAnimationEffect),  // 5-9
    Slot(UpdateOriginalPositiveTurningEffect), Slot(UpdateOriginalAmbientShipEffect),
    Slot(UpdateOriginalAmbientShipEffect), Slot(UpdateOriginalAnimationLifetime),
    Slot(UpdateOriginalTemporaryAnimation),  // 10-14
    Slot(UpdateOriginalDelayedAnimationEffect), nullptr, nullptr, Slot(UpdateOriginalShipMarkerEffect),
    nullptr,  // 15-19
    Slot(ReturnTrueViewRestoreStub), Slot(UpdateOriginalClass15Entity), Slot(UpdateOriginalClass14Basic),
    Slot(UpdateOriginalClass14Counts), nullptr,  // 20-24
    nullptr, Slot(UpdateOriginalType21Effect), nullptr, nullptr, nullptr,  // 25-29
    nullptr, nullptr, nullptr, Slot(UpdateOriginalSinkingEffect), Slot(UpdateOriginalShipDeceleratingMotion),  // 30-34
    Slot(UpdateOriginalImpactCarrier), nullptr, Slot(DrawOriginalClass7Kind20), Slot(DrawOriginalAmbientShipEffect),
    Slot(CompositeOriginalAmbientShipEffect),  // 35-39
    Slot(DrawOriginalFourPixelEffect), nullptr, Slot(CompositeOriginalBuildingMarkerEffect),
    Slot(DrawOriginalBuildingMarkerEffect), Slot(DrawOriginalEffectCelsWithoutRemap),  // 40-44
    Slot(DrawOriginalClass15Entity), Slot(DrawOriginalClass14Entity), nullptr, nullptr, Slot(DrawOriginalUnit),  // 45-49
    nullptr, Slot(DrawOriginalEntityFramePayload), Slot(DrawOriginalSinkingEffect), nullptr,
    Slot(RenderShipForActiveView),  // 50-54
    Slot(RunOriginalShipAction004c5840), Slot(RunOriginalShipAction004c44f0), Slot(FindOriginalClass14ValueTarget),
    Slot(FindOriginalClass14CountTarget), Slot(CompleteOriginalUnitEffect),  // 55-59
    nullptr, Slot(RunOriginalShipAction004c47a0), Slot(RunOriginalShipAction004c4c70), Slot(RunOriginalShipAction004c1b50),
    Slot(RunOriginalShipAction004c48f0),  // 60-64
    Slot(RunOriginalShipAction004c1b50), Slot(RunOriginalShipAction004c4820), Slot(RunOriginalShipAction004c5cc0),
    Slot(RunOriginalShipAction004c46d0), Slot(RunOriginalShipAction004c4b70),  // 65-69
    Slot(RunOriginalShipAction004c5890), Slot(RunOriginalShipAction004c4380), Slot(RunOriginalShipAction004c4fd0),
    Slot(RunOriginalShipAction004c5760), Slot(RunOriginalShipAction00425730),  // 70-74
    Slot(RunOriginalShipAction00425950), Slot(RunOriginalShipAction004255a0), Slot(RunOriginalShipAction004c1b50),
    Slot(RunOriginalShipAction004c1b50), Slot(RunOriginalShipAction004c1b50),  // 75-79
    Slot(RunOriginalShipAction00425720), Slot(RunOriginalShipRouteAction004b8030), Slot(RunOriginalShipAction004c4430),
    Slot(RunOriginalShipAction004c4960), Slot(RunOriginalShipAction004c1a70),  // 80-84
    Slot(RunOriginalShipAction004c4350), Slot(RunOriginalShipAction004c4330),
    Slot(RunOriginalShipDestinationContinuation00425b90), Slot(RunOriginalShipAction004c1b50),
    Slot(RunOriginalShipScriptContinuation004259a0),  // 85-89
    Slot(RunOriginalShipAction004c1a20), Slot(RunOriginalShipAction004c4a00), Slot(RunOriginalShipAction004c5a30),
    Slot(RunOriginalShipAction00425970), Slot(RunOriginalShipAction004c54f0),  // 90-94
    Slot(ApproachOriginalClass14CountTarget), Slot(ApproachOriginalClass14ValueTarget),
    Slot(RunOriginalShipAction004c1990), Slot(RunOriginalShipAction004c49d0), Slot(RunOriginalShipAction004c4830),  // 95-99
    Slot(RunOriginalUnitMotionAction), Slot(RunOriginalShipAction004c4820), Slot(RunOriginalShipAction004c4820),
    Slot(RunOriginalShipAction004c4c20), Slot(RunOriginalShipAction004c1b50),  // 100-104
    Slot(RunOriginalShipAction004c5e80), Slot(RunOriginalShipAction004c5c90), Slot(RunOriginalShipAction004c5e80),
    Slot(RunOriginalShipAction004c5d20), Slot(RunOriginalShipAction004c5e80),  // 105-109
    nullptr, nullptr,  // 110-111
};

// The table has holes until every callback exists, so the search runs over
// every slot rather than stopping at the first empty one.
int32_t QueryOriginalActionCallbackTableIndex(const void* callback) {
  if (callback == nullptr) return -1;
  for (int32_t slot = 0; slot < kEntityCallbackSlotCount; ++slot)
    if (g_entityActionCallbacks[slot] == callback) return slot;
  return -1;
}

void* OriginalEntityCallbackAtSlot(int32_t slot) {
  if (slot < 0 || slot >= kEntityCallbackSlotCount) return nullptr;
  return g_entityActionCallbacks[slot];
}
