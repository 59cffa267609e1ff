// The battle screen's game-image rows, declared from its manifest.
#pragma once

#include "screens/battle/battle_camera.h"
#include "screens/battle/boat_deploy.h"
#include "screens/battle/battle_handler.h"
#include "screens/battle/battle_overview.h"
#include "screens/battle/battle_panel_links.h"
#include "screens/battle/battle_ticker.h"
#include "screens/battle/battle_update.h"
#include "screens/battle/battle_view.h"
#include "screens/battle/right_hand_info.h"
#include "screens/battle/ship_orders.h"
#include "screens/battle/unit_selection.h"

#include "runtime/image_declare.h"
#include "screens/battle/image.def"
#include "runtime/image_declare_end.h"
