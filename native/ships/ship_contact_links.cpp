#include "ships/ship_contact_links.h"

// No partner panels yet: the pair stays linked and sails on.
void OpenOriginalShipPartnerTargetUi(OriginalShip*, bool) {}

// No boarding yet: the grappled pair stays linked.
void BeginOriginalShipPartnerAnimation004cf7e0(OriginalShip*) {}

// Audio is off in this edition: nothing plays.
void* RequestOriginalEntitySound(void*, int32_t, OriginalEntity*, int32_t, int32_t, int32_t) { return nullptr; }

// Nothing plays, so no entry has a voice.
void* FindOriginalPlayingSoundSlot(void*, int32_t) { return nullptr; }
