// The land unit's part of an entity's release, registered with the entity
// system as class 4's clean-up.
#pragma once

struct OriginalEntity;
struct OriginalUnit;

void CleanUpOriginalUnit(OriginalEntity* entity);
// Clears every other unit's links to the retiring unit (leader, nearest
// friend) and the escorted mark of the unit it escorted.
void ClearRetiringUnitLinks(OriginalUnit* unit);
// Mended: units keep plain links that only a released flag guards, so a
// record the pool hands to a new entity would be reached as the old one.
// The release of a unit, building, town object or carried entity clears
// every land unit's links to it.
void ClearOriginalUnitLinksTo(OriginalEntity* entity);
