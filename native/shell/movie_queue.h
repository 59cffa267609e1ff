// The adviser movie queue: game code asks for a movie by path, the request
// waits in one of 8 slots, and the palette and movie worker plays the queued
// movies one after another into the shared 76 x 96 picture that screens
// draw through a bound control. Everything here holds the adviser movie lock.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/ui_root_types.h"
#include "platform/ddraw_types.h"
#include "platform/smack_handle.h"
#include "runtime/records.h"

constexpr int kMovieRequestSlots = 8;
constexpr uint8_t kMovieRequestInUse = 0x02;
constexpr uint8_t kMovieRequestHold = 0x08;
constexpr uint32_t kMoviePictureWidth = 76;
constexpr uint32_t kMoviePictureHeight = 96;
constexpr uint32_t kMoviePathField = sizeof(OriginalMovieRequest::path);
// The saved movie block: 8 requests, head and current slot, a word of other
// shell state, the last path and the slot search index.
constexpr size_t kMovieBlockSize = 460;
// A movie whose next frame has not come for this long is closed.
constexpr uint32_t kMovieStallMs = 2000;
// Ship encounter cues: the distance from the flagship past which they drop.
constexpr int32_t kEncounterCueDistance = 655360;

// The lock guard of the queue, the pool, the playing request and the picture.
void EnterOriginalAdviserMovieLock();
void LeaveOriginalAdviserMovieLock();
struct AdviserMovieLock {
  AdviserMovieLock() { EnterOriginalAdviserMovieLock(); }
  ~AdviserMovieLock() { LeaveOriginalAdviserMovieLock(); }
  AdviserMovieLock(const AdviserMovieLock&) = delete;
  AdviserMovieLock& operator=(const AdviserMovieLock&) = delete;
};

// Queues a movie (at the front or the end); dropped when the path is empty
// or too long, adviser movies are off, the path is playing or queued
// already, or all 8 slots are in use. With an owner the request drops when
// the owner is farther than maxDistance from the flagship at its turn.
void RequestOriginalQueuedMovie(const char* path, int atFront, int hold, OriginalEntity* owner, int32_t maxDistance);

OriginalMovieRequest* AllocateOriginalMovieRequest();
void AppendOriginalMovieRequest(OriginalMovieRequest* request);
void PrependOriginalMovieRequest(OriginalMovieRequest* request);
// Takes the request out of the queue; its slot stays in use.
void UnlinkOriginalMovieRequest(OriginalMovieRequest* request);
void CancelOriginalMovieRequestsForEntity(OriginalEntity* entity);
// Frees every slot and empties the queue; closePlaying also closes the
// playing movie, otherwise the worker closes its decoder at its next pass.
void ResetOriginalMovieRequests(int closePlaying);
// A random still of "gfx/ad/addef.spb" into the picture.
void LoadOriginalDefaultMovieFrame();
void ResetOriginalMoviePresentation();
void CloseAllOriginalMovieRequests();
// Closes the request's movie and frees its slot (path and hold flag stay).
void CloseOriginalQueuedMovie(OriginalMovieRequest* request);

// The worker's two steps. Start: 1 when a queued movie began to play.
// Update: 1 while the playing movie goes on (the call advances it).
int StartOriginalQueuedMovies();
int UpdateOriginalQueuedMovie();

// What the worker asks of the world, registered by the wiring: the
// distance of a point from the player's flagship (0 without a flagship:
// nothing is out of reach then) and the options' music switch (a movie
// plays its sound only with it on). Unregistered, no owner is out of reach
// and movies play silent.
struct MovieQueueServices {
  int (*flagshipDistance)(int32_t x, int32_t y, uint32_t* distance);
  int (*musicEnabled)();
};
void SetMovieQueueServices(const MovieQueueServices& services);

void ApplyOriginalMovieTrackVolume(SmackHandle* movie);
// Makes the control draw the picture (a kind-6 visual in every state).
void BindOriginalQueuedMovieControl(OriginalControlNode* control);
// The kind-6 draw callback: copies the picture to the control's top left
// in the back buffer, pixels of 0 left as they are.
void DrawOriginalQueuedMovie(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
// The copy itself, into a locked 8-bit buffer, clipped to its size.
void CopyOriginalMoviePicture(const DDSURFACEDESC2* locked, int32_t x, int32_t y);

// The saved movie block. Pack writes the live state; unpack checks every
// slot index it reads (outside -1..7 reads as -1), sets every handle to 0
// and answers 0 for a block of the wrong size.
void PackOriginalMovieBlock(uint8_t* block);
int UnpackOriginalMovieBlock(const uint8_t* block, size_t size);

// The pool's slots; null outside 0..7.
OriginalMovieRequest* OriginalMovieRequestSlot(int index);
extern OriginalMovieRequest g_movieRequests[kMovieRequestSlots];
extern SmackHandle* g_movieOrphanedDecoder;
