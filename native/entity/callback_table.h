// The entity callback table: every update, draw and action callback an
// entity can hold, by slot. Saved games store callbacks as slot numbers, so
// the order is part of the saved-game format. Slots 0-36 hold update
// callbacks, 37-54 draw callbacks, 55-109 action callbacks; 110 and 111 stay
// empty. The rooms that own the callbacks register them at start-up; a slot
// whose callback is not built yet is registered empty by its owner, so that
// the start-up check can tell a forgotten slot from a waiting one.
#pragma once

#include <cstdint>

constexpr int32_t kEntityCallbackSlotCount = 112;
// Slots 110 and 111 are empty in every saved game.
constexpr int32_t kEntityCallbackSlotsNumbered = 110;

// One name per slot; a callback in several slots is named by its first,
// the later ones carry their slot number.
#define ORIGINAL_ENTITY_CALLBACK_SLOTS(X)               \
  X(0, UpdateOriginalShipPartnerFollow)                 \
  X(1, UpdateOriginalShipTargetUiState)                 \
  X(2, UpdateOriginalShipPartnerState004c2a80)          \
  X(3, UpdateOriginalShipPartnerAnimation004c2c50)      \
  X(4, UpdateOriginalShipPartnerRelease004c2e90)        \
  X(5, UpdateOriginalShipVisualState)                   \
  X(6, UpdateShipSinkingState)                          \
  X(7, UpdateOriginalClass7Entity)                      \
  X(8, UpdateOriginalNegativeTurningEffect)             \
  X(9, UpdateOriginalAcceleratingAnimationEffect)       \
  X(10, UpdateOriginalPositiveTurningEffect)            \
  X(11, UpdateOriginalAmbientShipEffect)                \
  X(12, UpdateOriginalAmbientShipEffectAt12)            \
  X(13, UpdateOriginalAnimationLifetime)                \
  X(14, UpdateOriginalTemporaryAnimation)               \
  X(15, UpdateOriginalDelayedAnimationEffect)           \
  X(16, UpdateOriginalSailingPixelEffect)               \
  X(17, UpdateOriginalSailingAnimationEffect)           \
  X(18, UpdateOriginalShipMarkerEffect)                 \
  X(19, UpdateOriginalBuildingMarkerEffect)             \
  X(20, ReturnTrueViewRestoreStub)                      \
  X(21, UpdateOriginalClass15Entity)                    \
  X(22, UpdateOriginalClass14Basic)                     \
  X(23, UpdateOriginalClass14Counts)                    \
  X(24, UpdateOriginalType19Unit)                       \
  X(25, UpdateOriginalUnitDispatch)                     \
  X(26, UpdateOriginalType21Effect)                     \
  X(27, UpdateOriginalType24Effect)                     \
  X(28, UpdateOriginalShipSourceType24Effect)           \
  X(29, UpdateOriginalType20Effect)                     \
  X(30, UpdateOriginalType28ChildEffect)                \
  X(31, UpdateOriginalType30Effect)                     \
  X(32, UpdateOriginalType22Effect)                     \
  X(33, UpdateOriginalSinkingEffect)                    \
  X(34, UpdateOriginalShipDeceleratingMotion)           \
  X(35, UpdateOriginalImpactCarrier)                    \
  X(36, UpdateOriginalBuilding)                         \
  X(37, DrawOriginalClass7Kind20)                       \
  X(38, DrawOriginalAmbientShipEffect)                  \
  X(39, CompositeOriginalAmbientShipEffect)             \
  X(40, DrawOriginalFourPixelEffect)                    \
  X(41, DrawOriginalSailingAnimationEffect)             \
  X(42, CompositeOriginalBuildingMarkerEffect)          \
  X(43, DrawOriginalBuildingMarkerEffect)               \
  X(44, DrawOriginalEffectCelsWithoutRemap)             \
  X(45, DrawOriginalClass15Entity)                      \
  X(46, DrawOriginalClass14Entity)                      \
  X(47, DrawOriginalCaribbeanPrimaryMarker)             \
  X(48, DrawOriginalCaribbeanMapMarker)                 \
  X(49, DrawOriginalUnit)                               \
  X(50, DrawOriginalSailingScenery)                     \
  X(51, DrawOriginalEntityFramePayload)                 \
  X(52, DrawOriginalSinkingEffect)                      \
  X(53, DrawOriginalBuilding)                           \
  X(54, RenderShipForActiveView)                        \
  X(55, RunOriginalShipAction004c5840)                  \
  X(56, RunOriginalShipAction004c44f0)                  \
  X(57, FindOriginalClass14ValueTarget)                 \
  X(58, FindOriginalClass14CountTarget)                 \
  X(59, CompleteOriginalUnitEffect)                     \
  X(60, RunOriginalUnitWaypointAction)                  \
  X(61, RunOriginalShipAction004c47a0)                  \
  X(62, RunOriginalShipAction004c4c70)                  \
  X(63, RunOriginalShipAction004c1b50)                  \
  X(64, RunOriginalShipAction004c48f0)                  \
  X(65, RunOriginalShipAction004c1b50At65)              \
  X(66, RunOriginalShipAction004c4820)                  \
  X(67, RunOriginalShipAction004c5cc0)                  \
  X(68, RunOriginalShipAction004c46d0)                  \
  X(69, RunOriginalShipAction004c4b70)                  \
  X(70, RunOriginalShipAction004c5890)                  \
  X(71, RunOriginalShipAction004c4380)                  \
  X(72, RunOriginalShipAction004c4fd0)                  \
  X(73, RunOriginalShipAction004c5760)                  \
  X(74, RunOriginalShipAction00425730)                  \
  X(75, RunOriginalShipAction00425950)                  \
  X(76, RunOriginalShipAction004255a0)                  \
  X(77, RunOriginalShipAction004c1b50At77)              \
  X(78, RunOriginalShipAction004c1b50At78)              \
  X(79, RunOriginalShipAction004c1b50At79)              \
  X(80, RunOriginalShipAction00425720)                  \
  X(81, RunOriginalShipRouteAction004b8030)             \
  X(82, RunOriginalShipAction004c4430)                  \
  X(83, RunOriginalShipAction004c4960)                  \
  X(84, RunOriginalShipAction004c1a70)                  \
  X(85, RunOriginalShipAction004c4350)                  \
  X(86, RunOriginalShipAction004c4330)                  \
  X(87, RunOriginalShipDestinationContinuation00425b90) \
  X(88, RunOriginalShipAction004c1b50At88)              \
  X(89, RunOriginalShipScriptContinuation004259a0)      \
  X(90, RunOriginalShipAction004c1a20)                  \
  X(91, RunOriginalShipAction004c4a00)                  \
  X(92, RunOriginalShipAction004c5a30)                  \
  X(93, RunOriginalShipAction00425970)                  \
  X(94, RunOriginalShipAction004c54f0)                  \
  X(95, ApproachOriginalClass14CountTarget)             \
  X(96, ApproachOriginalClass14ValueTarget)             \
  X(97, RunOriginalShipAction004c1990)                  \
  X(98, RunOriginalShipAction004c49d0)                  \
  X(99, RunOriginalShipAction004c4830)                  \
  X(100, RunOriginalUnitMotionAction)                   \
  X(101, RunOriginalShipAction004c4820At101)            \
  X(102, RunOriginalShipAction004c4820At102)            \
  X(103, RunOriginalShipAction004c4c20)                 \
  X(104, RunOriginalShipAction004c1b50At104)            \
  X(105, RunOriginalShipAction004c5e80)                 \
  X(106, RunOriginalShipAction004c5c90)                 \
  X(107, RunOriginalShipAction004c5e80At107)            \
  X(108, RunOriginalShipAction004c5d20)                 \
  X(109, RunOriginalShipAction004c5e80At109)            \
  X(110, Empty110)                                      \
  X(111, Empty111)

