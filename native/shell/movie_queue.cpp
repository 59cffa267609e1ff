#include "shell/movie_queue.h"

#include <cstring>

#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "platform/lockstep.h"
#include "platform/smack.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "shell/palette_worker.h"

OriginalMovieRequest g_movieRequests[kMovieRequestSlots];
SmackHandle* g_movieOrphanedDecoder;

void EnterOriginalAdviserMovieLock() {
  EnterCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(g_adviserMovieCriticalSection));
}
void LeaveOriginalAdviserMovieLock() {
  LeaveCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(g_adviserMovieCriticalSection));
}

OriginalMovieRequest* OriginalMovieRequestSlot(int index) {
  return index >= 0 && index < kMovieRequestSlots ? &g_movieRequests[index] : nullptr;
}

namespace {

OriginalMovieRequest* Next(const OriginalMovieRequest* r) { return static_cast<OriginalMovieRequest*>(r->next); }
OriginalMovieRequest* Previous(const OriginalMovieRequest* r) {
  return static_cast<OriginalMovieRequest*>(r->previous);
}

bool SamePath(const OriginalMovieRequest* r, const char* path) {
  return r != nullptr && strncmp(reinterpret_cast<const char*>(r->path), path, kMoviePathField) == 0;
}

bool PathPlayingOrQueued(const char* path) {
  if (SamePath(g_currentMovie, path)) return true;
  for (OriginalMovieRequest* r = g_movieQueueHead; r != nullptr; r = Next(r))
    if (SamePath(r, path)) return true;
  return false;
}

}  // namespace

void UnlinkOriginalMovieRequest(OriginalMovieRequest* request) {
  if (request == nullptr) return;
  OriginalMovieRequest* next = Next(request);
  OriginalMovieRequest* previous = Previous(request);
  if (previous != nullptr) previous->next = next;
  if (next != nullptr) next->previous = previous;
  if (g_movieQueueHead == request) g_movieQueueHead = next;
  request->next = request->previous = nullptr;
}

void AppendOriginalMovieRequest(OriginalMovieRequest* request) {
  UnlinkOriginalMovieRequest(request);
  if (g_movieQueueHead == nullptr) {
    g_movieQueueHead = request;
    return;
  }
  OriginalMovieRequest* last = g_movieQueueHead;
  while (Next(last) != nullptr) last = Next(last);
  last->next = request;
  request->previous = last;
}

void PrependOriginalMovieRequest(OriginalMovieRequest* request) {
  UnlinkOriginalMovieRequest(request);
  request->next = g_movieQueueHead;
  if (g_movieQueueHead != nullptr) g_movieQueueHead->previous = request;
  g_movieQueueHead = request;
}

OriginalMovieRequest* AllocateOriginalMovieRequest() {
  for (int n = 0; n < kMovieRequestSlots; ++n) {
    OriginalMovieRequest* slot = &g_movieRequests[g_movieRequestPoolIndex % kMovieRequestSlots];
    g_movieRequestPoolIndex = static_cast<uint8_t>((g_movieRequestPoolIndex + 1) % kMovieRequestSlots);
    if ((slot->slotFlags & kMovieRequestInUse) == 0) {
      slot->slotFlags |= kMovieRequestInUse;
      return slot;
    }
  }
  return nullptr;
}

void RequestOriginalQueuedMovie(const char* path, int atFront, int hold, OriginalEntity* owner, int32_t maxDistance) {
  if (path == nullptr || path[0] == '\0') return;
  if ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationNoAdviserMovies) != 0) return;
  // Mended: the path field holds 29 characters; a longer path is refused,
  // not copied past the field.
  if (strnlen(path, kMoviePathField) >= kMoviePathField) {
    ReferenceLog("movie: path too long for the queue, dropped: %.64s", path);
    return;
  }
  {
    AdviserMovieLock lock;
    if (PathPlayingOrQueued(path)) return;
    OriginalMovieRequest* request = AllocateOriginalMovieRequest();
    if (request == nullptr) return;
    memset(request->path, 0, sizeof request->path);
    memcpy(request->path, path, strlen(path));
    request->owner = owner;
    if (hold) request->slotFlags |= kMovieRequestHold;
    request->maxDistance = static_cast<uint32_t>(maxDistance);
    if (atFront)
      PrependOriginalMovieRequest(request);
    else
      AppendOriginalMovieRequest(request);
  }
  ResumeOriginalPaletteWorker();
}

void CancelOriginalMovieRequestsForEntity(OriginalEntity* entity) {
  AdviserMovieLock lock;
  OriginalMovieRequest* r = g_movieQueueHead;
  while (r != nullptr) {
    OriginalMovieRequest* next = Next(r);
    if (r->owner == entity) UnlinkOriginalMovieRequest(r);
    r = next;
  }
}

void ResetOriginalMovieRequests(int closePlaying) {
  AdviserMovieLock lock;
  for (int i = 0; i < kMovieRequestSlots; ++i) {
    OriginalMovieRequest* slot = &g_movieRequests[i];
    if (closePlaying && slot == g_currentMovie) {
      CloseOriginalQueuedMovie(slot);
      g_currentMovie = nullptr;
    } else {
      // Mended: emptying the playing slot keeps its decoder for the worker
      // to close at its next pass, and the slot stops being the playing
      // one, so a new request in it is never closed as the old movie.
      if (slot == g_currentMovie) {
        if (g_movieOrphanedDecoder != nullptr) SmackClose(g_movieOrphanedDecoder);
        g_movieOrphanedDecoder = static_cast<SmackHandle*>(slot->movie);
        g_currentMovie = nullptr;
      }
      UnlinkOriginalMovieRequest(slot);
      memset(slot, 0, sizeof *slot);
    }
    slot->slotIndex = static_cast<uint8_t>(i);
  }
  g_movieQueueHead = nullptr;
}

void ResetOriginalMoviePresentation() {
  AdviserMovieLock lock;
  LoadOriginalDefaultMovieFrame();
  ResetOriginalMovieRequests(1);
}

void CloseAllOriginalMovieRequests() { ResetOriginalMovieRequests(1); }
