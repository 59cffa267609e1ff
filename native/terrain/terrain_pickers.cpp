// The pickers: one cell per node, chosen by the neighbours' kinds and by
// which of them share the node's main category.
#include "terrain/terrain_pickers.h"

#include "runtime/random.h"

namespace {

int32_t Kind(const OriginalTerrainSample& sample) {
  if ((sample.flags & kSampleFlagsLeftIsTop) != 0) return 0;
  if ((sample.flags & kSampleFlagsOther) != 0) return 1;
  return 2;
}

uint8_t Category(const OriginalTerrainSample* samples, uint8_t code) {
  const OriginalTerrainSample& centre = samples[kSampleCentre];
  const OriginalTerrainSample& south = samples[kSampleS];
  switch (code) {
    case kPickL: return centre.classes[kSampleLeft];
    case kPickR: return centre.classes[kSampleRight];
    case kPickT: return centre.classes[kSampleTop];
    case kPickEl: return samples[kSampleE].classes[kSampleLeft];
    case kPickSl: return south.classes[kSampleLeft];
    case kPickSt: return south.classes[kSampleTop];
    case kPickSr: return south.classes[kSampleRight];
    default: return samples[kSampleSE].classes[kSampleLeft];
  }
}

const TerrainPickerCell* Cell(const OriginalTerrainSample* samples, const TerrainPickerCell (*table)[8]) {
  uint8_t l = samples[kSampleCentre].classes[kSampleLeft];
  const OriginalTerrainSample& e = samples[kSampleE];
  const OriginalTerrainSample& s = samples[kSampleS];
  const OriginalTerrainSample& se = samples[kSampleSE];
  int32_t row = 9 * Kind(e) + 3 * Kind(s) + Kind(se);
  int32_t column = (e.classes[kSampleLeft] != l ? 4 : 0) + (s.classes[kSampleLeft] != l ? 2 : 0) +
                   (se.classes[kSampleLeft] != l ? 1 : 0);
  return &table[row][column];
}

}  // namespace

void ApplyOriginalTerrainPickerCell(OriginalTerrainNode* node, const OriginalTerrainSample* samples,
                                    const TerrainPickerCell* cell) {
  if (cell->op == kPickNone) return;
  if (cell->op == kPickVariant)
    SelectOriginalTerrainCategoryCoordinates(&node->textureX, Category(samples, cell->first));
  else
    SelectOriginalTerrainPairCoordinates(&node->textureX, Category(samples, cell->first),
                                         Category(samples, cell->second), cell->column);
  if (cell->mirror == kPickMirror || (cell->mirror == kPickRandomMirror && (OriginalRand() & 1) != 0))
    node->flags |= kTerrainMirrored;
}

void SelectOriginalTerrainVariant00470580(OriginalTerrainNode* node, const OriginalTerrainSample* samples) {
  ApplyOriginalTerrainPickerCell(node, samples, Cell(samples, kTerrainPickerCells00470580));
}

void SelectOriginalTerrainVariant00472860(OriginalTerrainNode* node, const OriginalTerrainSample* samples) {
  ApplyOriginalTerrainPickerCell(node, samples, Cell(samples, kTerrainPickerCells00472860));
}

void SelectOriginalTerrainVariant00474b20(OriginalTerrainNode* node, const OriginalTerrainSample* samples) {
  ApplyOriginalTerrainPickerCell(node, samples, Cell(samples, kTerrainPickerCells00474b20));
}
