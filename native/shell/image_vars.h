// The shell's game-image rows, declared from its manifest.
#pragma once

#include "gfx/ui_root_types.h"
#include "platform/ddraw_types.h"
#include "shell/game_assets.h"
#include "shell/heading_tables.h"
#include "shell/machine_registry.h"
#include "shell/main_loop.h"
#include "shell/movie_queue.h"
#include "shell/options_file.h"
#include "shell/palette_transition.h"
#include "shell/palette_worker.h"
#include "shell/software_cursor.h"
#include "shell/startup_menu.h"
#include "shell/starting_ship.h"
#include "shell/translucency_table.h"
#include "shell/view.h"
#include "shell/window_procedure.h"

#include "runtime/image_declare.h"
#include "shell/image.def"
#include "runtime/image_declare_end.h"
