// The names of the presentation flag word g_presentationFlags, of the view
// ids and of the simulation states, shared by the toolkit (which owns the
// word) and the game's shell.
#pragma once

#include <cstdint>

// g_presentationFlags.
constexpr uint32_t kPresentationQuitting = 0x1;
constexpr uint32_t kPresentationPaused = 0x2;
constexpr uint32_t kPresentationSingleSelection = 0x8;
constexpr uint32_t kPresentationFading = 0x10;
constexpr uint32_t kPresentationPaletteReapply = 0x20;
constexpr uint32_t kPresentationFadedOut = 0x40;
constexpr uint32_t kPresentationBattlePanelMode = 0x100;
constexpr uint32_t kPresentationSailingCourseSet = 0x400;
constexpr uint32_t kPresentationLogBookOpen = 0x800;
constexpr uint32_t kPresentationInactive = 0x1000;
constexpr uint32_t kPresentationCampaignActive = 0x2000;
constexpr uint32_t kPresentationSimulationView = 0x4000;
constexpr uint32_t kPresentationNoSave = 0x8000;
constexpr uint32_t kPresentationRestoring = 0x10000;
constexpr uint32_t kPresentationFrameLock = 0x20000;
constexpr uint32_t kPresentationLoadingScreen = 0x80000;
constexpr uint32_t kPresentationBattleRosterChanged = 0x100000;
constexpr uint32_t kPresentationMapZoomed = 0x200000;
constexpr uint32_t kPresentationDetailMedium = 0x400000;
constexpr uint32_t kPresentationLandingSitePort = 0x800000;
constexpr uint32_t kPresentationDetailHigh = 0x1000000;
constexpr uint32_t kPresentationNoAdviserMovies = 0x2000000;
constexpr uint32_t kPresentationSwitching = 0x4000000;

// g_activeViewId: one bit per view; 0 between some teardowns and the next view.
constexpr uint32_t kViewCaribbeanMap = 0x1;
constexpr uint32_t kViewSailing = 0x2;
constexpr uint32_t kViewBattle = 0x4;
constexpr uint32_t kViewLogBook = 0x10;
constexpr uint32_t kViewFrontPort = 0x20;
constexpr uint32_t kViewCredits = 0x40;
constexpr uint32_t kViewVictory = 0x80;
constexpr uint32_t kViewTrial = 0x100;
constexpr uint32_t kViewStartupMenu = 0x200;
constexpr uint32_t kViewEndgame = 0x400;
constexpr uint32_t kViewVoyage = 0x800;

// g_activeSimState: which clock increments a simulation step adds.
constexpr uint32_t kSimStopped = 0;
constexpr uint32_t kSimWorld = 1;
constexpr uint32_t kSimSailing = 2;
constexpr uint32_t kSimBattle = 3;
