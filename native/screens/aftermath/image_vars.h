// The aftermath screens' game-image rows, declared from their manifest.
#pragma once

#include "screens/aftermath/aftermath_view.h"
#include "screens/aftermath/endgame_view.h"
#include "screens/aftermath/trial_view.h"

#include "runtime/image_declare.h"
#include "screens/aftermath/image.def"
#include "runtime/image_declare_end.h"
