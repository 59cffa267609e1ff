#include "ships/ship_contact_links.h"

// No damage model yet: the side keeps its condition and crew.
void ApplyOriginalShipSideImpact(OriginalShip*, uint32_t, uint32_t, uint32_t, bool) {}

// Audio is off in this edition: nothing plays.
void* RequestOriginalEntitySound(void*, int32_t, OriginalEntity*, int32_t, int32_t, int32_t) { return nullptr; }

// Nothing plays, so no entry has a voice.
void* FindOriginalPlayingSoundSlot(void*, int32_t) { return nullptr; }
