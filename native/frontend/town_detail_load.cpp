// The town detail vectors of every town object kind: variant 0 of each kind
// from "Data/Bases/<kind>.vf", national churches and governors' houses from
// files of their own, and the bridge pieces moved into place.
#include "frontend/game_assets.h"
#include "runtime/format.h"
#include "terrain/map_bits.h"
#include "town/image_vars.h"

namespace {

constexpr uint32_t kChurchKind = 5;
constexpr uint32_t kGovernorKind = 9;
constexpr uint32_t kFirstBridgeKind = 163;
constexpr uint32_t kLastBridgeKind = 169;
constexpr int32_t kBridgeLift = 20;
constexpr uint32_t kNationalVariants = 3;  // French, Spanish, Dutch; the Danish stays empty
constexpr size_t kVectorPathBytes = 260;

const char* const kVariantPrefixes[kTownDetailVariantCount] = {"", "French", "Spanish", "Dutch", "Danish"};

// Kind, dx, dy: the bridge ends' own moves, before all bridge pieces are
// lifted together.
struct KindMove {
  uint32_t kind;
  int32_t dx, dy;
};
constexpr KindMove kBridgeEndMoves[] = {{165, 4, 30}, {166, -20, -18}, {168, -6, -8}, {169, 22, -48}};

bool HasOwnNationalVariants(uint32_t kind) { return kind == kChurchKind || kind == kGovernorKind; }

void LoadKindFile(uint32_t kind, uint32_t variant) {
  char path[kVectorPathBytes];
  OriginalSnprintf(path, sizeof path, "Data/Bases/%s%s.vf", kVariantPrefixes[variant], g_townDetailKindNames[kind]);
  LoadOriginalTownDetailVectorFile(path, OriginalTownDetailVector(kind, variant));
}

void LoadNationalKind(uint32_t kind) {
  LoadOriginalTownDetailVectorFile(
      kind == kGovernorKind ? "Data/Bases/EnglishGovernor.vf" : "Data/Bases/EnglishChurch.vf",
      OriginalTownDetailVector(kind, 0));
  for (uint32_t variant = 1; variant <= kNationalVariants; ++variant) LoadKindFile(kind, variant);
}

// Both point arrays of every polygon (they may be one array).
void MoveChunk(MapBitsChunk* chunk, int32_t dx, int32_t dy) {
  auto* polygons = static_cast<MapBitsPolygon*>(chunk->polygons);
  for (int32_t i = 0; polygons != nullptr && i < chunk->polygonCount; ++i)
    for (int array = 0; array < 2; ++array) {
      void* block = array == 0 ? polygons[i].drawPoints : polygons[i].sourcePoints;
      auto* points = static_cast<int32_t*>(block);
      if (points == nullptr || (array == 1 && block == polygons[i].drawPoints)) continue;
      for (int32_t p = 0; p < polygons[i].pointCount; ++p) {
        points[2 * p] += dx;
        points[2 * p + 1] += dy;
      }
    }
}

void MoveBridgePieces(uint32_t kind) {
  MapBitsChunk* chunk = OriginalTownDetailVector(kind, 0);
  for (const KindMove& move : kBridgeEndMoves)
    if (move.kind == kind) MoveChunk(chunk, move.dx, move.dy);
  if (kind >= kFirstBridgeKind && kind <= kLastBridgeKind) MoveChunk(chunk, 0, kBridgeLift);
}

// The other variants share variant 0's polygons.
void ShareVariantZero(uint32_t kind) {
  for (uint32_t variant = 1; variant < kTownDetailVariantCount; ++variant)
    *OriginalTownDetailVector(kind, variant) = *OriginalTownDetailVector(kind, 0);
}

}  // namespace

void LoadOriginalTownDetailVectors() {
  for (uint32_t kind = 0; kind < kTownDetailKindCount; ++kind) {
    if (HasOwnNationalVariants(kind)) {
      LoadNationalKind(kind);
      continue;
    }
    // The last kind has no name and no file: it stays empty.
    if (g_townDetailKindNames[kind][0] == 0) continue;
    LoadKindFile(kind, 0);
    MoveBridgePieces(kind);
    ShareVariantZero(kind);
  }
}

void ReleaseOriginalTownDetailVectors() {
  for (uint32_t kind = 0; kind < kTownDetailKindCount; ++kind) {
    ReleaseMapBitsChunk(OriginalTownDetailVector(kind, 0));
    if (HasOwnNationalVariants(kind))
      for (uint32_t variant = 1; variant <= kNationalVariants; ++variant)
        ReleaseMapBitsChunk(OriginalTownDetailVector(kind, variant));
  }
  // Mended: the copies named the polygons just freed; they are emptied so
  // that none is left pointing at freed memory.
  for (uint32_t kind = 0; kind < kTownDetailKindCount; ++kind)
    if (!HasOwnNationalVariants(kind))
      for (uint32_t variant = 1; variant < kTownDetailVariantCount; ++variant)
        *OriginalTownDetailVector(kind, variant) = MapBitsChunk{};
}
