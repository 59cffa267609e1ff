// The display context on the dummy video driver: a good start fills the
// context, the palette is black and the pointer centred; injected failures
// give their codes and debug texts; the release takes everything down.
#include <gtest/gtest.h>

#include "fixtures/sprite_bundle_writer.h"
#include "gfx_fixture.h"
#include "platform/message_queue.h"
#include "platform/sdl_window.h"
#include "platform/system_metrics.h"
#include "platform/window.h"
#include "platform/window_state.h"

namespace {

DirectDrawContextSettings GameSettings() {
  DirectDrawContextSettings settings{};
  settings.width = 800;
  settings.height = 600;
  settings.bitsPerPixel = 8;
  settings.backBufferCount = 1;
  settings.windowName = "Saltmarrow";
  settings.iconId = 101;
  settings.windowProcedure = DefWindowProcA;
  return settings;
}

class Display : public GfxTest {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("SALTMARROW_EXIT_AFTER_MS");
    WindowQueueReset();
    GfxTest::SetUp();
  }
  void TearDown() override {
    SetDisplayContextFaultsForTest(nullptr);
    if (g_uiRenderContext != nullptr) ReleaseOriginalInputAndUi();
    WindowShutdown();
    WindowQueueReset();
    GfxTest::TearDown();
  }
};

}  // namespace

TEST_F(Display, StartFillsTheContextAndReleaseTakesItDown) {
  DirectDrawContextSettings settings = GameSettings();
  ASSERT_EQ(InitializeOriginalInputAndUi(&settings), 0);
  DirectDrawContext* context = g_uiRenderContext;
  ASSERT_NE(context, nullptr);
  EXPECT_NE(context->directDraw, nullptr);
  EXPECT_NE(context->directDraw4, nullptr);
  ASSERT_NE(context->primarySurface, nullptr);
  EXPECT_NE(context->backBuffer, nullptr);
  ASSERT_NE(context->palette, nullptr);
  EXPECT_NE(context->window, nullptr);
  EXPECT_NE(context->directInput, nullptr);
  ASSERT_NE(context->mouseDevice, nullptr);
  EXPECT_EQ(context->mouseDevice->acquired, 1);
  EXPECT_EQ(context->mouseDevice->cooperativeFlags, 5u);
  EXPECT_STREQ(context->name, "Saltmarrow");
  EXPECT_EQ(context->width, 800u);
  EXPECT_EQ(context->height, 600u);
  EXPECT_EQ(context->clipRect.right, 799);
  EXPECT_EQ(context->clipRect.bottom, 599);
  for (const PALETTEENTRY& entry : context->palette->entries)
    ASSERT_TRUE(entry.peRed == 0 && entry.peGreen == 0 && entry.peBlue == 0);
  EXPECT_EQ(context->primarySurface->palette, context->palette);
  EXPECT_EQ(g_pointerPositionX, 400);
  EXPECT_EQ(g_pointerPositionY, 300);
  EXPECT_EQ(g_mouseX, 800);
  EXPECT_EQ(g_mouseY, 600);
  EXPECT_EQ(OriginalSpriteDevice(), context->directDraw4);
  EXPECT_EQ(OriginalGraphicsDevice(), context->directDraw4);
  EXPECT_NE(g_mouseSpeedParams[1], 0);

  // What the context holds is released in order: mouse, bundles, devices, window.
  SpbBundle bundle;
  SpbEntry entry;
  entry.name = "a";
  entry.atlasRowBytes = entry.atlasRows = 2;
  entry.atlas.assign(4, 1);
  entry.frames.push_back({0, 0, 2, 2});
  bundle.entries.push_back(entry);
  Put("a.spb", WriteSpriteBundle(bundle));
  context->cursorSprites = LoadSpriteBundle("a.spb", 1);
  ASSERT_NE(LoadSpriteBundle("a.spb", 1), nullptr);
  ShimMouseDevice* mouse = context->mouseDevice;
  ReleaseOriginalInputAndUi();
  EXPECT_EQ(g_uiRenderContext, nullptr);
  EXPECT_EQ(mouse->count, 0);
  EXPECT_EQ(mouse->acquired, 0);
  EXPECT_EQ(g_spriteBundleCount, 0);
  EXPECT_EQ(OriginalSpriteDevice(), nullptr);
  EXPECT_EQ(OriginalGraphicsDevice(), nullptr);
  EXPECT_EQ(g_win.destroyed, 1);
}

TEST_F(Display, DesktopModeLonePrimaryAndNoWindow) {
  DirectDrawContextSettings settings = GameSettings();
  settings.width = 0;
  settings.backBufferCount = 0;
  settings.flags = kDisplayNoWindow;
  ASSERT_EQ(InitializeOriginalInputAndUi(&settings), 0);
  DirectDrawContext* context = g_uiRenderContext;
  EXPECT_EQ(context->window, nullptr);
  EXPECT_EQ(context->backBuffer, nullptr);
  EXPECT_NE(context->primarySurface, nullptr);
  EXPECT_EQ(static_cast<int>(context->width), GetSystemMetrics(0));
  // A second start replaces the first context.
  settings = GameSettings();
  ASSERT_EQ(InitializeOriginalInputAndUi(&settings), 0);
  EXPECT_NE(g_uiRenderContext->window, nullptr);
  EXPECT_EQ(g_uiRenderContext->width, 800u);
}

TEST_F(Display, InjectedFailuresGiveTheirCodes) {
  struct Case {
    DisplayContextFaults faults;
    intptr_t code;
  } cases[] = {
      {{1, 0, 0, 0, 0}, kContextAnotherInstance},
      {{0, 1, 0, 0, 0}, kContextNoWindowClass},
      {{0, 0, 1, 0, 0}, kContextNoWindow},
      {{0, 0, 0, 1, 0}, kContextNoDirectDraw},
  };
  DirectDrawContextSettings settings = GameSettings();
  for (const Case& c : cases) {
    SetDisplayContextFaultsForTest(&c.faults);
    EXPECT_EQ(CreateDirectDrawContext(&settings), c.code);
    EXPECT_EQ(InitializeOriginalInputAndUi(&settings), kContextStartFailed);
    EXPECT_EQ(g_uiRenderContext, nullptr);
  }
  struct InputCase {
    HRESULT result;
    const char* text;
  } inputCases[] = {
      {static_cast<HRESULT>(0x80070077u), "DInput: Bad driver version\n"},
      {E_OUTOFMEMORY, "DInput: Out of memory.\n"},
      {DIERR_OLDDIRECTINPUTVERSION, "DInput: Old direct input version\n"},
      {static_cast<HRESULT>(0x800704DFu), "DInput: Already initalized\n"},
      {DIERR_BETADIRECTINPUTVERSION, "DInput: Beta direct input version\n"},
      {E_INVALIDARG, nullptr},
  };
  for (const InputCase& c : inputCases) {
    DisplayContextFaults faults{};
    faults.directInputResult = c.result;
    SetDisplayContextFaultsForTest(&faults);
    EXPECT_EQ(InitializeOriginalInputAndUi(&settings), kContextStartFailed);
    EXPECT_EQ(g_uiRenderContext, nullptr);
    if (c.text == nullptr)
      EXPECT_EQ(DisplayContextLastDebugText(), nullptr);
    else
      EXPECT_STREQ(DisplayContextLastDebugText(), c.text);
  }
}
