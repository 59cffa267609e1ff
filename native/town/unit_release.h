// The land unit's part of an entity's release, registered with the entity
// system as class 4's clean-up.
#pragma once

struct OriginalEntity;
struct OriginalUnit;

void CleanUpOriginalUnit(OriginalEntity* entity);
// Clears every other unit's links to the retiring unit (leader, nearest
// friend) and the escorted mark of the unit it escorted.
void ClearRetiringUnitLinks(OriginalUnit* unit);
