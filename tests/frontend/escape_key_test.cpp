// Esc in the start-up menu: back to the main menu, but not while paused.
#include <gtest/gtest.h>

#include "frontend/image_vars.h"
#include "frontend/startup_menu.h"
#include "gfx/control_destroy.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "os/win_types.h"
#include "shell/image_vars.h"
#include "shell/shell_fixture.h"
#include "shell/shortcuts.h"

namespace {

OriginalUiRoot* MakeRoot(OriginalUiRoot** slot) {
  OriginalUiRootDescriptor d{};
  d.contentWidth = d.contentHeight = 40;
  d.right = d.bottom = 40;
  return *slot = CreateOriginalUiRoot(&d, slot);
}

class PauseTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    GameShortcutServices services{};
    services.showMainMenuPanel = SwitchOriginalStartupPanel;
    SetGameShortcutServices(services);
  }
  void TearDown() override {
    SetGameShortcutServices({});
    DestroyAllOriginalControlRoots();
    g_mainMenuUiRoot = g_activePanelRoot = nullptr;
    ShellTest::TearDown();
  }
};

}  // namespace

TEST_F(PauseTest, EscInTheStartupMenuReturnsToTheMainMenuButNotWhilePaused) {
  g_activeViewId = kViewStartupMenu;
  MakeRoot(&g_mainMenuUiRoot);
  OriginalUiRoot* options = nullptr;
  MakeRoot(&options);
  ActivateOriginalControlRoot(options, kPlaceCentred);
  g_activePanelRoot = options;

  g_presentationFlags = kPresentationPaused;
  HandleOriginalGameShortcut(VK_ESCAPE);
  EXPECT_EQ(g_activePanelRoot, options);

  g_presentationFlags = 0;
  HandleOriginalGameShortcut(VK_ESCAPE);
  EXPECT_EQ(g_activePanelRoot, g_mainMenuUiRoot);
  EXPECT_NE(g_mainMenuUiRoot->flags & kRootOpen, 0u);
  EXPECT_EQ(options->flags & kRootOpen, 0u);
}
