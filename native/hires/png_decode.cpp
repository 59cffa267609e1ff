#include "hires/png_decode.h"

#include <climits>
#include <cstring>

// The decoder is Debian's libstb build.
#include <stb_image.h>

uint8_t* ShadowDecodePng(const uint8_t* bytes, size_t size, int wanted, int* width, int* height, int* channels,
                         const char** reason) {
  *reason = "no data";
  *width = *height = *channels = 0;
  if (bytes == nullptr || size == 0 || size > INT_MAX) return nullptr;
  // Mended: only PNG files are art. The decoder reads other formats too,
  // which a pack's ".png" file must not reach.
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size < sizeof kSignature || memcmp(bytes, kSignature, sizeof kSignature) != 0) {
    *reason = "not a PNG file";
    return nullptr;
  }
  if (stbi_info_from_memory(bytes, static_cast<int>(size), width, height, channels) &&
      uint64_t(static_cast<uint32_t>(*width)) * static_cast<uint32_t>(*height) > kShadowDecodeMaxPixels) {
    *reason = "image too large";
    return nullptr;
  }
  uint8_t* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), width, height, channels, wanted);
  if (pixels == nullptr) *reason = stbi_failure_reason();
  return pixels;
}

void ShadowFreeDecoded(uint8_t* pixels) { stbi_image_free(pixels); }
