// The battle screen's game-image rows, declared from its manifest.
#pragma once

#include <cstdint>

#include "screens/battle/battle_camera.h"
#include "gfx/ui_root_types.h"
#include "screens/battle/battle_links.h"
#include "screens/battle/leaving_confirm.h"

#include "runtime/image_declare.h"
#include "screens/battle/image.def"
#include "runtime/image_declare_end.h"
