// What the program's wiring registers of the battle screen, the front port
// and the rooms below them (screens/sea/sea_registered.h): their views, the
// governor movie's step, the battle camera the entity system asks for, and
// the shortcuts' battle actions.
#pragma once

#include "entity/world_services.h"
#include "screens/battle/battle_camera.h"
#include "screens/battle/battle_handler.h"
#include "screens/battle/unit_selection.h"
#include "screens/battle/battle_view.h"
#include "screens/battle/shortcut_ships.h"
#include "screens/port/front_port_view.h"
#include "screens/port/governor_movie.h"
#include "screens/sea/sea_registered.h"
#include "shell/palette_worker.h"

inline void RegisterBattleForTest() {
  RegisterSeaForTest();
  RegisterOriginalView(kViewFrontPort, InitializeFrontPortView);
  RegisterOriginalView(kViewBattle, InitializeBattleScreenView);
  SetOriginalGovernorMovieUpdate(UpdateOriginalGovernorMovie);
  SetEntityWorldServices({SampleOriginalWindAtWorld, RefreshOriginalEntityTerrainContact, OriginalTerrainOffsetAtWorld,
                          UpdateWorldViewCaches, ConstrainOriginalBattleCamera, MoveOriginalBattleCamera});
  SetGameShortcutServices({OpenOverlayPanel, SwitchOriginalStartupPanel, OpenOriginalLeavingConfirmation,
                           HandleBattleScreenEvent, CycleOriginalBattleUnitsByField324, StepSelectedShipReputation,
                           StepFleetReputation, FireSelectedShips, FireOriginalBroadside});
}

inline void ForgetBattleForTest() {
  SetOriginalGovernorMovieUpdate(nullptr);
  ForgetSeaForTest();
}
