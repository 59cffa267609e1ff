// The one bounded reader every file format is read through: a position, an
// end and a sticky failure flag. A read past the end fails, yields zeros and
// leaves the position at the end; once failed, every later read fails too,
// so a reader checks ok() once after a run of reads.
#pragma once

#include <cstddef>
#include <cstdint>

struct ByteReader {
  const uint8_t* data;
  uint64_t size;
  uint64_t position;
  int failed;
};

ByteReader ByteReaderOver(const void* data, uint64_t size);
int ByteReaderOk(const ByteReader* reader);
uint64_t ByteReaderLeft(const ByteReader* reader);
// Moves to an absolute offset; an offset past the end fails.
int ByteReaderSeek(ByteReader* reader, uint64_t offset);
int ByteReaderSkip(ByteReader* reader, uint64_t count);
uint8_t ByteReaderU8(ByteReader* reader);
uint16_t ByteReaderU16(ByteReader* reader);
uint32_t ByteReaderU32(ByteReader* reader);
int32_t ByteReaderI32(ByteReader* reader);
// Copies count bytes out; on failure the output is zero-filled.
int ByteReaderBytes(ByteReader* reader, void* out, uint64_t count);
// The next count bytes in place (advancing), or null when they are not all there.
const uint8_t* ByteReaderView(ByteReader* reader, uint64_t count);
// 1 when [offset, offset + count) lies inside a buffer of size bytes, in
// 64-bit arithmetic so no sum from a file can wrap.
int RangeFits(uint64_t offset, uint64_t count, uint64_t size);
