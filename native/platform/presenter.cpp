#include "platform/presenter.h"

#include <cstdlib>
#include <cstring>

#include "os/clock.h"
#include "os/event.h"
#include "os/handle.h"
#include "os/last_error.h"
#include "os/memory_dc.h"
#include "os/thread.h"
#include "platform/ddraw_lock.h"
#include "platform/ddraw_types.h"
#include "platform/frame_upload.h"
#include "platform/lockstep.h"
#include "platform/object_pool.h"
#include "platform/platform_core.h"
#include "platform/scaler.h"
#include "platform/shadow.h"
#include "runtime/log.h"

namespace {

// Shared state, under the platform core's lock.
HWND g_window;
uint8_t g_modeSet;
ShimSurface* g_sourceSurface;
const uint8_t* g_sourceBits;
uint32_t g_sourceWidth;
uint32_t g_sourceHeight;
int32_t g_sourcePitch;
uint8_t g_colors[1024];
int32_t g_dirty;
HANDLE g_thread;
HANDLE g_exitEvent;
PresentSink g_presentSink;

// The presenter thread's own.
uint8_t* g_copy;
uint64_t g_copyCapacity;
ShimSurface* g_copySurface;
int32_t g_copyPitch;
BITMAPINFO256 g_header;
PresentBuffers g_presentBuffers;
uint32_t g_copyWidth;
uint32_t g_copyHeight;
IndexFrame g_handIndices;

// An unchanged frame is not composed or handed over again: the copy is
// compared with the source's bytes. Every call that may change what the
// window should show besides the pixels and colours (mode, sink) starts a
// new epoch, under the lock; the presenter remembers the epoch and the kind
// of the last frame it handed over. A flip changes only where the pixels
// lie, so it starts none.
uint32_t g_epoch;
enum Shown : uint8_t { kShownNothing, kShownFrame, kShownBlack };
uint32_t g_shownEpoch;
Shown g_shown;
int32_t g_shownFactor;

enum Take { kTakeNone, kTakeFrame, kTakeUnchanged };

constexpr DWORD kStopWaitMs = 2000;

void GreyRamp(uint8_t* colours) {
  for (int i = 0; i < 256; ++i) {
    colours[4 * i] = colours[4 * i + 1] = colours[4 * i + 2] = static_cast<uint8_t>(i);
    colours[4 * i + 3] = 0;
  }
}

void NewEpoch() { ++g_epoch; }

// A sink gets the pixels; the window layer gets the buffer itself and gives
// its previous one back. 0 when the frame was dropped.
int Hand(uint32_t width, uint32_t height) {
  PresentSink sink = __atomic_load_n(&g_presentSink, __ATOMIC_ACQUIRE);
  if (sink == nullptr) return WindowTakeRgba(&g_presentBuffers.pixels, &g_presentBuffers.pixelCapacity, width, height);
  sink(g_presentBuffers.pixels, width, height);
  return 1;
}

// The window layer composes plain frames itself, into its texture; a sink
// and the overlay get composed pixels.
bool HandsIndices() {
  return __atomic_load_n(&g_presentSink, __ATOMIC_ACQUIRE) == nullptr && !(g_copySurface != nullptr && ShadowEnabled());
}

// Hands the copy's pixels and colours over; 0 when they were not taken.
int HandIndices(uint32_t width, uint32_t height, int factor) {
  IndexFrame& frame = g_handIndices;
  uint64_t bytes = static_cast<uint64_t>(g_copyPitch) * height;
  if (frame.capacity < bytes) {
    auto* grown = static_cast<uint8_t*>(AllocFrameBuffer(bytes));
    if (grown == nullptr) return 0;
    free(frame.indices);
    frame.indices = grown;
    frame.capacity = bytes;
  }
  memcpy(frame.indices, g_copy, bytes);
  memcpy(frame.colours, g_header.bmiColors, sizeof frame.colours);
  frame.pitch = g_copyPitch;
  frame.width = width;
  frame.height = height;
  frame.factor = factor;
  return WindowTakeIndices(&frame);
}

void NoteShown(Shown kind, uint32_t epoch, int factor) {
  g_shown = kind;
  g_shownEpoch = epoch;
  g_shownFactor = factor;
}

// Under the lock: the source has the size, pitch and surface of the copy.
bool SameShape(uint64_t bytes) {
  return g_copySurface == g_sourceSurface && g_copyPitch == g_sourcePitch && g_copyWidth == g_sourceWidth &&
         g_copyHeight == g_sourceHeight && g_copyCapacity >= bytes;
}

// Where the copy first differs from the source, to a block; bytes when
// nowhere. What comes before is already in the copy.
uint64_t FirstDifference(uint64_t bytes) {
  constexpr uint64_t kBlock = 4096;
  for (uint64_t at = 0; at < bytes; at += kBlock)
    if (memcmp(g_copy + at, g_sourceBits + at, bytes - at < kBlock ? bytes - at : kBlock) != 0) return at;
  return bytes;
}

// Takes the copy under the lock: kTakeFrame when a frame was taken,
// kTakeUnchanged when it equals the one last handed over. The DirectDraw
// lock comes first (the lock order): fills, blits and flips of the primary
// are made under it, so none lands in the middle of the copy.
Take TakeFrame(uint32_t* width, uint32_t* height, uint8_t* modeSet, uint32_t* epoch) {
  DrawLockGuard draw;
  CoreGuard guard;
  __atomic_exchange_n(&g_dirty, 0, __ATOMIC_ACQ_REL);
  *modeSet = g_modeSet;
  *epoch = g_epoch;
  if (g_sourceBits == nullptr || g_sourceWidth == 0 || g_sourceHeight == 0) return kTakeNone;
  uint64_t bytes = static_cast<uint64_t>(g_sourcePitch) * g_sourceHeight;
  uint64_t from = SameShape(bytes) ? FirstDifference(bytes) : 0;
  bool sameColours = memcmp(g_header.bmiColors, g_colors, sizeof g_colors) == 0;
  if (from == bytes && sameColours && g_shown == kShownFrame && g_shownEpoch == g_epoch &&
      g_shownFactor == ComposeScaler())
    return kTakeUnchanged;
  if (g_copyCapacity < bytes) {
    auto* grown = static_cast<uint8_t*>(AllocFrameBuffer(bytes));
    if (grown == nullptr) return kTakeNone;
    free(g_copy);
    g_copy = grown;
    g_copyCapacity = bytes;
  }
  memcpy(g_copy + from, g_sourceBits + from, bytes - from);
  memcpy(g_header.bmiColors, g_colors, sizeof g_colors);
  g_copySurface = g_sourceSurface;
  g_copyPitch = g_sourcePitch;
  g_copyWidth = g_sourceWidth;
  g_copyHeight = g_sourceHeight;
  g_header.bmiHeader = {40, g_sourcePitch, -static_cast<LONG>(g_sourceHeight), 1, 8, BI_RGB, 0, 0, 0, 256, 0};
  *width = g_sourceWidth;
  *height = g_sourceHeight;
  return kTakeFrame;
}

DWORD PresenterThread(void*) {
  LARGE_INTEGER value;
  int64_t frequency = QueryPerformanceFrequency(&value) ? value.QuadPart : 0;
  uint32_t wait = 16;
  for (;;) {
    if (WaitForSingleObject(g_exitEvent, wait) == WAIT_OBJECT_0) {
      PresenterFreeBuffers();
      return 0;
    }
    LARGE_INTEGER t0{}, t1{};
    QueryPerformanceCounter(&t0);
    PresenterPass();
    QueryPerformanceCounter(&t1);
    wait = PresenterNextWait(t0.QuadPart, t1.QuadPart, frequency);
  }
}

}  // namespace

