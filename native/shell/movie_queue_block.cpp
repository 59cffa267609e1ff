// The saved movie block, 460 bytes:
//   0    8 x 52  the requests (OriginalMovieRequest file form; next and
//                previous as slot indices, -1 none; the handle 0)
//   416  i32     the queue head's slot, -1 none
//   420  i32     the playing request's slot, -1 none
//   424  u32     a word of other shell state, kept as read
//   428  char[31] g_lastMoviePath
//   459  u8      g_movieRequestPoolIndex
#include <cstring>

#include "runtime/records.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"

namespace {

constexpr size_t kHeadAt = kMovieRequestSlots * kFileSize_OriginalMovieRequest;
constexpr size_t kCurrentAt = kHeadAt + 4;
constexpr size_t kShellWordAt = kCurrentAt + 4;
constexpr size_t kLastPathAt = kShellWordAt + 4;
constexpr size_t kPoolIndexAt = kLastPathAt + sizeof g_lastMoviePath;
static_assert(kPoolIndexAt + 1 == kMovieBlockSize);

// Offsets of the two links inside a request's file form.
constexpr size_t kNextAt = 0;
constexpr size_t kPreviousAt = 4;
constexpr size_t kMovieAt = 40;

int32_t SlotOf(const void* request) {
  for (int i = 0; i < kMovieRequestSlots; ++i)
    if (request == &g_movieRequests[i]) return i;
  return -1;
}

// Mended: indices come from a file; anything outside -1..7 reads as none.
OriginalMovieRequest* RequestAt(const uint8_t* at) {
  return OriginalMovieRequestSlot(static_cast<int32_t>(ReadDiskU32(at)));
}

// Mended: links read from a file may loop or disagree; the queue is what
// the head's next links reach, each slot once, without the playing
// request, doubly linked again. A consistent queue is unchanged.
void RepairQueueLinks() {
  OriginalMovieRequest* order[kMovieRequestSlots];
  bool seen[kMovieRequestSlots] = {};
  if (g_currentMovie != nullptr) seen[SlotOf(g_currentMovie)] = true;
  int count = 0;
  for (auto* r = g_movieQueueHead; r != nullptr && !seen[SlotOf(r)]; r = static_cast<OriginalMovieRequest*>(r->next)) {
    seen[SlotOf(r)] = true;
    order[count++] = r;
  }
  for (auto& r : g_movieRequests) r.next = r.previous = nullptr;
  for (int i = 0; i < count; ++i) {
    order[i]->previous = i > 0 ? order[i - 1] : nullptr;
    order[i]->next = i + 1 < count ? order[i + 1] : nullptr;
  }
  g_movieQueueHead = count > 0 ? order[0] : nullptr;
}

}  // namespace

void PackOriginalMovieBlock(uint8_t* block) {
  AdviserMovieLock lock;
  memset(block, 0, kMovieBlockSize);
  for (int i = 0; i < kMovieRequestSlots; ++i) {
    const OriginalMovieRequest* r = &g_movieRequests[i];
    uint8_t* at = block + i * kFileSize_OriginalMovieRequest;
    Pack_OriginalMovieRequest(at, r);
    WriteDiskU32(at + kNextAt, static_cast<uint32_t>(SlotOf(r->next)));
    WriteDiskU32(at + kPreviousAt, static_cast<uint32_t>(SlotOf(r->previous)));
    WriteDiskU32(at + kMovieAt, 0);
  }
  WriteDiskU32(block + kHeadAt, static_cast<uint32_t>(SlotOf(g_movieQueueHead)));
  WriteDiskU32(block + kCurrentAt, static_cast<uint32_t>(SlotOf(g_currentMovie)));
  WriteDiskU32(block + kShellWordAt, g_movieBlockShellWord);
  memcpy(block + kLastPathAt, g_lastMoviePath, sizeof g_lastMoviePath);
  block[kPoolIndexAt] = g_movieRequestPoolIndex;
}

int UnpackOriginalMovieBlock(const uint8_t* block, size_t size) {
  if (block == nullptr || size != kMovieBlockSize) return 0;
  AdviserMovieLock lock;
  for (int i = 0; i < kMovieRequestSlots; ++i) {
    OriginalMovieRequest* r = &g_movieRequests[i];
    const uint8_t* at = block + i * kFileSize_OriginalMovieRequest;
    Unpack_OriginalMovieRequest(r, at);
    r->next = RequestAt(at + kNextAt);
    r->previous = RequestAt(at + kPreviousAt);
    r->movie = nullptr;
  }
  g_movieQueueHead = RequestAt(block + kHeadAt);
  g_currentMovie = RequestAt(block + kCurrentAt);
  RepairQueueLinks();
  g_movieBlockShellWord = ReadDiskU32(block + kShellWordAt);
  memcpy(g_lastMoviePath, block + kLastPathAt, sizeof g_lastMoviePath);
  g_lastMoviePath[sizeof g_lastMoviePath - 1] = '\0';
  g_movieRequestPoolIndex = block[kPoolIndexAt];
  return 1;
}
