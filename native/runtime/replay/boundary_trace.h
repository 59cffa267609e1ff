// The boundary trace: one plain line in the replay trace for each crossing
// of the game into the platform that a run should show (file opens, the
// DirectX entry points, random seeds, movie opens).
#pragma once

// Formats at most 1022 characters and writes them through ReplayTrace; does
// nothing without a trace file.
void BoundaryTrace(const char* format, ...);
