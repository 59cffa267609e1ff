// The one engine under every RLE blitter: a frame's stream run onto an
// 8-bit destination in one of five pixel operations and four mirror modes.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

// Stream codes.
constexpr uint8_t kRleEndFrame = 0;
constexpr uint8_t kRleEndRow = 128;

// Lock flags of the surface front ends: wait, no system lock.
constexpr DWORD kRleLockFlags = 0x801;

enum RleOperation : int {
  kRleDraw,             // v
  kRleBlendSourceRow,   // table[v x 256 + d]
  kRleBlendDestRow,     // table[d x 256 + v]
  kRleFillIndex,        // index
  kRleBlendColourRow,   // table[index x 256 + d]
};

constexpr int kRleMirrorX = 1;
constexpr int kRleMirrorY = 2;

struct RleJob {
  uint8_t* pixels;  // first pixel of the destination
  int64_t pitch;
  int32_t left, top, right, bottom;  // inclusive clip
  const uint8_t* stream;
  int32_t width, height;
  int32_t x, y;  // the frame's top-left pixel, in every mirror mode
  RleOperation op;
  const uint8_t* table;
  uint8_t index;
};

// Writes the literal pixels of stream row r, column c whose destination
// (x + c or x + width - 1 - c, y + r or y + height - 1 - r) lies inside the
// clip, with 0 <= c < width and 0 <= r < height. Nothing without pixels, a
// stream, a positive size, or a table for the blending operations.
void RunRleJob(const RleJob* job, int mirror);

// The clip of a job: the given rectangle (or the whole destination when
// null) cut to the destination's width x height.
void RleJobClip(RleJob* job, const RECT* clip, int32_t width, int32_t height);
// Pixels and pitch of a locked description.
void RleJobTarget(RleJob* job, const DDSURFACEDESC2* locked);
// The frame's stream, size and position.
void RleJobFrame(RleJob* job, const uint8_t* stream, int32_t width, int32_t height, int32_t x, int32_t y);
