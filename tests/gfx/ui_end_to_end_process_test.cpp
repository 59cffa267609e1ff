// End to end through the real display context in a child process: a root
// built from a layout file is drawn every frame, flipped and dumped with
// SALTMARROW_FRAME_DUMP; in the click run SDL mouse events reach the root
// through the window layer, the mouse device and the pointer worker, and
// the handler's change shows in a later dump.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "../platform/display_chain_fixture.h"
#include "fixtures/process_runner.h"
#include "fixtures/qxt_writer.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/pointer_input.h"
#include "gfx/pointer_worker.h"
#include "gfx/render.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "platform/frame_dump.h"
#include "platform/message_queue.h"
#include "platform/replay/recorded_hooks.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "runtime/arena.h"
#include "runtime/log.h"

namespace {

// The root's rectangle on the display; its client area lies 4 pixels
// inside, and the button's edges are relative to the client.
constexpr int kLeft = 100, kTop = 80, kRight = 299, kBottom = 229;
constexpr int kInset = 4;
constexpr int kButtonLeft = 20, kButtonTop = 20, kButtonRight = 79, kButtonBottom = 59;
constexpr int32_t kButtonId = 7;
constexpr uint8_t kPanelColour = 40, kButtonColour = 60, kClickedColour = 90;
constexpr int kButtonX = kLeft + kInset + (kButtonLeft + kButtonRight) / 2;
constexpr int kButtonY = kTop + kInset + (kButtonTop + kButtonBottom) / 2;
constexpr uint32_t kFrames = 6;
constexpr uint32_t kClickAfterFrame = 2;

QxtControl ColourPiece(int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t colour,
                       uint32_t flags) {
  QxtControl c;
  c.id = id;
  c.left = left, c.top = top, c.right = right, c.bottom = bottom;
  for (int i = 0; i < 4; ++i) c.kinds[i] = kVisualColour, c.refs[i] = colour;
  c.flags = flags;
  return c;
}

// The layout in a game-heap buffer, as the game reads its files.
uint8_t* PanelLayout() {
  QxtLayout layout;
  layout.windows.push_back({"Panel", "", 0, kLeft, kTop, kRight, kBottom, 200, 150, 0, 2});
  layout.pool = {ColourPiece(1, 0, 0, -1, -1, kPanelColour, 0),
                 ColourPiece(kButtonId, kButtonLeft, kButtonTop, kButtonRight, kButtonBottom, kButtonColour,
                             kControlClickable | kControlPressRelease)};
  std::vector<uint8_t> bytes = WriteQxtLayout(layout);
  auto* buffer = static_cast<uint8_t*>(OriginalAllocate(static_cast<uint32_t>(bytes.size())));
  if (buffer != nullptr) memcpy(buffer, bytes.data(), bytes.size());
  return buffer;
}

void RecolourOnRelease(OriginalControlEvent* event) {
  if (event->code != kUiEventReleased || event->control == nullptr || event->control->id != kButtonId) return;
  SetControlVisualPayloadAllStates(event->control, kClickedColour);
  ReferenceLog("e2e: button released");
}

// Every index a colour of its own, so a dumped pixel names its index.
void SetDistinctPalette(DirectDrawContext* context) {
  PALETTEENTRY entries[256];
  for (int i = 0; i < 256; ++i)
    entries[i] = {static_cast<BYTE>(i), static_cast<BYTE>(i * 37), static_cast<BYTE>(255 - i), 0};
  ASSERT_NE(context->palette, nullptr);
  ASSERT_EQ(context->palette->table->SetEntries(context->palette, 0, 0, 256, entries), 0);
}

void SaveFrame(const std::string& path, const DirectDrawContext* context) {
  std::ofstream out(path, std::ios::binary);
  for (const PALETTEENTRY& e : context->palette->entries) out.put(e.peRed).put(e.peGreen).put(e.peBlue);
  const ShimSurface* back = context->backBuffer;
  for (int y = 0; y < 600; ++y)
    out.write(reinterpret_cast<const char*>(back->pixels + static_cast<size_t>(y) * back->pitch), 800);
}

void PushMouse(const SDL_Event& event) { ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&event)), 1); }

