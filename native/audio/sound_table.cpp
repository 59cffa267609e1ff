#include "audio/sound_table.h"

#include <cstring>

#include "audio/audio_engine.h"
#include "audio/audio_handles.h"
#include "audio/image_vars.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "platform/replay/recorded_hooks.h"

SoundTableEntry* g_lastSoundRequestTable;
int32_t g_lastSoundRequestEntry;
uint32_t g_soundRequestCount;

namespace {

constexpr uint32_t kSailingView = 0x2;
constexpr uint32_t kBattleView = 0x4;
constexpr int32_t kPanLimit = 4999;
constexpr int64_t kPanScale = 5000;
constexpr int64_t kFullAttenuation = 255;

// Where a sound is heard from, how far the pan runs, and how far it carries.
struct Listening {
  int64_t centreX;
  int64_t centreY;
  int64_t panSpan;
  int64_t range;
};

Listening ListeningFor(int32_t screen) {
  const AudioGameServices& services = AudioServices();
  uint32_t view = screen == 0 && services.activeViewId != nullptr ? services.activeViewId() : 0;
  int32_t cameraX = 0;
  int32_t cameraY = 0;
  if ((view == kSailingView || view == kBattleView) && services.cameraOrigin != nullptr)
    services.cameraOrigin(&cameraX, &cameraY);
  if (view == kSailingView) return {cameraX + 696320ll, cameraY + 696320ll, 737280, 1146880};
  if (view == kBattleView) return {cameraX + 4768ll, cameraY + 13776ll, 20480, 20480};
  int64_t width = g_uiRenderContext != nullptr ? g_uiRenderContext->width : 0;
  int64_t height = g_uiRenderContext != nullptr ? g_uiRenderContext->height : 0;
  return {width / 2, height / 2, 2 * width, 2 * height};
}

int64_t Magnitude(int64_t value) { return value < 0 ? -value : value; }

int32_t ClampPan(int32_t pan) { return pan < -kPanLimit ? -kPanLimit : pan > kPanLimit ? kPanLimit : pan; }

const char* EntryPath(const SoundTableEntry& entry) {
  return reinterpret_cast<const char*>(static_cast<uintptr_t>(entry.path));
}

// Mended: a table's voices are eight; a larger count in a row is held there.
int32_t VoicesOf(const SoundTableEntry& entry) {
  return entry.voiceCount < 0 ? 0 : entry.voiceCount > kMaxVoices ? kMaxVoices : entry.voiceCount;
}

// The entry, or null past the table's end.
SoundTableEntry* EntryAt(SoundTableEntry* table, int32_t index) {
  if (table == nullptr || index < 0) return nullptr;
  for (int32_t i = 0; i < index; ++i)
    if (table[i].voiceCount == 0) return nullptr;
  return table[index].voiceCount != 0 ? &table[index] : nullptr;
}

bool VoicePlays(const SoundVoiceSlot& slot) {
  int32_t playing = 0;
  return (slot.flags & kVoiceLoaded) && QueryOriginalAudioHandlePlaying(g_audioEngineOwner, slot.handle, &playing) &&
         playing != 0;
}

bool StartVoice(SoundVoiceSlot* slot, const AudioBufferParameters& parameters, int32_t loop) {
  return SetOriginalAudioHandleParameters(g_audioEngineOwner, slot->handle, kAudioParameterPan | kAudioParameterVolume,
                                          &parameters) &&
         PlayOriginalAudioHandle(g_audioEngineOwner, slot->handle, loop);
}

// One step of a voice's fade; false when it faded out and was released.
bool StepFade(SoundVoiceSlot* slot) {
  if (slot->flags & kVoiceFadingOut) {
    if (slot->volume <= kVoiceFadeStep) {
      ReleaseOriginalSoundSlot(slot);
      return false;
    }
    slot->volume = static_cast<uint8_t>(slot->volume - kVoiceFadeStep);
  } else if (slot->flags & kVoiceFadingIn) {
    if (slot->volume < slot->targetVolume - kVoiceFadeStep) {
      slot->volume = static_cast<uint8_t>(slot->volume + kVoiceFadeStep);
    } else {
      slot->flags = static_cast<uint16_t>(slot->flags & ~kVoiceFadingIn);
      slot->volume = slot->targetVolume;
    }
  }
  return true;
}

void UpdateVoice(SoundVoiceSlot* slot) {
  if (!VoicePlays(*slot) || !(slot->flags & (kVoiceInWorld | kVoiceFadingOut | kVoiceFadingIn))) return;
  if (!StepFade(slot)) return;
  if (slot->flags & kVoiceFollowsOwner) {
    const auto* owner = reinterpret_cast<const OriginalEntity*>(static_cast<uintptr_t>(slot->owner));
    slot->x = static_cast<int32_t>(owner->x);
    slot->y = static_cast<int32_t>(owner->y);
  }
  uint8_t attenuation = 0;
  int32_t pan = 0;
  ComputeOriginalSoundPanAndAttenuation(slot->x, slot->y, &attenuation, &pan, 0);
  ApplyOriginalVoiceLevel(slot, pan, (static_cast<int64_t>(attenuation) * slot->volume * g_effectsVolume) >> 17);
}

}  // namespace

