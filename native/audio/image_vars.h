// The game audio's game-image rows, declared from its manifest.
#pragma once

#include "audio/audio_worker.h"
