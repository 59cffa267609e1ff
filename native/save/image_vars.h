// The persistence's game-image rows, declared from its manifest.
#pragma once

#include "runtime/image_vars.h"
#include "runtime/records.h"
#include "save/letter_history.h"
#include "save/save_list.h"
#include "save/save_reader.h"
#include "save/save_writer.h"
#include "save/saved_game.h"

#include "runtime/image_declare.h"
#include "save/image.def"
#include "runtime/image_declare_end.h"
