// The snapshot directory "<stream>.state" holds "manifest.txt" and one copy
// per present state file (its path with "/" made "_"). The manifest:
//   line 1   "SALTMARROW-STATE 1"
//   then     "present <path> <length> <fnv-1a 64, 16 hex digits>" or "absent <path>"
//            for each of the 89 state paths in index order.
// It is written as "manifest.part" and renamed when complete.
#include "platform/replay/game_state.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/format.h"
#include "runtime/path_map.h"
#include "runtime/replay/replay.h"
#include "runtime/replay/replay_state.h"

namespace {

const char* const kStateFiles[] = {"Saltmarrow.cfg",    "SavedGames/HallOfFame.dat", "SavedGames/00.sav",
                                   "SavedGames/01.sav", "SavedGames/02.sav",         "SavedGames/03.sav",
                                   "SavedGames/04.sav", "SavedGames/05.sav",         "SavedGames/06.sav"};
constexpr uint32_t kFixedStateFiles = 9;
constexpr const char* kManifestHead = "SALTMARROW-STATE 1";
constexpr const char* kNoSnapshotTail =
    ": no game-state snapshot; this recording will replay against whatever Saltmarrow.cfg, SavedGames/ and "
    "Data/Temp/ hold then";

struct FileBytes {
  uint8_t* bytes = nullptr;
  size_t length = 0;
  int error = 0;  // 1: it opened but could not be read whole
  ~FileBytes() { free(bytes); }
  bool Present() const { return bytes != nullptr; }
};

bool Map(const char* path, char* out, size_t size) { return MapGamePath(path, out, size) != 0; }

void ReadFileBytes(const char* path, FileBytes* out) {
  char mapped[1024];
  FILE* file = Map(path, mapped, sizeof mapped) ? fopen(mapped, "rb") : nullptr;
  if (file == nullptr) return;
  size_t capacity = 4096;
  uint8_t* data = static_cast<uint8_t*>(malloc(capacity));
  size_t size = 0;
  while (data != nullptr) {
    size += fread(data + size, 1, capacity - size, file);
    if (size < capacity) break;
    uint8_t* grown = static_cast<uint8_t*>(realloc(data, capacity * 2));
    if (grown == nullptr) free(data);
    data = grown;
    capacity *= 2;
  }
  bool failed = data == nullptr || ferror(file);
  fclose(file);
  if (failed) {
    free(data);
    out->error = 1;
    return;
  }
  out->bytes = data;
  out->length = size;
}

int WriteFileBytes(const char* path, const uint8_t* bytes, size_t length) {
  char mapped[1024];
  FILE* file = Map(path, mapped, sizeof mapped) ? fopen(mapped, "wb") : nullptr;
  if (file == nullptr) return 0;
  PathMapNoteCreated(mapped);
  bool ok = fwrite(bytes, 1, length, file) == length;
  return fclose(file) == 0 && ok ? 1 : 0;
}

int RemoveFile(const char* path) {
  char mapped[1024];
  if (!Map(path, mapped, sizeof mapped) || unlink(mapped) != 0) return 0;
  PathMapNoteRemoved(mapped);
  return 1;
}

int RenameFile(const char* from, const char* to) {
  char mappedFrom[1024], mappedTo[1024];
  if (!Map(from, mappedFrom, sizeof mappedFrom) || !Map(to, mappedTo, sizeof mappedTo)) return 0;
  if (rename(mappedFrom, mappedTo) != 0) return 0;
  PathMapNoteRemoved(mappedFrom);
  PathMapNoteCreated(mappedTo);
  return 1;
}

void MakeDirectory(const char* path) {
  char mapped[1024];
  if (Map(path, mapped, sizeof mapped) && mkdir(mapped, 0777) == 0) PathMapNoteCreated(mapped);
}

// Every parent directory named before a "/" in the first 127 characters.
void MakeParents(const char* path) {
  char prefix[128];
  for (size_t i = 0; path[i] != 0 && i < sizeof prefix - 1; ++i) {
    if (path[i] != '/' || i == 0) continue;
    memcpy(prefix, path, i);
    prefix[i] = 0;
    MakeDirectory(prefix);
  }
}

int KeepAside(const char* path) {
  char aside[160];
  OriginalSnprintf(aside, sizeof aside, "%s.pre-replay", path);
  return RenameFile(path, aside);
}

void SnapshotFile(const char* directory, const char* name, char* out, size_t size) {
  OriginalSnprintf(out, size, "%s/%s", directory, name);
}

void CopyPathIn(const char* directory, const char* statePath, char* out, size_t size) {
  char copy[128];
  StateCopyPath(statePath, copy, sizeof copy);
  SnapshotFile(directory, copy, out, size);
}

void TraceState(const char* path, size_t length, uint64_t hash, const char* suffix) {
  ReplayTrace("# state %s %lu %016llx%s", path, static_cast<uint32_t>(length), static_cast<unsigned long long>(hash),
              suffix);
}

// 1 when every file was saved, 0 (noted) when the snapshot had to stop.
int SaveFiles(FILE* manifest, const char* directory, uint32_t* present) {
  for (uint32_t index = 0; index < kStateFileCount; ++index) {
    char path[64], copy[kReplayPathSize + 80];
    StatePath(index, path, sizeof path);
    CopyPathIn(directory, path, copy, sizeof copy);
    FileBytes file;
    ReadFileBytes(path, &file);
    if (file.error || (file.Present() && !WriteFileBytes(copy, file.bytes, file.length))) {
      Note("cannot save %s to %s%s", path, copy, kNoSnapshotTail);
      return 0;
    }
    char line[160];
    if (file.Present()) {
      uint64_t hash = BytesHash(file.bytes, file.length);
      OriginalSnprintf(line, sizeof line, "present %s %lu %016llx", path, static_cast<uint32_t>(file.length),
                       static_cast<unsigned long long>(hash));
      TraceState(path, file.length, hash, "");
      ++*present;
    } else {
      RemoveFile(copy);
      OriginalSnprintf(line, sizeof line, "absent %s", path);
    }
    WriteTextLine(manifest, line);
  }
  return 1;
}

struct RestoreCounts {
  const char* directory;
  uint32_t already, written, removed, keptAside;
  int damaged;
};

void RestoreAbsent(const char* path, const FileBytes& live, RestoreCounts* counts) {
  if (!live.Present() && !live.error) return;
  bool scratch = StateIsScratch(path);
  if (scratch ? RemoveFile(path) : KeepAside(path)) {
    ++counts->removed;
    if (!scratch) ++counts->keptAside;
  } else {
    Note("game state: cannot remove %s, which the recording did not have", path);
  }
}

int RestorePresent(const StateManifestLine& line, const FileBytes& live, RestoreCounts* counts) {
  char copyPath[kReplayPathSize + 80];
  CopyPathIn(counts->directory, line.path, copyPath, sizeof copyPath);
  FileBytes copy;
  ReadFileBytes(copyPath, &copy);
  if (!copy.Present() || copy.length != line.length || BytesHash(copy.bytes, copy.length) != line.hash) {
    Note("game-state snapshot damaged: %s does not hold the %lu bytes (hash %016llx) the manifest lists for %s; "
         "replay stopped",
         copyPath, line.length, static_cast<unsigned long long>(line.hash), line.path);
    counts->damaged = 1;
    return 0;
  }
  TraceState(line.path, line.length, line.hash, "");
  if (live.Present() && live.length == copy.length && memcmp(live.bytes, copy.bytes, copy.length) == 0) {
    ++counts->already;
    return 1;
  }
  if ((live.Present() || live.error) && !StateIsScratch(line.path) && KeepAside(line.path)) ++counts->keptAside;
  MakeParents(line.path);
  if (WriteFileBytes(line.path, copy.bytes, copy.length)) ++counts->written;
  else Note("game state: cannot write %s from %s", line.path, copyPath);
  return 1;
}

int RestoreLine(const StateManifestLine& line, void* context) {
  auto* counts = static_cast<RestoreCounts*>(context);
  if (line.fields < 2 || !StateKnown(line.path)) return 1;
  FileBytes live;
  ReadFileBytes(line.path, &live);
  if (strcmp(line.word, "absent") == 0) RestoreAbsent(line.path, live, counts);
  else if (strcmp(line.word, "present") == 0 && line.fields == 4) return RestorePresent(line, live, counts);
  return 1;
}

void SnapshotDirectory(char* out, size_t size) { OriginalSnprintf(out, size, "%s.state", g_replay.recPath); }

}  // namespace

