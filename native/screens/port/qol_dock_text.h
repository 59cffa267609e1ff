// The extensions' texts of what the dock holds, for the fleet window's
// destroy-dock question and the port's dock rows. Nothing asks for them
// while the extensions are off.
#pragma once

#include <cstddef>

constexpr size_t kQolDestroyDockTextSize = 384;

// The dock's goods and arms, "12.50 tons of cargo, 4 cannons, ...", only
// the amounts it holds; an empty text for an empty dock. Bounded to size;
// returns the characters written.
size_t QolDockSummary(char* buffer, size_t size);
// "Destroy everything on the dock except men and pesos" with the summary,
// in a 384-byte text whatever the dock holds.
const char* QolDestroyDockText();
