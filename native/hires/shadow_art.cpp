#include "hires/shadow_art.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "hires/png_decode.h"
#include "hires/shadow_frame_art.h"
#include "hires/shadow_switch.h"
#include "runtime/asset_packs.h"
#include "runtime/log.h"

namespace {

uint32_t Pixel(const uint8_t* sample, int channels) {
  switch (channels) {
    case 1:
      return sample[0];
    case 2:
      return uint32_t{sample[1]} << 24 | uint32_t{sample[0]} * 0x010101u;
    case 3:
      return 0xFF000000u | uint32_t{sample[0]} << 16 | uint32_t{sample[1]} << 8 | sample[2];
    default:
      return uint32_t{sample[3]} << 24 | uint32_t{sample[0]} << 16 | uint32_t{sample[1]} << 8 | sample[2];
  }
}

void Zero(uint32_t* width, uint32_t* height, uint32_t* channels) {
  *width = *height = 0;
  if (channels != nullptr) *channels = 0;
}

}  // namespace

uint8_t* ShadowReadPackFile(const char* found, size_t* size) {
  char path[kAssetPathSize];
  snprintf(path, sizeof path, "%s", found);
  for (char* c = path; *c != 0; ++c)
    if (*c == '\\') *c = '/';
  *size = 0;
  FILE* file = fopen(path, "rb");
  if (file == nullptr) return nullptr;
  uint8_t* bytes = nullptr;
  long length = fseek(file, 0, SEEK_END) == 0 ? ftell(file) : -1;
  if (length > 0 && static_cast<size_t>(length) <= kShadowArtFileLimit && fseek(file, 0, SEEK_SET) == 0) {
    bytes = static_cast<uint8_t*>(malloc(static_cast<size_t>(length)));
    if (bytes != nullptr && fread(bytes, 1, static_cast<size_t>(length), file) != static_cast<size_t>(length)) {
      free(bytes);
      bytes = nullptr;
    }
  }
  fclose(file);
  if (bytes != nullptr) *size = static_cast<size_t>(length);
  return bytes;
}

// Mended: width x height x 4 is a checked product before the allocation.
uint32_t* ShadowSamplesToPixels(const uint8_t* samples, uint32_t width, uint32_t height, int channels) {
  size_t count = 0, bytes = 0;
  if (channels < 1 || channels > 4 || __builtin_mul_overflow(size_t{width}, size_t{height}, &count) ||
      __builtin_mul_overflow(count, size_t{4}, &bytes))
    return nullptr;
  auto* pixels = static_cast<uint32_t*>(malloc(bytes));
  for (size_t i = 0; pixels != nullptr && i < count; ++i) pixels[i] = Pixel(samples + i * channels, channels);
  return pixels;
}

uint32_t* DecodeResolvedPng(const char* path, uint32_t* width, uint32_t* height, uint32_t* channels) {
  Zero(width, height, channels);
  size_t size = 0;
  uint8_t* bytes = ShadowReadPackFile(path, &size);
  int w = 0, h = 0, n = 0;
  const char* reason = "cannot be read";
  uint8_t* decoded = bytes != nullptr ? ShadowDecodePng(bytes, size, 0, &w, &h, &n, &reason) : nullptr;
  free(bytes);
  if (decoded == nullptr) {
    ReferenceLog("shadow: %s does not decode: %s", path, reason);
    return nullptr;
  }
  uint32_t* pixels = ShadowSamplesToPixels(decoded, static_cast<uint32_t>(w), static_cast<uint32_t>(h), n);
  ShadowFreeDecoded(decoded);
  *width = static_cast<uint32_t>(w);
  *height = static_cast<uint32_t>(h);
  if (channels != nullptr) *channels = static_cast<uint32_t>(n);
  return pixels;
}

uint32_t* ShadowLoadPng(const char* path, uint32_t* width, uint32_t* height, uint32_t* channels) {
  return ShadowLoadScaledPng(path, nullptr, 1, width, height, channels);
}

uint32_t* ShadowLoadScaledPng(const char* path, const char* fallback, int scale, uint32_t* width, uint32_t* height,
                              uint32_t* channels) {
  Zero(width, height, channels);
  const char* candidates[] = {path, fallback};
  int count = scale == 4 && fallback != nullptr ? 2 : 1;
  char found[kAssetPathSize];
  int index = 0;
  if (path == nullptr || !AssetPackFindCandidate(candidates, count, found, sizeof found, &index)) return nullptr;
  uint32_t* pixels = DecodeResolvedPng(found, width, height, channels);
  if (pixels == nullptr || index == 0) return pixels;
  uint32_t* doubled = ShadowDoublePixels(pixels, *width, *height);
  ShadowFreePixels(pixels);
  if (doubled == nullptr) {
    Zero(width, height, channels);
    return nullptr;
  }
  *width *= 2;
  *height *= 2;
  if (g_trace >= 1) ReferenceLog("shadow: %s uses 2x direct art enlarged for 4x", found);
  return doubled;
}

void ShadowFreePixels(uint32_t* pixels) { free(pixels); }

uint32_t* ShadowDoublePixels(const uint32_t* pixels, uint32_t width, uint32_t height) {
  size_t bytes = 4;
  for (size_t dimension : {size_t{width} * 2, size_t{height} * 2})
    if (__builtin_mul_overflow(bytes, dimension, &bytes)) return nullptr;
  auto* out = static_cast<uint32_t*>(malloc(bytes));
  if (out == nullptr) return nullptr;
  size_t outWidth = size_t{width} * 2;
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      uint32_t pixel = pixels[size_t{y} * width + x];
      uint32_t* block = out + size_t{y} * 2 * outWidth + size_t{x} * 2;
      block[0] = block[1] = block[outWidth] = block[outWidth + 1] = pixel;
    }
  return out;
}
