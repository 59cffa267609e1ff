// Callees of the ship code whose subsystems are being built elsewhere, each
// with what it answers in a world without that subsystem.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"
#include "ships/ship_visual.h"

// Battle screen: the right-hand list of the battle view, null while closed.
OriginalUiRoot* OriginalRightHandInfoRoot();
