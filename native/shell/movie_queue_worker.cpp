// The worker's side of the adviser movie queue: starting the head of the
// queue and decoding the playing movie into the picture.
#include <cstring>

#include "audio/image_vars.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "platform/replay/recorded_hooks.h"
#include "platform/smack.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"

namespace {

constexpr uint32_t kSmackAllTracks = 0xFE000;
constexpr uint32_t kSmackAllTracksWithVolume = 0xFE040;
constexpr uint32_t kSmackCentrePan = 0x8000;

MovieQueueServices g_movieQueueServices;

uint32_t Flags() { return __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE); }

bool MusicEnabled() { return g_movieQueueServices.musicEnabled != nullptr && g_movieQueueServices.musicEnabled() != 0; }

SmackHandle* Movie(const OriginalMovieRequest* r) { return static_cast<SmackHandle*>(r->movie); }

bool OwnerTooFar(const OriginalMovieRequest* r) {
  auto* owner = static_cast<const OriginalEntity*>(r->owner);
  if (owner == nullptr || g_movieQueueServices.flagshipDistance == nullptr) return false;
  uint32_t distance = 0;
  if (!g_movieQueueServices.flagshipDistance(owner->x, owner->y, &distance)) return false;
  return distance > r->maxDistance;
}

// The playing slot is also read by other threads' polls, hence the atomic stores.
void OpenPlaying(OriginalMovieRequest* r) {
  __atomic_store_n(&g_currentMovie, r, __ATOMIC_RELEASE);
  UnlinkOriginalMovieRequest(r);
  bool sound = g_audioEnabled != 0 && MusicEnabled();
  r->movie = SmackOpen(reinterpret_cast<const char*>(r->path), sound ? kSmackAllTracksWithVolume : 0, 0);
  g_movieWatchdogTimestamp = timeGetTime();
  if (MusicEnabled() && r->movie != nullptr) ApplyOriginalMovieTrackVolume(Movie(r));
}

// The playing movie ended, stalled or never opened.
void EndPlaying() {
  OriginalMovieRequest* r = g_currentMovie;
  CloseOriginalQueuedMovie(r);
  memcpy(g_lastMoviePath, r->path, sizeof r->path);
  g_lastMoviePath[sizeof r->path] = '\0';
  __atomic_store_n(&g_currentMovie, nullptr, __ATOMIC_RELEASE);
}

}  // namespace

void SetMovieQueueServices(const MovieQueueServices& services) { g_movieQueueServices = services; }

void CloseOriginalQueuedMovie(OriginalMovieRequest* request) {
  if (request == nullptr) return;
  if (request->movie != nullptr) SmackClose(Movie(request));
  request->movie = nullptr;
  request->owner = nullptr;
  request->maxDistance = 0;
  request->slotFlags &= static_cast<uint8_t>(~kMovieRequestInUse);
}

void ApplyOriginalMovieTrackVolume(SmackHandle* movie) {
  if (movie != nullptr && SmackSoundInTrack(movie, kSmackAllTracks))
    SmackVolumePan(movie, kSmackAllTracks, static_cast<uint32_t>(g_speechVolume) * 3, kSmackCentrePan);
}

int StartOriginalQueuedMovies() {
  AdviserMovieLock lock;
  if ((Flags() & kPresentationSwitching) != 0) return 0;
  while (OriginalMovieRequest* head = g_movieQueueHead) {
    // Requests of a loading screen are dropped, as are cues whose ship has
    // sailed out of range.
    if (OwnerTooFar(head) || (Flags() & kPresentationLoadingScreen) != 0) {
      UnlinkOriginalMovieRequest(head);
      continue;
    }
    OpenPlaying(head);
    return 1;
  }
  return 0;
}

int UpdateOriginalQueuedMovie() {
  AdviserMovieLock lock;
  if (g_movieOrphanedDecoder != nullptr) {
    SmackClose(g_movieOrphanedDecoder);
    g_movieOrphanedDecoder = nullptr;
  }
  OriginalMovieRequest* r = g_currentMovie;
  if (r == nullptr) return 0;
  SmackHandle* movie = Movie(r);
  if (movie == nullptr) {
    EndPlaying();
    return 0;
  }
  if (SmackWait(movie) == 0) {
    g_movieWatchdogTimestamp = timeGetTime();
    SmackToBuffer(movie, 0, 0, kMoviePictureWidth, kMoviePictureHeight, g_movieThumbnailPixels, 0);
    SmackDoFrame(movie);
    if (movie->game.frameNumber + 1 < movie->game.header[kSmackWordFrames]) {
      SmackNextFrame(movie);
      return 1;
    }
    EndPlaying();
    return 0;
  }
  if (timeGetTime() - g_movieWatchdogTimestamp < kMovieStallMs) return 1;
  EndPlaying();
  return 0;
}
