// The graphics and toolkit's game-image rows, declared from its manifest.
#pragma once


struct AnimationBundle;

#include "gfx/animation_bundle.h"
#include "gfx/display_context.h"
#include "gfx/pointer_worker.h"
#include "gfx/sprite_bundle.h"
#include "gfx/sprite_hit_test.h"
#include "gfx/ui_root_types.h"
#include "runtime/records.h"

#include "runtime/image_declare.h"
#include "gfx/image.def"
#include "runtime/image_declare_end.h"
