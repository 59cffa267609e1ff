#include "hires/movie_binding.h"

#include "hires/classic_draws.h"

namespace {

void (*g_governorMovieRequest)(const char* path);

}  // namespace

void MoviesBindOriginalQueuedMovieControl(OriginalControlNode* control) {
  if (control != nullptr && ShadowClassic().bindQueuedMovieControl != nullptr)
    ShadowClassic().bindQueuedMovieControl(control);
}

void SetMoviesGovernorMovieRequest(void (*request)(const char* path)) { g_governorMovieRequest = request; }

void MoviesRequestOriginalGovernorMovie(const char* path) {
  if (g_governorMovieRequest != nullptr) g_governorMovieRequest(path);
}
