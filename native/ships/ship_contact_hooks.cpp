#include "ships/ship_contact_hooks.h"

#include "audio/image_vars.h"
#include "ships/impact_carriers.h"
#include "ships/ship_boats.h"

namespace {

constexpr ShipContactHooks kGameContactHooks = {RequestOriginalEntitySound, FindOriginalPlayingSoundSlot,
                                                ApplyOriginalShipSideImpact, TransferOriginalShipStateAndRelease};
const ShipContactHooks* g_shipContactHooks = &kGameContactHooks;

}  // namespace

void SetShipContactHooksForTest(const ShipContactHooks* hooks) {
  g_shipContactHooks = hooks != nullptr ? hooks : &kGameContactHooks;
}

const ShipContactHooks& ShipHooks() { return *g_shipContactHooks; }
