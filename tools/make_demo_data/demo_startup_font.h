// The demo tree's start-up fonts: a blocky 3 x 5 alphabet drawn twice its
// size, in two colours, and the six text styles over them.
#pragma once

#include <cstdint>
#include <vector>

#include "fixtures/sprite_bundle_writer.h"

// A glyph entry (characters 33 to 128) in one palette index.
SpbEntry DemoStartupGlyphEntry(const char* name, uint8_t colour);
std::vector<uint8_t> DemoStartupFontTable();
