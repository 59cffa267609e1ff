// The world's game-image variables, declared from its manifest.
#pragma once

#include "runtime/records.h"
#include "world/game_clock.h"
#include "world/post_battle_record.h"

#include "runtime/image_declare.h"
#include "world/image.def"
#include "runtime/image_declare_end.h"
