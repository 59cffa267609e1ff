#include "hires/movie_binding.h"

#include "hires/classic_draws.h"

void MoviesBindOriginalQueuedMovieControl(OriginalControlNode* control) {
  if (control != nullptr && ShadowClassic().bindQueuedMovieControl != nullptr)
    ShadowClassic().bindQueuedMovieControl(control);
}