enum EntityCallbackSlot : int32_t {
#define ORIGINAL_ENTITY_CALLBACK_SLOT(number, name) kSlot##name = number,
  ORIGINAL_ENTITY_CALLBACK_SLOTS(ORIGINAL_ENTITY_CALLBACK_SLOT)
#undef ORIGINAL_ENTITY_CALLBACK_SLOT
};

// The first slot that holds the callback; -1 for null or a callback in no slot.
int32_t QueryOriginalActionCallbackTableIndex(const void* callback);
// The callback of a slot; null for an empty slot or a number outside 0-111.
void* OriginalEntityCallbackAtSlot(int32_t slot);
// The slot's name ("UpdateOriginalShipPartnerFollow"), or "none" outside 0-111.
const char* OriginalEntityCallbackSlotName(int32_t slot);

// Registration, at start-up by each owner. A slot outside 0-109 or one
// registered before is refused: nothing changes, and the check below fails
// naming it. 1 when registered.
int RegisterOriginalEntityCallbackAddress(int32_t slot, void* callback);
template <typename Callback>
int RegisterOriginalEntityCallback(int32_t slot, Callback* callback) {
  return RegisterOriginalEntityCallbackAddress(slot, reinterpret_cast<void*>(callback));
}
// A slot whose callback is not built yet: accounted for, and empty.
int ReserveOriginalEntityCallback(int32_t slot);
// 1 when every slot 0-109 was registered once (with its callback or
// reserved) and no registration was refused; otherwise a log line names
// each slot left out or refused, and 0.
int CheckOriginalEntityCallbackTable();
// Empties the table and forgets every registration (tests).
void ResetOriginalEntityCallbackTable();
