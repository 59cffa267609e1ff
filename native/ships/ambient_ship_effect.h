// The update and draw callbacks of a ship's own effects (the broadside's
// flash, splashes, debris). First versions: until the ships bring their
// effects, the update keeps an effect while its animation runs and the draw
// shows its current step.
#pragma once

#include <cstdint>

#include "runtime/records.h"

int UpdateOriginalAmbientShipEffect(OriginalEntity* effect);
void DrawOriginalAmbientShipEffect(OriginalEntity* effect, int32_t x, int32_t y);
