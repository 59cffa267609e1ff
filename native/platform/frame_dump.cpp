#include "platform/frame_dump.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "os/process_info.h"
#include "platform/platform_core.h"
#include "platform/presenter.h"
#include "platform/scaler.h"
#include "platform/shadow.h"
#include "platform/shadow_notify.h"
#include "runtime/format.h"

namespace {

int32_t g_dumpConfigured = -1;
char g_dumpDirectory[260];
uint32_t g_dumpFrames[256];
uint32_t g_dumpFrameCount;
uint32_t g_dumpEvery;
uint8_t g_dumpWriteFailureLogged;
int32_t g_traceRangeRead;
int32_t g_traceRangeOn;
uint32_t g_traceFirst;
uint32_t g_traceLast;
uint8_t g_replayOffNoted;

constexpr size_t kDumpPathSize = 292;  // paths are cut to 291 characters

int IsBlankOrComma(char c) { return c == ',' || c == ' ' || c == '\t'; }

// Reads a variable; a value that does not fit counts as unset.
int ReadVariable(const char* name, char* value, DWORD size) {
  DWORD length = GetEnvironmentVariableA(name, value, size);
  return length != 0 && length < size;
}

void ReadTraceRange() {
  g_traceRangeRead = 1;
  char value[64];
  if (!ReadVariable("SALTMARROW_HIRES_TRACE_FRAMES", value, sizeof value)) return;
  const char* end = nullptr;
  const char* p = value;
  while (*p == ' ') ++p;
  if (*p < '0' || *p > '9') return;
  uint32_t first = ParseFrameNumber(p, &end);
  if (*end != ',') return;
  p = end + 1;
  while (*p == ' ') ++p;
  if (*p < '0' || *p > '9') return;
  uint32_t last = ParseFrameNumber(p, &end);
  if (last < first) return;
  g_traceFirst = first;
  g_traceLast = last;
  g_traceRangeOn = 1;
}

void TraceBoundary(uint32_t n) {
  if (!g_traceRangeRead) ReadTraceRange();
  if (!g_traceRangeOn) return;
  if (n == g_traceFirst) ShadowTraceAll(1);
  if (g_traceLast != 0xFFFFFFFFu && n == g_traceLast + 1) ShadowTraceAll(0);
  if (n >= g_traceFirst && (n <= g_traceLast || n - 1 == g_traceLast))
    PlatformLog("present: frame boundary %lu", n);
}

void Configure() {
  g_dumpConfigured = 0;
  if (!ReadVariable("SALTMARROW_FRAME_DUMP", g_dumpDirectory, sizeof g_dumpDirectory)) return;
  static char list[8192];
  g_dumpFrameCount = ReadVariable("SALTMARROW_FRAME_DUMP_FRAMES", list, sizeof list)
                         ? ParseFrameList(list, g_dumpFrames, 256)
                         : 0;
  char every[32];
  g_dumpEvery = ReadVariable("SALTMARROW_FRAME_DUMP_EVERY", every, sizeof every) ? ParseFrameNumber(every, nullptr)
                                                                                 : 0;
  if (g_dumpEvery == 0 && g_dumpFrameCount == 0) return;
  mkdir(g_dumpDirectory, 0777);  // an existing one is fine; any other failure shows when a frame is written
  g_dumpConfigured = 1;
  PlatformLog("present: frame dump to %s (%lu listed frame(s)%s%lu)", g_dumpDirectory, g_dumpFrameCount, ", every ",
              g_dumpEvery);
}

int Wanted(uint32_t n) {
  if (g_dumpEvery != 0 && n % g_dumpEvery == 0) return 1;
  for (uint32_t i = 0; i < g_dumpFrameCount; ++i)
    if (g_dumpFrames[i] == n) return 1;
  return 0;
}

// A directory that cannot be written would log every dumped frame; once
// tells the same.
void WriteOrLog(const char* name, uint32_t n, const PresentBuffers& buffers, uint32_t width, uint32_t height) {
  char path[kDumpPathSize];
  OriginalSnprintf(path, sizeof path, "%s/%s_%06lu.bmp", g_dumpDirectory, name, n);
  if (WriteBmp(path, buffers.pixels, width, height, width)) return;
  if (g_dumpWriteFailureLogged) return;
  g_dumpWriteFailureLogged = 1;
  PlatformLog("present: frame %lu: could not write %s", n, path);
}

void Dump(uint32_t n) {
  ShimSurface* surface = nullptr;
  uint32_t width = 0, height = 0;
  int32_t pitch = 0;
  uint8_t colours[1024];
  uint8_t* copy = PresentCopySource(&surface, &width, &height, &pitch, colours);
  PresentBuffers buffers{};
  uint32_t outWidth = 0, outHeight = 0;
  int composed = copy != nullptr && ComposeFrame(&buffers, surface, copy, pitch, width, height, colours, &outWidth,
                                                 &outHeight);
  free(copy);
  if (!composed) {
    PlatformLog("present: frame %lu not dumped (no primary yet)", n);
  } else {
    WriteOrLog("frame", n, buffers, outWidth, outHeight);
    int scale = ShadowScale();
    if (ShadowEnabled() && ShadowCopyOverlayMask(surface, outWidth / scale, outHeight / scale, buffers.pixels))
      WriteOrLog("overlay", n, buffers, outWidth, outHeight);
  }
  FreeBuffers(&buffers);
}

void Put16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

void Put32(uint8_t* p, uint32_t v) {
  Put16(p, v);
  Put16(p + 2, v >> 16);
}

}  // namespace

