// Services a ship contact calls whose subsystems are not built yet: the
// boarding partners' panel and start, and the positional sounds (taking a boat back aboard is the carried boats', ship_boats.h).
#pragma once

#include <cstdint>

#include "runtime/records.h"

#include "ships/ship_boats.h"
#include "ships/ship_partners.h"

// Plays an entry of a sound table positioned at an entity; the voice slot.
void* RequestOriginalEntitySound(void* table, int32_t entry, OriginalEntity* entity, int32_t a, int32_t volume,
                                 int32_t b);
// The voice slot of an entry that is playing, or null.
void* FindOriginalPlayingSoundSlot(void* table, int32_t entry);
