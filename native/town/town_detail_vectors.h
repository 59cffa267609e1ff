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

// Reads a town detail vector file into the chunk; a missing file leaves it
// empty. The reader comes with the town scene: until then every file reads
// as missing.
int LoadOriginalTownDetailVectorFile(const char* path, MapBitsChunk* chunk);
