// The town scene's game-image rows, declared from its manifest.
#pragma once

#include "town/battle_colours.h"
#include "town/building_kinds.h"
#include "town/building_marker_effect.h"
#include "town/carried_objects.h"
#include "town/land_battle_links.h"
#include "town/point_geometry.h"
#include "town/town_detail_vectors.h"
#include "town/town_object_kinds.h"
#include "town/town_objects.h"
#include "town/town_preload.h"
#include "town/unit.h"

#include "runtime/image_declare.h"
#include "town/image.def"
#include "runtime/image_declare_end.h"
