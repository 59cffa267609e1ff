// What the renderer tells about itself: the trace-all switch of the frame
// dump's traced frames, an overlay's coverage mask for those dumps, the
// destinations no surface holds, and how often the draw wrappers entered
// it, reported once at exit.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The kinds of wrapper entries counted.
constexpr int kShadowHookSurface = 0;       // a sprite frame onto a surface
constexpr int kShadowHookLockedSurface = 1; // a locked buffer of a surface
constexpr int kShadowHookLockedMemory = 2;  // a locked buffer that is no surface
constexpr uint32_t kShadowMissedLogged = 4;
constexpr uint32_t kShadowMemoryDrawsLogged = 20;

extern uint32_t g_traceAll;
extern uint32_t g_hookCounts[3];
extern uint8_t g_hookReportArmed;
extern uint32_t g_missedDestinations;

inline int ShadowTracingAll() { return __atomic_load_n(&g_traceAll, __ATOMIC_RELAXED) != 0; }
void ShadowTraceAllSet(int on);
// 1 with scale x scale x width x height pixels written: opaque white where
// the overlay paints, opaque black elsewhere.
int ShadowCopyOverlayMaskNow(void* surface, uint32_t width, uint32_t height, uint32_t* pixels);
void ShadowNoteMissedDestination(const void* pixels, int32_t pitch, uint32_t width, uint32_t height);
void ShadowCountHook(int kind, const OriginalSpriteFrame* frame);
void ReportHooksAtExit();
