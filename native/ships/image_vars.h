// The ships' game-image rows, declared from their manifest.
#pragma once

#include "gfx/animation_bundle.h"
#include "gfx/sprite_bundle.h"
#include "ships/ambient_ship_effect.h"
#include "ships/ship.h"
#include "ships/navigation_nodes.h"
#include "ships/route_planning.h"
#include "ships/ship_arms.h"
#include "ships/ship_names.h"
#include "ships/ship_numerals.h"
#include "ships/ship_pending.h"
#include "ships/ship_tick_links.h"
#include "ships/fleet.h"
#include "ships/ship_contact.h"
#include "ships/ship_data_files.h"
#include "ships/ship_shortcut_links.h"
#include "ships/ship_spawn.h"
#include "ships/ship_type_tables.h"

#include "runtime/image_declare.h"
#include "ships/image.def"
#include "runtime/image_declare_end.h"
