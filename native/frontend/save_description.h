// The description a saved game carries: the date and where the flagship is.
#pragma once

#include <cstdint>

// What the description tells, gathered from the running game.
struct OriginalSaveWhereabouts {
  uint32_t month;  // 0-11
  int32_t year;
  bool landBattle;  // some unit category of a land battle has men
  bool inPort;      // the flagship lies in port
  uint32_t currentTown;
  uint32_t battleTown;
  bool hostileNear;  // a hostile ship within 81,920 units of the fleet
  int32_t x, y;      // the flagship's position
};

// Writes the description into size bytes (cut to fit, always ended);
// returns its length.
int ComposeOriginalSaveDescription(char* buffer, uint32_t size, const OriginalSaveWhereabouts& where);
// The description of the running game into a 128-byte buffer.
int FormatOriginalSaveDescription0046c890(char* buffer);
