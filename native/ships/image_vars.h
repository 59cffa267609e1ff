// The ships' game-image rows, declared from their manifest.
#pragma once

#include "ships/ambient_ship_effect.h"
#include "ships/fleet_total_links.h"
#include "ships/ship.h"
#include "ships/ship_arms.h"
#include "ships/ship_names.h"
#include "ships/ship_data_files.h"
#include "ships/ship_shortcut_links.h"
#include "ships/ship_spawn.h"
#include "ships/ship_type_tables.h"

#include "runtime/image_declare.h"
#include "ships/image.def"
#include "runtime/image_declare_end.h"
