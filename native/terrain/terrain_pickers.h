// The three tile pickers of a battle terrain node: by the node's own
// transition and the kinds and main categories of its E, S and SE samples,
// a cell of the picker's table names a variant or a pair tile and its
// mirroring, or nothing (the node build then takes the default tile).
#pragma once

#include <cstdint>

#include "terrain/battle_mesh.h"

// Which category a cell names: the centre's left, right and top, E's left,
// S's left, top and right, SE's left.
enum TerrainPickCode : uint8_t { kPickL, kPickR, kPickT, kPickEl, kPickSl, kPickSt, kPickSr, kPickSEl };
enum TerrainPickOp : uint8_t { kPickNone, kPickVariant, kPickPair };
enum TerrainPickMirror : uint8_t { kPickPlain, kPickMirror, kPickRandomMirror };

struct TerrainPickerCell {
  uint8_t op;
  uint8_t first;   // the variant's category, or the pair's first
  uint8_t second;  // the pair's second
  int16_t column;  // the pair tile's column
  uint8_t mirror;
};

// Rows: 9 x kind(E) + 3 x kind(S) + kind(SE), kinds A (0x1000) 0, B
// (0x2000) 1, neither 2; columns: 4 (E differs) + 2 (S differs) + 1 (SE
// differs) from the node's left category.
extern const TerrainPickerCell kTerrainPickerCells00470580[27][8];
extern const TerrainPickerCell kTerrainPickerCells00472860[27][8];
extern const TerrainPickerCell kTerrainPickerCells00474b20[27][8];

// The picker of a centre whose left category equals its top one.
void SelectOriginalTerrainVariant00470580(OriginalTerrainNode* node, const OriginalTerrainSample* samples);
// The picker of a centre whose left category differs from its right and top.
void SelectOriginalTerrainVariant00472860(OriginalTerrainNode* node, const OriginalTerrainSample* samples);
// The picker of a centre without a transition.
void SelectOriginalTerrainVariant00474b20(OriginalTerrainNode* node, const OriginalTerrainSample* samples);
// Applies one cell to the node (shared by the three pickers).
void ApplyOriginalTerrainPickerCell(OriginalTerrainNode* node, const OriginalTerrainSample* samples,
                                    const TerrainPickerCell* cell);
