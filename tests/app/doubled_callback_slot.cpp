// A game build in which one callback slot is registered before the wiring
// registers it again: start-up must refuse to run with the slot doubled.
#include "entity/callback_table.h"
#include "runtime/records.h"

namespace {

int Intruder(OriginalEntity*) { return 0; }

const bool g_registered = (RegisterOriginalEntityCallback(kSlotUpdateOriginalShipVisualState, Intruder), true);

}  // namespace