void StatePath(uint32_t index, char* out, size_t size) {
  if (index < kFixedStateFiles) OriginalSnprintf(out, size, "%s", kStateFiles[index]);
  else OriginalSnprintf(out, size, "Data/Temp/%lu.nrh", index - kFixedStateFiles);
}

int StateKnown(const char* path) {
  for (uint32_t index = 0; index < kStateFileCount; ++index) {
    char known[64];
    StatePath(index, known, sizeof known);
    if (strcmp(known, path) == 0) return 1;
  }
  return 0;
}

int StateIsScratch(const char* path) { return strncmp(path, "Data/Temp/", 10) == 0 ? 1 : 0; }

void StateCopyPath(const char* path, char* out, size_t size) {
  OriginalSnprintf(out, size, "%s", path);
  for (char* c = out; *c != 0; ++c)
    if (*c == '/') *c = '_';
}

uint64_t BytesHash(const uint8_t* bytes, size_t length) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (size_t i = 0; i < length; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
  return hash;
}

int StateManifestRead(const char* text, size_t size, StateManifestVisitor visitor, void* context) {
  size_t cursor = 0;
  bool first = true;
  while (cursor < size) {
    size_t end = cursor;
    while (end < size && text[end] != '\n') ++end;
    char line[512];
    size_t length = end - cursor < sizeof line - 1 ? end - cursor : sizeof line - 1;
    memcpy(line, text + cursor, length);
    line[length] = 0;
    cursor = end + 1;
    if (first) {
      line[255] = 0;
      if (strncmp(line, kManifestHead, strlen(kManifestHead)) != 0) return 0;
      first = false;
      continue;
    }
    StateManifestLine entry{};
    unsigned long entryLength = 0;
    unsigned long long hash = 0;
    entry.fields = sscanf(line, "%15s %63s %lu %llx", entry.word, entry.path, &entryLength, &hash);
    entry.length = static_cast<uint32_t>(entryLength);
    entry.hash = hash;
    if (entryLength > 0xffffffffull) entry.fields = entry.fields < 2 ? entry.fields : 2;
    if (!visitor(entry, context)) return -1;
  }
  return first ? 0 : 1;
}

