// First versions of the ship services the entity system's contact roll and
// move-to-target order call, for a world whose ships do not yet steer,
// pair up or open panels.
#include "ships/ship.h"

// Steering toward the node's target comes with the ships' motion: the
// order waits and continues.
int RunOriginalShipAction004c5a30(OriginalEntity*) { return 0; }

// Contact partners come with the ships' encounters: nothing is linked yet.
void LinkOriginalShipPartnersForRelease004ceab0(OriginalShip*, OriginalShip*, int32_t, uint32_t, int32_t) {}

// No object UI is opened yet, so none has a template.
int32_t OriginalObjectUiTemplateId(const void*) { return -1; }
