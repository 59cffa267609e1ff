#include "world/wind.h"

#include <cstring>

#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/line.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kCellUnit = 1 << kWindCellShift;
constexpr int32_t kHalfCell = kCellUnit / 2;
constexpr int32_t kWithinCell = kCellUnit - 1;

// Mended: without a whole file every month rolls this one calm bank (weight
// 100), so no roll and no copy reads past a short image.
uint32_t calmBank[kWindBankWords] = {100};

uint8_t Strength(uint32_t cell) { return static_cast<uint8_t>(cell); }
uint8_t Heading(uint32_t cell) { return static_cast<uint8_t>(cell >> 8); }

// Mended: cells left of column 0 or above row 0 (the previous row's extra
// column, or the weight word) read as column and row 0; points outside
// the grid read its border cells.
int32_t Clamp(int32_t value, int32_t limit) { return value < 0 ? 0 : value >= limit ? limit - 1 : value; }

uint32_t CellAt(const uint32_t* cells, int32_t column, int32_t row) {
  return cells[Clamp(row, kWindRows) * kWindColumns + Clamp(column, kWindColumns)];
}

struct WindVector {
  int32_t x;
  int32_t y;
};

WindVector VectorOf(uint32_t cell) {
  // Mended: before the heading tables are built (a ship made by a tool or
  // a test) the wind reads calm instead of following a null table.
  if (g_sinCosineTable == nullptr) return {0, 0};
  int32_t s = Strength(cell);
  uint8_t h = Heading(cell);
  int64_t x = int64_t{g_sinCosineTable[h]} * s, y = int64_t{g_sinCosineTable[static_cast<uint8_t>(h + 64)]} * s;
  return {static_cast<int32_t>(x >> 15), static_cast<int32_t>(-(y >> 15))};
}

int32_t Weigh(int32_t value, int32_t weight) { return OriginalMulDiv(value, weight, kCellUnit); }

int32_t Blend(int32_t upperLeft, int32_t upperRight, int32_t lowerLeft, int32_t lowerRight, int32_t wx, int32_t wy) {
  int32_t lower = Weigh(Weigh(lowerRight, wx) + Weigh(lowerLeft, kCellUnit - wx), wy);
  int32_t upper = Weigh(Weigh(upperRight, wx) + Weigh(upperLeft, kCellUnit - wx), kCellUnit - wy);
  return lower + upper;
}

// The first of the two columns (or rows) whose centres surround the point,
// and the weight of the second.
int32_t Pair(int32_t coordinate, int32_t* weight) {
  int32_t cell = coordinate >> kWindCellShift;
  int32_t within = coordinate & kWithinCell;
  if (within < kHalfCell) {
    *weight = within + kHalfCell;
    return cell - 1;
  }
  *weight = within - kHalfCell;
  return cell;
}

}  // namespace

void LoadOriginalWindBanks() {
  ReleaseOriginalWindBanks();
  uint32_t size = 0;
  uint8_t* image = LoadWholeFile(kWindBanksPath, &size);
  if (image != nullptr && size >= kWindFileBytes) {
    g_loadedWindBanks = image;
  } else {
    if (image != nullptr) ReleaseOriginalAllocation(image);
    ReferenceLog("wind: '%s' %s; every month has one calm bank", kWindBanksPath,
                 image == nullptr ? "cannot be read" : "is shorter than 156480 bytes");
  }
  memcpy(g_activeWindBank, SelectOriginalWindBank(og_alias_g_gameClockMonth), kWindBankBytes);
}

void ReleaseOriginalWindBanks() {
  if (g_loadedWindBanks != nullptr) ReleaseOriginalAllocation(g_loadedWindBanks);
  g_loadedWindBanks = nullptr;
  g_targetWindBank = nullptr;
}

uint32_t* SelectOriginalWindBank(uint8_t month) {
  if (g_loadedWindBanks == nullptr) return calmBank;
  auto* first = reinterpret_cast<uint32_t*>(g_loadedWindBanks) + month * kWindBanksPerMonth * kWindBankWords;
  uint8_t sum = 0;
  for (uint32_t bank = 0; bank < kWindBanksPerMonth; ++bank) {
    uint32_t* words = first + bank * kWindBankWords;
    sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(words[0]));
    if (OriginalRandomThreshold(sum)) return words;
  }
  return first + (kWindBanksPerMonth - 1) * kWindBankWords;
}

void AdvanceOriginalWindGrid() {
  if (g_targetWindBank == nullptr) return;
  for (uint32_t word = 1; word < kWindBankWords; ++word) {
    uint32_t active = g_activeWindBank[word];
    uint32_t target = g_targetWindBank[word];
    uint8_t strength = Strength(active);
    if (strength < Strength(target)) ++strength;
    else if (strength > Strength(target)) --strength;
    uint8_t heading = Heading(active);
    uint8_t d = static_cast<uint8_t>(Heading(target) - heading);
    if (d > 128) --heading;
    else if (d != 0) ++heading;
    g_activeWindBank[word] = (active & 0xffff0000u) | uint32_t{heading} << 8 | strength;
  }
}

void SampleOriginalWindAtWorld(int32_t x, int32_t y, uint8_t* heading, uint8_t* strength) {
  int32_t wx = 0;
  int32_t wy = 0;
  int32_t left = Pair(x, &wx);
  int32_t top = Pair(y, &wy);
  const uint32_t* cells = og_alias_g_activeWindCells;
  WindVector ul = VectorOf(CellAt(cells, left, top));
  WindVector ur = VectorOf(CellAt(cells, left + 1, top));
  WindVector ll = VectorOf(CellAt(cells, left, top + 1));
  WindVector lr = VectorOf(CellAt(cells, left + 1, top + 1));
  int32_t vx = Blend(ul.x, ur.x, ll.x, lr.x, wx, wy);
  int32_t vy = Blend(ul.y, ur.y, ll.y, lr.y, wx, wy);
  *heading = CalculateOriginalByteHeading(vx, vy, 0, 0);
  // Kept: the distance's low byte, then the cap.
  uint8_t length = static_cast<uint8_t>(CalculateOriginalPointDistance(vx, vy, 0, 0));
  *strength = length > kWindStrengthCap ? kWindStrengthCap : length;
}
