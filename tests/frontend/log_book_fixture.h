// The log book's files written beside the start-up menu's, its resources
// loaded, and a campaign view beneath it (the map's id, simulation state,
// speed and frame rate, callbacks that count their calls).
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fixtures/logbook_files.h"
#include "frontend/log_book.h"
#include "frontend/overlay_resources.h"
#include "frontend/startup_menu_fixture.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "shell/image_vars.h"

inline int& ViewRestoreCalls() {
  static int calls;
  return calls;
}
inline void CampaignUpdate(void*) {}
inline void CampaignPendingView(void*) {}
inline int CampaignRestore(void*) { return ++ViewRestoreCalls(), 1; }

class LogBookTest : public StartupMenuTest {
 protected:
  void SetUp() override {
    StartupMenuTest::SetUp();
    ASSERT_EQ(mkdir("gfx/lb", 0755), 0);
    PutLayout();
    Put("gfx/lb/lb.spb", WriteSpriteBundle(DemoLogBookSprites()));
    Put("gfx/lb/fonts.spb", WriteSpriteBundle(DemoLogBookFonts()));
    Put("gfx/lb/lb.fst", DemoLogBookFontTable());
    InitializeOriginalOverlayResources();
    ViewRestoreCalls() = 0;
    g_activeViewId = kViewCaribbeanMap;
    g_activeSimState = kSimWorld;
    g_gameSpeedLevel = 8;
    g_targetFrameRate = 20;
    g_updateViewCallback = CampaignUpdate;
    g_restoreViewCallback = CampaignRestore;
    g_teardownViewCallback = CampaignUpdate;
    g_presentationFlags |= kPresentationCampaignActive;
  }
  void TearDown() override {
    CloseOverlayPanel();
    ReleaseOriginalOverlayResources();
    StartupMenuTest::TearDown();
  }
  static void PutLayout() { Put("gfx/lb/lb.qxt", WriteQxtLayout(DemoLogBookLayout())); }
  static OriginalUiRoot* Panel(int32_t index) { return g_overlayPanels[index].root; }
  static bool LogBookOpen() { return (g_presentationFlags & kPresentationLogBookOpen) != 0; }
  static uint32_t Font(OriginalUiRoot* root, int32_t id) { return (Control(root, id)->flags >> 24) & 0xF; }
  static bool Disabled(OriginalUiRoot* root, int32_t id) { return (Control(root, id)->flags & kControlDisabled) != 0; }
};
