// What the program's wiring registers of the sea screens and the rooms
// below them (town/town_registered.h): the sea screens' slots of the
// callback table, their views (the views above them stand-ins), their
// answers to the ships, the map pins' wrapped functions, the shortcuts'
// actions of the front end and the sea, and the main loop's services.
#pragma once

#include "entity/camera.h"
#include "entity/draw_queue.h"
#include "entity/entity_render.h"
#include "extras/map_pins.h"
#include "frontend/game_assets.h"
#include "frontend/log_book.h"
#include "frontend/startup_menu.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/sailing_effects.h"
#include "screens/sea/sailing_handler.h"
#include "screens/sea/sailing_view.h"
#include "screens/sea/voyage_view.h"
#include "shell/main_loop.h"
#include "shell/shortcuts.h"
#include "shell/view_stand_ins.h"
#include "town/town_registered.h"

inline void RegisterSeaForTest() {
  RegisterTownForTest();
  RegisterOriginalSailingEffectCallbacks();
  RegisterOriginalCaribbeanMapCallbacks();
  SetShipSceneServices({.openLeavingConfirmation = OpenOriginalLeavingConfirmation,
                        .mapSailingTransition = UpdateOriginalCaribbeanMapSailingTransition,
                        .createUnitFromProfile = CreateOriginalUnitFromProfile,
                        .landPartyAshore = QueryOriginalPositiveStateWords6ddab6});
  ForgetViews();
  RegisterStandInViews();
  RegisterOriginalView(kViewCaribbeanMap, InitializeCaribbeanMapView);
  RegisterOriginalView(kViewSailing, InitializeSailingView);
  RegisterOriginalView(kViewVoyage, InitializeOriginalVoyageView);
  SetMapPinsClassic({HandleOriginalCaribbeanMapScreen, RenderQueuedEntitiesToBackbuffer});
  GameShortcutServices shortcuts{};
  shortcuts.openLogBookPanel = OpenOverlayPanel;
  shortcuts.showMainMenuPanel = SwitchOriginalStartupPanel;
  shortcuts.openLeavingConfirmation = OpenOriginalLeavingConfirmation;
  SetGameShortcutServices(shortcuts);
  SetGameLoopServices({InitializeOriginalGameAssets, ReleaseOriginalGameAssets, ApplyWorldViewCamera,
                       AdvanceOriginalGameSimulationTick, ResetOriginalDrawQueues, nullptr});
}

inline void ForgetSeaForTest() {
  SetGameLoopServices({});
  SetGameShortcutServices({});
  SetMapPinsClassic({});
  ForgetViews();
  ForgetTownForTest();
}
