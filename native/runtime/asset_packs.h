// The asset-pack index: packs are directories whose files would replace
// game data files on read-only opens. This edition mounts no pack, so the
// index is always empty and every lookup fails.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

struct AssetPackEntry {
  const char* key;   // normalised relative path; entries sorted by key in byte order
  const char* path;  // relative path within the pack
  std::atomic<uint32_t> resolutions;
};

struct AssetPack {
  const char* name;
  const char* directory;
  AssetPackEntry* entries;
  uint32_t entryCount;
  std::atomic<uint32_t> distinctUsed;
  std::atomic<uint32_t> resolutions;
};

constexpr size_t kAssetPathSize = 260;

extern uint32_t g_packCount;
extern const char* g_list;
extern AssetPack* g_packs;

int AssetPacksMounted();
const char* AssetPackList();
// 1 and the full path of the replacing file, or 0.
int AssetPackResolve(const char* path, char* buffer, size_t size);
int AssetPackFind(const char* relativePath, char* buffer, size_t size);
// The first pack holding any of 1 to 3 candidates (tried in list order
// within each pack); 1 with the path and the candidate's index, or 0.
int AssetPackFindCandidate(const char* const* candidates, int count, char* buffer, size_t size, int* index);

// For tests: mounts the directories as packs, in order, as the index
// describes them (every regular file under its normalised key, sorted; the
// pack named by the directory's last component), replacing any mounted
// before; symbolic links are not followed. The number mounted.
uint32_t AssetPacksMountForTests(const char* const* directories, uint32_t count);
void AssetPacksUnmountForTests();

void EnsureIndex();
int BuildIndex();
// Backslashes become "/" and A to Z lower case; 0 when it does not fit.
int NormalizeKey(const char* path, char* key, size_t size);
// The pack's entry with the key, or null.
AssetPackEntry* FindInPack(AssetPack* pack, const char* key);
