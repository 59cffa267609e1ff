// The alarm bell and the short-lived target.
#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "town/class7.h"
#include "town/town_object_kinds.h"

namespace {

constexpr uint32_t kAlarmBellSound = 41;
constexpr uint16_t kAlarmBellCooldown = 50;

bool Watched(const OriginalUnit* u, const OriginalClass7Entity* bell) {
  if ((u->header.flags & kEntityInactive) != 0 || u->inScene != 1 || u->dying != 0) return false;
  if (u->unitType < bell->primaryTypeLow || u->unitType > bell->primaryTypeHigh || u->slowCountdown == 0) return false;
  uint32_t distance = ApproximatePointDistance(EntityX(&u->header), EntityY(&u->header), EntityX(&bell->header),
                                               EntityY(&bell->header));
  return static_cast<int64_t>(distance) < int64_t{bell->range} * 16;
}

bool AnyUnitWatched(const OriginalClass7Entity* bell) {
  auto* u = static_cast<const OriginalUnit*>(og_alias_g_unitListHead);
  for (uint32_t i = 0; i < og_alias_g_unitListCount && u != nullptr; ++i) {
    if (Watched(u, bell)) return true;
    u = static_cast<const OriginalUnit*>(u->header.classNext);
  }
  return false;
}

void Alert(OriginalClass7Entity* target, bool wanted) {
  target->alarmRaised = 1;
  if (wanted) target->wanted = 10;
}

// Lookouts alert their linked objects, watching muster points themselves.
void SpreadAlarm() {
  auto* o = static_cast<OriginalClass7Entity*>(og_alias_g_class7EntityHead);
  for (uint32_t i = 0; i < og_alias_g_class7EntityCount && o != nullptr; ++i) {
    bool wanted = o->primaryTypeHigh < 13;
    if (o->kind == 0) {
      for (void* link : o->links)
        if (link != nullptr) Alert(static_cast<OriginalClass7Entity*>(link), wanted);
    } else if (o->kind == 1) {
      Alert(o, wanted);
    }
    o = static_cast<OriginalClass7Entity*>(o->header.classNext);
  }
}

}  // namespace

int UpdateOriginalClass7Kind5Alarm(OriginalClass7Entity* bell) {
  if (g_class7AlarmActive == 0 && AnyUnitWatched(bell)) g_class7AlarmActive = 1;
  if (g_class7AlarmActive == 0) return 1;
  SpreadAlarm();
  if (g_alarmSoundCooldown == 0) {
    g_alarmSoundCooldown = kAlarmBellCooldown;
    RequestOriginalSound(g_soundTable, kAlarmBellSound, EntityX(&bell->header), EntityY(&bell->header), 0, 0, 255, 0);
  } else {
    --g_alarmSoundCooldown;
  }
  return 1;
}

int UpdateOriginalClass7Kind22Lifetime(OriginalClass7Entity* target) {
  if (target->lifetime == 0) {
    ReleaseOriginalEntity(&target->header);
    return 1;
  }
  --target->lifetime;
  target->meter = target->meterLimit;
  AssignOriginalNearbyUnitToTarget(target, 1, 10);
  return 1;
}
