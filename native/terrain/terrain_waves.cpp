// The battle water's waves: the shared corners of four wave nodes rise and
// fall along two sine fronts that drift with the camera and the steps.
#include "entity/image_vars.h"
#include "gfx/image_vars.h"
#include "shell/image_vars.h"
#include "terrain/battle_mesh.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_queries.h"
#include "terrain/view_caches.h"

namespace {

constexpr int32_t kWaveRows = 30;
constexpr int32_t kWaveColumns = 13;

// The table entry at a byte index.
int32_t Sine(uint32_t index) { return g_sinCosineTable[index & 255]; }
uint8_t Front(uint32_t index) { return static_cast<uint8_t>(Sine(index) >> 11); }

// A lattice point of the waves: all four nodes meeting there mark it.
bool WavePoint(const OriginalTerrainNode* n) {
  return (n->flags & kTerrainWaveNW) != 0 && (n->up->flags & kTerrainWaveSW) != 0 &&
         (n->left->flags & kTerrainWaveNE) != 0 && (n->up->left->flags & kTerrainWaveSE) != 0;
}

void Raise(OriginalTerrainNode* n, uint8_t i, uint8_t j, int32_t amplitude) {
  int32_t h = n->centreHeight + (((Sine(j) + Sine(i)) * (amplitude & 255)) >> 7);
  n->heightNW = h;
  n->up->heightSW = h;
  n->left->heightNE = h;
  n->up->left->heightSE = h;
}

}  // namespace

void UpdateOriginalTerrainWaves(int32_t phase, int32_t amplitude) {
  if (g_sinCosineTable == nullptr) return;
  OriginalTerrainNode* row = OriginalTerrainRecordAt_00479590(g_cameraOriginX, g_cameraOriginY);
  if (row == nullptr) return;
  row = row->up->left;
  auto p = static_cast<uint32_t>(phase);
  uint8_t a = Front(p), b = Front(p + 32), c = Front(p + 64), d = Front(p + 96);
  auto cadence = static_cast<uint32_t>(og_pack_g_currentEntityCadence);
  auto u = static_cast<uint8_t>(static_cast<uint32_t>(g_cameraOriginX >> 10) * static_cast<uint8_t>(c - b) + 4 * cadence);
  auto v = static_cast<uint8_t>(static_cast<uint32_t>(g_cameraOriginY >> 10) * static_cast<uint8_t>(d - a) + 4 * cadence);
  for (int32_t r = 0; r < kWaveRows && row != nullptr; ++r, row = row->down) {
    uint8_t i = u, j = v;
    OriginalTerrainNode* node = row;
    for (int32_t k = 0; k < kWaveColumns && node != nullptr; ++k, node = node->right) {
      if (WavePoint(node)) Raise(node, i, j, amplitude);
      i = static_cast<uint8_t>(i - a);
      j = static_cast<uint8_t>(j - b);
    }
    u = static_cast<uint8_t>(u + c);
    v = static_cast<uint8_t>(v + d);
  }
}