// From the centre of the display (where the context puts the pointer) to
// the button's centre, then a press and a release there. The dummy video
// driver never focuses the window, and an unfocused window drops the mouse.
void PushClick() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  PushMouse(event);
  int x = kButtonX, y = kButtonY;
  event = {};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x, event.motion.y = y;
  event.motion.xrel = (x - 400) / 2, event.motion.yrel = (y - 300) / 2;  // the pointer moves twice the motion
  PushMouse(event);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    event = {};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x, event.button.y = y;
    PushMouse(event);
  }
}

void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

void Flip(DirectDrawContext* context) {
  EnterOriginalSurfaceLock();
  context->primarySurface->table->Flip(context->primarySurface, nullptr, 1);
  LeaveOriginalSurfaceLock();
}

void RunPanel(const std::string& directory, bool click) {
  DirectDrawContextSettings settings{};
  settings.width = 800, settings.height = 600, settings.bitsPerPixel = 8, settings.backBufferCount = 1;
  settings.windowName = "Saltmarrow";
  settings.iconId = 101;
  settings.windowProcedure = DefWindowProcA;
  ASSERT_EQ(InitializeOriginalInputAndUi(&settings), 0);
  DirectDrawContext* context = g_uiRenderContext;
  SetDistinctPalette(context);
  if (::testing::Test::HasFatalFailure()) return;
  uint8_t* layout = PanelLayout();
  ASSERT_NE(layout, nullptr);
  OriginalUiRoot* root = CreateOriginalControlTree(layout, "Panel", RecolourOnRelease, nullptr, nullptr);
  OriginalFree(layout);
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(ActivateOriginalControlRoot(root, kPlaceLayout), root);
  for (uint32_t frame = 1; frame <= kFrames; ++frame) {
    PumpMessages();
    // One worker pass per queued mouse sample and a spare.
    for (int i = 0; click && i < 4; ++i) ASSERT_EQ(StepOriginalPointerWorker(), 1);
    ASSERT_TRUE(RenderAllControlRoots());
    SaveFrame(directory + "/back_" + std::to_string(frame) + ".raw", context);
    Flip(context);
    PresentDumpFrame(frame);
    if (click && frame == kClickAfterFrame) PushClick();
  }
  DestroyAllOriginalControlRoots();
  ReleaseOriginalInputAndUi();
  WindowShutdown();
}

struct ChildRun {
  std::string directory;
  std::vector<std::string> log;
};

ChildRun RunChild(const char* mode, const char* frames) {
  ChildRun run{MakeTempDirectory(), {}};
  ProcessOptions options;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_SCALER", "SALTMARROW_FRAME_DUMP_EVERY",
                   "SALTMARROW_EXIT_AFTER_MS"};
  options.set = {{"SM_UI_E2E_CHILD", mode},
                 {"SM_UI_E2E_DIR", run.directory},
                 {"SALTMARROW_LOG", run.directory + "/child.log"},
                 {"SALTMARROW_FRAME_DUMP", run.directory + "/frames"},
                 {"SALTMARROW_FRAME_DUMP_FRAMES", frames},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"}};
  options.arguments = {"--gtest_filter=UiEndToEnd.Child"};
  ProcessResult result = RunProcess("/proc/self/exe", options);
  EXPECT_TRUE(result.exited) << result.standardError;
  EXPECT_EQ(result.exitCode, 0) << result.standardError;
  run.log = ReadLines(run.directory + "/child.log");
  return run;
}

// The colour of each back-buffer pixel over the root, through the saved palette.
struct SavedFrame {
  std::vector<uint8_t> bytes;
  uint32_t Rgb(int x, int y) const {
    const uint8_t* e = &bytes[3 * static_cast<size_t>(bytes[768 + static_cast<size_t>(y) * 800 + x])];
    return static_cast<uint32_t>(e[0]) << 16 | e[1] << 8 | e[2];
  }
};

