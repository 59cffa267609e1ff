// The ship's floating battle panel (object UI): which template it shows,
// the per-control updates of each template, and the work of the player's
// ship while it lies alongside another: transfers, manning a prize, looting.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

constexpr uint32_t kNoPanelTemplate = 255;

// Gives the ship the panel of the template (low byte), replacing any it
// had; keep non-zero leaves the loot counters as they are.
void RestoreOriginalShipObjectUi(OriginalShip* ship, uint32_t templateId, int keep);
// The control of the ship's panel with the id, or null.
OriginalControlNode* FindOriginalShipPanelControl(OriginalShip* ship, int32_t id);
// The template of the ship's panel as a saved game stores it, 255 for none.
uint32_t OriginalShipPanelSavedTemplate(const OriginalShip* ship);

// Per-control callbacks of the templates; always 0.
int UpdateOriginalShipTemplate0Controls(OriginalEntity* ship, OriginalControlNode* control);
int UpdateOriginalShipTemplate2Controls(OriginalEntity* ship, OriginalControlNode* control);
int UpdateOriginalShipTemplate3Controls(OriginalEntity* ship, OriginalControlNode* control);
int UpdateOriginalShipTemplate5Controls(OriginalEntity* ship, OriginalControlNode* control);
int UpdateOriginalShipTemplate6Controls(OriginalEntity* ship, OriginalControlNode* control);
int UpdateOriginalShipTemplate7Controls(OriginalEntity* ship, OriginalControlNode* control);
int UpdateOriginalShipTemplate10Controls(OriginalEntity* ship, OriginalControlNode* control);
int UpdateOriginalShipTemplate11Controls(OriginalEntity* ship, OriginalControlNode* control);

// The update callback of the player's ship lying alongside; always true.
int UpdateOriginalShipTargetUiState(OriginalEntity* ship);
