// Maps the game's paths onto the Linux file system: "/" and "\" both
// separate, and each component matches what exists ignoring case (the exact
// spelling first). Components that do not exist yet keep the game's
// spelling, so a new file lands in the existing directories.
#pragma once

#include <cstddef>

enum PathMapFlags {
  kPathMapPlain = 0,
  // The path was built from data-file text: it must stay inside the data
  // tree, so an absolute path or a ".." component is refused.
  kPathMapFromData = 1,
};

// Writes the mapped path into out; returns 1, or 0 when the path is refused
// or does not fit.
int MapGamePath(const char* gamePath, char* out, size_t size, int flags = kPathMapPlain);

// Tells the directory cache that an entry was created or removed through
// the program (the mapped path).
void PathMapNoteCreated(const char* mappedPath);
void PathMapNoteRemoved(const char* mappedPath);
// Forgets every cached directory listing.
void PathMapReset();
