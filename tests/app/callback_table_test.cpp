// The callback table's slots as the program's wiring fills them: every
// callback present stands at its slot, a callback in several slots is found
// at its first, outside numbers read as no callback.
#include "entity/callback_table.h"

#include <gtest/gtest.h>

#include "connected_rooms.h"
#include "entity/building_marker_effect.h"
#include "entity/effects.h"
#include "entity/image_vars.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/sailing_effects.h"
#include "shell/view.h"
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
#include "ships/ship_update.h"
#include "ships/ship_visual.h"
#include "ships/spawn_links.h"
#include "town/town_objects.h"
#include "town/town_scene_links.h"
#include "town/unit_behaviour_links.h"
#include "town/unit_scene.h"
#include "town/unit_update.h"

namespace {

void* At(int32_t slot) { return OriginalEntityCallbackAtSlot(slot); }
void* Address(int (*callback)(OriginalEntity*)) { return reinterpret_cast<void*>(callback); }
void* Draw(void (*callback)(OriginalEntity*, int32_t, int32_t)) { return reinterpret_cast<void*>(callback); }

}  // namespace

TEST(EntityCallbackTable, EveryCallbackPresentStandsAtItsSlots) {
  struct Case {
    int32_t slot;
    void* callback;
  } cases[] = {
      {20, reinterpret_cast<void*>(ReturnTrueViewRestoreStub)},
      {63, Address(RunOriginalShipAction004c1b50)},
      {65, Address(RunOriginalShipAction004c1b50)},
      {77, Address(RunOriginalShipAction004c1b50)},
      {78, Address(RunOriginalShipAction004c1b50)},
      {79, Address(RunOriginalShipAction004c1b50)},
      {88, Address(RunOriginalShipAction004c1b50)},
      {104, Address(RunOriginalShipAction004c1b50)},
      {51, reinterpret_cast<void*>(DrawOriginalEntityFramePayload)},
      {92, Address(RunOriginalShipAction004c5a30)},
      // Effects, town objects, survivors and the ambient animations.
      {7, Address(UpdateOriginalClass7Entity)},
      {8, Address(UpdateOriginalNegativeTurningEffect)},
      {9, Address(UpdateOriginalAcceleratingAnimationEffect)},
      {10, Address(UpdateOriginalPositiveTurningEffect)},
      {11, Address(UpdateOriginalAmbientShipEffect)},
      {12, Address(UpdateOriginalAmbientShipEffect)},
      {13, Address(UpdateOriginalAnimationLifetime)},
      {14, Address(UpdateOriginalTemporaryAnimation)},
      {15, Address(UpdateOriginalDelayedAnimationEffect)},
      {18, Address(UpdateOriginalShipMarkerEffect)},
      {21, Address(UpdateOriginalClass15Entity)},
      {22, Address(UpdateOriginalClass14Basic)},
      {23, Address(UpdateOriginalClass14Counts)},
      {37, Draw(DrawOriginalClass7Kind20)},
      {38, Draw(DrawOriginalAmbientShipEffect)},
      {39, Draw(CompositeOriginalAmbientShipEffect)},
      {40, Draw(DrawOriginalFourPixelEffect)},
      {42, Draw(CompositeOriginalBuildingMarkerEffect)},
      {43, Draw(DrawOriginalBuildingMarkerEffect)},
      {44, Draw(DrawOriginalEffectCelsWithoutRemap)},
      {45, Draw(DrawOriginalClass15Entity)},
      {46, Draw(DrawOriginalClass14Entity)},
      {57, Address(FindOriginalClass14ValueTarget)},
      {58, Address(FindOriginalClass14CountTarget)},
      {95, Address(ApproachOriginalClass14CountTarget)},
      {96, Address(ApproachOriginalClass14ValueTarget)},
      {26, Address(UpdateOriginalType21Effect)},
      {49, Draw(DrawOriginalUnit)},
      {55, Address(RunOriginalShipAction004c5840)},
      {59, Address(CompleteOriginalUnitEffect)},
      {72, Address(RunOriginalShipAction004c4fd0)},
      {73, Address(RunOriginalShipAction004c5760)},
      {74, Address(RunOriginalShipAction00425730)},
      {80, Address(RunOriginalShipAction00425720)},
      {81, Address(RunOriginalShipRouteAction004b8030)},
      {91, Address(RunOriginalShipAction004c4a00)},
      {100, Address(RunOriginalUnitMotionAction)},
      // The land units' updates.
      {24, Address(UpdateOriginalType19Unit)},
      {25, Address(UpdateOriginalUnitDispatch)},
      // The buildings' update and draw.
      {36, Address(UpdateOriginalBuilding)},
      {53, Draw(DrawOriginalBuilding)},
      // The ship's update and draw, and the route, port and arrival actions.
      {5, Address(UpdateOriginalShipVisualState)},
      {54, Draw(RenderShipForActiveView)},
      {0, Address(UpdateOriginalShipPartnerFollow)},
      {1, Address(UpdateOriginalShipTargetUiState)},
      {2, Address(UpdateOriginalShipPartnerState004c2a80)},
      {3, Address(UpdateOriginalShipPartnerAnimation004c2c50)},
      {4, Address(UpdateOriginalShipPartnerRelease004c2e90)},
      {6, Address(UpdateShipSinkingState)},
      {33, Address(UpdateOriginalSinkingEffect)},
      {52, Draw(DrawOriginalSinkingEffect)},
      {61, Address(RunOriginalShipAction004c47a0)},
      {75, Address(RunOriginalShipAction00425950)},
      {76, Address(RunOriginalShipAction004255a0)},
      {84, Address(RunOriginalShipAction004c1a70)},
      {87, Address(RunOriginalShipDestinationContinuation00425b90)},
      {89, Address(RunOriginalShipScriptContinuation004259a0)},
      {90, Address(RunOriginalShipAction004c1a20)},
      {93, Address(RunOriginalShipAction00425970)},
      {94, Address(RunOriginalShipAction004c54f0)},
      {97, Address(RunOriginalShipAction004c1990)},
      // The ship orders and the drift.
      {34, Address(UpdateOriginalShipDeceleratingMotion)},
      {35, Address(UpdateOriginalImpactCarrier)},
      {56, Address(RunOriginalShipAction004c44f0)},
      {62, Address(RunOriginalShipAction004c4c70)},
      {64, Address(RunOriginalShipAction004c48f0)},
      {66, Address(RunOriginalShipAction004c4820)},
      {101, Address(RunOriginalShipAction004c4820)},
      {102, Address(RunOriginalShipAction004c4820)},
      {67, Address(RunOriginalShipAction004c5cc0)},
      {68, Address(RunOriginalShipAction004c46d0)},
      {69, Address(RunOriginalShipAction004c4b70)},
      {70, Address(RunOriginalShipAction004c5890)},
      {71, Address(RunOriginalShipAction004c4380)},
      {82, Address(RunOriginalShipAction004c4430)},
      {83, Address(RunOriginalShipAction004c4960)},
      {85, Address(RunOriginalShipAction004c4350)},
      {86, Address(RunOriginalShipAction004c4330)},
      {98, Address(RunOriginalShipAction004c49d0)},
      {99, Address(RunOriginalShipAction004c4830)},
      {103, Address(RunOriginalShipAction004c4c20)},
      {105, Address(RunOriginalShipAction004c5e80)},
      {107, Address(RunOriginalShipAction004c5e80)},
      {109, Address(RunOriginalShipAction004c5e80)},
      {106, Address(RunOriginalShipAction004c5c90)},
      {108, Address(RunOriginalShipAction004c5d20)},
      // The sea screens' effects, scenery and map markers.
      {16, Address(UpdateOriginalSailingPixelEffect)},
      {17, Address(UpdateOriginalSailingAnimationEffect)},
      {41, Draw(DrawOriginalSailingAnimationEffect)},
      {50, Draw(DrawOriginalSailingScenery)},
      {47, Draw(DrawOriginalCaribbeanPrimaryMarker)},
      {48, Draw(DrawOriginalCaribbeanMapMarker)},
  };
  int present = 0;
  for (int32_t slot = 0; slot < kEntityCallbackSlotCount; ++slot) present += At(slot) != nullptr;
  EXPECT_EQ(present, static_cast<int>(std::size(cases)));  // a new callback needs its row here
  for (const Case& c : cases) EXPECT_EQ(At(c.slot), c.callback) << c.slot;
  EXPECT_EQ(kSlotRunOriginalShipAction004c1b50, 63);
  EXPECT_EQ(kSlotRunOriginalShipAction004c1b50At104, 104);
  EXPECT_EQ(CheckOriginalEntityCallbackTable(), 1) << "every numbered slot registered once";
}

