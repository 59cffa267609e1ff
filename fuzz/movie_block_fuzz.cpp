// The saved movie block's unpack on arbitrary bytes: the queue it leaves
// ends, is doubly linked, holds no slot twice and not the playing one, and
// no handle survives.
#include <cstdint>
#include <vector>

#include "fixtures/movie_block_writer.h"
#include "seed.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  MovieBlock looped = QueuedMovieBlock({"gfx/ad/a.smk", "gfx/ad/b.smk", "gfx/ad/c.smk"});
  looped.slots[2].next = 0;
  looped.current = 1;
  MovieBlock bad = QueuedMovieBlock({"gfx/ad/a.smk"});
  bad.head = 9;
  bad.slots[0].movie = 0x1234;
  const std::vector<uint8_t> seeds[] = {WriteMovieBlock(MovieBlock{}),
                                        WriteMovieBlock(QueuedMovieBlock({"gfx/ad/a.smk", "gfx/ad/b.smk"})),
                                        WriteMovieBlock(looped), WriteMovieBlock(bad)};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "blk", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!UnpackOriginalMovieBlock(data, size)) return 0;
  bool seen[kMovieRequestSlots] = {};
  int steps = 0;
  OriginalMovieRequest* previous = nullptr;
  for (auto* r = g_movieQueueHead; r != nullptr; r = static_cast<OriginalMovieRequest*>(r->next)) {
    int slot = static_cast<int>(r - g_movieRequests);
    if (slot < 0 || slot >= kMovieRequestSlots || seen[slot] || r == g_currentMovie || r->previous != previous)
      __builtin_trap();
    seen[slot] = true;
    previous = r;
    if (++steps > kMovieRequestSlots) __builtin_trap();
  }
  for (const auto& r : g_movieRequests)
    if (r.movie != nullptr) __builtin_trap();
  if (g_lastMoviePath[sizeof g_lastMoviePath - 1] != '\0') __builtin_trap();
  return 0;
}
