// Town objects from the records of a town's beacon file.
#include <cstring>

#include "entity/entity.h"
#include "gfx/animation_player.h"
#include "gfx/presentation_flags.h"
#include "runtime/arena.h"
#include "runtime/math_entries.h"
#include "town/class7.h"
#include "town/town_objects.h"
#include "world/image_vars.h"

float g_degreesToByteHeadingScale = 256.0f / 360.0f;

namespace {

// The chest shows its first animation, still until it is opened.
void SelectChestAnimation(OriginalClass7Entity* chest) {
  SelectAnimationDirection(&chest->header.animation, g_chestAnimationBundle, 0);
  chest->header.animation.flags &= ~kAnimationRunning;
}

constexpr uint32_t kTextField = 32;

template <typename T>
T Read(const uint8_t* record, uint32_t offset) {
  T value;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}

// Mended: the name and texts lie in fixed 32-byte fields; a field without
// its NUL is copied up to its end and terminated, never read beyond.
char* CopyText(const uint8_t* field) {
  const void* end = std::memchr(field, 0, kTextField);
  auto length = end != nullptr ? static_cast<uint32_t>(static_cast<const uint8_t*>(end) - field) : kTextField;
  auto* copy = static_cast<char*>(OriginalAllocate(length + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, field, length);
  copy[length] = '\0';
  return copy;
}

uint32_t KindOf(int16_t kind) { return kind >= 0 && kind <= 21 && kind != 7 ? static_cast<uint32_t>(kind) : 0; }

int16_t ColourOf(uint8_t code) { return code >= 1 && code <= 8 ? static_cast<int16_t>(20 + code) : 0; }

uint8_t ByteHeading(int16_t degrees) {
  return static_cast<uint8_t>(OriginalFtolFromX87(static_cast<double>(degrees) * g_degreesToByteHeadingScale));
}

void CopyFields(OriginalClass7Entity* o, const uint8_t* r) {
  o->nearRadius = static_cast<int16_t>(Read<int16_t>(r, 46) / 2);
  o->value200 = Read<int16_t>(r, 192);
  o->value202 = Read<int16_t>(r, 188);
  o->byte204 = r[37];
  o->firstYear = Read<int16_t>(r, 40);
  o->endYear = Read<int16_t>(r, 42);
  o->minimumGroup = r[182];
  o->strengthFactor = r[36];
  o->value212 = Read<uint32_t>(r, 204);
  o->range = Read<int16_t>(r, 44) / 2;
  o->meterLimit = Read<int16_t>(r, 48) / 2;
  o->byte240 = r[38];
  o->heading = ByteHeading(Read<int16_t>(r, 178));
  o->sector = ByteHeading(Read<int16_t>(r, 180));
  o->lifetime = static_cast<uint16_t>(r[34] * 15);
  o->name = CopyText(r);
  for (int i = 0; i < 4; ++i) o->texts[i] = CopyText(r + 50 + 32 * i);
  OriginalClass7TypeRange(Read<uint32_t>(r, 208), Read<uint32_t>(r, 212), false, &o->primaryTypeLow,
                          &o->primaryTypeHigh);
  OriginalClass7TypeRange(Read<uint32_t>(r, 216), Read<uint32_t>(r, 220), true, &o->secondaryTypeLow,
                          &o->secondaryTypeHigh);
}

void PlaceChest(OriginalClass7Entity* o) {
  g_foundChestWorldX = static_cast<int32_t>(o->header.x);
  g_foundChestWorldY = static_cast<int32_t>(o->header.y);
  g_foundChestWorldZ = 0;
  g_chestPresentFlag = 1;
}

}  // namespace

void OriginalClass7TypeRange(uint32_t flags, uint32_t companion, bool secondary, int32_t* low, int32_t* high) {
  struct Row {
    uint32_t bit;
    int32_t low, high, secondaryLow, secondaryHigh;  // 0, 0 secondary: no effect
  };
  static constexpr Row kRows[] = {{0x20, 5, 8, 5, 9},  {0x1, 4, 4, 4, 4},       {0x2, 6, 6, 0, 0},
                                  {0x8, 3, 3, 3, 3},   {0x10, 5, 5, 5, 5},      {0x4, 7, 8, 7, 8},
                                  {0x40, 9, 9, 9, 9},  {0x80, 32, 32, 32, 32},  {0x100, 13, 13, 13, 17},
                                  {0x200, 1, 1, 1, 2}, {0x400, 10, 10, 10, 10}, {0x800, 32, 32, 32, 32}};
  if (flags == 0 && companion == 0) {
    *low = *high = 32;
    return;
  }
  *low = *high = 0;
  for (const Row& row : kRows) {
    if ((flags & row.bit) == 0 || (secondary && row.secondaryHigh == 0)) continue;
    *low = secondary ? row.secondaryLow : row.low;
    *high = secondary ? row.secondaryHigh : row.high;
  }
}

OriginalClass7Entity* CreateOriginalClass7FromRecord(const uint8_t* r) {
  int32_t year = g_currentDate.year;
  if (Read<int16_t>(r, 40) > year || Read<int16_t>(r, 42) <= year) return nullptr;
  auto* o = reinterpret_cast<OriginalClass7Entity*>(AllocateOriginalEntityByClass(7));
  if (o == nullptr) return nullptr;
  o->kind = KindOf(Read<int16_t>(r, 184));
  o->colour = ColourOf(r[33]);
  if (o->kind == kClass7AlarmBell) g_class7AlarmActive = 0;
  if (o->kind == kClass7Beacon) g_class7BeaconActive = 0;
  o->header.x = static_cast<uint32_t>(Read<int32_t>(r, 196));
  o->header.y = static_cast<uint32_t>(Read<int32_t>(r, 200));
  o->header.z = 0;
  if (o->kind == kClass7Chest) PlaceChest(o);
  CopyFields(o, r);
  if (o->kind == 21) o->value200 = 0;
  if (o->kind == kClass7Chest) SelectChestAnimation(o);
  o->header.speed = 0;
  o->header.allegiance = 0;
  o->header.flags |= kEntityFullRate;
  o->header.viewMask = kViewBattle;
  o->header.cadenceMask = 15;
  o->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalClass7Entity);
  o->header.drawCallback = o->kind == kClass7Chest ? reinterpret_cast<void*>(DrawOriginalClass7Kind20) : nullptr;
  return o;
}

void ResetOriginalTownEntityAnimation(OriginalEntity* entity, int32_t, int32_t) {
  if (entity == nullptr || entity->entityClass != kTownObjectClass) return;
  entity->animation = AnimationInstance{};
  auto* object = reinterpret_cast<OriginalClass7Entity*>(entity);
  if (object->kind == kClass7Chest) SelectChestAnimation(object);
}
