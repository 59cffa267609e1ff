// Keeping overlays on the right surface when the platform destroys or
// flips one.
#include <utility>

#include "hires/shadow_compose.h"
#include "hires/shadow_cursor.h"
#include "hires/shadow_diagnostics.h"
#include "hires/shadow_sailing.h"
#include "hires/shadow_surfaces.h"
#include "hires/shadow_switch.h"
#include "hires/shadow_walks.h"
#include "runtime/log.h"

namespace {

constexpr uint32_t kFlipTraceEvery = 200;

ShadowSurfaceRecord* RecordOf(const void* surface) {
  for (ShadowSurfaceRecord& record : g_surfaces)
    if (record.inUse && record.surface == surface) return &record;
  return nullptr;
}

}  // namespace

void HiresSurfaceDestroyed(void* surface) {
  ShadowLockGuard guard;
  if (g_cursorBackup.surface == surface) g_cursorBackup.valid = 0;
  for (int32_t i = 0; i < g_atlasCount;) {
    if (g_atlas[i].surface == surface)
      g_atlas[i] = g_atlas[--g_atlasCount];
    else
      ++i;
  }
  for (ShadowSurfaceRecord& record : g_surfaces)
    if (record.inUse && record.matchSurface == surface) record.matchValid = 0;
  if (ShadowSurfaceRecord* record = RecordOf(surface)) {
    ShadowReleaseRecord(record);
    --g_surfaceCount;
  }
  ShadowSeaSurfaceDestroyed(surface);
}

void HiresFlip(void* front, void* back) {
  ShadowLockGuard guard;
  if (g_cursorBackup.valid) {
    if (g_cursorBackup.surface == back)
      g_cursorBackup.surface = front;
    else if (g_cursorBackup.surface == front)
      g_cursorBackup.surface = back;
  }
  ShadowSurfaceRecord* frontRecord = RecordOf(front);
  ShadowSurfaceRecord* backRecord = RecordOf(back);
  if (g_trace >= 2 && (ShadowTracingAll() || g_composeCount % kFlipTraceEvery == 1))
    ReferenceLog("shadow: flip front %p (shadow %s) back %p (shadow %s)", front, frontRecord ? "yes" : "no", back,
                 backRecord ? "yes" : "no");
  if (frontRecord != nullptr && backRecord != nullptr) {
    std::swap(frontRecord->width, backRecord->width);
    std::swap(frontRecord->height, backRecord->height);
    std::swap(frontRecord->overlay, backRecord->overlay);
    std::swap(frontRecord->mirror, backRecord->mirror);
    std::swap(frontRecord->mirrorValid, backRecord->mirrorValid);
  } else if (frontRecord != nullptr) {
    frontRecord->surface = back;
  } else if (backRecord != nullptr) {
    backRecord->surface = front;
  }
}
