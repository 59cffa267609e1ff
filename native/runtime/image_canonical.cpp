// The canonical form's direct look-up. What the search adds to a value
// changes only at a row's first byte, one byte past its end, at a game
// function's address and the byte after it, and at the data bounds: the
// breakpoints. Their span is cut into blocks; a block with a breakpoint
// inside gets an answer per byte, and the blocks without one share one run
// of answers per answer. Each answer is the search's own at the first byte
// of its stretch, so the tables only ever answer what the search would; when
// they cannot be built every value goes to the search.
#include <algorithm>
#include <cstdlib>

#include "runtime/image.h"
#include "runtime/image_state.h"

namespace {

// Every value goes to the search: the state before the tables are built.
constexpr CanonicalLookup kSearchOnly = {nullptr, nullptr, nullptr, 0, 0};

}  // namespace

namespace image_state {
CanonicalLookup g_canonicalLookup = kSearchOnly;
}  // namespace image_state

using namespace image_state;

namespace {

// The addresses where the search's answer may change, sorted, each once.
uint64_t CollectBreakpoints(uint64_t* points) {
  const OriginalImageTables& tables = *g_tables;
  uint64_t n = 0;
  points[n++] = g_dataLow;
  points[n++] = g_dataHigh + 1;
  for (uint32_t i = 0; i < tables.globalCount; ++i) {
    points[n++] = tables.globals[i].nativeAddress;
    points[n++] = tables.globals[i].nativeAddress + tables.globals[i].naturalSize + 1;
  }
  for (uint32_t i = 0; i < g_codeCount; ++i) {
    points[n++] = tables.codeSymbols[i].nativeFunction;
    points[n++] = tables.codeSymbols[i].nativeFunction + 1;
  }
  std::sort(points, points + n);
  return static_cast<uint64_t>(std::unique(points, points + n) - points);
}

void* Allocate(uint64_t count, uint64_t size) { return std::malloc(std::max<uint64_t>(count, 1) * size); }

// The distinct amounts the search adds from each breakpoint on, sorted (0
// first: below the first breakpoint and above the last nothing is added);
// stretch[i] becomes the index of breakpoint i's amount. 0 when they do not
// fit the 16-bit answers or no scratch could be had.
uint64_t CollectDeltas(const uint64_t* points, uint64_t count, uint64_t* deltas, uint16_t* stretch) {
  auto* amounts = static_cast<uint64_t*>(Allocate(count, sizeof(uint64_t)));  // each point's, searched once
  if (amounts == nullptr) return 0;
  for (uint64_t i = 0; i < count; ++i) amounts[i] = GlobalsCanonicalWordBySearch(points[i]) - points[i];
  deltas[0] = 0;
  std::copy(amounts, amounts + count, deltas + 1);
  std::sort(deltas, deltas + count + 1);
  uint64_t distinct = static_cast<uint64_t>(std::unique(deltas, deltas + count + 1) - deltas);
  if (distinct > UINT16_MAX) distinct = 0;
  for (uint64_t i = 0; i < count && distinct > 0; ++i)
    stretch[i] = static_cast<uint16_t>(std::lower_bound(deltas, deltas + distinct, amounts[i]) - deltas);
  std::free(amounts);
  return distinct;
}

// The blocks over the breakpoints: each points at the first of its
// kCanonicalBlockBytes answers. A block where nothing changes shares the run
// of its one answer with every such block. With answers null it only counts
// the answers needed; runs: per distinct answer, where its run starts
// (kNoRun until one is needed).
struct Breakpoints {
  const uint64_t* points;
  const uint16_t* stretch;
  uint64_t count;
  uint64_t low;
};
constexpr uint32_t kNoRun = ~uint32_t{0};

uint64_t FillBlocks(const Breakpoints& b, uint64_t blockCount, uint32_t* runs, const uint16_t** blocks, uint16_t* answers) {
  uint64_t used = 0, at = 0;  // at: the first breakpoint above the block's start
  uint16_t current = 0;       // the answer at the block's start
  auto runOf = [&](uint16_t answer) {
    if (runs[answer] == kNoRun) {
      runs[answer] = static_cast<uint32_t>(used);
      if (answers != nullptr) std::fill(answers + used, answers + used + kCanonicalBlockBytes, answer);
      used += kCanonicalBlockBytes;
    }
    return runs[answer];
  };
  for (uint64_t k = 0; k < blockCount; ++k) {
    uint64_t start = b.low + k * kCanonicalBlockBytes;
    while (at < b.count && b.points[at] <= start) current = b.stretch[at++];
    if (at == b.count || b.points[at] >= start + kCanonicalBlockBytes) {
      uint32_t run = runOf(current);
      if (blocks != nullptr) blocks[k] = answers + run;
      continue;
    }
    if (answers != nullptr) {
      blocks[k] = answers + used;
      uint64_t next = at;
      uint16_t answer = current;
      for (uint64_t byte = 0; byte < kCanonicalBlockBytes; ++byte) {
        while (next < b.count && b.points[next] <= start + byte) answer = b.stretch[next++];
        answers[used + byte] = answer;
      }
    }
    used += kCanonicalBlockBytes;
  }
  uint32_t outside = runOf(0);  // nothing is added outside the span
  if (blocks != nullptr) blocks[blockCount] = answers + outside;
  return used;
}

// The tables from the breakpoints, or 0 (nothing kept) when they would not fit.
int BuildFrom(const uint64_t* points, uint64_t count, uint64_t* deltas, uint16_t* stretch) {
  uint64_t distinct = CollectDeltas(points, count, deltas, stretch);
  if (distinct == 0 || stretch[count - 1] != 0) return 0;  // past the span the value must stay as it is
  Breakpoints b = {points, stretch, count, points[0] & ~(kCanonicalBlockBytes - 1)};
  uint64_t blockCount = ((points[count - 1] - b.low) >> kCanonicalBlockShift) + 1;
  auto* runs = static_cast<uint32_t*>(Allocate(distinct, sizeof(uint32_t)));
  if (runs == nullptr) return 0;
  std::fill(runs, runs + distinct, kNoRun);
  uint64_t answerCount = FillBlocks(b, blockCount, runs, nullptr, nullptr);
  auto* blocks = static_cast<const uint16_t**>(Allocate(blockCount + 1, sizeof(uint16_t*)));
  auto* answers = static_cast<uint16_t*>(Allocate(answerCount, sizeof(uint16_t)));
  auto* kept = static_cast<uint64_t*>(Allocate(distinct, sizeof(uint64_t)));
  int built = answerCount < kNoRun && blocks != nullptr && answers != nullptr && kept != nullptr;
  if (built) {
    std::fill(runs, runs + distinct, kNoRun);
    FillBlocks(b, blockCount, runs, blocks, answers);
    std::copy(deltas, deltas + distinct, kept);
    g_canonicalLookup = {blocks, answers, kept, b.low, blockCount};
  } else {
    std::free(blocks);
    std::free(answers);
    std::free(kept);
  }
  std::free(runs);
  return built;
}

}  // namespace

