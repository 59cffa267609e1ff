// The wiring of the rooms: each lower room that calls a higher service gets
// it here, at the first step of WinMain, before any of them runs.
#include "app/game_threads.h"
#include "app/startup.h"
#include "audio/audio_engine.h"
#include "entity/callback_table.h"
#include "entity/camera.h"
#include "entity/draw_queue.h"
#include "entity/effects.h"
#include "entity/entity_render.h"
#include "entity/world_geometry.h"
#include "entity/world_services.h"
#include "extras/crew_morale.h"
#include "extras/button_art.h"
#include "extras/map_pins.h"
#include "frontend/credits.h"
#include "frontend/game_assets.h"
#include "frontend/loading_screen.h"
#include "frontend/log_book.h"
#include "frontend/startup_menu.h"
#include "gfx/pointer_input.h"
#include "gfx/pointer_worker.h"
#include "gfx/presentation_flags.h"
#include "gfx/image_vars.h"
#include "gfx/text_edit.h"
#include "gfx/ui_root_window.h"
#include "hires/classic_draws.h"
#include "hires/movie_binding.h"
#include "hires/shadow_cursor.h"
#include "hires/shadow_port.h"
#include "hires/shadow_identity.h"
#include "hires/shadow_notify_draws.h"
#include "hires/shadow_renderer.h"
#include "hires/ui_geometry.h"
#include "platform/replay/replay_start.h"
#include "platform/view_transition.h"
#include "runtime/file_entries.h"
#include "runtime/game_thread_start.h"
#include "runtime/replay/replay.h"
#include "save/save_blocks.h"
#include "save/save_guard.h"
#include "save/save_writer.h"
#include "save/saved_game.h"
#include "screens/aftermath/endgame_view.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/trial_view.h"
#include "screens/aftermath/victory_view.h"
#include "screens/sea/leaving_confirm.h"
#include "screens/battle/battle_camera.h"
#include "screens/battle/battle_handler.h"
#include "screens/battle/unit_selection.h"
#include "screens/battle/battle_overview.h"
#include "screens/battle/battle_ticker.h"
#include "screens/battle/battle_view.h"
#include "screens/battle/shortcut_ships.h"
#include "screens/port/front_port_view.h"
#include "screens/port/image_vars.h"
#include "screens/port/governor_movie.h"
#include "screens/port/repair_ship_preview.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/sailing_effects.h"
#include "screens/sea/sailing_flags.h"
#include "screens/sea/sailing_handler.h"
#include "screens/sea/sailing_view.h"
#include "screens/sea/voyage_view.h"
#include "shell/main_loop.h"
#include "shell/movie_queue.h"
#include "shell/palette_worker.h"
#include "shell/shortcuts.h"
#include "shell/software_cursor.h"
#include "shell/image_vars.h"
#include "shell/view.h"
#include "ships/fleet_supplies.h"
#include "ships/mission_spawn.h"
#include "ships/npc_fleets.h"
#include "ships/port_site.h"
#include "ships/ship_arrival.h"
#include "ships/ship_callbacks.h"
#include "ships/ship_rearm.h"
#include "ships/ship_scene_services.h"
#include "town/unit_services.h"
#include "ships/ship_snapshot.h"
#include "ships/ship_stores.h"
#include "terrain/battle_render.h"
#include "terrain/sailing_cells.h"
#include "terrain/terrain_contact.h"
#include "terrain/terrain_queries.h"
#include "terrain/view_caches.h"
#include "town/land_battle_links.h"
#include "town/town_callbacks.h"
#include "town/town_scene.h"
#include "town/unit.h"
#include "world/economy_tables.h"
#include "world/fleet_walk.h"
#include "world/game_clock.h"
#include "world/image_vars.h"
#include "world/port_wait.h"
#include "world/ship_port_relation.h"
#include "world/town_damage.h"
#include "world/tuning_block.h"
#include "world/wind.h"
#include "world/world_services.h"

