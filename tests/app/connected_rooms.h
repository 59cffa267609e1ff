// The rooms wired once in a test program, before its tests, as the game's
// start-up does first: a second wiring would register every slot and block
// twice.
#pragma once

#include "app/startup.h"

inline const bool g_roomsConnected = (ConnectRooms(), true);