int PresenterPass() {
  if (__atomic_load_n(&g_dirty, __ATOMIC_ACQUIRE) == 0) return 0;
  uint32_t width = 0, height = 0, epoch = 0;
  uint8_t modeSet = 0;
  Take taken = TakeFrame(&width, &height, &modeSet, &epoch);
  if (!modeSet) return 0;
  if (taken == kTakeUnchanged) {
    RuntimeNoteFrame();  // still on screen: the hang watchdog counts it as presented
    return 0;
  }
  if (taken == kTakeFrame) {
    // The copy now holds this frame: until it is handed over, nothing on
    // screen may count as it.
    g_shown = kShownNothing;
    int factor = ComposeScaler();
    if (HandsIndices()) {
      if (!HandIndices(width, height, factor)) return 0;
    } else {
      uint32_t outWidth = 0, outHeight = 0;
      if (!ComposeFrame(&g_presentBuffers, g_copySurface, g_copy, g_copyPitch, width, height,
                        reinterpret_cast<const uint8_t*>(g_header.bmiColors), &outWidth, &outHeight))
        return 0;
      if (!Hand(outWidth, outHeight)) return 0;
    }
    NoteShown(kShownFrame, epoch, factor);
    return 1;
  }
  if (g_shown == kShownBlack && g_shownEpoch == epoch) return 0;
  if (!GrowBuffers(&g_presentBuffers, kDisplayPixels, 0)) return 0;
  memset(g_presentBuffers.pixels, 0, kDisplayPixels * sizeof(uint32_t));
  if (!Hand(kDisplayWidth, kDisplayHeight)) return 0;
  NoteShown(kShownBlack, epoch, 0);
  return 1;
}

void PresenterFreeBuffers() {
  free(g_copy);
  g_copy = nullptr;
  g_copyCapacity = 0;
  g_shown = kShownNothing;
  FreeBuffers(&g_presentBuffers);
  free(g_handIndices.indices);
  g_handIndices = IndexFrame{};
}

uint32_t PresenterNextWait(int64_t t0, int64_t t1, int64_t frequency) {
  if (frequency <= 0) return 16;
  int64_t elapsed = (t1 - t0) * 1000 / frequency;
  return elapsed < 16 ? static_cast<uint32_t>(16 - elapsed) : 1;
}

