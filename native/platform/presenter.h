// The presenter: a thread of its own that, about every 16 ms, copies the
// primary's 8-bit pixels and colours when something marked them dirty and
// hands them to the window layer, which composes them into its texture (a
// sink, or the overlay, gets a composed 0xFFRRGGBB frame instead). A frame
// equal to the last one handed over (same pixels, colours, scaler and size)
// is neither composed nor handed over again. It guards
// its shared state with the platform core's lock and never takes the
// DirectDraw lock.
#pragma once

#include <cstdint>

#include "os/win_types.h"

struct ShimSurface;
struct PALETTEENTRY;

// Called by the DirectDraw objects.
void PresentStart(HWND window);
void PresentStop();
void PresentSetDisplayMode(HWND window, uint32_t width, uint32_t height);
void PresentRestoreDisplayMode();
// Null and zeros detach the source.
void PresentSetSource(ShimSurface* surface, const uint8_t* pixels, uint32_t width, uint32_t height, int32_t pitch);
// 256 entries, or null for the grey ramp.
void PresentSetPalette(const PALETTEENTRY* entries);
void PresentMarkDirty();
// Sleeps to the next 1/60 s boundary: at least 1 ms, at most 16.
void PresentWaitForVerticalBlank();
int PresentVerticalBlankStatus();

// The sleep of the vertical-blank wait for a counter reading (ok 0: the
// counter could not be read).
uint32_t VerticalBlankSleepMs(int ok, int64_t counter, int64_t frequency);
// The presenter's next wait after a pass that ran from t0 to t1.
uint32_t PresenterNextWait(int64_t t0, int64_t t1, int64_t frequency);
// One pass of the presenter's loop; 1 when a frame was handed over (0 also
// for an unchanged one).
int PresenterPass();
// Frees the presenter thread's copy and buffers.
void PresenterFreeBuffers();

// Where composed frames go instead of the window layer (null restores it).
using PresentSink = void (*)(const void* pixels, uint32_t width, uint32_t height);
void PresentSetSink(PresentSink sink);

// The shared state as it stands, read under the lock.
struct PresentState {
  ShimSurface* surface;
  const uint8_t* bits;
  uint32_t width;
  uint32_t height;
  int32_t pitch;
  uint8_t modeSet;
  uint8_t running;          // a presenter thread exists
  uint8_t colours[1024];    // blue, green, red, 0
};
void PresentReadState(PresentState* state);
// A page-aligned heap copy of the source's pixels (pitch x height bytes)
// with its facts and colours; null without a source or memory. Free with
// free().
uint8_t* PresentCopySource(ShimSurface** surface, uint32_t* width, uint32_t* height, int32_t* pitch,
                           uint8_t colours[1024]);
