#include "platform/shadow_notify.h"

#include "platform/shadow.h"

void ShadowSurfaceDestroyed(void* surface) {
  if (ShadowScale() > 1 && ShadowRenderer().surfaceDestroyed != nullptr) ShadowRenderer().surfaceDestroyed(surface);
}

void ShadowFlip(void* primary, void* backBuffer) {
  if (ShadowScale() > 1 && ShadowRenderer().flip != nullptr) ShadowRenderer().flip(primary, backBuffer);
}
void ShadowPrefetchBltFast(void*, void*, int32_t, int32_t) {}
void ShadowBltFast(void*, uint32_t, uint32_t, void*, int32_t, int32_t, int32_t, int32_t, int, uint32_t, uint32_t) {}
void ShadowColorFill(void*, int32_t, int32_t, int32_t, int32_t) {}
int ShadowCompose(void*, uint32_t, uint32_t, const uint32_t*, ShadowIndexScaler, uint8_t*, const uint8_t*, uint32_t*) {
  return 0;
}
int ShadowCopyOverlayMask(void* surface, uint32_t width, uint32_t height, uint32_t* pixels) {
  return ShadowScale() > 1 && ShadowRenderer().copyOverlayMask != nullptr
             ? ShadowRenderer().copyOverlayMask(surface, width, height, pixels)
             : 0;
}