void PresentStart(HWND window) {
  CoreGuard guard;
  g_window = window;
  if (g_thread != nullptr) return;
  g_exitEvent = CreateEventA(nullptr, kTrue, kFalse, nullptr);
  g_thread = g_exitEvent != nullptr ? CreateThread(nullptr, 0, PresenterThread, nullptr, 0, nullptr) : nullptr;
  if (g_thread == nullptr) {
    PlatformLog("present: CreateThread failed (%lu); nothing will be painted", GetLastError());
    if (g_exitEvent != nullptr) OsCloseHandle(g_exitEvent);
    g_exitEvent = nullptr;
  }
}

void PresentStop() {
  HANDLE thread, exitEvent;
  {
    CoreGuard guard;
    thread = g_thread;
    exitEvent = g_exitEvent;
  }
  if (thread == nullptr) return;
  SetEvent(exitEvent);
  if (WaitForSingleObject(thread, kStopWaitMs) != WAIT_OBJECT_0)
    PlatformLog("present: presenter thread did not exit within %lu ms", kStopWaitMs);
  OsCloseHandle(thread);
  OsCloseHandle(exitEvent);
  CoreGuard guard;
  g_thread = g_exitEvent = nullptr;
  g_modeSet = 0;
  NewEpoch();
}

void PresentSetDisplayMode(HWND window, uint32_t width, uint32_t height) {
  {
    CoreGuard guard;
    g_window = window;
    if (g_sourceBits == nullptr) GreyRamp(g_colors);
    g_modeSet = 1;
    NewEpoch();
  }
  PresentMarkDirty();
  PlatformLog("present: sdl window layer; %lux%lu client, no resize", width, height);
}

void PresentRestoreDisplayMode() {
  CoreGuard guard;
  g_modeSet = 0;
  NewEpoch();
}

void PresentSetSource(ShimSurface* surface, const uint8_t* pixels, uint32_t width, uint32_t height, int32_t pitch) {
  {
    CoreGuard guard;
    g_sourceSurface = surface;
    g_sourceBits = pixels;
    g_sourceWidth = width;
    g_sourceHeight = height;
    g_sourcePitch = pitch;
  }
  PresentMarkDirty();
}

void PresentSetPalette(const PALETTEENTRY* entries) {
  {
    CoreGuard guard;
    if (entries == nullptr) {
      GreyRamp(g_colors);
    } else {
      for (int i = 0; i < 256; ++i) {
        g_colors[4 * i] = entries[i].peBlue;
        g_colors[4 * i + 1] = entries[i].peGreen;
        g_colors[4 * i + 2] = entries[i].peRed;
        g_colors[4 * i + 3] = 0;
      }
    }
  }
  PresentMarkDirty();
}

void PresentMarkDirty() { __atomic_exchange_n(&g_dirty, 1, __ATOMIC_ACQ_REL); }

uint32_t VerticalBlankSleepMs(int ok, int64_t counter, int64_t frequency) {
  if (!ok || frequency <= 0) return 16;
  int64_t period = frequency / 60 > 0 ? frequency / 60 : 1;
  int64_t remaining = period - counter % period;
  int64_t ms = (remaining * 1000 + frequency - 1) / frequency;
  return static_cast<uint32_t>(ms < 1 ? 1 : ms > 16 ? 16 : ms);
}

void PresentWaitForVerticalBlank() {
  LARGE_INTEGER frequency{}, counter{};
  int ok = QueryPerformanceFrequency(&frequency) && QueryPerformanceCounter(&counter);
  Sleep(VerticalBlankSleepMs(ok, counter.QuadPart, frequency.QuadPart));  // a lock-step yield point
}

int PresentVerticalBlankStatus() { return 1; }

void PresentSetSink(PresentSink sink) {
  CoreGuard guard;
  __atomic_store_n(&g_presentSink, sink, __ATOMIC_RELEASE);
  NewEpoch();
}

void PresentReadState(PresentState* state) {
  CoreGuard guard;
  state->surface = g_sourceSurface;
  state->bits = g_sourceBits;
  state->width = g_sourceWidth;
  state->height = g_sourceHeight;
  state->pitch = g_sourcePitch;
  state->modeSet = g_modeSet;
  state->running = g_thread != nullptr;
  memcpy(state->colours, g_colors, sizeof g_colors);
}

uint8_t* PresentCopySource(ShimSurface** surface, uint32_t* width, uint32_t* height, int32_t* pitch,
                           uint8_t colours[1024]) {
  CoreGuard guard;
  *surface = g_sourceSurface;
  *width = g_sourceWidth;
  *height = g_sourceHeight;
  *pitch = g_sourcePitch;
  memcpy(colours, g_colors, sizeof g_colors);
  if (g_sourceBits == nullptr || g_sourceWidth == 0 || g_sourceHeight == 0) return nullptr;
  uint64_t bytes = static_cast<uint64_t>(g_sourcePitch) * g_sourceHeight;
  auto* copy = static_cast<uint8_t*>(AllocFrameBuffer(bytes));
  if (copy != nullptr) memcpy(copy, g_sourceBits, bytes);
  return copy;
}
