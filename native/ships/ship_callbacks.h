// The ships' slots of the entity callback table, with the ship class's
// default action and clean-up, registered at start-up.
#pragma once

void RegisterOriginalShipCallbacks();
