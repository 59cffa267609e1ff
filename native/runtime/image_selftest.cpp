#include "runtime/image_selftest.h"

#include <cstdlib>
#include <cstring>

#include "os/process_info.h"
#include "runtime/file_image_ranges.h"
#include "runtime/format.h"
#include "runtime/image.h"
#include "runtime/image_state.h"
#include "runtime/log.h"

namespace {

constexpr const char* kSelfTestVariable = "SALTMARROW_IMAGE_SELFTEST";
constexpr uint32_t kDataImageLength = kOriginalDataImageEnd - kOriginalDataImageStart;

bool SelfTestAsked() {
  char value[8];
  DWORD length = GetEnvironmentVariableA(kSelfTestVariable, value, sizeof value);
  return length > 0 && length < sizeof value && value[0] == '1';
}

const OriginalGlobalEntry& Row(uint32_t row) { return ActiveImageTables().globals[row]; }

struct Sizes {
  uint32_t capture;
  uint32_t snapshot;
};

Sizes MeasureBuffers() {
  Sizes sizes = {kImageChunkBytes, 1};
  ImageSpan span;
  const OriginalImageTables& tables = ActiveImageTables();
  for (uint32_t i = 0; i < tables.saveRangeCount; ++i) {
    const OriginalSaveRange& range = tables.saveRanges[i];
    if (range.length > sizes.capture) sizes.capture = range.length;
    SpanOfRange(&span, range.start, range.length);
    if (span.naturalBytes > sizes.snapshot) sizes.snapshot = span.naturalBytes;
  }
  for (uint32_t offset = 0; offset < kDataImageLength; offset += kImageChunkBytes) {
    SpanOfRange(&span, kOriginalDataImageStart + offset, kImageChunkBytes);
    if (span.naturalBytes > sizes.snapshot) sizes.snapshot = span.naturalBytes;
  }
  return sizes;
}

// The first layout row whose address + 4 lies above the address.
uint32_t FirstSlotCandidate(uint32_t address) {
  const OriginalImageTables& tables = ActiveImageTables();
  uint32_t low = 0, high = tables.layoutMapCount;
  while (low < high) {
    uint32_t middle = low + (high - low) / 2;
    if (static_cast<uint64_t>(tables.layoutMap[middle].imageAddress) + 4 > address)
      high = middle;
    else
      low = middle + 1;
  }
  return low;
}

struct Counts {
  uint32_t rangesPassed = 0;
  uint32_t rangesFailed = 0;
  uint32_t chunksTested = 0;
  uint32_t chunksFailed = 0;
  uint32_t complaints = 0;
};

void TestSaveRanges(Counts& counts, uint8_t* capture, uint8_t* second, uint8_t* snapshot) {
  const OriginalImageTables& tables = ActiveImageTables();
  for (uint32_t i = 0; i < tables.saveRangeCount; ++i) {
    const OriginalSaveRange& range = tables.saveRanges[i];
    counts.complaints += RangeStraddleComplaints(range.name, range.start, range.length);
    if (TestOneRange(range.name, range.start, range.length, capture, second, snapshot, 1))
      ++counts.rangesPassed;
    else
      ++counts.rangesFailed;
  }
}

void TestDataImage(Counts& counts, uint8_t* capture, uint8_t* second, uint8_t* snapshot) {
  for (uint32_t offset = 0; kOriginalDataImageStart + offset < kOriginalDataImageEnd;) {
    uint32_t chunk = OriginalImageRangeChunk(0, offset, kDataImageLength);
    char name[48];
    ++counts.chunksTested;
    OriginalSnprintf(name, sizeof name, "data image chunk %lu", counts.chunksTested);
    uint32_t start = kOriginalDataImageStart + offset;
    counts.complaints += RangeStraddleComplaints(name, start, chunk);
    if (!TestOneRange(name, start, chunk, capture, second, snapshot, 0)) ++counts.chunksFailed;
    offset += chunk;
  }
}

}  // namespace

void SpanOfRange(ImageSpan* span, uint32_t start, uint32_t length) {
  const OriginalImageTables& tables = ActiveImageTables();
  long found = FindImageRow(start);
  uint32_t row = found < 0 ? 0 : static_cast<uint32_t>(found);
  uint64_t end = static_cast<uint64_t>(start) + length;
  *span = {row, 0, 0};
  for (; row < tables.globalCount && Row(row).imageAddress < end; ++row) {
    if (static_cast<uint64_t>(Row(row).imageAddress) + GlobalsOriginalExtent(row) <= start) {
      if (span->count == 0) span->first = row + 1;
      continue;
    }
    span->count = row - span->first + 1;
    span->naturalBytes += Row(row).naturalSize;
  }
}

uint32_t RangeStraddleComplaints(const char* name, uint32_t start, uint32_t length) {
  uint32_t complaints = 0;
  if (start % 4 != 0 || length % 4 != 0) {
    ReferenceLog("image-selftest: %-38s 0x%08lx 0x%-6lx NOT DWORD ALIGNED (start%%4=%lu, bytes%%4=%lu): it may "
                 "straddle a pointer slot",
                 name, start, length, start % 4, length % 4);
    ++complaints;
  }
  const OriginalImageTables& tables = ActiveImageTables();
  uint64_t end = static_cast<uint64_t>(start) + length;
  for (uint32_t i = FirstSlotCandidate(start); i < tables.layoutMapCount && tables.layoutMap[i].imageAddress < end;
       ++i) {
    const OriginalLayoutRow& row = tables.layoutMap[i];
    if (row.kind != 1 || (row.imageAddress >= start && row.imageAddress + 4ull <= end)) continue;
    ReferenceLog("image-selftest: %-38s 0x%08lx 0x%-6lx STRADDLES the pointer slot at 0x%08lx: those bytes capture "
                 "as 0 and never restore",
                 name, start, length, row.imageAddress);
    ++complaints;
  }
  return complaints;
}

