// The draw callback of the sailing view's sea area: the cache, the sea
// sparkles, the queued entities and the ring around the selected near town.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "platform/ddraw_types.h"

constexpr uint8_t kNoTargetTown = 255;
constexpr uint32_t kNearbyEntitySlots = 64;
// The sparkle colours by phase 0 to 8, and the town ring.
constexpr uint32_t kSparklePhaseCount = 9;
constexpr uint8_t kTownRingColour = 58;
constexpr int32_t kTownRingRadii[2] = {27, 28};

// The sea area's draw callback (a kind-6 visual): the rectangle is the
// control's area on the back buffer, right and bottom inclusive.
void RenderSailingScene(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
