#include "audio/sound_groups.h"


#include "audio/audio_engine.h"
#include "audio/audio_handles.h"
#include "audio/image_vars.h"
#include "platform/dsound_3d.h"
#include "platform/dsound_buffer.h"
#include "runtime/arena.h"
#include "runtime/math_entries.h"

namespace {

constexpr uint32_t kBattleView = 0x4;
constexpr int32_t kListenerOffsetX = 100;
constexpr int32_t kListenerOffsetY = 200;
constexpr int32_t kFullAttenuation = 5000;
constexpr uint32_t kActiveFlag = 0x10;

bool DeviceMade(const AudioEngine* engine) { return engine != nullptr && engine->deviceMade != 0; }

AudioGroupRecord* FindGroup(AudioEngine* engine, int32_t id) {
  for (AudioGroupRecord* g = engine->groups; g != nullptr; g = g->next)
    if (g->id == id) return g;
  return nullptr;
}

AudioGroupSound* FindSound(AudioEngine* engine, int32_t groupId, int32_t soundId) {
  AudioGroupRecord* group = FindGroup(engine, groupId);
  if (group == nullptr) return nullptr;
  for (AudioGroupSound* s = group->sounds; s != nullptr; s = s->next)
    if (s->id == soundId) return s;
  return nullptr;
}

int32_t Clamp(int32_t value, int32_t low, int32_t high) { return value < low ? low : value > high ? high : value; }

// Frees the slot whose group matches; with all 0 only the first. True when
// one was freed.
template <typename Slot>
bool FreeSlots(Slot* slots, int count, int32_t group, int32_t all, AudioEngine* engine) {
  bool freed = false;
  for (int i = 0; i < count; ++i) {
    if (slots[i].groupId == kFreeGroupSlot || slots[i].groupId != group) continue;
    StopOriginalGroupedAudioBuffer(engine, g_audioGroupId, slots[i].soundId);
    slots[i].groupId = kFreeGroupSlot;
    freed = true;
    if (all == 0) break;
  }
  return freed;
}

void PlaceSlotSound(AudioEngine* engine, const GroupedAudioPositionSlot& slot, int32_t listenerX, int32_t listenerY) {
  int32_t screenX = 0;
  int32_t screenY = 0;
  AudioServices().worldToScreen(slot.worldX, slot.worldY, &screenX, &screenY);
  double dx = screenX - listenerX;
  double dy = screenY - listenerY;
  int32_t distance = OriginalFtolFromX87(X87_FSqrt(dx * dx + dy * dy));
  int32_t range = slot.range != 0 ? slot.range : 1;
  int32_t attenuation = Clamp(kFullAttenuation - distance * OriginalFtolFromX87(5000.0 / range), 0, 4999);
  int32_t pan = Clamp(OriginalFtolFromX87(10000.0 / (4.0 * range)) * (screenX - listenerX), -4999, 4999);
  int32_t index = OriginalFtolFromX87(attenuation * (g_effectsVolume / 2) * 0.0002);
  if (slot.volumePercent > 0) index = OriginalFtolFromX87(index * 0.01 * slot.volumePercent);
  AudioBufferParameters parameters{0, pan, OriginalVolumeCurveAt(index)};
  SetOriginalEventListenerActiveFlag(engine, g_audioGroupId, slot.soundId, kAudioParameterVolume, &parameters);
  SetOriginalEventListenerActiveFlag(engine, g_audioGroupId, slot.soundId, kAudioParameterPan, &parameters);
  SetOriginalEventListenerActiveFlag(engine, g_audioGroupId, slot.soundId, kActiveFlag, &parameters);
}

}  // namespace

void StopOriginalSoundGroup(int32_t group, int32_t all) {
  if (!OriginalSoundAllowed() || g_audioEngineOwner == nullptr) return;
  bool freed = FreeSlots(g_groupedAudioBufferSlots, 16, group, all, g_audioEngineOwner);
  if (freed && all == 0) return;
  FreeSlots(g_groupedAudioPositionSlots, 8, group, all, g_audioEngineOwner);
}

void StopOriginalAllSoundGroups() {
  if (!OriginalSoundAllowed()) return;
  for (int32_t group = 0; group < kSoundGroupCount; ++group) StopOriginalSoundGroup(group, 1);
}

int StopOriginalGroupedAudioBuffer(AudioEngine* engine, int32_t groupId, int32_t soundId) {
  if (!DeviceMade(engine)) return 0;
  AudioEngineLock lock(engine);
  AudioGroupSound* sound = FindSound(engine, groupId, soundId);
  if (sound == nullptr || sound->buffer == nullptr) return 0;
  if (!OriginalBufferPlays(sound->buffer)) return 0;
  sound->buffer->table->Stop(sound->buffer);
  return 1;
}

int SetOriginalEventListenerActiveFlag(AudioEngine* engine, int32_t groupId, int32_t soundId, uint32_t flags,
                                       const AudioBufferParameters* parameters) {
  if (!DeviceMade(engine)) return 0;
  AudioEngineLock lock(engine);
  AudioGroupSound* sound = FindSound(engine, groupId, soundId);
  if (sound == nullptr || sound->buffer == nullptr) return 0;
  if (!ApplyOriginalBufferParameters(sound->buffer, flags, parameters)) return 0;
  sound->active = (flags & kActiveFlag) != 0 ? 1 : 0;
  return 1;
}

int QueryOriginalEventListenerPredicateFlag(AudioEngine* engine, int32_t groupId, int32_t soundId) {
  if (!DeviceMade(engine)) return 0;
  AudioEngineLock lock(engine);
  AudioGroupSound* sound = FindSound(engine, groupId, soundId);
  return sound != nullptr && sound->buffer != nullptr && OriginalBufferPlays(sound->buffer) ? 1 : 0;
}

int ReleaseOriginalAudioGroup(AudioEngine* engine, int32_t groupId) {
  if (!DeviceMade(engine)) return 0;
  AudioEngineLock lock(engine);
  AudioGroupRecord** link = &engine->groups;
  while (*link != nullptr && (*link)->id != groupId) link = &(*link)->next;
  AudioGroupRecord* group = *link;
  if (group == nullptr) return 0;
  while (group->sounds != nullptr) {
    AudioGroupSound* sound = group->sounds;
    group->sounds = sound->next;
    if (sound->buffer != nullptr) sound->buffer->table->Stop(sound->buffer);
    if (sound->buffer3D != nullptr) Sound3D_Release(sound->buffer3D);
    if (sound->buffer != nullptr) sound->buffer->table->Release(sound->buffer);
    OriginalOperatorDelete(sound->data);
    OriginalOperatorDelete(sound);
  }
  OriginalOperatorDelete(group->data);
  *link = group->next;
  OriginalOperatorDelete(group);
  return 1;
}

void UpdateOriginalCrewMoraleEventSoundPosition() {
  AudioEngine* engine = g_audioEngineOwner;
  const AudioGameServices& services = AudioServices();
  if (engine == nullptr || services.activeViewId == nullptr || services.worldToScreen == nullptr ||
      services.listenerPoint == nullptr)
    return;
  for (const GroupedAudioPositionSlot& slot : g_groupedAudioPositionSlots) {
    if (!QueryOriginalEventListenerPredicateFlag(engine, g_audioGroupId, slot.soundId)) continue;
    if (services.activeViewId() != kBattleView) continue;
    int32_t x = 0;
    int32_t y = 0;
    if (!services.listenerPoint(&x, &y)) continue;
    PlaceSlotSound(engine, slot, x + kListenerOffsetX, y + kListenerOffsetY);
  }
}
