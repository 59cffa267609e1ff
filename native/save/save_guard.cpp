#include "save/save_guard.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/file_wrappers.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/path_map.h"
#include "save/campaign_scan.h"
#include "save/saved_game_format.h"
#include "world/image_vars.h"

SaveGuardSlot g_files[kSaveGuardSlots] = {{-1, 0, 0, {}, {}}, {-1, 0, 0, {}, {}}, {-1, 0, 0, {}, {}}, {-1, 0, 0, {}, {}}};
CampaignSnapshotSlot g_snapshots[kSaveGuardSlots] = {
    {-1, {}, nullptr, 0}, {-1, {}, nullptr, 0}, {-1, {}, nullptr, 0}, {-1, {}, nullptr, 0}};
int32_t g_lastSaveCommitted = 0;
void (*g_saveStepHook)(SaveGuardStep step);

namespace {

constexpr int kGuardedFlags = kOpenCreate | kOpenTruncate | kOpenWriteOnly;

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int ContainsNoCase(const char* text, const char* part) {
  size_t length = strlen(part);
  for (const char* start = text; *start != 0; ++start) {
    size_t i = 0;
    while (i < length && start[i] != 0 && LowerAscii(start[i]) == LowerAscii(part[i])) ++i;
    if (i == length) return 1;
  }
  return length == 0;
}

int EqualsNoCase(const char* text, size_t length, const char* word) {
  if (length != strlen(word)) return 0;
  for (size_t i = 0; i < length; ++i)
    if (LowerAscii(text[i]) != LowerAscii(word[i])) return 0;
  return 1;
}

// A town's damage file: "<name>.nrh" in a folder "Temp" of a folder "Data",
// either separator, any case.
int IsTownDamagePath(const char* path, const char* name) {
  size_t nameLength = strlen(name);
  size_t folders = static_cast<size_t>(name - path);
  const size_t kFolders = strlen("data/temp/");
  if (nameLength <= 4 || !EqualsNoCase(name + nameLength - 4, 4, ".nrh") || folders < kFolders) return 0;
  const char* at = name - kFolders;
  if (at != path && at[-1] != '/' && at[-1] != '\\') return 0;
  auto separator = [](char c) { return c == '/' || c == '\\'; };
  return EqualsNoCase(at, 4, "data") && separator(at[4]) && EqualsNoCase(at + 5, 4, "temp") && separator(at[9]);
}

// The translucency cache "trans.dat" in a folder "data", either separator,
// any case.
int IsTranslucencyCachePath(const char* path, const char* name) {
  const size_t kFolder = strlen("data/");
  size_t folders = static_cast<size_t>(name - path);
  if (!EqualsNoCase(name, strlen(name), "trans.dat") || folders < kFolder) return 0;
  const char* at = name - kFolder;
  if (at != path && at[-1] != '/' && at[-1] != '\\') return 0;
  return EqualsNoCase(at, 4, "data");
}

// The saved games; the options file, whose loss would clear the player's
// frame lock and detail at the next start; the towns' damage files, which a
// half write would leave without their last record; the translucency cache,
// which a full disk would otherwise leave cut short.
int IsGuardedPath(const char* path) {
  const char* name = path;
  for (const char* c = path; *c != 0; ++c)
    if (*c == '/' || *c == '\\') name = c + 1;
  size_t length = strlen(name);
  return ContainsNoCase(path, "SavedGames") || EqualsNoCase(name, length, "Saltmarrow.cfg") ||
         IsTownDamagePath(path, name) || IsTranslucencyCachePath(path, name);
}

SaveGuardSlot* Find(int descriptor) {
  if (descriptor < 0) return nullptr;
  for (SaveGuardSlot& slot : g_files)
    if (slot.descriptor == descriptor) return &slot;
  return nullptr;
}

CampaignSnapshotSlot* FindSnapshot(int descriptor) {
  if (descriptor < 0) return nullptr;
  for (CampaignSnapshotSlot& slot : g_snapshots)
    if (slot.descriptor == descriptor) return &slot;
  return nullptr;
}

// The directory entry of the rename must reach the disk too.
void SyncDirectoryOf(const char* mappedPath) {
  char directory[PATH_MAX];
  OriginalSnprintf(directory, sizeof directory, "%s", mappedPath);
  char* slash = strrchr(directory, '/');
  if (slash == nullptr)
    strcpy(directory, ".");
  else if (slash == directory)
    slash[1] = 0;
  else
    *slash = 0;
  int descriptor = open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

void Step(SaveGuardStep step) {
  if (g_saveStepHook != nullptr) g_saveStepHook(step);
}

int MoveIntoPlace(const SaveGuardSlot& slot) {
  char temp[PATH_MAX];
  char target[PATH_MAX];
  if (!MapGamePath(slot.tempPath, temp, sizeof temp) || !MapGamePath(slot.targetPath, target, sizeof target)) return 0;
  if (rename(temp, target) != 0) return 0;
  PathMapNoteRemoved(temp);
  PathMapNoteCreated(target);
  Step(kSaveStepRenamed);
  SyncDirectoryOf(target);
  return 1;
}

void DeleteTemporary(const SaveGuardSlot& slot) {
  char temp[PATH_MAX];
  if (!MapGamePath(slot.tempPath, temp, sizeof temp)) return;
  if (unlink(temp) == 0) PathMapNoteRemoved(temp);
}

int CloseGuarded(SaveGuardSlot& slot) {
  Step(kSaveStepWritten);
  if (!slot.failed && GameDescriptorCommit(slot.descriptor) != 0) slot.failed = 1;
  int result = GameDescriptorClose(slot.descriptor);
  if (result != 0) slot.failed = 1;
  if (!slot.failed) Step(kSaveStepFlushed);
  if (slot.failed || !MoveIntoPlace(slot)) {
    g_lastSaveCommitted = 0;
    ReferenceLog("save-guard: save to '%s' FAILED (%s); the previous file is kept", slot.targetPath,
                 slot.failed ? "a write, flush or close failed" : "the rename failed");
    DeleteTemporary(slot);
  } else {
    g_lastSaveCommitted = 1;
    ReferenceLog("save-guard: '%s' written (%lu bytes)", slot.targetPath, slot.written);
  }
  slot.descriptor = -1;
  return result;
}

int CloseSnapshot(CampaignSnapshotSlot& slot) {
  int result = GameDescriptorClose(slot.descriptor);
  unlink(slot.copyPath);
  if (slot.navigationFile != nullptr) CloseHandle(slot.navigationFile);
  slot.descriptor = -1;
  slot.copyPath[0] = 0;
  slot.navigationFile = nullptr;
  slot.worldNodeCount = 0;
  return result;
}

bool FreeSnapshotSlot() {
  for (const CampaignSnapshotSlot& slot : g_snapshots)
    if (slot.descriptor < 0) return true;
  return false;
}

}  // namespace

int SaveGuardOpen(const char* path, int flags, int permission, int* descriptor) {
  if ((flags & kGuardedFlags) != kGuardedFlags || path == nullptr || strlen(path) >= sizeof g_files[0].targetPath ||
      !IsGuardedPath(path))
    return 0;
  SaveGuardSlot* slot = nullptr;
  for (SaveGuardSlot& candidate : g_files)
    if (slot == nullptr && candidate.descriptor < 0) slot = &candidate;
  if (slot == nullptr) {
    *descriptor = -1;
    ReferenceLog("save-guard: cannot save '%s'; no guarded file slot is free", path);
    return 1;
  }
  strcpy(slot->targetPath, path);
  OriginalSnprintf(slot->tempPath, sizeof slot->tempPath, "%s.tmp", path);
  int opened = GameDescriptorOpen(slot->tempPath, flags, permission);
  if (opened < 0) {
    *descriptor = -1;
    ReferenceLog("save-guard: cannot create '%s'; '%s' left untouched", slot->tempPath, slot->targetPath);
    return 1;
  }
  slot->descriptor = opened;
  slot->failed = 0;
  slot->written = 0;
  *descriptor = opened;
  return 1;
}

void SaveGuardWrote(int descriptor, uint32_t requested, int result) {
  SaveGuardSlot* slot = Find(descriptor);
  if (slot == nullptr) return;
  if (result < 0 || static_cast<uint32_t>(result) != requested)
    slot->failed = 1;
  else
    slot->written += static_cast<uint32_t>(result);
}

int SaveGuardClose(int descriptor) {
  if (SaveGuardSlot* slot = Find(descriptor)) return CloseGuarded(*slot);
  if (CampaignSnapshotSlot* snapshot = FindSnapshot(descriptor)) return CloseSnapshot(*snapshot);
  return GameDescriptorClose(descriptor);
}

void SaveGuardBeginSave() { g_lastSaveCommitted = 0; }

int SaveGuardLastSaveSucceeded() { return g_lastSaveCommitted; }

void SaveGuardFail(int descriptor) {
  if (SaveGuardSlot* slot = Find(descriptor)) slot->failed = 1;
}

int SaveGuardCheckMinimumLoad(int descriptor, uint32_t minimum, const char* what) {
  if (descriptor < 0) {
    ReferenceLog("save-guard: refusing to load an unreadable %s", what);
    return 0;
  }
  int64_t length = GameDescriptorLength(descriptor);
  if (length >= 0 && length >= static_cast<int64_t>(minimum)) return 1;
  ReferenceLog("save-guard: refusing to load a %ld-byte %s (the fixed records alone are %lu bytes)",
               static_cast<int32_t>(length), what, minimum);
  return 0;
}

int SaveGuardCheckLoad(int descriptor) {
  int64_t position = descriptor >= 0 ? GameDescriptorSeek(descriptor, 0, 1) : -1;
  int64_t length = descriptor >= 0 ? GameDescriptorLength(descriptor) : -1;
  // Mended: the scan counts offsets in 32 bits, so a file of 4 GB or more
  // is refused like a short one rather than scanned with a cut length.
  if (position < 0 || length < kSaveFixedPrefix || length > UINT32_MAX) {
    ReferenceLog("save-guard: refusing a campaign save with an invalid descriptor or short fixed prefix");
    return 0;
  }
  if (FindSnapshot(descriptor) != nullptr) return 1;
  uint32_t nodeCount = 0;
  HANDLE navigation = nullptr;
  if (!FreeSnapshotSlot() || !CampaignWorldNodeCount(&nodeCount, &navigation)) {
    ReferenceLog("save-guard: refusing campaign load without a stable main.nf node count");
    return 0;
  }
  char copyPath[sizeof g_snapshots[0].copyPath];
  int copy = CampaignSnapshot(descriptor, static_cast<uint32_t>(length), copyPath, sizeof copyPath);
  if (copy < 0) {
    CloseHandle(navigation);
    GameDescriptorSeek(descriptor, position, 0);
    ReferenceLog("save-guard: refusing campaign load because the save could not be frozen");
    return 0;
  }
  // Mended: the lock on the navigation file is advisory, so its count is
  // read again once the copy exists.
  if (!CampaignWorldNodeCountHolds(navigation, nodeCount)) {
    GameDescriptorClose(copy);
    unlink(copyPath);
    CloseHandle(navigation);
    GameDescriptorSeek(descriptor, position, 0);
    ReferenceLog("save-guard: refusing campaign load without a stable main.nf node count");
    return 0;
  }
  // Mended: with no world loaded the reader restores no node flags, so a
  // file that stores them would be read out of step from block 14 on.
  uint32_t storedNodes = g_worldNodeCount != 0 ? nodeCount : 0;
  CampaignScanState state = {copy, static_cast<uint32_t>(length), 0, "header"};
  int accepted = CampaignScanFile(&state, storedNodes) && GameDescriptorSeek(copy, position, 0) == position &&
                 dup2(copy, descriptor) == descriptor;
  GameDescriptorClose(copy);
  if (accepted && SaveGuardAdoptSnapshot(descriptor, copyPath, navigation, storedNodes)) return 1;
  unlink(copyPath);
  CloseHandle(navigation);
  GameDescriptorSeek(descriptor, position, 0);
  ReferenceLog("save-guard: refusing %ld-byte campaign save in %s at offset %lu", static_cast<int32_t>(length),
               state.section, state.offset);
  return 0;
}

const CampaignSnapshotSlot* SaveGuardSnapshotOf(int descriptor) { return FindSnapshot(descriptor); }

int SaveGuardAdoptSnapshot(int descriptor, const char* copyPath, HANDLE navigationFile, uint32_t worldNodeCount) {
  if (descriptor < 0 || copyPath == nullptr || strlen(copyPath) >= sizeof g_snapshots[0].copyPath) return 0;
  for (CampaignSnapshotSlot& slot : g_snapshots) {
    if (slot.descriptor >= 0) continue;
    slot.descriptor = descriptor;
    strcpy(slot.copyPath, copyPath);
    slot.navigationFile = navigationFile;
    slot.worldNodeCount = worldNodeCount;
    return 1;
  }
  return 0;
}

void SaveGuardSetStepHook(void (*hook)(SaveGuardStep step)) { g_saveStepHook = hook; }

void InstallSaveGuard() {
  static const FileSaveGuard kGuard = {SaveGuardOpen, SaveGuardWrote, SaveGuardClose};
  FileSetSaveGuard(&kGuard);
}
