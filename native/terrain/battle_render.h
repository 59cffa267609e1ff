// The battle view's render: 28 terrain strips into the software frame
// buffer, each followed by the entities whose foot lies behind the next
// strip, then the visible 608 x 576 pixels copied into the back buffer.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

// The software frame buffer g_softwareFrameBuffer the render paints into.
constexpr uint32_t kSoftwareFrameBufferWidth = 768;
constexpr uint32_t kSoftwareFrameBufferHeight = 581;

void RenderBattleViewport(const RECT* viewport);
