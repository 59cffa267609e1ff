// The demo tree's map-bits chunks, drawn from the demo world's islands:
// "Data/MapBits/MapChunk%d.VF" for every chunk an island reaches, each
// island as shallows, shore, land and hills, and one coastline revision of
// one chunk, which "Data/MapYearData.dat" lists.
#pragma once

#include <cstdint>
#include <filesystem>

// The revised chunk (the one holding the first demo town's coast) and the
// year its revision begins.
int16_t DemoRevisedMapChunk();
constexpr int16_t kDemoMapRevisionYear = 1680;

bool WriteDemoMapBits(const std::filesystem::path& root);