// The dump shows over the whole root exactly what the renderer drew.
std::vector<uint8_t> ReadDump(const ChildRun& run, uint32_t frame) {
  char name[32];
  snprintf(name, sizeof name, "/frames/frame_%06u.bmp", frame);
  return ReadDumpBytes(run.directory + name);
}

void ExpectDumpShowsBackBuffer(const ChildRun& run, uint32_t frame) {
  std::vector<uint8_t> bmp = ReadDump(run, frame);
  SavedFrame back{ReadDumpBytes(run.directory + "/back_" + std::to_string(frame) + ".raw")};
  ASSERT_EQ(bmp.size(), 54u + 2400u * 600u) << frame;
  ASSERT_EQ(back.bytes.size(), 768u + 800u * 600u) << frame;
  int differing = 0;
  for (int y = kTop; y <= kBottom; ++y)
    for (int x = kLeft; x <= kRight; ++x) differing += DumpPixelAt(bmp, x, y) != back.Rgb(x, y);
  EXPECT_EQ(differing, 0) << "frame " << frame;
}

uint32_t PaletteRgb(uint8_t i) {
  return static_cast<uint32_t>(i) << 16 | static_cast<uint8_t>(i * 37) << 8 | static_cast<uint8_t>(255 - i);
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}


}  // namespace

TEST(UiEndToEnd, Child) {
  const char* mode = getenv("SM_UI_E2E_CHILD");
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other UiEndToEnd tests";
  snprintf(g_logPath, kLogPathSize, "%s", getenv("SALTMARROW_LOG"));
  RunPanel(getenv("SM_UI_E2E_DIR"), strcmp(mode, "click") == 0);
}

TEST(UiEndToEnd, DumpShowsTheRenderedLayoutRoot) {
  ChildRun run = RunChild("render", "3");
  if (HasFailure()) return;
  ExpectDumpShowsBackBuffer(run, 3);
  std::vector<uint8_t> bmp = ReadDump(run, 3);
  ASSERT_FALSE(bmp.empty());
  // The renderer drew the layout's pieces, not a blank buffer.
  struct Probe {
    int x, y;
    uint8_t index;
  } probes[] = {{kLeft + 5, kTop + 5, kPanelColour},   {kRight - 5, kBottom - 5, kPanelColour},
                {kButtonX, kButtonY, kButtonColour},
                {kLeft + kInset + kButtonLeft, kTop + kInset + kButtonTop, kButtonColour},
                {kLeft + kInset + kButtonRight + 1, kButtonY, kPanelColour},
                {kLeft + kInset, kTop + kInset, kPanelColour},
                {kLeft - 10, kTop - 10, 0},
                {kRight + 10, kBottom + 10, 0}};
  for (const Probe& p : probes) EXPECT_EQ(DumpPixelAt(bmp, p.x, p.y), PaletteRgb(p.index)) << p.x << "," << p.y;
  EXPECT_TRUE(ReadDump(run, 2).empty());
}

TEST(UiEndToEnd, SdlClickReachesTheRootHandlerAndTheNextDumpShowsIt) {
  ChildRun run = RunChild("click", "2,6");
  if (HasFailure()) return;
  EXPECT_TRUE(Has(run.log, "e2e: button released"));
  ExpectDumpShowsBackBuffer(run, 2);
  ExpectDumpShowsBackBuffer(run, 6);
  std::vector<uint8_t> before = ReadDump(run, 2);
  std::vector<uint8_t> after = ReadDump(run, 6);
  ASSERT_FALSE(before.empty() || after.empty());
  EXPECT_EQ(DumpPixelAt(before, kButtonX, kButtonY), PaletteRgb(kButtonColour));
  EXPECT_EQ(DumpPixelAt(after, kButtonX, kButtonY), PaletteRgb(kClickedColour));
  EXPECT_EQ(DumpPixelAt(after, kLeft + 5, kTop + 5), PaletteRgb(kPanelColour));
}
