// The town scene's game-image rows, declared from its manifest.
#pragma once

#include "gfx/animation_bundle.h"
#include "runtime/image_vars.h"
#include "runtime/records.h"
#include "town/animation_lookup.h"
#include "town/class7.h"
#include "town/land_party_links.h"
#include "town/building_outline_links.h"
#include "town/town_buildings.h"
#include "town/town_detail_vectors.h"
#include "town/town_object_kinds.h"
#include "town/town_objects.h"
#include "town/town_preload.h"
#include "town/town_scene_links.h"
#include "town/town_unit_list_links.h"
#include "town/unit.h"
#include "town/unit_update.h"

#include "runtime/image_declare.h"
#include "town/image.def"
#include "runtime/image_declare_end.h"
