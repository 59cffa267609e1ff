// A ship's captain, the contact roll between two ships and the order that
// sends a ship toward a target entity.
#pragma once

#include <cstdint>

struct OriginalEntity;
struct OriginalEntityActionNode;

// The ship's captain (the first roster unit with flag 0x1) or null; ship
// flag 0x200 records that it has none.
OriginalEntity* FindOriginalShipFlag1Unit(OriginalEntity* ship);
// The roll that links two nearby ships with captains as contact partners.
void EvaluateOriginalShipContactLinkChance(OriginalEntity* a, OriginalEntity* b);
// Its percent: (base, halved for one allegiance, less both captains'
// skills) / 2 as a signed byte.
int8_t OriginalShipContactChance(const OriginalEntity* a, const OriginalEntity* captainA, const OriginalEntity* b,
                                 const OriginalEntity* captainB);
// Sends the ship toward the target: the new action node or null.
OriginalEntityActionNode* RegisterOriginalShipCallbackAndReleaseUi(OriginalEntity* ship, OriginalEntity* target,
                                                                   uint32_t parameter3, uint32_t flags, uint32_t depth,
                                                                   int32_t value);
