#include "runtime/asset_packs.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "os/process_info.h"
#include "runtime/format.h"
#include "runtime/log.h"

uint32_t g_packCount = 0;
const char* g_list = "";
AssetPack* g_packs = nullptr;

namespace {

std::once_flag g_indexOnce;

// A value that does not fit the buffer counts as unset.
bool ReadSetting(const char* name, char* buffer, DWORD size) {
  DWORD length = GetEnvironmentVariableA(name, buffer, size);
  return length > 0 && length < size;
}

// Leading "./" and ".\" pairs are dropped; absolute, drive and over-long
// paths have no pack key.
const char* RelativeGamePath(const char* path) {
  while (path[0] == '.' && (path[1] == '/' || path[1] == '\\')) path += 2;
  if (path[0] == 0 || path[0] == '/' || path[0] == '\\' || path[1] == ':') return nullptr;
  if (strlen(path) >= kAssetPathSize) return nullptr;
  return path;
}

int WriteFound(const AssetPack& pack, const AssetPackEntry& entry, char* buffer, size_t size) {
  int length = OriginalSnprintf(buffer, size, "%s\\%s", pack.directory, entry.path);
  return length >= 0 && static_cast<size_t>(length) < size;
}

void CountResolution(AssetPack& pack, AssetPackEntry& entry, const char* path, const char* resolved) {
  pack.resolutions.fetch_add(1);
  if (entry.resolutions.fetch_add(1) != 0) return;
  pack.distinctUsed.fetch_add(1);
  ReferenceLog("asset-packs: %s -> %s", path, resolved);
}

char* CopyText(const std::string& text) {
  auto* copy = new char[text.size() + 1];
  memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// Regular files only, so a link cannot reach outside the pack's directory.
std::vector<std::string> PackFiles(const std::filesystem::path& directory) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
    if (it->symlink_status(error).type() == fs::file_type::regular)
      files.push_back(fs::relative(it->path(), directory, error).generic_string());
  return files;
}

void MountPack(AssetPack* pack, const char* directory) {
  std::vector<std::pair<std::string, std::string>> listed;
  char key[kAssetPathSize];
  for (const std::string& file : PackFiles(directory))
    if (NormalizeKey(file.c_str(), key, sizeof key)) listed.emplace_back(key, file);
  std::sort(listed.begin(), listed.end());
  std::string name = std::filesystem::path(directory).filename().string();
  pack->name = CopyText(name);
  pack->directory = CopyText(directory);
  pack->entries = new AssetPackEntry[listed.size()];
  pack->entryCount = static_cast<uint32_t>(listed.size());
  for (size_t i = 0; i < listed.size(); ++i) {
    pack->entries[i].key = CopyText(listed[i].first);
    pack->entries[i].path = CopyText(listed[i].second);
  }
}

}  // namespace

uint32_t AssetPacksMountForTests(const char* const* directories, uint32_t count) {
  AssetPacksUnmountForTests();
  EnsureIndex();
  g_packs = new AssetPack[count];
  std::string list;
  for (uint32_t i = 0; i < count; ++i) {
    MountPack(&g_packs[i], directories[i]);
    if (i > 0) list += ',';
    list += g_packs[i].name;
  }
  g_list = count > 0 ? CopyText(list) : "";
  g_packCount = count;
  return count;
}

void AssetPacksUnmountForTests() {
  for (uint32_t i = 0; i < g_packCount; ++i) {
    for (uint32_t e = 0; e < g_packs[i].entryCount; ++e) {
      delete[] g_packs[i].entries[e].key;
      delete[] g_packs[i].entries[e].path;
    }
    delete[] g_packs[i].entries;
    delete[] g_packs[i].name;
    delete[] g_packs[i].directory;
  }
  delete[] g_packs;
  if (g_packCount > 0) delete[] g_list;
  g_packs = nullptr;
  g_list = "";
  g_packCount = 0;
}

int BuildIndex() {
  char packs[1024];
  char directory[1024];
  bool listed = ReadSetting("SALTMARROW_ASSET_PACKS", packs, sizeof packs);
  ReadSetting("SALTMARROW_ASSET_PACK_DIR", directory, sizeof directory);
  if (listed && packs[0] != 0)
    ReferenceLog("asset-packs: %s ignored; the classic edition uses only the original game data",
                 "SALTMARROW_ASSET_PACKS");
  return 1;
}

void EnsureIndex() {
  std::call_once(g_indexOnce, [] { BuildIndex(); });
}

int AssetPacksMounted() {
  EnsureIndex();
  return g_packCount > 0;
}

const char* AssetPackList() {
  EnsureIndex();
  return g_list;
}

int NormalizeKey(const char* path, char* key, size_t size) {
  size_t length = strlen(path);
  if (length >= size) return 0;
  for (size_t i = 0; i <= length; ++i) {
    char c = path[i];
    if (c == '\\') c = '/';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    key[i] = c;
  }
  return 1;
}

AssetPackEntry* FindInPack(AssetPack* pack, const char* key) {
  uint32_t low = 0;
  uint32_t high = pack->entryCount;
  while (low < high) {
    uint32_t middle = low + (high - low) / 2;
    int order = strcmp(pack->entries[middle].key, key);
    if (order == 0) return &pack->entries[middle];
    if (order < 0)
      low = middle + 1;
    else
      high = middle;
  }
  return nullptr;
}

int AssetPackResolve(const char* path, char* buffer, size_t size) {
  if (path == nullptr || buffer == nullptr || size == 0 || !AssetPacksMounted()) return 0;
  const char* relative = RelativeGamePath(path);
  char key[kAssetPathSize];
  if (relative == nullptr || !NormalizeKey(relative, key, sizeof key)) return 0;
  for (uint32_t i = 0; i < g_packCount; ++i) {
    AssetPackEntry* entry = FindInPack(&g_packs[i], key);
    if (entry == nullptr) continue;
    if (!WriteFound(g_packs[i], *entry, buffer, size)) return 0;
    CountResolution(g_packs[i], *entry, path, buffer);
    return 1;
  }
  return 0;
}

int AssetPackFind(const char* relativePath, char* buffer, size_t size) {
  return AssetPackFindCandidate(&relativePath, 1, buffer, size, nullptr);
}

int AssetPackFindCandidate(const char* const* candidates, int count, char* buffer, size_t size, int* index) {
  if (candidates == nullptr || count < 1 || count > 3 || buffer == nullptr || size == 0) return 0;
  char keys[3][kAssetPathSize];
  for (int c = 0; c < count; ++c)
    if (candidates[c] == nullptr || !NormalizeKey(candidates[c], keys[c], kAssetPathSize)) return 0;
  if (!AssetPacksMounted()) return 0;
  for (uint32_t i = 0; i < g_packCount; ++i) {
    for (int c = 0; c < count; ++c) {
      AssetPackEntry* entry = FindInPack(&g_packs[i], keys[c]);
      if (entry == nullptr) continue;
      if (!WriteFound(g_packs[i], *entry, buffer, size)) return 0;
      if (index != nullptr) *index = c;
      return 1;
    }
  }
  return 0;
}
