// Checks of RLE frame streams against the bytes that hold them, so that no
// blitter or glyph walker reads past a frame's blob.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// 1 when the stream ends (code 0) inside its size bytes, every row covers at
// most width pixels and no pixel run lies at or below row height.
int RleStreamIsWellFormed(const uint8_t* stream, uint64_t size, int32_t width, int32_t height);

// Marks every RLE frame of a loaded blob whose stream does not start inside
// the blob or is not well-formed there as empty (width and height 0, an
// end code as its stream), so that nothing reads or draws it; the count
// marked. Atlas frames are left alone.
uint32_t RleValidateFrames(OriginalSpriteFrame* frames, uint32_t count, const uint8_t* blob, uint64_t blobBytes);

// The stream of an emptied frame: one end code.
const uint8_t* RleEmptyStream();
