// Services the aftermath views call in rooms not built yet.
#pragma once

#include "shell/view.h"

// The loading screen for the pending view.
void DrawOriginalLoadingScreen();
// Recomputes the player's loyalty score from fame, provisioning and morale.
void UpdateOriginalLoyaltyScore();
