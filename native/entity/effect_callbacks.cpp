// The entity system's own callbacks in the entity callback table: the
// effects, the frame payload and the views' restore stub.
#include "entity/building_marker_effect.h"
#include "entity/callback_table.h"
#include "entity/effects.h"
#include "entity/entity_render.h"
#include "shell/view.h"

void RegisterOriginalEffectCallbacks() {
  RegisterOriginalEntityCallback(kSlotUpdateOriginalNegativeTurningEffect, UpdateOriginalNegativeTurningEffect);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalAcceleratingAnimationEffect,
                                 UpdateOriginalAcceleratingAnimationEffect);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalPositiveTurningEffect, UpdateOriginalPositiveTurningEffect);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalAnimationLifetime, UpdateOriginalAnimationLifetime);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalTemporaryAnimation, UpdateOriginalTemporaryAnimation);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalDelayedAnimationEffect, UpdateOriginalDelayedAnimationEffect);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalShipMarkerEffect, UpdateOriginalShipMarkerEffect);
  RegisterOriginalEntityCallback(kSlotReturnTrueViewRestoreStub, ReturnTrueViewRestoreStub);
  RegisterOriginalEntityCallback(kSlotCompositeOriginalAmbientShipEffect, CompositeOriginalAmbientShipEffect);
  RegisterOriginalEntityCallback(kSlotDrawOriginalFourPixelEffect, DrawOriginalFourPixelEffect);
  RegisterOriginalEntityCallback(kSlotCompositeOriginalBuildingMarkerEffect, CompositeOriginalBuildingMarkerEffect);
  RegisterOriginalEntityCallback(kSlotDrawOriginalBuildingMarkerEffect, DrawOriginalBuildingMarkerEffect);
  RegisterOriginalEntityCallback(kSlotDrawOriginalEffectCelsWithoutRemap, DrawOriginalEffectCelsWithoutRemap);
  RegisterOriginalEntityCallback(kSlotDrawOriginalEntityFramePayload, DrawOriginalEntityFramePayload);
  ReserveOriginalEntityCallback(kSlotUpdateOriginalBuildingMarkerEffect);
}
