#include "terrain/terrain_contact.h"

#include "entity/entity.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "terrain/terrain_queries.h"

namespace {

constexpr int32_t kNoSlope = -1;
constexpr int32_t kUnchanged = -2;

// Cut along the falling diagonal: the upper-left triangle and the other.
int32_t FallingSplit(int32_t h0, int32_t h1, int32_t h2, int32_t h3, int32_t b, int32_t c) {
  if (b < 64 - c) return h0 < h1 ? 96 : h1 < h0 ? 224 : kNoSlope;
  if (h3 < h1) return 224;
  if (h1 < h3) return h3 == h2 ? 128 : 96;
  return kNoSlope;
}

int32_t RisingSplit(int32_t h0, int32_t h1, int32_t h2, int32_t b, int32_t c) {
  if (c < b) return h1 < h0 ? 160 : h0 < h1 ? 32 : kNoSlope;
  return h2 < h0 ? 32 : h0 < h2 ? 160 : kNoSlope;
}

int32_t Unsplit(int32_t h0, int32_t h1, int32_t h2) {
  if (h0 == h1) return h0 < h2 ? 128 : h2 < h0 ? 0 : kNoSlope;
  if (h0 != h2) return kUnchanged;
  return h0 < h1 ? 64 : 192;
}

}  // namespace

int32_t OriginalTerrainSlopeAt(const OriginalTerrainNode* r, int32_t b, int32_t c) {
  if ((r->flags & kTerrainSplitNESW) != 0)
    return FallingSplit(r->heightNW, r->heightNE, r->heightSW, r->heightSE, b, c);
  if ((r->flags & kTerrainSplitNWSE) != 0) return RisingSplit(r->heightNW, r->heightNE, r->heightSW, b, c);
  return Unsplit(r->heightNW, r->heightNE, r->heightSW);
}

void RefreshOriginalEntityTerrainContact(OriginalEntity* e) {
  if ((e->flags & kEntityDormant) != 0) return;
  int32_t x = EntityX(e), y = EntityY(e);
  if (g_activeViewId == kViewSailing) {
    EntityExtension(e)->terrainNode = 0;
    e->terrainClass = ReadOriginalTerrainClassAtWorld(x, y, 0);
    e->flags &= ~kEntitySlopedContact;
    return;
  }
  if (g_activeViewId != kViewBattle) return;
  OriginalTerrainNode* record = OriginalTerrainRecordAt_00479590(x, y);
  if (record == nullptr) return;
  EntityExtension(e)->terrainNode = EntityLink(record);
  e->terrainClass = ReadOriginalTerrainClassAtWorld(x, y, 0);
  int32_t slope = OriginalTerrainSlopeAt(record, (x >> 4) & 63, (y >> 4) & 63);
  if (slope == kUnchanged) return;
  if (slope == kNoSlope) {
    e->flags &= ~kEntitySlopedContact;
    return;
  }
  e->slopeHeading = static_cast<uint8_t>(slope);
  e->flags |= kEntitySlopedContact;
}
