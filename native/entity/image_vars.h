// The entity system's game-image rows, declared from its manifest.
#pragma once

#include "entity/building_marker_effect.h"
#include "entity/camera.h"
#include "entity/carried_objects.h"
#include "entity/draw_queue.h"
#include "entity/effects.h"
#include "entity/entity_render.h"
#include "entity/entity_update.h"
#include "entity/locked_draw.h"
#include "entity/painter_order.h"
#include "entity/point_geometry.h"
#include "entity/unit_heading.h"
#include "entity/world_geometry.h"
#include "entity/world_grid.h"
#include "gfx/animation_bundle.h"
#include "runtime/records.h"

#include "runtime/image_declare.h"
#include "entity/image.def"
#include "runtime/image_declare_end.h"
