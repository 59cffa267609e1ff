// The forward draw of one RLE stream row whose columns all lie inside the
// clip, written for x86-64 by hand (rle_row_x86.cpp says why).
#pragma once

#include <cstdint>

#if defined(__x86_64__)
#define SM_RLE_ROW_X86 1

// Where the row function stopped: the code it did not take and the
// destination pixel of that code's first column.
struct RleRowStop {
  const uint8_t* code;
  uint8_t* at;
};

// Copies the literal runs from the code at p on, at (the destination of
// p's column) moved by every transparent run, and stops at the first code
// it does not take: an end of row or frame, a transparent run after a
// transparent run, or a literal run that would pass end (the pixel after
// the frame's last column). Never reads a byte the plain row walk would
// not read.
extern "C" RleRowStop DrawRleRowForwardX86(const uint8_t* p, uint8_t* at, const uint8_t* end);
#endif
