// The start-year ship snapshot "Data/Snaps/Ship/<year>" that fills the seas
// of a new game.
#pragma once

#include <cstdint>

#include "runtime/records.h"

inline constexpr const char* kShipSnapshotMagic = "SHIPSNAP_037";
inline constexpr uint32_t kShipSnapshotMagicBytes = 12;
inline constexpr uint32_t kShipSnapshotRecordBytes = 704;
inline constexpr uint32_t kShipSnapshotUnitBytes = 73;

// Releases every ship but the player's, then builds the snapshot's ships,
// fleets and officers and sends the fleets on their way; 1 when the
// snapshot of the clock's year was read, 0 when it is missing or foreign.
int32_t LoadOriginalShipSnapshotFile();