uint32_t ParseFrameNumber(const char* text, const char** end) {
  uint64_t value = 0;
  const char* p = text;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + static_cast<uint64_t>(*p - '0');
    if (value > 0xFFFFFFFFu) value = 0xFFFFFFFFu;
  }
  if (end != nullptr) *end = p;
  return static_cast<uint32_t>(value);
}

uint32_t ParseFrameList(const char* text, uint32_t* out, uint32_t max) {
  uint32_t count = 0;
  const char* p = text;
  while (IsBlankOrComma(*p)) ++p;
  while (count < max && *p >= '0' && *p <= '9') {
    out[count++] = ParseFrameNumber(p, &p);
    while (IsBlankOrComma(*p)) ++p;
  }
  return count;
}

// Layout of the file, little-endian:
//   0  2  "BM"                 14  4  header size 40
//   2  4  file size            18  4  width
//   6  4  reserved 0           22  4  height (positive: bottom-up rows)
//  10  4  pixel offset 54      26  2  planes 1; 28 2 bits 24
//  30  4  compression 0        34  4  image size; 38..53 zero
//  54     rows, last picture row first, blue green red, padded to 4 bytes
int WriteBmp(const char* path, const uint32_t* pixels, uint32_t width, uint32_t height, uint32_t stride) {
  uint32_t rowBytes = (width * 3 + 3) & ~3u;
  auto* row = static_cast<uint8_t*>(calloc(rowBytes == 0 ? 1 : rowBytes, 1));
  if (row == nullptr) return 0;
  FILE* file = fopen(path, "wb");
  if (file == nullptr) {
    free(row);
    return 0;
  }
  uint8_t header[54] = {'B', 'M'};
  Put32(header + 2, 54 + rowBytes * height);
  Put32(header + 10, 54);
  Put32(header + 14, 40);
  Put32(header + 18, width);
  Put32(header + 22, height);
  Put16(header + 26, 1);
  Put16(header + 28, 24);
  Put32(header + 34, rowBytes * height);
  fwrite(header, 1, sizeof header, file);
  for (uint32_t y = height; y-- > 0;) {
    const uint32_t* source = pixels + static_cast<uint64_t>(y) * stride;
    for (uint32_t x = 0; x < width; ++x) {
      row[3 * x] = static_cast<uint8_t>(source[x]);
      row[3 * x + 1] = static_cast<uint8_t>(source[x] >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(source[x] >> 16);
    }
    fwrite(row, 1, rowBytes, file);
  }
  fclose(file);
  free(row);
  return 1;
}

void PresentDumpFrame(uint32_t n) {
  TraceBoundary(n);
  if (g_dumpConfigured < 0) Configure();
  if (g_dumpConfigured == 1 && Wanted(n)) Dump(n);
}

void FrameDumpNoteReplayOff() {
  char directory[sizeof g_dumpDirectory];
  if (g_replayOffNoted || !ReadVariable("SALTMARROW_FRAME_DUMP", directory, sizeof directory)) return;
  g_replayOffNoted = 1;
  PlatformLog("present: frame dumps are taken at the record/replay frame boundary; set SALTMARROW_RECORD or "
              "SALTMARROW_REPLAY to dump frames");
}

void FrameDumpReset() {
  g_replayOffNoted = 0;
  g_dumpConfigured = -1;
  g_dumpFrameCount = 0;
  g_dumpEvery = 0;
  g_dumpWriteFailureLogged = 0;
  g_traceRangeRead = 0;
  g_traceRangeOn = 0;
}
