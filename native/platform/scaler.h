// Frame composition: 8-bit palette indices to 0xFFRRGGBB pixels through a
// 256-entry table, optionally enlarged first by the scale2x or scale3x rule
// on the indices (SALTMARROW_SCALER).
#pragma once

#include <cstdint>

struct ShimSurface;

struct PresentBuffers {
  uint32_t* pixels;
  uint64_t pixelCapacity;
  uint8_t* indices;
  uint64_t indexCapacity;
};

// Frame buffers start on a page: a copy into a block that begins a few
// bytes into a page can run many times slower. Free with free().
constexpr uint64_t kFramePage = 4096;
void* AllocFrameBuffer(uint64_t bytes);

// Each buffer at least as large as asked; contents are not kept. 0 when an
// allocation fails.
int GrowBuffers(PresentBuffers* buffers, uint64_t pixels, uint64_t indexBytes);
void FreeBuffers(PresentBuffers* buffers);

// factor 2 or 3; output rows are width x factor bytes apart.
void ScaleIndices(const uint8_t* indices, int32_t pitch, uint32_t width, uint32_t height, int factor,
                  uint8_t* output);

// colours: 256 x (blue, green, red, 0). 1 with the composed size in
// buffers->pixels, 0 when a buffer cannot be grown.
int ComposeFrame(PresentBuffers* buffers, ShimSurface* source, const uint8_t* indices, int32_t pitch, uint32_t width,
                 uint32_t height, const uint8_t* colours, uint32_t* outWidth, uint32_t* outHeight);

// The composition without the overlay, by a given factor, into pixels whose
// rows are outPitch pixels apart; scratch holds scaled rows. 0 when scratch
// cannot be grown.
int ComposeIndices(PresentBuffers* scratch, const uint8_t* indices, int32_t pitch, uint32_t width, uint32_t height,
                   int factor, const uint8_t* colours, uint32_t* pixels, uint64_t outPitch);

// The factor chosen by the first call (1, 2 or 3); later calls keep it.
int ComposeScaler();
// Forgets the choice so the next call reads the variable again (tests).
void ComposeResetScaler();
