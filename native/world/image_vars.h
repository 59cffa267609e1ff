// The world's game-image variables, declared from its manifest.
#pragma once

#include "runtime/records.h"
#include "world/buried_treasure.h"
#include "world/calendar.h"
#include "world/fleet_gold.h"
#include "world/game_clock.h"
#include "world/letters_of_marque.h"
#include "world/map_year_data.h"
#include "world/mission_lists.h"
#include "world/officer_names.h"
#include "world/post_battle_record.h"
#include "world/script_fleets.h"
#include "world/world_economy.h"
#include "world/town_cycle.h"
#include "world/world_tick_links.h"

#include "runtime/image_declare.h"
#include "world/image.def"
#include "runtime/image_declare_end.h"
