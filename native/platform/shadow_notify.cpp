#include "platform/shadow_notify.h"

#include "platform/shadow.h"

void ShadowSurfaceDestroyed(void* surface) {
  if (ShadowScale() > 1 && ShadowRenderer().surfaceDestroyed != nullptr) ShadowRenderer().surfaceDestroyed(surface);
}

void ShadowFlip(void* primary, void* backBuffer) {
  if (ShadowScale() > 1 && ShadowRenderer().flip != nullptr) ShadowRenderer().flip(primary, backBuffer);
}
void ShadowPrefetchBltFast(void* destination, void* source, int32_t sourceLeft, int32_t sourceTop) {
  if (ShadowScale() > 1 && ShadowRenderer().prefetchBltFast != nullptr)
    ShadowRenderer().prefetchBltFast(destination, source, sourceLeft, sourceTop);
}

void ShadowBltFast(void* destination, uint32_t x, uint32_t y, void* source, int32_t left, int32_t top, int32_t right,
                   int32_t bottom, int keyed, uint32_t keyLow, uint32_t keyHigh) {
  if (ShadowScale() > 1 && ShadowRenderer().bltFast != nullptr)
    ShadowRenderer().bltFast(destination, x, y, source, left, top, right, bottom, keyed, keyLow, keyHigh);
}

void ShadowColorFill(void* surface, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (ShadowScale() > 1 && ShadowRenderer().colorFill != nullptr)
    ShadowRenderer().colorFill(surface, left, top, right, bottom);
}

int ShadowCompose(void* source, uint32_t width, uint32_t height, const uint32_t* colours, ShadowIndexScaler scaler,
                  uint8_t* scratch, const uint8_t* indices, uint32_t* pixels) {
  return ShadowScale() > 1 && ShadowRenderer().compose != nullptr
             ? ShadowRenderer().compose(source, width, height, colours, scaler, scratch, indices, pixels)
             : 0;
}
int ShadowCopyOverlayMask(void* surface, uint32_t width, uint32_t height, uint32_t* pixels) {
  return ShadowScale() > 1 && ShadowRenderer().copyOverlayMask != nullptr
             ? ShadowRenderer().copyOverlayMask(surface, width, height, pixels)
             : 0;
}
