// The front port's game-image rows, declared from its manifest.
#pragma once

#include "screens/port/crew_share.h"
#include "screens/port/fleet_transfers.h"
#include "screens/port/front_port_view.h"
#include "screens/port/front_port_strings.h"
#include "screens/port/governor_movie.h"
#include "screens/port/port_site.h"
#include "screens/port/governor_text.h"
#include "screens/port/town_stock.h"
#include "gfx/ui_root_types.h"

#include "runtime/image_declare.h"
#include "screens/port/image.def"
#include "runtime/image_declare_end.h"
