// The sailing view's load callback, which the map makes pending when an
// encounter on the map leads to close-range sailing; a first version until
// the sailing screen exists.
#pragma once

// The sailing view's load callback.
void InitializeSailingView(void* unused);
