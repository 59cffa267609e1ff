// The front port's game-image rows, declared from its manifest.
#pragma once

#include "gfx/ui_root_types.h"
#include "runtime/records.h"
#include "screens/port/front_port_fleet.h"
#include "screens/port/front_port_services.h"
#include "screens/port/front_port_view.h"
#include "screens/port/governor_audience.h"
#include "screens/port/governor_dialogue.h"
#include "screens/port/governor_movie.h"
#include "screens/port/governor_offers.h"
#include "screens/port/governor_responses.h"
#include "screens/port/repair_ship_preview.h"

struct SpriteBundle;

#include "runtime/image_declare.h"
#include "screens/port/image.def"
#include "runtime/image_declare_end.h"
