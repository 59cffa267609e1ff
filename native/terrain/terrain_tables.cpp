// Written by tools/terrain_tables/transcribe.py: the tile rows of category
// pairs, the category variants and the cells of the three tile pickers
// (rows: kinds of E, S, SE; columns: the match pattern === to xxx).
#include "terrain/image_vars.h"
#include "terrain/terrain_pickers.h"

namespace {

// The cell codes: the node's left, right and top categories, and the left
// of E, the left, top and right of S and the left of SE.
constexpr uint8_t L = kPickL, R = kPickR, T = kPickT, El = kPickEl, Sl = kPickSl, St = kPickSt, Sr = kPickSr,
                  SEl = kPickSEl;
constexpr TerrainPickerCell Nothing() { return {kPickNone, 0, 0, 0, kPickPlain}; }
constexpr TerrainPickerCell Var(uint8_t c) { return {kPickVariant, c, 0, 0, kPickPlain}; }
constexpr TerrainPickerCell Pair(uint8_t a, uint8_t b, int16_t x) { return {kPickPair, a, b, x, kPickPlain}; }
constexpr TerrainPickerCell PairM(uint8_t a, uint8_t b, int16_t x) { return {kPickPair, a, b, x, kPickMirror}; }
// Mirrored when one more draw is odd.
constexpr TerrainPickerCell PairR(uint8_t a, uint8_t b, int16_t x) {
  return {kPickPair, a, b, x, kPickRandomMirror};
}

}  // namespace

// Index first + 17 x second; one line per second category.
int32_t g_terrainPairYCoordinates[289] = {
    5568, 0, 64, 128, 192, 256, 320, 384, 512, 576, 448, 576, 448, 448, 448, 448, 448,  // 0
    640, 5568, 704, 768, 832, 896, 960, 1024, 1152, 1216, 1088, 1216, 1088, 1088, 1088, 1088, 1088,  // 1
    1280, 1344, 5568, 5504, 1408, 5504, 1472, 5504, 1600, 1664, 1536, 1664, 1536, 1536, 1536, 1536, 1536,  // 2
    1728, 1792, 5504, 5568, 5504, 1856, 5504, 5504, 1920, 1984, 5504, 1984, 5504, 5504, 5504, 5504, 5504,  // 3
    2048, 2112, 2176, 5504, 5568, 2240, 2304, 5504, 2432, 2496, 2368, 2496, 2368, 2368, 2368, 2368, 2368,  // 4
    2560, 2624, 5504, 2688, 2752, 5568, 5504, 5504, 2880, 2944, 2816, 2944, 2816, 2816, 2816, 2816, 2816,  // 5
    3008, 3072, 3136, 5504, 3200, 5504, 5568, 5504, 3328, 3392, 3264, 3392, 3264, 3264, 3264, 3264, 3264,  // 6
    3456, 3520, 5504, 5504, 5504, 5504, 5504, 5568, 3584, 3648, 5504, 3648, 5504, 5504, 5504, 5504, 5504,  // 7
    4224, 4288, 4352, 4416, 4480, 4544, 4608, 4672, 5568, 4800, 4736, 4800, 4736, 4736, 4736, 4736, 4736,  // 8
    4864, 4928, 4992, 5056, 5120, 5184, 5248, 5312, 5440, 5568, 5376, 5568, 5376, 5376, 5376, 5376, 5376,  // 9
    3712, 3776, 3840, 5504, 3904, 3968, 4032, 5504, 4096, 4160, 5568, 4160, 5568, 5568, 5568, 5568, 5568,  // 10
    4864, 4928, 4992, 5056, 5120, 5184, 5248, 5312, 5440, 5568, 5376, 5568, 5376, 5376, 5376, 5376, 5376,  // 11
    3712, 3776, 3840, 5504, 3904, 3968, 4032, 5504, 4096, 4160, 5568, 4160, 5568, 5568, 5568, 5568, 5568,  // 12
    3712, 3776, 3840, 5504, 3904, 3968, 4032, 5504, 4096, 4160, 5568, 4160, 5568, 5568, 5568, 5568, 5568,  // 13
    3712, 3776, 3840, 5504, 3904, 3968, 4032, 5504, 4096, 4160, 5568, 4160, 5568, 5568, 5568, 5568, 5568,  // 14
    3712, 3776, 3840, 5504, 3904, 3968, 4032, 5504, 4096, 4160, 5568, 4160, 5568, 5568, 5568, 5568, 5568,  // 15
    3712, 3776, 3840, 5504, 3904, 3968, 4032, 5504, 4096, 4160, 5568, 4160, 5568, 5568, 5568, 5568, 5568,  // 16
};

