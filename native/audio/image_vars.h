// The game audio's game-image rows, declared from its manifest.
#pragma once

#include "audio/audio_engine.h"
#include "audio/audio_handles.h"
#include "audio/audio_levels.h"
#include "audio/audio_streams.h"
#include "audio/audio_worker.h"
#include "audio/owned_sound.h"
#include "audio/sound_groups.h"
#include "audio/sound_table.h"
#include "runtime/records.h"

#include "runtime/image_declare.h"
#include "audio/image.def"
#include "runtime/image_declare_end.h"
