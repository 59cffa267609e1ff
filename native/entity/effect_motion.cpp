#include "entity/effects.h"
#include "entity/entity.h"
#include "entity/world_services.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"

namespace {

// Mended: without a table (a tool or a test before the assets load) an
// effect stands still instead of reading through null.
int32_t Sine(uint32_t heading) { return g_sinCosineTable != nullptr ? g_sinCosineTable[heading & 255] : 0; }

// (sin x speed) >> shift, times the cadence, in 32 bits as the game's words
// wrap; unsigned, so a wrap is not an overflow.
uint32_t Step(uint32_t heading, int32_t speed, int shift, int32_t cadence = 1) {
  auto step = static_cast<int32_t>(static_cast<uint32_t>(Sine(heading)) * static_cast<uint32_t>(speed)) >> shift;
  return static_cast<uint32_t>(step) * static_cast<uint32_t>(cadence);
}

// Positions inside a cell in 16-unit steps.
int32_t Inner(int32_t coordinate) { return (coordinate >> 4) & 63; }

}  // namespace

int OriginalEffectMoveNeedsTerrainRefresh(int32_t ox, int32_t oy, int32_t nx, int32_t ny) {
  if ((ox >> 10) != (nx >> 10) || (oy >> 10) != (ny >> 10)) return 1;
  int32_t a = Inner(ox), b = Inner(oy), c = Inner(nx), d = Inner(ny);
  return (a < b && c > d) || (a > b && c < d) || (a < 64 - b && c > 64 - d) || (a > 64 - b && c < 64 - d);
}

void UpdateOriginalEffectMotion(OriginalEntity* e) {
  int shift;
  if (g_activeViewId == kViewBattle)
    shift = 15;
  else if (g_activeViewId == kViewSailing)
    shift = 9;
  else if (g_activeViewId == kViewCaribbeanMap)
    shift = 2;
  else
    return;
  bool dormant = (e->flags & kEntityDormant) != 0;
  int32_t m = dormant && g_activeViewId != kViewCaribbeanMap ? e->cadenceMask + 1 : 1;
  auto s = static_cast<int32_t>(e->speed);
  int32_t ox = EntityX(e), oy = EntityY(e);
  e->x += Step(e->heading, s, shift, m);
  e->y -= Step(e->heading + 64u, s, shift, m);
  // An awake effect climbs at a sixteenth of its speed.
  e->z += dormant ? Step(e->climb, s, shift, m) : Step(e->climb, s >> 4, shift);
  if ((e->flags & kEntityNoTerrainRefresh) != 0) return;
  if (OriginalEffectMoveNeedsTerrainRefresh(ox, oy, EntityX(e), EntityY(e)) &&
      EntityWorld().refreshTerrainContact != nullptr)
    EntityWorld().refreshTerrainContact(e);
}
