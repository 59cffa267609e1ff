#include "runtime/byte_reader.h"

#include <cstring>

ByteReader ByteReaderOver(const void* data, uint64_t size) {
  ByteReader reader{static_cast<const uint8_t*>(data), data != nullptr ? size : 0, 0, 0};
  return reader;
}

int ByteReaderOk(const ByteReader* reader) { return reader->failed == 0; }

uint64_t ByteReaderLeft(const ByteReader* reader) { return reader->size - reader->position; }

int RangeFits(uint64_t offset, uint64_t count, uint64_t size) { return offset <= size && count <= size - offset; }

int ByteReaderSeek(ByteReader* reader, uint64_t offset) {
  if (reader->failed || offset > reader->size) {
    reader->failed = 1;
    reader->position = reader->size;
    return 0;
  }
  reader->position = offset;
  return 1;
}

const uint8_t* ByteReaderView(ByteReader* reader, uint64_t count) {
  if (reader->failed || count > ByteReaderLeft(reader)) {
    reader->failed = 1;
    reader->position = reader->size;
    return nullptr;
  }
  const uint8_t* at = reader->data + reader->position;
  reader->position += count;
  return at;
}

int ByteReaderSkip(ByteReader* reader, uint64_t count) {
  ByteReaderView(reader, count);
  return !reader->failed;
}

int ByteReaderBytes(ByteReader* reader, void* out, uint64_t count) {
  const uint8_t* at = ByteReaderView(reader, count);
  if (reader->failed) {
    if (count > 0) memset(out, 0, count);
    return 0;
  }
  if (count > 0) memcpy(out, at, count);
  return 1;
}

uint8_t ByteReaderU8(ByteReader* reader) {
  const uint8_t* at = ByteReaderView(reader, 1);
  return at != nullptr ? at[0] : 0;
}

uint16_t ByteReaderU16(ByteReader* reader) {
  const uint8_t* at = ByteReaderView(reader, 2);
  return at != nullptr ? static_cast<uint16_t>(at[0] | at[1] << 8) : 0;
}

uint32_t ByteReaderU32(ByteReader* reader) {
  const uint8_t* at = ByteReaderView(reader, 4);
  if (at == nullptr) return 0;
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

int32_t ByteReaderI32(ByteReader* reader) { return static_cast<int32_t>(ByteReaderU32(reader)); }
