// The optional start-up round trip (SALTMARROW_IMAGE_SELFTEST=1) of every
// save range and of the whole data image in 16 KB chunks: capture, restore,
// and check that the variables are unchanged and a second capture matches.
// Findings go to the log; the program always goes on.
#pragma once

#include <cstdint>

// The rows of the globals table a range touches.
struct ImageSpan {
  uint32_t first;
  uint32_t count;
  uint32_t naturalBytes;
};

void RunImageTranslationSelfTest();

void SpanOfRange(ImageSpan* span, uint32_t start, uint32_t length);
uint32_t RangeStraddleComplaints(const char* name, uint32_t start, uint32_t length);
int TestOneRange(const char* name, uint32_t start, uint32_t length, uint8_t* capture, uint8_t* second,
                 uint8_t* snapshot, int logSuccess);
void SnapshotSpan(const ImageSpan& span, uint8_t* snapshot);
// 1 at the first differing byte, with its row, offset and both bytes.
int SpanDiffers(const ImageSpan& span, const uint8_t* snapshot, uint32_t* row, uint32_t* offset, uint8_t* before,
                uint8_t* after);
void RestoreSpan(const ImageSpan& span, const uint8_t* snapshot);
// 1 at the first differing byte, with its offset.
int BuffersDiffer(const uint8_t* a, const uint8_t* b, uint32_t length, uint32_t* offset);
