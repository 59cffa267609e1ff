// The aftermath screens' game-image rows, declared from their manifest.
#pragma once

#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_types.h"
#include "runtime/records.h"
#include "screens/aftermath/aftermath_view.h"
#include "screens/aftermath/career_continuation.h"
#include "screens/aftermath/endgame_view.h"
#include "screens/aftermath/retirement.h"
#include "screens/aftermath/trial_view.h"
#include "screens/aftermath/victory_cargo_rows.h"
#include "screens/aftermath/victory_sidebar.h"
#include "screens/aftermath/victory_view.h"
#include "screens/aftermath/visit_booty.h"
#include "screens/aftermath/visit_occupy.h"
#include "screens/aftermath/visit_torture.h"

#include "runtime/image_declare.h"
#include "screens/aftermath/image.def"
#include "runtime/image_declare_end.h"
