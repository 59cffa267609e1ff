// Frame dumps: selected frames, composed exactly as the presenter composes
// them, written as 24-bit BMP files into SALTMARROW_FRAME_DUMP
// (SALTMARROW_FRAME_DUMP_FRAMES lists frame numbers,
// SALTMARROW_FRAME_DUMP_EVERY gives an interval).
#pragma once

#include <cstdint>

// At the boundary of frame n.
void PresentDumpFrame(uint32_t n);

// pixels 0xFFRRGGBB, stride in pixels. 1 on success; 0 when the row buffer
// cannot be allocated or the file cannot be opened.
int WriteBmp(const char* path, const uint32_t* pixels, uint32_t width, uint32_t height, uint32_t stride);

// Decimal numbers, each followed by any run of commas and blanks; stops at
// the first text that is not a number, at the end or after max numbers.
uint32_t ParseFrameList(const char* text, uint32_t* out, uint32_t max);
// A decimal number (0 when there is none), saturating at 0xFFFFFFFF.
uint32_t ParseFrameNumber(const char* text, const char** end);

// With record and replay off no frame boundary comes, so no frame is
// dumped: says so once when SALTMARROW_FRAME_DUMP asks for dumps.
void FrameDumpNoteReplayOff();

// Forgets the configuration so the next dump reads the variables (tests).
void FrameDumpReset();
