// First versions of what the ship update, the route actions and the ship
// drawing call of subsystems that are not built yet (or are being built
// beside them): each answers as a world without that subsystem.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/battle_update.h"