TEST(EntityCallbackTable, NamedSlotsFollowTheSavedOrder) {
  struct Case {
    int32_t expected;
    int32_t slot;
  } cases[] = {
      {0, kSlotUpdateOriginalShipPartnerFollow},
      {12, kSlotUpdateOriginalAmbientShipEffectAt12},
      {20, kSlotReturnTrueViewRestoreStub},
      {25, kSlotUpdateOriginalUnitDispatch},
      {36, kSlotUpdateOriginalBuilding},
      {37, kSlotDrawOriginalClass7Kind20},
      {49, kSlotDrawOriginalUnit},
      {51, kSlotDrawOriginalEntityFramePayload},
      {54, kSlotRenderShipForActiveView},
      {55, kSlotRunOriginalShipAction004c5840},
      {91, kSlotRunOriginalShipAction004c4a00},
      {100, kSlotRunOriginalUnitMotionAction},
      {109, kSlotRunOriginalShipAction004c5e80At109},
      {110, kSlotEmpty110},
  };
  for (const Case& c : cases) EXPECT_EQ(c.slot, c.expected);
}

TEST(EntityCallbackTable, SearchFindsTheFirstSlotAndIndexingIsBounded) {
  EXPECT_EQ(QueryOriginalActionCallbackTableIndex(Address(RunOriginalShipAction004c1b50)), 63);
  // The map markers' draw callbacks are saved by these indices.
  EXPECT_EQ(QueryOriginalActionCallbackTableIndex(Draw(DrawOriginalCaribbeanPrimaryMarker)), 47);
  EXPECT_EQ(QueryOriginalActionCallbackTableIndex(Draw(DrawOriginalCaribbeanMapMarker)), 48);
  EXPECT_EQ(QueryOriginalActionCallbackTableIndex(nullptr), -1);
  EXPECT_EQ(QueryOriginalActionCallbackTableIndex(reinterpret_cast<void*>(&At)), -1);
  for (int32_t slot : {-1, 110, 111, 112, 0x7fffffff}) EXPECT_EQ(At(slot), nullptr) << slot;
}
