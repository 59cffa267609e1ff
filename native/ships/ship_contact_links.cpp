#include "ships/ship_contact_links.h"


// Audio is off in this edition: nothing plays.
void* RequestOriginalEntitySound(void*, int32_t, OriginalEntity*, int32_t, int32_t, int32_t) { return nullptr; }

// Nothing plays, so no entry has a voice.
void* FindOriginalPlayingSoundSlot(void*, int32_t) { return nullptr; }
