// The mission record's words this clears (32-bit layout): 0 active; 4-20
// five text addresses; 4-36 zeroed; 44, 156, 268 the tracked ships; 380 the
// linked unit; 384-443 block Y; 444 the class-16 marker; 448-543 block X.
#include "ships/port_site.h"

#include <cstring>

#include "entity/entity.h"
#include "runtime/arena.h"
#include "ships/ship.h"

namespace {

constexpr uint32_t kTextOffsets[] = {4, 8, 12, 16, 20};
constexpr uint32_t kTrackedShipOffsets[] = {44, 156, 268};
constexpr uint32_t kLinkedUnitOffset = 380;
constexpr uint32_t kMarkerOffset = 444;
constexpr uint32_t kBlockYBegin = 384, kBlockYEnd = 444;
constexpr uint32_t kBlockXBegin = 448, kBlockXEnd = 544;

uint32_t Word(const uint8_t* bytes, uint32_t offset) {
  uint32_t value;
  memcpy(&value, bytes + offset, 4);
  return value;
}

void ClearWords(uint8_t* bytes, uint32_t begin, uint32_t end) { memset(bytes + begin, 0, end - begin); }

}  // namespace

// The dock's items are drained once the post-battle record holds entities.
void ReleaseOriginalPortSiteLinkedEntities(OriginalMissionRecord* mission) {
  auto* bytes = reinterpret_cast<uint8_t*>(mission);
  if (uint32_t unit = Word(bytes, kLinkedUnitOffset))
    DetachOriginalUnitFromShipRoster(EntityFromLink<OriginalUnit>(unit));
  if (uint32_t marker = Word(bytes, kMarkerOffset)) DetachOriginalClass16Entity(EntityFromLink(marker));
  mission->active = 0;
  for (uint32_t offset : kTextOffsets)
    if (uint32_t text = Word(bytes, offset)) OriginalFree(EntityFromLink<void>(text));
  ClearWords(bytes, 4, 37);
  for (uint32_t offset : kTrackedShipOffsets) ClearWords(bytes, offset, offset + 4);
  ClearWords(bytes, kLinkedUnitOffset, kLinkedUnitOffset + 4);
  ClearWords(bytes, kMarkerOffset, kMarkerOffset + 4);
  ClearWords(bytes, kBlockYBegin, kBlockYEnd);
  ClearWords(bytes, kBlockXBegin, kBlockXEnd);
}
