#include "shell/movie_queue.h"

int UpdateOriginalQueuedMovie() { return 0; }

int StartOriginalQueuedMovies() { return 0; }

void ResetOriginalMovieRequests(int) {}
void ResetOriginalMoviePresentation() {}

void CloseAllOriginalMovieRequests() {}