void SnapshotSpan(const ImageSpan& span, uint8_t* snapshot) {
  for (uint32_t i = 0; i < span.count; ++i) {
    const OriginalGlobalEntry& row = Row(span.first + i);
    memcpy(snapshot, reinterpret_cast<const void*>(row.nativeAddress), row.naturalSize);
    snapshot += row.naturalSize;
  }
}

int SpanDiffers(const ImageSpan& span, const uint8_t* snapshot, uint32_t* row, uint32_t* offset, uint8_t* before,
                uint8_t* after) {
  for (uint32_t i = 0; i < span.count; ++i) {
    const OriginalGlobalEntry& entry = Row(span.first + i);
    const auto* now = reinterpret_cast<const uint8_t*>(entry.nativeAddress);
    for (uint32_t b = 0; b < entry.naturalSize; ++b) {
      if (now[b] == snapshot[b]) continue;
      *row = span.first + i;
      *offset = b;
      *before = snapshot[b];
      *after = now[b];
      return 1;
    }
    snapshot += entry.naturalSize;
  }
  return 0;
}

void RestoreSpan(const ImageSpan& span, const uint8_t* snapshot) {
  for (uint32_t i = 0; i < span.count; ++i) {
    const OriginalGlobalEntry& row = Row(span.first + i);
    memcpy(reinterpret_cast<void*>(row.nativeAddress), snapshot, row.naturalSize);
    snapshot += row.naturalSize;
  }
}

int BuffersDiffer(const uint8_t* a, const uint8_t* b, uint32_t length, uint32_t* offset) {
  for (uint32_t i = 0; i < length; ++i) {
    if (a[i] == b[i]) continue;
    *offset = i;
    return 1;
  }
  return 0;
}

int TestOneRange(const char* name, uint32_t start, uint32_t length, uint8_t* capture, uint8_t* second,
                 uint8_t* snapshot, int logSuccess) {
  ImageSpan span;
  SpanOfRange(&span, start, length);
  SnapshotSpan(span, snapshot);
  memset(capture, 0, length);
  GlobalsImageRangeCapture(start, length, capture);
  GlobalsImageRangeRestore(start, length, capture);
  int passed = 1;
  uint32_t row = 0, offset = 0;
  uint8_t before = 0, after = 0;
  if (SpanDiffers(span, snapshot, &row, &offset, &before, &after)) {
    ReferenceLog("image-selftest: %-38s 0x%08lx 0x%-6lx RESTORE CHANGED %s+0x%lx: 0x%02x -> 0x%02x (the snapshot is "
                 "put back)",
                 name, start, length, Row(row).name, offset, before, after);
    RestoreSpan(span, snapshot);
    passed = 0;
  }
  memset(second, 0, length);
  GlobalsImageRangeCapture(start, length, second);
  if (BuffersDiffer(capture, second, length, &offset)) {
    ReferenceLog("image-selftest: %-38s 0x%08lx 0x%-6lx CAPTURE DIFFERS at +0x%lx: 0x%02x vs 0x%02x", name, start,
                 length, offset, capture[offset], second[offset]);
    passed = 0;
  }
  if (passed && logSuccess)
    ReferenceLog("image-selftest: %-38s 0x%08lx 0x%-6lx OK (%lu variable(s))", name, start, length, span.count);
  return passed;
}

void RunImageTranslationSelfTest() {
  if (!SelfTestAsked()) return;
  Sizes sizes = MeasureBuffers();
  uint32_t ranges = ActiveImageTables().saveRangeCount;
  auto* capture = static_cast<uint8_t*>(malloc(sizes.capture));
  auto* second = static_cast<uint8_t*>(malloc(sizes.capture));
  auto* snapshot = static_cast<uint8_t*>(malloc(sizes.snapshot));
  if (capture == nullptr || second == nullptr || snapshot == nullptr) {
    ReferenceLog("image-selftest: out of memory (%lu + %lu + %lu bytes); skipped", sizes.capture, sizes.capture,
                 sizes.snapshot);
  } else {
    ReferenceLog("image-selftest: %s=1; %lu save range(s) then the whole data image 0x%08lx..0x%08lx in 0x%lx chunks, "
                 "%s layout",
                 kSelfTestVariable, ranges, kOriginalDataImageStart, kOriginalDataImageEnd, kImageChunkBytes,
                 kOriginalGlobalsNaturalLayout ? "natural" : "image (the memcpy identity)");
    Counts counts;
    TestSaveRanges(counts, capture, second, snapshot);
    TestDataImage(counts, capture, second, snapshot);
    bool clean = counts.rangesFailed == 0 && counts.chunksFailed == 0 && counts.complaints == 0;
    ReferenceLog("image-selftest: %lu of %lu save range(s) OK, %lu of %lu data-image chunk(s) OK, %lu straddled "
                 "pointer slot(s); %s",
                 counts.rangesPassed, ranges, counts.chunksTested - counts.chunksFailed, counts.chunksTested,
                 counts.complaints,
                 clean ? "the translation round-trips" : "SOME RANGES DID NOT ROUND-TRIP (logged above; the run continues)");
  }
  free(capture);
  free(second);
  free(snapshot);
}
