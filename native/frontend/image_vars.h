// The front end's game-image rows, declared from their manifest.
#pragma once

#include "frontend/credits.h"
#include "frontend/game_assets.h"
#include "frontend/hall_of_fame.h"
#include "frontend/log_book.h"
#include "frontend/new_game_panel.h"
#include "frontend/options_file.h"
#include "frontend/overlay_resources.h"
#include "frontend/save_description.h"
#include "frontend/starting_ship.h"
#include "frontend/startup_menu.h"
#include "frontend/startup_panels.h"
#include "runtime/records.h"

#include "runtime/image_declare.h"
#include "frontend/image.def"
#include "runtime/image_declare_end.h"