void ImageCanonicalBuild() {
  ImageCanonicalReset();
  const OriginalImageTables& tables = *g_tables;
  if (tables.globalCount == 0) return;
  uint64_t most = 2 * (uint64_t{tables.globalCount} + g_codeCount) + 2;
  auto* points = static_cast<uint64_t*>(Allocate(most, sizeof(uint64_t)));
  auto* deltas = static_cast<uint64_t*>(Allocate(most + 1, sizeof(uint64_t)));
  auto* stretch = static_cast<uint16_t*>(Allocate(most, sizeof(uint16_t)));
  if (points != nullptr && deltas != nullptr && stretch != nullptr)
    BuildFrom(points, CollectBreakpoints(points), deltas, stretch);
  std::free(points);
  std::free(deltas);
  std::free(stretch);
}

void ImageCanonicalReset() {
  std::free(const_cast<const uint16_t**>(g_canonicalLookup.blocks));
  std::free(const_cast<uint16_t*>(g_canonicalLookup.answers));
  std::free(const_cast<uint64_t*>(g_canonicalLookup.deltas));
  g_canonicalLookup = kSearchOnly;
}

uint64_t GlobalsCanonicalWord(uint64_t value) {
  const CanonicalLookup& t = g_canonicalLookup;
  return t.blockCount > 0 ? CanonicalWordFromTables(t, value) : GlobalsCanonicalWordBySearch(value);
}
