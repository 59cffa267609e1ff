// A new game made pending in a child game as the new game panel does it:
// the start year and town, a captain's and a flagship's name, a fade to
// black. Shared by the sea screens' process tests.
#pragma once

#include <cstdint>
#include <cstring>

#include "frontend/new_game.h"
#include "frontend/starting_ship.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"

inline void RequestDemoNewGame(int16_t year, uint8_t town) {
  memset(g_startupDefaults, 0, sizeof g_startupDefaults);
  memcpy(g_startupDefaults, &year, 2);
  g_startupDefaults[kStartupStartTownOffset] = town;
  strcpy(reinterpret_cast<char*>(g_startupDefaults + 3), "Anne Marsh");
  strcpy(reinterpret_cast<char*>(g_startupDefaults + kStartupFlagshipNameOffset), "Saltmarrow");
  memset(g_targetPalette, 0, sizeof g_targetPalette);
  StartOriginalPaletteTransition(15);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFadedOut, __ATOMIC_ACQ_REL);
  g_pendingViewCallback = InitializeOriginalNewGameTransition;
}
