// The boundary trace: one line per call that crosses into the outside world,
// written while SALTMARROW_TRACE asks for it.
#pragma once

void BoundaryTrace(const char* format, ...);
