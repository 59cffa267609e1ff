#include "platform/shadow_notify.h"

void ShadowSurfaceDestroyed(void*) {}
void ShadowFlip(void*, void*) {}
void ShadowPrefetchBltFast(void*, void*, int32_t, int32_t) {}
void ShadowBltFast(void*, uint32_t, uint32_t, void*, int32_t, int32_t, int32_t, int32_t, int, uint32_t, uint32_t) {}
void ShadowColorFill(void*, int32_t, int32_t, int32_t, int32_t) {}
int ShadowCompose(void*, uint32_t, uint32_t, const uint32_t*, ShadowIndexScaler, uint8_t*, const uint8_t*, uint32_t*) {
  return 0;
}
int ShadowCopyOverlayMask(void*, uint32_t, uint32_t, uint32_t*) { return 0; }
