// The overlay renderer's wrappers of the movie pictures' bindings.
#pragma once

struct OriginalControlNode;

// Binds the control that shows the adviser movies; with the renderer off it
// only calls the shell's binding (a null control is ignored).
void MoviesBindOriginalQueuedMovieControl(OriginalControlNode* control);

// Requests a governor movie; with the renderer off it only forwards to the
// governor's request, which the wiring registers (unregistered: nothing).
void MoviesRequestOriginalGovernorMovie(const char* path);
void SetMoviesGovernorMovieRequest(void (*request)(const char* path));
