// The land unit's update, run once per simulation step for each unit in the
// active ring: the slow step on its cadence frame, the building interaction,
// the animation of its state, and for a dying unit the terminal animation,
// the loss accounting and the release.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Nonzero lets the entity system draw and animate the unit this step; 0
// after the unit was released or while it is out of the scene.
int UpdateOriginalUnitDispatch(OriginalEntity* entity);
// dying = 1 and 0 when hitPoints is 0; otherwise 1.
int MarkOriginalUnitZeroValueTransition(OriginalUnit* unit);
// 1 while the dying unit still exists, 0 once it was released.
int UpdateOriginalUnitTerminalAnimation(OriginalUnit* unit);
// A cutlass pirate picking up a barrel (state 15) and a barrel carrier
// putting it down (state 16).
void UpdateOriginalUnitVariant19To1c(OriginalUnit* unit);
void UpdateOriginalUnitVariant1cTo19(OriginalUnit* unit);
// Whether the unit's animation stands on the last step of its current
// animation (or has none).
int OriginalUnitAnimationAtLastStep(const AnimationInstance& animation);