void SaveGameState() {
  char directory[kReplayPathSize + 8], manifestPart[kReplayPathSize + 32], manifestPath[kReplayPathSize + 32];
  SnapshotDirectory(directory, sizeof directory);
  SnapshotFile(directory, "manifest.part", manifestPart, sizeof manifestPart);
  SnapshotFile(directory, "manifest.txt", manifestPath, sizeof manifestPath);
  MakeDirectory(directory);
  RemoveFile(manifestPath);
  FILE* manifest = OpenText(manifestPart);
  if (manifest == nullptr) {
    Note("cannot create %s%s", manifestPart, kNoSnapshotTail);
    return;
  }
  WriteTextLine(manifest, kManifestHead);
  uint32_t present = 0;
  if (!SaveFiles(manifest, directory, &present)) {
    fclose(manifest);
    RemoveFile(manifestPart);
    return;
  }
  if (fclose(manifest) == 0 && RenameFile(manifestPart, manifestPath)) {
    Note("game state saved to %s: %lu of %lu files present (Saltmarrow.cfg, SavedGames/, Data/Temp/)", directory,
         present, kStateFileCount);
  } else {
    RemoveFile(manifestPart);
    Note("cannot complete %s: no game-state snapshot", manifestPath);
  }
}

void TraceLiveGameState() {
  for (uint32_t index = 0; index < kStateFileCount; ++index) {
    char path[64];
    StatePath(index, path, sizeof path);
    FileBytes file;
    ReadFileBytes(path, &file);
    if (file.Present()) TraceState(path, file.length, BytesHash(file.bytes, file.length), " (live; no snapshot)");
  }
}

int RestoreGameState() {
  char directory[kReplayPathSize + 8], manifestPath[kReplayPathSize + 32];
  SnapshotDirectory(directory, sizeof directory);
  SnapshotFile(directory, "manifest.txt", manifestPath, sizeof manifestPath);
  FileBytes manifest;
  ReadFileBytes(manifestPath, &manifest);
  if (!manifest.Present()) {
    Note("no game-state snapshot %s (a recording made before 2026-09-25 evening): Saltmarrow.cfg, SavedGames/ and "
         "Data/Temp/ are used as the game directory holds them, so a session that changed them replays against the "
         "changed files",
         manifestPath);
    if (g_replay.trace != nullptr) TraceLiveGameState();
    return 0;
  }
  RestoreCounts counts{directory, 0, 0, 0, 0, 0};
  int result = StateManifestRead(reinterpret_cast<const char*>(manifest.bytes), manifest.length, RestoreLine, &counts);
  if (result == 0) {
    Note("game-state snapshot damaged: %s is not a '%s' manifest; replay stopped", manifestPath, kManifestHead);
    return -1;
  }
  if (counts.damaged) return -1;
  Note("game state restored from %s: %lu file(s) already as recorded, %lu written, %lu removed; %lu live file(s) "
       "kept as <path>.pre-replay",
       directory, counts.already, counts.written, counts.removed, counts.keptAside);
  return 1;
}
