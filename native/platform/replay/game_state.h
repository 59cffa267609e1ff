// The game-state snapshot beside a recording: the options file, the saved
// games and the town scratch files, restored before the recording replays.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kStateFileCount = 89;

// The state path of index 0..88 (relative to the current directory).
void StatePath(uint32_t index, char* out, size_t size);
int StateKnown(const char* path);
int StateIsScratch(const char* path);
// The copy's file name: the state path with every "/" made "_".
void StateCopyPath(const char* path, char* out, size_t size);
uint64_t BytesHash(const uint8_t* bytes, size_t length);

// One line of "manifest.txt" after the first: fields is how many of word,
// path, length and hash were read.
struct StateManifestLine {
  char word[16];
  char path[64];
  uint32_t length;
  uint64_t hash;
  int fields;
};
using StateManifestVisitor = int (*)(const StateManifestLine& line, void* context);
// 0 when the first line is not "SALTMARROW-STATE 1"; otherwise visits every
// further line until the visitor answers 0 and returns 1 (or -1 when stopped).
int StateManifestRead(const char* text, size_t size, StateManifestVisitor visitor, void* context);

// Record: writes the snapshot directory "<stream>.state".
void SaveGameState();
// Replay: 1 restored, 0 no snapshot (live files used), -1 damaged (noted;
// the caller ends the run with exit code 3).
int RestoreGameState();
void TraceLiveGameState();
