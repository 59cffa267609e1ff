#include "contact_spies.h"

#include "ships/ship_contact_hooks.h"

ContactSpies& Spies() {
  static ContactSpies spies;
  return spies;
}

namespace {

void Note(const std::string& call, OriginalShip* ship) {
  Spies().calls.push_back(call);
  Spies().callShips.push_back(ship);
}

void SpySideImpact(OriginalShip* ship, uint32_t group, uint32_t, uint32_t amount, bool markHit) {
  Spies().impacts.push_back({ship, group, amount, markHit});
}

OriginalShipLinkedRecord* SpyTransfer(OriginalShip* ship, OriginalShip* boat) {
  Note("transfer", ship);
  Note("boat", boat);
  return nullptr;
}

SoundVoiceSlot* SpySound(SoundTableEntry*, int32_t entry, OriginalEntity* entity, int32_t, int32_t, int32_t) {
  Note("sound " + std::to_string(entry), reinterpret_cast<OriginalShip*>(entity));
  return nullptr;
}

SoundVoiceSlot* NoPlayingSound(SoundTableEntry*, int32_t) { return nullptr; }

constexpr ShipContactHooks kSpyHooks = {SpySound, NoPlayingSound, SpySideImpact, SpyTransfer};

}  // namespace

void ResetSpies() {
  Spies() = ContactSpies{};
  SetShipContactHooksForTest(&kSpyHooks);
}

void ForgetSpies() { SetShipContactHooksForTest(nullptr); }