// Per category: the variant count and the first variant row; (0, 0) ends it.
int32_t g_terrainCategoryVariants[36] = {
    10, 0,  // 0
    10, 640,  // 1
    7, 1280,  // 2
    5, 1728,  // 3
    8, 2048,  // 4
    7, 2560,  // 5
    7, 3008,  // 6
    4, 3456,  // 7
    10, 4224,  // 8
    10, 4864,  // 9
    8, 3712,  // 10
    10, 4864,  // 11
    8, 3712,  // 12
    8, 3712,  // 13
    8, 3712,  // 14
    8, 3712,  // 15
    8, 3712,  // 16
    0, 0,
};

const TerrainPickerCell kTerrainPickerCells00470580[27][8] = {
    // A A A
    {Var(L), PairM(Sr, L, 32), PairM(L, El, 192), Pair(L, R, 128),
     PairM(El, L, 256), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // A A B
    {Pair(L, R, 128), Pair(L, R, 128), PairR(Sl, L, 224), PairR(Sl, L, 224),
     PairM(El, L, 64), PairM(El, L, 64), Nothing(), Nothing()},
    // A A N
    {Var(L), PairM(SEl, L, 32), PairM(L, R, 320), PairR(Sl, L, 224),
     PairM(R, L, 288), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // A B A
    {Var(L), Pair(St, L, 192), Pair(Sr, L, 32), PairR(SEl, L, 224),
     Pair(R, L, 352), Pair(R, L, 352), Pair(R, L, 352), Pair(R, L, 352)},
    // A B B
    {Var(L), Pair(St, L, 192), Pair(Sl, L, 32), PairR(SEl, L, 224),
     PairM(El, L, 256), Pair(L, R, 352), PairM(El, L, 256), Pair(L, R, 128)},
    // A B N
    {Var(L), Pair(Sr, L, 192), Pair(Sl, L, 32), PairR(SEl, L, 224),
     Pair(R, L, 288), Pair(L, R, 128), Pair(R, L, 288), Pair(L, R, 128)},
    // A N A
    {Var(L), PairM(Sr, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     Pair(R, L, 288), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // A N B
    {Var(L), PairM(Sr, L, 32), PairM(L, R, 320), PairR(Sl, L, 224),
     Pair(R, L, 288), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // A N N
    {Var(L), PairM(SEl, L, 32), PairM(L, R, 320), PairR(Sl, L, 224),
     Pair(L, R, 288), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // B A A
    {Var(L), PairM(SEl, L, 32), PairM(L, R, 320), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // B A B
    {Var(R), PairM(Sr, L, 32), PairM(L, R, 320), PairM(L, R, 320),
     PairM(El, L, 64), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // B A N
    {Var(L), PairM(SEl, L, 32), PairM(L, R, 320), Pair(R, L, 128),
     PairM(El, L, 256), PairM(El, L, 64), Pair(R, L, 128), Pair(R, L, 128)},
    // B B A
    {Var(L), Pair(Sr, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     PairM(R, L, 352), PairM(R, L, 352), Pair(L, R, 288), Pair(L, R, 352)},
    // B B B
    {Var(L), Pair(Sr, L, 32), Pair(Sl, L, 32), PairR(Sl, L, 224),
     Pair(L, R, 288), Pair(L, R, 352), Pair(L, R, 288), Pair(L, R, 128)},
    // B B N
    {Pair(Sr, L, 192), Var(L), Pair(Sl, L, 32), PairR(Sl, L, 224),
     Pair(L, R, 288), Pair(L, R, 352), Pair(L, R, 288), Pair(L, R, 352)},
    // B N A
    {Var(L), PairM(Sr, L, 32), PairM(L, R, 320), PairM(L, R, 320),
     Pair(R, L, 288), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // B N B
    {Var(L), PairM(SEl, L, 32), PairM(L, R, 320), PairM(L, R, 320),
     Pair(R, L, 288), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // B N N
    {Var(L), PairM(Sr, L, 32), PairM(L, R, 320), PairR(Sl, L, 224),
     Pair(L, R, 288), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // N A A
    {Var(L), PairM(Sr, L, 32), PairM(L, R, 320), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // N A B
    {Var(L), PairM(Sr, L, 32), PairM(L, R, 320), PairM(L, R, 320),
     PairM(El, L, 256), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // N A N
    {Var(L), PairM(SEl, L, 32), PairM(L, R, 320), PairR(Sl, L, 224),
     Pair(L, R, 288), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // N B A
    {Var(L), Pair(Sr, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     Pair(R, L, 288), Pair(L, R, 352), Pair(R, L, 288), Pair(R, L, 128)},
    // N B B
    {Var(L), Pair(Sr, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     Pair(R, L, 288), Pair(R, L, 128), Pair(R, L, 288), Pair(R, L, 128)},
    // N B N
    {Var(L), Pair(Sr, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     Pair(R, L, 288), Pair(L, R, 352), Pair(R, L, 288), Pair(L, R, 128)},
    // N N A
    {Var(L), PairM(SEl, L, 32), PairM(L, R, 320), PairR(Sl, L, 224),
     Pair(R, L, 288), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // N N B
    {Var(L), PairM(SEl, L, 32), PairM(L, R, 320), PairM(L, R, 320),
     Pair(R, L, 288), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
    // N N N
    {Var(L), PairM(SEl, L, 32), PairM(L, R, 320), PairR(Sl, L, 224),
     Pair(L, R, 288), PairM(El, L, 64), Pair(L, R, 128), Pair(L, R, 128)},
};

const TerrainPickerCell kTerrainPickerCells00472860[27][8] = {
    // A A A
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(R, L, 128), PairM(R, L, 352), PairM(R, L, 288), PairM(R, L, 288)},
    // A A B
    {Var(L), PairM(Sr, L, 32), PairM(Sl, L, 192), PairM(Sl, L, 192),
     PairM(R, L, 128), PairM(R, L, 352), PairM(R, L, 288), PairM(R, L, 288)},
    // A A N
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(R, L, 128), PairM(R, L, 352), PairM(R, L, 288), PairM(R, L, 288)},
    // A B A
    {Var(L), Pair(Sr, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     PairM(R, L, 128), Pair(L, R, 64), PairM(R, L, 128), PairM(R, L, 288)},
    // A B B
    {Var(R), Pair(Sr, L, 192), Pair(Sl, R, 32), PairR(Sl, L, 224),
     PairM(R, L, 128), Pair(El, L, 64), PairM(R, L, 128), PairM(R, L, 288)},
    // A B N
    {Var(L), Pair(Sl, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     PairM(R, L, 128), Pair(R, L, 64), PairM(R, L, 128), PairM(R, L, 288)},
    // A N A
    {Var(R), PairM(Sr, R, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(R, L, 128), PairM(R, L, 352), PairM(R, L, 352), PairM(R, L, 352)},
    // A N B
    {Var(R), PairM(Sr, R, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(R, L, 128), PairM(R, L, 352), PairM(R, L, 288), PairM(R, L, 288)},
    // A N N
    {Var(L), PairM(Sl, L, 32), PairM(St, L, 192), PairR(SEl, L, 224),
     PairM(T, L, 128), PairM(R, L, 352), PairM(R, L, 288), PairM(R, L, 288)},
    // B A A
    {Var(L), PairM(Sl, L, 32), PairM(St, L, 192), PairR(SEl, L, 224),
     PairM(T, L, 128), PairM(R, L, 352), PairM(Sr, R, 32), Var(R)},
    // B A B
    {PairM(Sr, L, 32), PairM(Sr, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(R, L, 128), PairM(R, L, 352), PairM(R, L, 288), PairM(R, L, 288)},
    // B A N
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(T, L, 128), PairM(R, L, 352), PairM(R, L, 288), PairM(R, L, 288)},
    // B B A
    {Var(L), Pair(Sl, L, 192), Pair(Sl, L, 32), Pair(Sl, L, 32),
     Pair(El, L, 64), Pair(El, L, 64), PairM(R, L, 128), PairM(R, L, 288)},
    // B B B
    {Var(L), Pair(Sl, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     PairM(R, L, 128), Pair(R, L, 64), PairM(R, L, 128), PairM(R, L, 288)},
    // B B N
    {Var(L), Pair(Sl, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     PairM(R, L, 128), Pair(R, L, 64), PairM(R, L, 128), PairM(R, L, 288)},
    // B N A
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(T, L, 128), PairM(L, R, 352), PairM(R, L, 288), PairM(R, L, 288)},
    // B N B
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(R, L, 128), PairM(L, R, 352), PairM(R, L, 288), PairM(R, L, 288)},
    // B N N
    {Var(L), PairM(El, L, 64), PairM(Sl, L, 192), PairR(SEl, L, 224),
     PairM(T, L, 128), PairM(R, L, 128), PairM(R, L, 288), PairM(R, L, 288)},
    // N A A
    {Var(R), PairM(Sr, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(R, L, 128), PairM(R, L, 352), PairM(SEl, R, 32), Var(L)},
    // N A B
    {Var(L), PairM(Sr, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(R, L, 128), PairM(R, L, 352), PairM(R, L, 288), PairM(Sr, R, 32)},
    // N A N
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(T, L, 128), PairM(R, L, 352), PairM(R, L, 288), PairM(R, L, 288)},
    // N B A
    {Var(L), Pair(St, L, 192), Pair(Sr, L, 32), PairR(SEl, L, 224),
     PairM(T, L, 128), Pair(Sl, R, 32), PairM(T, L, 128), PairM(R, L, 288)},
    // N B B
    {Var(L), Pair(St, L, 192), Pair(Sl, L, 32), PairR(SEl, L, 224),
     PairM(T, L, 128), PairM(R, L, 288), PairM(T, L, 128), PairM(R, L, 288)},
    // N B N
    {Var(L), Pair(Sr, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     PairM(R, L, 128), Pair(L, R, 64), PairM(R, L, 128), PairM(R, L, 288)},
    // N N A
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(R, L, 128), PairM(R, L, 352), PairM(R, L, 288), PairM(R, L, 288)},
    // N N B
    {Var(L), Var(L), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(T, L, 128), PairM(R, L, 352), PairM(R, L, 288), PairM(R, L, 288)},
    // N N N
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(R, L, 128), PairM(R, L, 352), PairM(R, L, 288), PairM(R, L, 288)},
};

const TerrainPickerCell kTerrainPickerCells00474b20[27][8] = {
    // A A A
    {Var(L), PairM(Sr, L, 32), PairR(Sl, L, 224), PairR(Sl, L, 224),
     PairM(El, L, 64), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
    // A A B
    {Var(L), PairM(Sr, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
    // A A N
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(SEl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), Var(L), PairM(SEl, L, 32)},
    // A B A
    {Var(L), Pair(Sr, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 96), PairM(El, L, 256), PairM(El, L, 96)},
    // A B B
    {Pair(Sr, L, 192), Pair(Sr, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     PairM(El, L, 256), Pair(L, Sr, 352), PairM(El, L, 256), PairM(El, L, 96)},
    // A B N
    {Var(L), Pair(Sr, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     PairM(El, L, 256), Pair(L, Sr, 352), PairM(El, L, 256), PairM(El, L, 96)},
    // A N A
    {Var(L), PairM(SEl, L, 32), PairR(Sl, L, 224), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
    // A N B
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(SEl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
    // A N N
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
    // B A A
    {Var(L), PairM(Sr, L, 32), Pair(Sl, L, 192), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
    // B A B
    {Var(L), PairM(Sr, L, 32), Pair(Sl, L, 192), PairR(Sl, L, 224),
     PairM(El, L, 64), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
    // B A N
    {Var(L), PairM(Sr, L, 32), Pair(Sl, L, 192), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
    // B B A
    {Var(L), Pair(Sl, L, 192), PairM(Sl, L, 32), PairR(Sl, L, 224),
     PairM(El, L, 256), Pair(L, El, 352), PairM(El, L, 256), PairM(El, L, 96)},
    // B B B
    {Var(L), Pair(Sr, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(L, R, 352), PairM(El, L, 256), PairM(El, L, 96)},
    // B B N
    {Var(L), Pair(Sr, L, 192), Pair(Sl, L, 32), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(L, El, 352), PairM(El, L, 256), PairM(Sl, L, 96)},
    // B N A
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(SEl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(Sl, L, 96), PairM(Sl, L, 96)},
    // B N B
    {Var(L), PairM(Sl, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(Sl, L, 96), PairM(Sl, L, 96)},
    // B N N
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(SEl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
    // N A A
    {Var(L), PairM(Sr, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
    // N A B
    {Var(L), PairM(Sr, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
    // N A N
    {Var(L), PairM(Sr, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(El, L, 64), PairM(El, L, 64), PairM(Sl, L, 96), PairM(Sl, L, 96)},
    // N B A
    {Var(L), Pair(St, L, 192), Pair(Sl, L, 32), PairR(SEl, L, 224),
     PairM(El, L, 256), Pair(L, Sr, 352), PairM(El, L, 256), PairM(El, L, 96)},
    // N B B
    {Var(L), Pair(St, L, 192), Pair(Sl, L, 32), PairR(SEl, L, 224),
     PairM(El, L, 256), PairM(R, L, 288), PairM(El, L, 256), PairM(R, L, 288)},
    // N B N
    {Var(L), Pair(Sr, L, 192), Pair(Sl, L, 32), PairR(SEl, L, 224),
     PairM(El, L, 256), PairM(L, R, 352), PairM(El, L, 256), PairM(El, L, 96)},
    // N N A
    {Var(L), PairM(El, L, 32), Pair(Sl, L, 192), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
    // N N B
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), PairR(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
    // N N N
    {Var(L), PairM(SEl, L, 32), PairM(Sl, L, 192), Pair(Sl, L, 224),
     PairM(El, L, 256), PairM(El, L, 64), PairM(El, L, 96), PairM(El, L, 96)},
};
