// The ship's part of an entity's release, registered with the entity
// system as class 1's clean-up.
#pragma once

struct OriginalEntity;

void CleanUpOriginalShip(OriginalEntity* entity);
