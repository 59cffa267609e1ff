// First versions of the ship services the entity system's contact roll and
// move-to-target order call, for a world whose ships do not yet steer,
// pair up or open panels.
#include "ships/ship.h"

// Contact partners come with the ships' encounters: nothing is linked yet.
void LinkOriginalShipPartnersForRelease004ceab0(OriginalShip*, OriginalShip*, int32_t, uint32_t, int32_t) {}

// No object UI is opened yet, so none has a template.
int32_t OriginalObjectUiTemplateId(const void*) { return -1; }

// Ships have no panels yet: there is no object UI to destroy beyond the
// empty handle.
void ReleaseOriginalObjectUi(void** handleSlot) {
  if (handleSlot != nullptr) *handleSlot = nullptr;
}
