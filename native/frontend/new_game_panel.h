// The new game panel of the start-up menu: the captain's and the
// flagship's names, the start year with its town and description, the
// starting crew and stores, and Begin. Its choices live in g_startupDefaults.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

constexpr int16_t kFirstStartYear = 1625;
constexpr int16_t kLastStartYear = 1720;
constexpr int16_t kStartYearStep = 5;
constexpr uint32_t kCaptainNameCapacity = 24;
constexpr uint32_t kFlagshipNameCapacity = 16;
// Start towns by year: before 1660, 1660 to 1690, later.
constexpr uint8_t kStartTownTortuga = 75;
constexpr uint8_t kStartTownPortRoyal = 48;
constexpr uint8_t kStartTownNassau = 41;
constexpr const char* kStartYearDescriptionFormat = "gfx/su/%d.txt";

void HandleStartupNewGameEvent(OriginalControlEvent* event);

// The year held within kFirstStartYear..kLastStartYear.
uint16_t ClampOriginalStartYear(int32_t year);
uint8_t OriginalStartTownOfYear(int32_t year);

// A description file as a NUL-terminated game allocation: its last byte
// (the closing line break) becomes the NUL, an empty file gives an empty
// text; null when the file does not load or no memory is left.
char* LoadOriginalStartupDescriptionFile(const char* path);
// The same from the file's bytes.
char* MakeOriginalStartupDescription(const uint8_t* bytes, uint32_t size);
// Frees g_startupDescriptionText.
void ReleaseOriginalStartupDescription();
