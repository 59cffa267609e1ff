#include "shell/palette_transition.h"

#include <emmintrin.h>

#include <cstring>

#include "gfx/display_context.h"
#include "gfx/fill.h"
#include "gfx/image_vars.h"
#include "platform/lockstep.h"
#include "platform/replay/recorded_hooks.h"
#include "platform/view_transition.h"
#include "shell/image_vars.h"
#include "shell/main_loop.h"
#include "shell/palette_worker.h"
#include "shell/software_cursor.h"

namespace {

constexpr uint32_t kWaitPollMs = 1;

// The flags byte of every entry is kept as it is.
const __m128i kColourLanes = _mm_set1_epi32(0x00ffffff);
constexpr int kFlagLaneBits = 0x8888;

}  // namespace

PALETTEENTRY* OriginalPaletteEntries(uint32_t* palette) { return reinterpret_cast<PALETTEENTRY*>(palette); }

void PreparePaletteTransitionSteps(const PALETTEENTRY* current, const PALETTEENTRY* target, PALETTEENTRY* steps,
                                   uint32_t divisor) {
  auto step = [divisor](int from, int to) {
    int distance = from > to ? from - to : to - from;
    return static_cast<uint8_t>(distance == 0 ? 0 : distance / static_cast<int>(divisor) + 1);
  };
  for (uint32_t i = 0; i < kPaletteEntryCount; ++i) {
    steps[i].peRed = step(current[i].peRed, target[i].peRed);
    steps[i].peGreen = step(current[i].peGreen, target[i].peGreen);
    steps[i].peBlue = step(current[i].peBlue, target[i].peBlue);
  }
}

// Sixteen channels at a time: a channel above its target steps down but not
// below it, one below steps up but not above it (saturating, so nothing wraps).
int AdvancePaletteTowardTarget(PALETTEENTRY* current, const PALETTEENTRY* target, const PALETTEENTRY* steps) {
  auto* c = reinterpret_cast<uint8_t*>(current);
  const auto* t = reinterpret_cast<const uint8_t*>(target);
  const auto* s = reinterpret_cast<const uint8_t*>(steps);
  int done = 1;
  for (uint32_t at = 0; at < kPaletteBytes; at += 16) {
    __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + at));
    __m128i goal = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + at));
    __m128i step = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
    __m128i down = _mm_max_epu8(_mm_subs_epu8(now, step), goal);
    __m128i up = _mm_min_epu8(_mm_adds_epu8(now, step), goal);
    __m128i above = _mm_cmpeq_epi8(_mm_max_epu8(now, goal), now);
    __m128i next = _mm_or_si128(_mm_and_si128(above, down), _mm_andnot_si128(above, up));
    next = _mm_or_si128(_mm_and_si128(kColourLanes, next), _mm_andnot_si128(kColourLanes, now));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(c + at), next);
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(next, goal)) | kFlagLaneBits) != 0xffff) done = 0;
  }
  return done;
}

// Kept: the starter's step count is ignored; every fade divides by 15.
void StartOriginalPaletteTransition(int) {
  // Under the lock the worker's pass takes: a fade laid out while an earlier
  // one still runs never meets a pass halfway through its steps.
  EnterOriginalSurfaceLock();
  PreparePaletteTransitionSteps(OriginalPaletteEntries(g_currentPalette), OriginalPaletteEntries(g_targetPalette),
                                OriginalPaletteEntries(g_paletteSteps), kPaletteTransitionDivisor);
  LeaveOriginalSurfaceLock();
  __atomic_store_n(&g_transitionDeadline, GetTickCount() + kPaletteTransitionDeadlineMs, __ATOMIC_RELEASE);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFading, __ATOMIC_ACQ_REL);
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationFadedOut, __ATOMIC_ACQ_REL);
  ResumeOriginalPaletteWorker();
}

void WaitForOriginalPaletteTransition() {
  for (;;) {
    uint32_t flags = __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE);
    if ((flags & kPresentationFading) == 0 || (flags & kPresentationQuitting) != 0) break;
    // Mended: a resume that lands just before the worker suspends itself is
    // lost, and the fade would then never end; the waiter resumes it again.
    ResumeOriginalPaletteWorker();
    // Off the fiber (record and replay) the game's Sleep is what hands the
    // lock-step worker its slice; a paced sleep would wait for ever.
    if (!ViewTransitionWait(kWaitPollMs)) Sleep(kWaitPollMs);
  }
  Sleep(0);
}

void OriginalPrepareViewPresentation() {
  FillOriginalPaletteRange(g_targetPalette, 0, kPaletteEntryCount - 1, 0);
  StartOriginalPaletteTransition(kPaletteTransitionDivisor);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFadedOut, __ATOMIC_ACQ_REL);
  WaitForOriginalPaletteTransition();
  FillOriginalSurface(g_backBufferSurface, 0);
  FillOriginalSurface(g_primarySurface, 0);
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationLoadingScreen, __ATOMIC_ACQ_REL);
  SelectOriginalCursor(kCursorNormal);
}

void FillOriginalSurface(ShimSurface* surface, uint8_t index) {
  if (surface == nullptr) return;
  DDSURFACEDESC2 desc{};
  desc.dwSize = kSurfaceDescSize;
  EnterOriginalSurfaceLock();
  HRESULT result = surface->table->GetSurfaceDesc(surface, &desc);
  LeaveOriginalSurfaceLock();
  if (result != 0) return;
  FillOriginalSurfaceRectangle(surface, nullptr, 0, 0, static_cast<int32_t>(desc.dwWidth) - 1,
                               static_cast<int32_t>(desc.dwHeight) - 1, index);
}
