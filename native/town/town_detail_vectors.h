// The town detail vectors: the outlines of the town scene's object kinds
// (".vf" vector files under "Data/Bases/"), one chunk per kind and variant.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr uint32_t kTownDetailKindCount = 188;
constexpr uint32_t kTownDetailVariantCount = 5;  // none, French, Spanish, Dutch, Danish

// The kinds' names, which name their files; the last kind has none.
extern const char* const g_townDetailKindNames[kTownDetailKindCount];

// The chunk of a kind in a variant (g_townDetailVectors, kind-major).
MapBitsChunk* OriginalTownDetailVector(uint32_t kind, uint32_t variant);

// Reads a town detail vector file ("VF00", the map-bits chunk form) into
// the chunk: both point arrays hold the points as read, then the kept
// (source) points move so that the first polygon's box starts at (0, 0);
// the chunk's bounds are the union of its wall polygons' boxes (left = top
// = the largest int32, right = bottom = 0 without one). 1 when read; a
// missing file, another magic or a refused file leave the chunk as it was.
int LoadOriginalTownDetailVectorFile(const char* path, MapBitsChunk* chunk);
