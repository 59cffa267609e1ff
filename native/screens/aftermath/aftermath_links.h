// Services the aftermath views call in rooms not built yet.
#pragma once

#include "shell/game_assets_links.h"
#include "shell/view.h"

// Recomputes the player's loyalty score from fame, provisioning and morale.
void UpdateOriginalLoyaltyScore();
