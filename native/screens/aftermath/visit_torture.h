// The visit's torture tab (window "Torture", g_visitTortureRoot): the
// governor of the town questioned at five severities about the town's
// treasure until he talks, dies or refuses.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

constexpr int32_t kTortureSeverities = 5;
constexpr int32_t kTortureResultBytes = 200;

void HandleOriginalVisitTorture(OriginalControlEvent* event);
// The governor's answer to severity 1-5 by his kind: 0-2 he talks, 3-5 he
// refuses, 6-8 he dies (the severity itself for a kind no group lists);
// sets g_visitGovernorTalked or g_visitGovernorGone for the listed kinds.
int32_t ResolveOriginalTortureOutcome(int32_t severity);
