#include "audio/owned_sound.h"

#include "audio/audio_services.h"

void RestartOriginalOwnedSound(OwnedSoundRecord* record) {
  if (record == nullptr) return;
  ReleaseOriginalOwnedSound(record);
  record->voice = RequestOriginalSound(record->table, record->entry, record->x, record->y, 1, 0, record->volume, 1);
}

// Audio is off: no voice plays, so there is nothing to pan or fade.
void UpdateOriginalOwnedSound(OwnedSoundRecord*) {}

void ReleaseOriginalOwnedSound(OwnedSoundRecord* record) {
  if (record != nullptr) record->voice = nullptr;
}
