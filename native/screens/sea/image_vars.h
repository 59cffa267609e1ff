// The sea screens' game-image rows, declared from their manifest.
#pragma once

#include "gfx/animation_bundle.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_types.h"
#include "runtime/image_vars.h"
#include "runtime/records.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/escort_popup.h"
#include "screens/sea/food_popup.h"
#include "screens/sea/leaving_links.h"
#include "screens/sea/popup_links.h"
#include "screens/sea/sailing_view_links.h"
#include "screens/sea/sailing_scene.h"
#include "platform/ddraw_types.h"
#include "runtime/records.h"
#include "gfx/ui_root_types.h"

#include "runtime/image_declare.h"
#include "screens/sea/image.def"
#include "runtime/image_declare_end.h"
