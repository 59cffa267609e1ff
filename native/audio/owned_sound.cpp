#include "audio/owned_sound.h"

#include "audio/audio_engine.h"
#include "audio/image_vars.h"
#include "audio/sound_table.h"

namespace {

SoundVoiceSlot* Voice(const OwnedSoundRecord* record) { return static_cast<SoundVoiceSlot*>(record->voice); }

}  // namespace

int RestartOriginalOwnedSound(OwnedSoundRecord* record) {
  if (!OriginalSoundAllowed() || record == nullptr) return 0;
  SoundVoiceSlot* slot = RequestOriginalSound(static_cast<SoundTableEntry*>(record->table), record->entry, record->x,
                                              record->y, 1, 1, record->volume, 0);
  record->voice = slot;
  if (slot == nullptr) return 0;
  slot->volume = record->volume;
  return 1;
}

void UpdateOriginalOwnedSound(OwnedSoundRecord* record) {
  if (!OriginalSoundAllowed() || record == nullptr || record->voice == nullptr) return;
  SoundVoiceSlot* slot = Voice(record);
  slot->volume = record->volume;
  uint8_t attenuation = 0;
  int32_t pan = 0;
  ComputeOriginalSoundPanAndAttenuation(record->x, record->y, &attenuation, &pan, 1);
  ApplyOriginalVoiceLevel(slot, pan, (static_cast<int64_t>(attenuation) * slot->volume * g_effectsVolume) >> 17);
}

void ReleaseOriginalOwnedSound(OwnedSoundRecord* record) {
  if (record == nullptr) return;
  ReleaseOriginalSoundSlot(Voice(record));
  record->voice = nullptr;
}
