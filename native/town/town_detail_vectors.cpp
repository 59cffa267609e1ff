#include "town/town_detail_vectors.h"

#include <algorithm>
#include <cstring>

#include "terrain/map_bits.h"
#include "town/image_vars.h"
#include "town/town_surface.h"

// clang-format off
// Kind names, four to a row; the comment gives the row's first kind.
const char* const g_townDetailKindNames[kTownDetailKindCount] = {
    "Barn", "Barracks", "Chatel", "Chatel",  // 0
    "Chatel", "Church", "Magazine", "Prison",  // 4
    "FarmHouse", "Governor", "DryYard", "SignalTower",  // 8
    "StreetHouse1", "StreetHouse2", "StreetHouse3", "Tavern",  // 12
    "TreasuryMid", "MuleMill", "WorkersHut", "TimberShed",  // 16
    "Shipwright", "WaterMill", "Cotton", "Kane",  // 20
    "Tobacco", "Cacao", "Salt", "Turret",  // 24
    "Turret", "TurrentWall", "Trees3", "Trees3",  // 28
    "Trees3", "Trees3", "Stable", "StreetHouse4",  // 32
    "WindMill", "PortWall", "PortWall", "WareHouse",  // 36
    "Anchor", "Brokenboat", "Crate", "Cart",  // 40
    "Bricks", "TurretWall90", "TurretWall_NW_SE", "TurretWall_NW_SE",  // 44
    "Turret", "Wall2Turret_NSEW", "Wall2Turret_SE", "Wall2Turret_NW",  // 48
    "Wall2Turret_NE", "Wall2Turret_SW", "TurretWall_NE_SW", "TurretWall_NE_SW",  // 52
    "Crates", "BigGallows", "GoodsBarrel", "GoodBarrel1",  // 56
    "Plough", "Ladder", "LogPile", "Log1",  // 60
    "Table", "PowderBarrel", "Puddles", "Stocks",  // 64
    "Tools", "MarketStall", "Lobster1", "Lobsterpile",  // 68
    "TurretWall45_Down", "FlagPole", "PortWallToSea_NSEW", "PortWallToSeaEnd_NSEW",  // 72
    "PortWallToLand_NSEW", "PortWallToLandEnd_NSEW", "PortWallToSeaCorn_NSEW", "PortWallToLandCorn_NSEW",  // 76
    "PortWallToSea_NE_SW", "PortWallToSea_NW_SE", "PortWallToLand_NE_SW", "PortWallToLand_NW_SE",  // 80
    "PortWallToSeaEnd_NE", "PortWallToSeaEnd_NW", "PortWallToSeaEnd_SE", "TreasurySmall",  // 84
    "TreasuryBig", "Chest", "SingleGallow", "Gibbet",  // 88
    "Lake", "oldcrate", "pond", "pool",  // 92
    "rowboat", "statuehorsenoEorW", "statuesitting", "statuestanding",  // 96
    "gate", "drystone", "well", "wreck",  // 100
    "rock1(tiny)", "rock10(smallline)", "rock11(smallgroup)", "rock12(bigpair)",  // 104
    "rock13(medflat)", "rock2(tiny)", "rock3(small)", "rock4(tinypair)",  // 108
    "rock5(tinypair)", "rock6(med)", "rock7(medtrip)", "rock8(medgroup)",  // 112
    "rock9(smallgroup)", "vegrock1", "vegrock2", "vegrock3",  // 116
    "vegrock4", "vegrock5", "vegrock6", "vegrock7",  // 120
    "bush1(vsmall)", "bush10(medplant)", "bush11(bigplant)", "bush12(hugeplant)",  // 124
    "bush2(small)", "bush3(med)", "bush4(pair)", "bush5(pair)",  // 128
    "bush6(pair)", "bush7(med)", "bush8(clump)", "bush9(withtree)",  // 132
    "hedges", "deadtree01", "deadtree02", "deadtree03",  // 136
    "tree1(2big2small)", "tree10(1med1squat)", "tree11(2med)", "tree12(1big1med)",  // 140
    "tree13(1big)", "tree14(1big)", "tree15(1med)", "tree16(1big)",  // 144
    "tree17(1bigbent)", "tree18(1med)", "tree19(1small)", "tree2(4squat)",  // 148
    "tree20(1squat)", "tree21(1tinysquat)", "tree3(2big1small1squat)", "tree4(3med)",  // 152
    "tree5(1big2med)", "tree6(3big)", "tree7(3squat)", "tree8(1big1med1squat)",  // 156
    "tree9(2tiny)", "BrokenCart", "Bridge", "BridgeNESW",  // 160
    "BridgeSENW", "BridgeEndNE", "BridgeEndSW", "Bridge",  // 164
    "BridgeEndNW", "BridgeEndSE", "MiddleBridge3", "MiddleBridge3_(NE)(SW)",  // 168
    "MiddleBridge3_(NW)(SE)", "EndBridge3_NE", "EndBridge3_SW", "EndBridge3_NSEW",  // 172
    "EndBridge3_NW", "EndBridge3_SE", "PortWallToSeaEnd_SW", "PortWallLeftCorner",  // 176
    "PortWallRightCorner", "PortWallLeftCorner", "PortWallRightCorner", "PortWallToSeaEnd_NE",  // 180
    "PortWallToSeaEnd_NW", "PortWallToSeaEnd_SE", "PortWallToSeaEnd_SW", "",  // 184
};
// clang-format on

