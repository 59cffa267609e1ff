// The save guard: a saved game (a path under "SavedGames"), the options
// file "Saltmarrow.cfg", a town's damage file ("Data/Temp/*.nrh") or the
// translucency cache ("data/trans.dat") is written to "%s.tmp" beside its file
// and moved over it only when every write, the flush and the close
// succeeded, so a failed save keeps the previous file. Every decision is
// logged with a line beginning "save-guard:".
#pragma once

#include <cstdint>

#include "os/win_types.h"

constexpr int kSaveGuardSlots = 4;

struct SaveGuardSlot {
  int32_t descriptor;  // -1 when free
  int32_t failed;
  uint32_t written;
  char targetPath[260];
  char tempPath[268];
};

// A reader's descriptor that reads a frozen copy of a slot file.
struct CampaignSnapshotSlot {
  int32_t descriptor;  // -1 when free
  char copyPath[260];
  HANDLE navigationFile;  // the open world navigation file, or null
  uint32_t worldNodeCount;  // the block 14 node count the scan accepted, for the reader
};

extern SaveGuardSlot g_files[kSaveGuardSlots];
extern CampaignSnapshotSlot g_snapshots[kSaveGuardSlots];
extern int32_t g_lastSaveCommitted;

// Registers the guard with the runtime's file entries (at start-up).
void InstallSaveGuard();
// 1 when the guard handled the open (the out descriptor is then valid or
// -1); 0 for an open the caller makes itself.
int SaveGuardOpen(const char* path, int flags, int permission, int* descriptor);
void SaveGuardWrote(int descriptor, uint32_t requested, int result);
// Closes any descriptor; a guarded one is committed or discarded first.
int SaveGuardClose(int descriptor);
void SaveGuardBeginSave();
int SaveGuardLastSaveSucceeded();
void SaveGuardFail(int descriptor);
// 1 to accept a file of at least minimum bytes, 0 to refuse it.
int SaveGuardCheckMinimumLoad(int descriptor, uint32_t minimum, const char* what);
// The check of a slot file before it is loaded: a frozen copy, scanned
// whole, replaces the file under the reader's descriptor (at its position)
// and is deleted at its close. 1 to accept; 0 leaves the descriptor reading
// the original at its position, with no copy left.
int SaveGuardCheckLoad(int descriptor);
// The frozen-load slot of a descriptor that reads a checked copy, or null.
const CampaignSnapshotSlot* SaveGuardSnapshotOf(int descriptor);

// The frozen-load slots: the load check puts an accepted copy under the
// reader's descriptor here; its close deletes the copy. 1, or 0 when no
// slot is free or the path does not fit.
int SaveGuardAdoptSnapshot(int descriptor, const char* copyPath, HANDLE navigationFile, uint32_t worldNodeCount = 0);

// The steps of a guarded close, for a test that stops the process at each:
// every write done (before the flush), flushed and closed (before the
// rename), renamed (before the directory is flushed).
enum SaveGuardStep { kSaveStepWritten, kSaveStepFlushed, kSaveStepRenamed };
void SaveGuardSetStepHook(void (*hook)(SaveGuardStep step));
