// The town scene's game-image rows, declared from its manifest.
#pragma once

#include "town/town_preload.h"
