// The player's options between runs: "Saltmarrow.cfg" in the current
// directory, 21 bytes, little-endian, no padding:
//   0 u8 detail medium, 1 u8 detail high, 2 u8 frame lock (0 or 1 each),
//   3 i32 scroll speed, 7 u8 message speed, 8 u8 music on,
//   9 i32 music volume, 13 i32 effects volume, 17 i32 speech volume.
#pragma once

#include <cstdint>

constexpr const char* kOptionsFilePath = "Saltmarrow.cfg";
constexpr uint32_t kOptionsFileBytes = 21;

// Reads the file once at start-up; a missing file keeps every default. A
// field the file is too short for keeps its value. Values out of the
// panels' ranges are clamped into them.
void LoadOriginalAudioConfigSettings();
// Writes the file (mode 0600) when the player leaves an options panel; a
// failed write keeps the previous file and reports nothing.
void SaveOriginalOptionsToConfigFile();
