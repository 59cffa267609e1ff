// The visit's occupy tab (window "Occupy", g_visitOccupyRoot): the fleet's
// spare officers listed four at a time with their portraits and skills,
// one chosen and confirmed as the town's governor; the appointment itself
// waits for the screen's teardown.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

constexpr uint32_t kVisitOfficerSlots = 60;
constexpr const char* kOfficerPortraitBundlePath = "gfx/officers.spb";

void HandleOriginalVisitOccupy(OriginalControlEvent* event);
// Refills g_officers with the units of kinds 16 and 17 aboard the fleet
// that are not captains, in fleet and roster order, 60 at most.
void CollectOriginalVisitOfficers();
// The four rows from the scroll index; clear: the portraits removed.
void RefreshOriginalVisitOfficerRows(OriginalControlEvent* event, int clear);
void SelectOriginalVisitOfficer(OriginalControlEvent* event, uint32_t slot);
bool VisitOccupyOfficerAvailable(uint32_t slot);