namespace {

// The map pins' wrappers pass through to the map's handler and render.
void ConnectMapPins() { SetMapPinsClassic({HandleOriginalCaribbeanMapScreen, RenderQueuedEntitiesToBackbuffer}); }

// Crew morale's days of food read the player's fleet and its food ration
// (nothing asks for them in this edition).
void ConnectCrewMorale() {
  SetCrewMoraleFleetFood({[](void (*visit)(float tons, void* context), void* context) {
                            ForEachPlayerFleetShip(
                                [&](OriginalShip* ship) { visit(ship->cargoAmounts[kCargoFood], context); });
                          },
                          [] { return g_fleetFoodRationRate[0]; }});
}

// Each owner's slots of the entity callback table (checked once the log
// is open: CheckOriginalEntityCallbackTable).
void RegisterEntityCallbacks() {
  RegisterOriginalEffectCallbacks();
  RegisterOriginalShipCallbacks();
  RegisterOriginalTownCallbacks();
  RegisterOriginalSailingEffectCallbacks();
  RegisterOriginalCaribbeanMapCallbacks();
}

// The wind, the terrain and the battle camera the entity system asks for.
void ConnectEntity() {
  SetEntityWorldServices({SampleOriginalWindAtWorld, RefreshOriginalEntityTerrainContact, OriginalTerrainOffsetAtWorld,
                          UpdateWorldViewCaches, ConstrainOriginalBattleCamera, MoveOriginalBattleCamera});
}

// The world's steps, its own and the ships', and what else it asks of the
// ships.
void ConnectWorld() {
  SetWorldStepServices(
      {AdvanceOriginalWindGrid, SelectOriginalWindBank, UpdateOriginalFleetFoodSupplyTick,
       UpdateOriginalFleetFreshWaterSupplyTick, UpdateOriginalFleetProvisionReserves, UpdateOriginalFleetRumSupply,
       ApplyOriginalFleetStarvationConsequences, UpdateOriginalFleetMarkerGroupAllotment,
       StartOriginalTownTrialSequence, UpdateOriginalShipPortRelationStatus, RefreshOriginalShipField47c,
       SyncOriginalTownTempRecordFile, RearmOriginalTownStationedShip, InitializeOriginalEconomyRelationTable,
       InvokeOriginalBoundedIndexHandler, SpawnOriginalArrivingShip, SpawnOriginalTownShipTypeFleet});
  SetWorldShipServices({SpawnOriginalMissionGroupShips, RunOriginalTownScheduledReinforcements,
                        LoadOriginalShipSnapshotFile, ReleaseOriginalPortSiteLinkedEntities});
}

// The sea screens' and the town scene's services the ships ask for.
void ConnectShips() {
  SetShipSceneServices({.openLeavingConfirmation = OpenOriginalLeavingConfirmation,
                        .mapSailingTransition = UpdateOriginalCaribbeanMapSailingTransition,
                        .createUnitFromProfile = CreateOriginalUnitFromProfile,
                        .landPartyAshore = QueryOriginalPositiveStateWords6ddab6,
                        .appendBattleMessage = [](const char* text, OriginalEntity* entity) -> void* {
                          return AppendOriginalBattleMessage(text, entity);
                        }});
  SetUnitSceneServices({.nearestClass7 = FindNearestOriginalClass7Entity});
}

// Every view that a room below its screen asks for by id.
void RegisterViews() {
  RegisterOriginalView(kViewCaribbeanMap, InitializeCaribbeanMapView);
  RegisterOriginalView(kViewSailing, InitializeSailingView);
  RegisterOriginalView(kViewBattle, InitializeBattleScreenView);
  RegisterOriginalView(kViewFrontPort, InitializeFrontPortView);
  RegisterOriginalView(kViewCredits, InitializeCreditsView);
  RegisterOriginalView(kViewVictory, InitializeOriginalVictoryView);
  SetOriginalLeavingConfirmationPanelLock({SuspendOriginalVictoryPanels, ResumeOriginalVictoryPanels});
  RegisterOriginalView(kViewTrial, InitializeOriginalTrialView);
  RegisterOriginalView(kViewStartupMenu, UpdateEndGameTransition);
  RegisterOriginalView(kViewEndgame, InitializeOriginalEndgameView);
  RegisterOriginalView(kViewVoyage, InitializeOriginalVoyageView);
}

// What the shell's loop, shortcuts and movie worker run of the rooms above.
void ConnectShell() {
  SetGameLoopServices({InitializeOriginalGameAssets, ReleaseOriginalGameAssets, ApplyWorldViewCamera,
                       AdvanceOriginalGameSimulationTick, ResetOriginalDrawQueues,
                       InitializeOriginalTownScratchSurface});
  SetGameShortcutServices({OpenOverlayPanel, SwitchOriginalStartupPanel, OpenOriginalLeavingConfirmation,
                           HandleBattleScreenEvent, CycleOriginalBattleUnitsByField324, StepSelectedShipReputation,
                           StepFleetReputation, FireSelectedShips, FireOriginalBroadside});
  SetMovieQueueServices({QueryOriginalFlagshipDistance, OriginalMusicEnabled});
  SetOriginalGovernorMovieUpdate(UpdateOriginalGovernorMovie);
  SetMoviesGovernorMovieRequest(RequestOriginalGovernorMovie);
}

uint32_t ActiveViewId() { return g_activeViewId; }

void CameraOrigin(int32_t* x, int32_t* y) {
  *x = g_cameraOriginX;
  *y = g_cameraOriginY;
}

// The crew-morale sounds are heard from control 100 of the current root.
int CrewMoraleListenerPoint(int32_t* x, int32_t* y) {
  RECT rectangle{};
  if (!ResolveOriginalRootControlRectangle(g_currentUiRoot, 100, &rectangle)) return 0;
  *x = (rectangle.left + rectangle.right) / 2;
  *y = (rectangle.top + rectangle.bottom) / 2;
  return 1;
}

// The sound switch, the view and camera the positional sounds are heard by.
void ConnectAudio() {
  SetAudioGameServices({OriginalMusicEnabled, ActiveViewId, CameraOrigin, WorldToScreen, CrewMoraleListenerPoint});
}

// The saved forms of the blocks whose state other rooms own, in file order.
int RestoreMapFilters(const uint8_t* in, uint32_t length) {
  return length >= kMapStateBlockSize ? RestoreOriginalCaribbeanMapState(in) : 0;
}
int RestoreMovieQueue(const uint8_t* in, uint32_t length) { return UnpackOriginalMovieBlock(in, length); }
int RestoreSailingFlags(const uint8_t* in, uint32_t length) {
  if (!RestoreOriginalSailingFlagRecords(in, length)) return 0;
  SelectOriginalSavedSailingFlagAnimations();
  return 1;
}

void RegisterSaveBlocks() {
  RegisterOriginalSaveBlock(SaveBlockMapFilters,
                            {kMapStateBlockSize, true, SaveOriginalCaribbeanMapState, RestoreMapFilters});
  RegisterOriginalSaveBlock(SaveBlockMovieQueue, {kMovieBlockSize, true, PackOriginalMovieBlock, RestoreMovieQueue});
  RegisterOriginalSaveBlock(SaveBlockSailingFlags, {kSailingFlagBlockSize, false, SaveOriginalSailingFlagRecords,
                                                    RestoreSailingFlags});
  RegisterOriginalBattleMessageSaveForm();
  SetSavedGameLoadServices({.drawLoadingScreen = DrawOriginalLoadingScreen,
                            .refreshSailingWeather = UpdateOriginalSailingWeatherControls,
                            .composeFrontPortPicture = RefreshOriginalRestoredFrontPortPicture,
                            .releaseOrphanedPreviewShips = ReleaseOrphanedRestoredFrontPortPreviewShips});
  // Saved games store bundles by their row in the battle view's people table.
  SetOriginalSaveAnimationDescriptors(g_battleAnimationDescriptors);
}

// The overlay renderer's wrappers pass through to the game's own draws.
void ConnectClassicDraws() {
  SetShadowClassicDraws({RenderBattleViewport, RenderOriginalTerrainStrip, RasterizeSailingTerrainCellBase,
                         DrawOriginalSoftwareCursor, BindOriginalQueuedMovieControl, OriginalRenderBattleOverviewMap});
  SetShadowRepairShipPreviewDraw(OriginalDrawRepairShipPreview004a1b50);
}

// The renderer's operations behind the platform's entry points, the
// extensions' button art, and where the game keeps the views and panel
// roots its identities read. The
// start-up menu keeps no confirmation panel root.
void ConnectShadowRenderer() {
  RegisterShadowRenderer();
  SetShadowButtonArt({ButtonArtFind, ButtonArtPixels});
  SetShadowGameContext({.activeViewId = &g_activeViewId,
                        .savedViewMode = &g_savedViewMode,
                        .activePanelRoot = &g_activePanelRoot,
                        .startupPanels = {&g_loadGameUiRoot, &g_optionsUiRoot, &g_newGameUiRoot, nullptr},
                        .launchPanels = {&g_mainMenuUiRoot, &g_newGameUiRoot, nullptr},
                        .victoryRoots = {&g_visitOccupyRoot, &g_visitTortureRoot, &g_visitDestroyRoot,
                                         &g_visitBootyRoot, &g_victorySeaPillageRoot, &g_currentUiRoot,
                                         &g_frontPortFleetRoot}});
}

}  // namespace

void ConnectRooms() {
  ReplaySetDoorServices(PlatformReplayServices());
  FileSetReadOnlyOpenObserver(ViewTransitionResource);
  InstallSaveGuard();
  FileSetLayoutPatcher({UiGeometryHasQxtRules, UiGeometryPatchQxt});
  InstallPointerTransitionReset();
  SetOriginalPointerCursorDraw(ShadowDrawOriginalSoftwareCursor);
  SetOriginalGameShortcutHandler(HandleOriginalGameShortcut);
  SetGameThreadServices({OriginalBeginThread, OriginalJoinGameWorkers});
  RegisterEntityCallbacks();
  ConnectEntity();
  ConnectWorld();
  ConnectShips();
  ConnectClassicDraws();
  ConnectShadowRenderer();
  ConnectMapPins();
  ConnectCrewMorale();
  RegisterViews();
  RegisterSaveBlocks();
  ConnectShell();
  ConnectAudio();
}
