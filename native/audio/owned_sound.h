// Looping sounds that keep their own voice (the sailing flags' sails sound):
// started at the record's screen point, updated from its position and
// volume, and released.
#pragma once

#include "runtime/records.h"

// Starts the record's entry of its table looping on a voice the record
// keeps; 1 when a voice started.
int RestartOriginalOwnedSound(OwnedSoundRecord* record);
// Recomputes pan and volume from the record's position and volume.
void UpdateOriginalOwnedSound(OwnedSoundRecord* record);
// Releases the record's voice; the record keeps its table and entry.
void ReleaseOriginalOwnedSound(OwnedSoundRecord* record);
