// Palette fades: the game fiber fills g_targetPalette and starts a fade;
// the palette worker moves g_currentPalette toward it one pass per vertical
// blank. Palettes are 256 entries of red, green, blue and flags; a fade
// never changes the flags byte.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

constexpr uint32_t kPaletteEntryCount = 256;
constexpr uint32_t kPaletteBytes = kPaletteEntryCount * 4;
// Every fade divides the remaining distance by this, whatever its starter asks.
constexpr uint32_t kPaletteTransitionDivisor = 15;
// A fade still running this long after its start is cut short.
constexpr uint32_t kPaletteTransitionDeadlineMs = 3000;

// Steps from g_currentPalette to g_targetPalette, the deadline, the fade
// flags, and a resume of the worker. The step count is not used.
void StartOriginalPaletteTransition(int steps);
// Returns once no fade runs or the game quits; yields 1 ms a poll.
void WaitForOriginalPaletteTransition();
// The fade to black of every view initializer, then both surfaces cleared
// to index 0, the loading screen flag cleared and the normal pointer.
void OriginalPrepareViewPresentation();
// Fills the whole surface with the palette index; nothing for null.
void FillOriginalSurface(ShimSurface* surface, uint8_t index);
// Per colour channel: 0 where equal, else the distance / divisor + 1.
void PreparePaletteTransitionSteps(const PALETTEENTRY* current, const PALETTEENTRY* target, PALETTEENTRY* steps,
                                   uint32_t divisor);
// One pass: every colour channel moves a step toward its target without
// passing it. 1 when every channel equals its target.
int AdvancePaletteTowardTarget(PALETTEENTRY* current, const PALETTEENTRY* target, const PALETTEENTRY* steps);

// The shell's palettes as entries.
PALETTEENTRY* OriginalPaletteEntries(uint32_t* palette);