int ComputeOriginalSoundPanAndAttenuation(int32_t x, int32_t y, uint8_t* attenuation, int32_t* pan, int32_t screen) {
  Listening at = ListeningFor(screen);
  int64_t dx = Magnitude(x - at.centreX);
  int64_t dy = Magnitude(y - at.centreY);
  int64_t distance = (2 * (dx > dy ? dx : dy) + (dx > dy ? dy : dx)) / 2;
  int64_t panValue = at.panSpan != 0 ? dx * kPanScale / at.panSpan : 0;
  *pan = static_cast<int32_t>(x < at.centreX ? -panValue : panValue);
  *attenuation = static_cast<uint8_t>(distance >= at.range ? 0 : kFullAttenuation * (at.range - distance) / at.range);
  return 1;
}

void ApplyOriginalVoiceLevel(const SoundVoiceSlot* slot, int32_t pan, int64_t curveIndex) {
  AudioBufferParameters parameters{0, ClampPan(pan), OriginalVolumeCurveAt(curveIndex)};
  SetOriginalAudioHandleParameters(g_audioEngineOwner, slot->handle, kAudioParameterPan | kAudioParameterVolume,
                                   &parameters);
}

int LoadOriginalSoundTable(SoundTableEntry* table) {
  if (g_audioEnabled == 0 || table == nullptr) return 0;
  for (SoundTableEntry* entry = table; entry->voiceCount != 0; ++entry) {
    memset(entry->voices, 0, sizeof entry->voices);
    int32_t voices = VoicesOf(*entry);
    SoundVoiceSlot* first = &entry->voices[0];
    if (!LoadOriginalAudioBufferFile(g_audioEngineOwner, EntryPath(*entry), &first->handle, voices)) continue;
    first->flags = kVoiceLoaded;
    for (int32_t v = 1; v < voices; ++v)
      if (DuplicateOriginalAudioHandle(g_audioEngineOwner, first->handle, &entry->voices[v].handle))
        entry->voices[v].flags = kVoiceLoaded;
  }
  return 1;
}

void ReleaseOriginalSoundTable(SoundTableEntry* table) {
  if (g_audioEnabled == 0 || table == nullptr) return;
  for (SoundTableEntry* entry = table; entry->voiceCount != 0; ++entry) {
    for (int32_t v = 0; v < VoicesOf(*entry); ++v)
      if (entry->voices[v].flags & kVoiceLoaded) ReleaseOriginalAudioHandle(g_audioEngineOwner, entry->voices[v].handle);
    memset(entry->voices, 0, sizeof entry->voices);
  }
}

SoundVoiceSlot* RequestOriginalSound(SoundTableEntry* table, int32_t entry, int32_t x, int32_t y, int32_t screen,
                                     int32_t loop, int32_t volume, int32_t fadeIn) {
  g_lastSoundRequestTable = table;
  g_lastSoundRequestEntry = entry;
  ++g_soundRequestCount;
  if (!OriginalSoundAllowed()) return nullptr;
  uint8_t attenuation = 0;
  int32_t pan = 0;
  ComputeOriginalSoundPanAndAttenuation(x, y, &attenuation, &pan, screen);
  int32_t start = fadeIn != 0 ? volume : (attenuation * volume) >> 8;
  SoundVoiceSlot* slot = AcquireOriginalSoundSlot(table, entry, loop, start, pan, fadeIn);
  if (slot == nullptr) return nullptr;
  slot->x = x;
  slot->y = y;
  slot->volume = static_cast<uint8_t>(fadeIn != 0 ? 0 : volume);
  if (fadeIn != 0) {
    slot->targetVolume = static_cast<uint8_t>(volume);
    slot->flags |= kVoiceFadingIn;
  }
  if (screen == 0) slot->flags |= kVoiceInWorld;
  return slot;
}