MapBitsChunk* OriginalTownDetailVector(uint32_t kind, uint32_t variant) {
  return &g_townDetailVectors[kind * kTownDetailVariantCount + variant];
}

namespace {

constexpr int32_t kUnsetMinX = 134217727;
constexpr int32_t kUnsetMin = 2147483647;

MapBitsPoint* SourcePoints(MapBitsPolygon* polygon) { return static_cast<MapBitsPoint*>(polygon->sourcePoints); }

// Min x, min y, max x, max y of the points as read; an empty polygon keeps
// the starting values.
void ComputeBounds(MapBitsPolygon* polygon) {
  int32_t* b = polygon->bounds;
  b[0] = kUnsetMinX, b[1] = kUnsetMin, b[2] = 0, b[3] = 0;
  const MapBitsPoint* points = SourcePoints(polygon);
  for (int32_t p = 0; p < polygon->pointCount; ++p) {
    b[0] = std::min(b[0], points[p].x), b[1] = std::min(b[1], points[p].y);
    b[2] = std::max(b[2], points[p].x), b[3] = std::max(b[3], points[p].y);
  }
}

// The kept points start as a copy of the points as read.
void CopyIntoWorkingPoints(MapBitsPolygon* polygon) {
  if (polygon->pointCount > 0)
    memcpy(polygon->drawPoints, polygon->sourcePoints, sizeof(MapBitsPoint) * static_cast<size_t>(polygon->pointCount));
}

// Coordinates wrap as the game's 32-bit sums do rather than overflow.
int32_t Shifted(int32_t value, int32_t by) { return static_cast<int32_t>(int64_t{value} - by); }

void ShiftSourcePoints(MapBitsPolygon* polygon, int32_t dx, int32_t dy) {
  MapBitsPoint* points = SourcePoints(polygon);
  for (int32_t p = 0; p < polygon->pointCount; ++p)
    points[p].x = Shifted(points[p].x, dx), points[p].y = Shifted(points[p].y, dy);
}

void WidenByWallPolygon(MapBitsChunk* chunk, const MapBitsPolygon* polygon) {
  int32_t* c = chunk->bounds;
  const int32_t* b = polygon->bounds;
  c[0] = std::min(c[0], b[0]), c[1] = std::min(c[1], b[1]), c[2] = std::max(c[2], b[2]), c[3] = std::max(c[3], b[3]);
}

}  // namespace

int LoadOriginalTownDetailVectorFile(const char* path, MapBitsChunk* chunk) {
  if (chunk == nullptr || !LoadMapBitsVectorFile(path, chunk, 0)) return 0;
  chunk->bounds[0] = chunk->bounds[1] = kUnsetMin;
  chunk->bounds[2] = chunk->bounds[3] = 0;
  auto* polygons = static_cast<MapBitsPolygon*>(chunk->polygons);
  int32_t count = polygons != nullptr ? chunk->polygonCount : 0;
  for (int32_t i = 0; i < count; ++i) {
    CopyIntoWorkingPoints(&polygons[i]);
    ComputeBounds(&polygons[i]);
  }
  // Mended: a first polygon without points has no box to move to (0, 0);
  // its starting values would throw every point out of range.
  if (count > 0 && polygons[0].pointCount > 0) {
    int32_t dx = polygons[0].bounds[0], dy = polygons[0].bounds[1];
    for (int32_t i = 0; i < count; ++i) ShiftSourcePoints(&polygons[i], dx, dy);
  }
  for (int32_t i = 0; i < count; ++i) {
    ComputeBounds(&polygons[i]);
    // Mended: an empty wall polygon has no box; its starting values would
    // pull the chunk's bounds.
    if (polygons[i].colourIndex == kTownWallPolygon && polygons[i].pointCount > 0)
      WidenByWallPolygon(chunk, &polygons[i]);
  }
  return 1;
}
