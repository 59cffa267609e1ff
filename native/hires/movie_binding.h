// The overlay renderer's wrapper of the adviser movie picture's binding.
#pragma once

struct OriginalControlNode;

// Binds the control that shows the adviser movies; with the renderer off it
// only calls the shell's binding (a null control is ignored).
void MoviesBindOriginalQueuedMovieControl(OriginalControlNode* control);
