// Whole-file read locks and private temporary files, for freezing a file
// while a copy of it is checked.
#pragma once

#include <cstddef>

// A read lock over the whole file held by the open file description, so a
// second open in this process conflicts as another process would; 0, or -1
// at once when a conflicting lock is held.
int OsLockFileShared(int descriptor);
void OsUnlockFile(int descriptor);
// Creates "<prefix>XXXXXX" in $TMPDIR, else the system's temporary directory,
// with mode 0600 and a name no one can guess; its descriptor, or -1 with the
// path empty. The path names the file only for its deletion.
int OsCreateTemporaryFile(const char* prefix, char* path, size_t size);
