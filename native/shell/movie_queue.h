// The adviser movie queue as the palette worker serves it.
#pragma once

// 1 while a queued movie is in progress (the call advances it). No movie is
// ever queued until the adviser's queue exists, so 0.
int UpdateOriginalQueuedMovie();
// 1 when a queued movie was started; 0 while the queue does not exist.
int StartOriginalQueuedMovies();
// Empties the queue, closing the playing movie when asked; with no queue
// yet there is nothing to empty.
void ResetOriginalMovieRequests(int closePlaying);

// Under the movie lock: the default movie frame and every request reset.
// Nothing is queued or loaded yet, so nothing changes.
void ResetOriginalMoviePresentation();
// Closes every movie request at the release: none is open yet.
void CloseAllOriginalMovieRequests();
