// Seed files of the fuzz targets, written by SmWriteFuzzSeeds.
#pragma once

#include <cstddef>

// DIR/seedN.EXT with the bytes; a file that cannot be written is skipped.
void SmWriteSeed(const char* directory, int index, const char* extension, const void* data, size_t size);

// Enters a scratch directory of this process (made once, with the given
// subdirectories) for a reader of fixed relative paths, and goes back to
// the starting directory when it ends, so libFuzzer's relative corpus paths
// keep working. Entered() is false when the directory cannot be used.
class ScratchDirectory {
 public:
  ScratchDirectory(const char* name, const char* const* subdirectories = nullptr);
  ~ScratchDirectory();
  bool Entered() const { return entered_; }

 private:
  char back_[4096];
  bool entered_ = false;
};
