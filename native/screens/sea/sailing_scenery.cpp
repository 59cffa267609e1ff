// The sailing view's scenery: beaches, mountains and town icons from their
// placement files, and their draws.
#include <cstring>

#include "entity/entity.h"
#include "gfx/animation_draw.h"
#include "gfx/animation_player.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "runtime/file_streams.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_effects.h"
#include "shell/image_vars.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kSailingViewMask = 0x2;
constexpr int32_t kPlacedTowns = 80;

enum class SceneryFile { Beaches, Mountains, Towns };

int32_t ReadI32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

SceneryPlacementRecord Decode(const uint8_t* p) {
  SceneryPlacementRecord r{};
  r.x = ReadI32(p);
  r.y = ReadI32(p + 4);
  r.index = ReadI32(p + 8);
  r.frame = static_cast<uint16_t>(p[12] | p[13] << 8);
  r.kind = p[14];
  return r;
}

OriginalSceneryEntity* Place(const SceneryPlacementRecord& r, int32_t index, AnimationBundle* bundle, void* draw) {
  OriginalEntity* e = AllocateOriginalEntityByClass(kSceneryClass);
  if (e == nullptr) return nullptr;
  auto* s = reinterpret_cast<OriginalSceneryEntity*>(e);
  e->x = static_cast<uint32_t>(r.x);
  e->y = static_cast<uint32_t>(r.y);
  e->viewMask = kSailingViewMask;
  e->drawCallback = draw;
  s->markerIndex = index;
  s->sceneryFrame = r.frame;
  s->placementFlags = r.kind;
  SelectAnimationStepByIndex(&e->animation, bundle, r.frame, 0);
  return s;
}

struct LoadCount {
  SceneryFile file;
  int32_t made;
};

void Take(const SceneryPlacementRecord& r, int32_t position, void* context) {
  auto* load = static_cast<LoadCount*>(context);
  switch (load->file) {
    case SceneryFile::Beaches:
      if (Place(r, position, g_sailMountainAnimations, reinterpret_cast<void*>(&DrawOriginalSailingScenery)))
        ++load->made;
      return;
    case SceneryFile::Mountains:
      if (Place(r, r.index, g_sailMountainAnimations, reinterpret_cast<void*>(&DrawOriginalSailingScenery)))
        ++load->made;
      return;
    case SceneryFile::Towns:
      // Mended: the index chooses a town record; one outside the placed
      // towns would be read past them, so the record is skipped.
      if (r.index < 0 || r.index >= kPlacedTowns || g_townRecords[r.index].population == 0) return;
      if (OriginalSceneryEntity* s =
              Place(r, r.index, g_sailTownIconAnimations, reinterpret_cast<void*>(&DrawOriginalSailingTown))) {
        s->header.flags |= kEntityBackground;
        ++load->made;
      }
      return;
  }
}

void DrawStep(OriginalEntity* entity, int32_t x, int32_t y, const uint8_t* remap) {
  auto* step = static_cast<const OriginalAnimationNode*>(entity->animation.stepNode);
  if (step == nullptr) return;
  DrawAnimationStepToDirectDrawSurface(g_backBufferSurface, &g_drawClipRect, step, x, y, remap);
}

}  // namespace

int32_t ReadOriginalSceneryPlacements(const char* path, void (*take)(const SceneryPlacementRecord&, int32_t, void*),
                                      void* context) {
  File32Shell* file = OriginalFopen(path, "rb");
  if (file == nullptr) return 0;
  uint8_t bytes[kSceneryPlacementSize];
  int32_t count = 0, read = 0;
  // Mended: a short count or a negative one reads no record, and a short
  // record ends the file instead of placing what was not read.
  if (OriginalFread(bytes, 4, 1, file) == 1) count = ReadI32(bytes);
  for (; read < count; ++read) {
    if (OriginalFread(bytes, kSceneryPlacementSize, 1, file) != 1) break;
    take(Decode(bytes), read, context);
  }
  OriginalFclose(file);
  return read;
}

int32_t LoadOriginalSailingSceneryEntities() {
  const struct {
    const char* path;
    SceneryFile file;
  } files[] = {{kBeachPlacementsPath, SceneryFile::Beaches},
               {kMountainPlacementsPath, SceneryFile::Mountains},
               {kTownPlacementsPath, SceneryFile::Towns}};
  int32_t made = 0;
  for (const auto& f : files) {
    LoadCount load{f.file, 0};
    ReadOriginalSceneryPlacements(f.path, Take, &load);
    made += load.made;
  }
  return made;
}

void DrawOriginalSailingScenery(OriginalEntity* entity, int32_t x, int32_t y) { DrawStep(entity, x, y, nullptr); }

void DrawOriginalSailingTown(OriginalEntity* entity, int32_t x, int32_t y) {
  DrawStep(entity, x, y, g_transparencyRemapTable);
}
