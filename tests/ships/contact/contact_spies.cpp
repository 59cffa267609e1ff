#include "contact_spies.h"

#include "ships/impact_carriers.h"
#include "ships/ship_contact_links.h"

ContactSpies& Spies() {
  static ContactSpies spies;
  return spies;
}

void ResetSpies() { Spies() = ContactSpies{}; }

namespace {

void Note(const std::string& call, OriginalShip* ship) {
  Spies().calls.push_back(call);
  Spies().callShips.push_back(ship);
}

}  // namespace

void ApplyOriginalShipSideImpact(OriginalShip* ship, uint32_t group, uint32_t, uint32_t amount, bool markHit) {
  Spies().impacts.push_back({ship, group, amount, markHit});
}

OriginalShipLinkedRecord* TransferOriginalShipStateAndRelease(OriginalShip* ship, OriginalShip* boat) {
  Note("transfer", ship);
  Note("boat", boat);
  return nullptr;
}

void* RequestOriginalEntitySound(void*, int32_t entry, OriginalEntity* entity, int32_t, int32_t, int32_t) {
  Note("sound " + std::to_string(entry), reinterpret_cast<OriginalShip*>(entity));
  return nullptr;
}

void* FindOriginalPlayingSoundSlot(void*, int32_t) { return nullptr; }
