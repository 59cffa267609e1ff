#include "hires/movie_binding.h"

#include "shell/movie_queue.h"

void MoviesBindOriginalQueuedMovieControl(OriginalControlNode* control) {
  if (control != nullptr) BindOriginalQueuedMovieControl(control);
}
