// A display context without surfaces (800 x 600) in place of the game's,
// the UI lock ready and a memory back buffer, for the tests that load a
// whole screen; closing it destroys the roots, lets the context's fonts go,
// forgets the controls the pointer and the view held and gives the game's
// context back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "gfx/control_destroy.h"
#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/sprite_bundle.h"
#include "os/critical_section.h"
#include "shell/shell_fixture.h"

class ScreenDisplayTest : public ShellTest {
 protected:
  // Call through ASSERT_NO_FATAL_FAILURE: a missing back buffer ends the test.
  void OpenScreenDisplay() {
    InitializeCriticalSection(OriginalUiCriticalSection());
    saved_context_ = g_uiRenderContext;
    memset(&context_, 0, sizeof context_);
    context_.width = 800, context_.height = 600;
    g_uiRenderContext = &context_;
    g_backBufferSurface = Offscreen(800, 600);
    ASSERT_NE(g_backBufferSurface, nullptr);
  }
  void CloseScreenDisplay() {
    DestroyAllOriginalControlRoots();
    if (context_.fontTable != nullptr) ReleaseFontTable(context_.fontTable);
    context_.fontTable = nullptr;
    ReleaseSpriteBundleHandle(&context_.fontSprites);
    g_uiRenderContext = saved_context_;
    g_topmostUiRoot = nullptr;
    g_uiCurrentNode = nullptr;
    g_viewportNode = nullptr;
  }

  DirectDrawContext context_{};
  DirectDrawContext* saved_context_ = nullptr;
};