SoundVoiceSlot* AcquireOriginalSoundSlot(SoundTableEntry* table, int32_t entry, int32_t loop, int32_t volume,
                                         int32_t pan, int32_t) {
  if (!OriginalSoundAllowed()) return nullptr;
  SoundTableEntry* row = EntryAt(table, entry);
  if (row == nullptr) return nullptr;
  AudioBufferParameters parameters{0, ClampPan(pan),
                                   OriginalVolumeCurveAt((static_cast<int64_t>(g_effectsVolume) * volume) >> 9)};
  SoundVoiceSlot* chosen = nullptr;
  SoundVoiceSlot* oldest = nullptr;
  uint32_t oldestStart = UINT32_MAX;
  for (int32_t v = 0; v < VoicesOf(*row) && chosen == nullptr; ++v) {
    SoundVoiceSlot* slot = &row->voices[v];
    int32_t playing = 0;
    if (!(slot->flags & kVoiceLoaded) || !QueryOriginalAudioHandlePlaying(g_audioEngineOwner, slot->handle, &playing))
      continue;
    if (playing == 0) {
      if (StartVoice(slot, parameters, loop)) chosen = slot;
    } else if (slot->startTime < oldestStart) {
      oldest = slot;
      oldestStart = slot->startTime;
    }
  }
  if (chosen == nullptr) {
    if (oldest == nullptr) return nullptr;
    StopAndRewindOriginalAudioHandle(g_audioEngineOwner, oldest->handle);
    if (!StartVoice(oldest, parameters, loop)) return nullptr;
    chosen = oldest;
  }
  chosen->startTime = timeGetTime();
  chosen->flags = static_cast<uint16_t>(chosen->flags & ~kVoiceInWorld);
  chosen->volume = static_cast<uint8_t>(volume);
  return chosen;
}

void UpdateOriginalSoundTable(SoundTableEntry* table) {
  if (!OriginalSoundAllowed() || table == nullptr) return;
  for (SoundTableEntry* entry = table; entry->voiceCount != 0; ++entry)
    for (int32_t v = 0; v < VoicesOf(*entry); ++v) UpdateVoice(&entry->voices[v]);
}

SoundVoiceSlot* RequestOriginalEntitySound(SoundTableEntry* table, int32_t entry, OriginalEntity* entity,
                                           int32_t loop, int32_t volume, int32_t fadeIn) {
  if (entity == nullptr) return nullptr;
  SoundVoiceSlot* slot = RequestOriginalSound(table, entry, static_cast<int32_t>(entity->x),
                                              static_cast<int32_t>(entity->y), 0, loop, volume, fadeIn);
  if (slot == nullptr) return nullptr;
  slot->flags |= kVoiceFollowsOwner;
  slot->owner = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(entity));
  return slot;
}

SoundVoiceSlot* FindOriginalPlayingSoundSlot(SoundTableEntry* table, int32_t entry) {
  if (g_audioEnabled == 0) return nullptr;
  SoundTableEntry* row = EntryAt(table, entry);
  if (row == nullptr) return nullptr;
  for (int32_t v = 0; v < VoicesOf(*row); ++v)
    if (VoicePlays(row->voices[v])) return &row->voices[v];
  return nullptr;
}

SoundVoiceSlot* FindOriginalActiveEffectRecordById(SoundTableEntry* table, uint64_t owner) {
  if (g_audioEnabled == 0 || table == nullptr) return nullptr;
  constexpr uint16_t kFollowing = kVoiceLoaded | kVoiceFollowsOwner;
  for (SoundTableEntry* entry = table; entry->voiceCount != 0; ++entry)
    for (int32_t v = 0; v < VoicesOf(*entry); ++v) {
      SoundVoiceSlot* slot = &entry->voices[v];
      if ((slot->flags & kFollowing) == kFollowing && slot->owner == static_cast<uint32_t>(owner)) return slot;
    }
  return nullptr;
}

void ReleaseOriginalSoundSlot(SoundVoiceSlot* slot) {
  if (g_audioEnabled == 0 || slot == nullptr) return;
  StopAndRewindOriginalAudioHandle(g_audioEngineOwner, slot->handle);
  slot->flags = static_cast<uint16_t>(slot->flags & ~(kVoiceInWorld | kVoiceFollowsOwner | kVoiceFadingOut |
                                                      kVoiceFadingIn));
  slot->owner = 0;
  slot->x = 0;
  slot->y = 0;
  slot->volume = 0;
  slot->targetVolume = 0;
}
