// The calls of a ship's contacts, boarding and firing that their tests
// watch in place of the real ones: the positional sounds (the audio's), the
// side impact and a boat's return aboard (the ships' own). The game's own
// unless a test stands its spies in.
#pragma once

#include <cstdint>

#include "runtime/records.h"

struct OriginalShipLinkedRecord;

struct ShipContactHooks {
  SoundVoiceSlot* (*requestEntitySound)(SoundTableEntry* table, int32_t entry, OriginalEntity* entity, int32_t loop,
                                        int32_t volume, int32_t fadeIn);
  SoundVoiceSlot* (*findPlayingSoundSlot)(SoundTableEntry* table, int32_t entry);
  void (*applySideImpact)(OriginalShip* ship, uint32_t sideGroup, uint32_t crewDamage, uint32_t conditionLoss,
                          bool markHit);
  OriginalShipLinkedRecord* (*transferStateAndRelease)(OriginalShip* ship, OriginalShip* boat);
};
// Null puts the game's own back.
void SetShipContactHooksForTest(const ShipContactHooks* hooks);
const ShipContactHooks& ShipHooks();
