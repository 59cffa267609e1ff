#include "runtime/path_map.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/log.h"

namespace {

std::string Lower(const std::string& text) {
  std::string lower = text;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// A directory's entries, keyed by their lower-case spelling; each key lists
// its real spellings in sorted order, so ambiguity always resolves alike.
struct Listing {
  std::unordered_map<std::string, std::vector<std::string>> byLower;
};

std::mutex g_mutex;
std::unordered_map<std::string, Listing> g_cache;
std::set<std::string> g_reportedAmbiguous;

Listing ReadListing(const std::string& directory) {
  Listing listing;
  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return listing;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    listing.byLower[Lower(name)].push_back(name);
  }
  closedir(dir);
  for (auto& [key, names] : listing.byLower) std::sort(names.begin(), names.end());
  return listing;
}

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

std::string Join(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory == "/") return "/" + name;
  return directory + "/" + name;
}

// The real spelling of name inside directory, or empty when nothing matches.
// A cache miss reads the directory again: something else may have made it.
std::string FindEntry(const std::string& directory, const std::string& name) {
  std::string key = Lower(name);
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto cached = g_cache.find(directory);
    if (cached == g_cache.end() || attempt == 1) cached = g_cache.insert_or_assign(directory, ReadListing(directory)).first;
    auto match = cached->second.byLower.find(key);
    if (match == cached->second.byLower.end() || match->second.empty()) continue;
    const std::vector<std::string>& names = match->second;
    if (names.size() > 1 && g_reportedAmbiguous.insert(Join(directory, key)).second)
      ReferenceLog("path: '%s' matches %lu entries of '%s' ignoring case; using '%s'", name.c_str(),
                   static_cast<uint32_t>(names.size()), directory.empty() ? "." : directory.c_str(),
                   names.front().c_str());
    return names.front();
  }
  return {};
}

std::vector<std::string> SplitComponents(const char* path) {
  std::vector<std::string> components;
  std::string current;
  for (const char* p = path;; ++p) {
    if (*p == '/' || *p == '\\' || *p == 0) {
      if (!current.empty() && current != ".") components.push_back(current);
      current.clear();
      if (*p == 0) break;
    } else {
      current.push_back(*p);
    }
  }
  return components;
}

bool IsAbsolute(const char* path) {
  if (path[0] == '/' || path[0] == '\\') return true;
  return ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) && path[1] == ':';
}

void SplitParent(const std::string& mapped, std::string& parent, std::string& name) {
  size_t slash = mapped.rfind('/');
  if (slash == std::string::npos) {
    parent.clear();
    name = mapped;
  } else {
    parent = slash == 0 ? "/" : mapped.substr(0, slash);
    name = mapped.substr(slash + 1);
  }
}

}  // namespace

int MapGamePath(const char* gamePath, char* out, size_t size, int flags) {
  if (gamePath == nullptr || out == nullptr || size == 0) return 0;
  bool absolute = IsAbsolute(gamePath);
  std::vector<std::string> components = SplitComponents(gamePath);
  if (flags & kPathMapFromData) {
    if (absolute) return 0;
    for (const std::string& c : components)
      if (c == "..") return 0;
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  std::string mapped;
  if (absolute) mapped = "/";
  bool existing = true;
  for (size_t i = 0; i < components.size(); ++i) {
    const std::string& component = components[i];
    if (absolute && i == 0 && component.size() == 2 && component[1] == ':') continue;  // a drive letter
    std::string exact = Join(mapped, component);
    if (!existing || component == ".." || Exists(exact)) {
      mapped = exact;
      continue;
    }
    std::string found = FindEntry(mapped, component);
    if (found.empty()) {
      existing = false;
      mapped = exact;
    } else {
      mapped = Join(mapped, found);
    }
  }
  if (mapped.empty()) mapped.push_back(absolute ? '/' : '.');
  if (mapped.size() >= size) return 0;
  memcpy(out, mapped.c_str(), mapped.size() + 1);
  return 1;
}

void PathMapNoteCreated(const char* mappedPath) {
  std::string parent, name;
  SplitParent(mappedPath, parent, name);
  std::lock_guard<std::mutex> lock(g_mutex);
  auto cached = g_cache.find(parent);
  if (cached == g_cache.end()) return;
  std::vector<std::string>& names = cached->second.byLower[Lower(name)];
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    names.push_back(name);
    std::sort(names.begin(), names.end());
  }
}

void PathMapNoteRemoved(const char* mappedPath) {
  std::string parent, name;
  SplitParent(mappedPath, parent, name);
  std::lock_guard<std::mutex> lock(g_mutex);
  auto cached = g_cache.find(parent);
  if (cached == g_cache.end()) return;
  auto entry = cached->second.byLower.find(Lower(name));
  if (entry == cached->second.byLower.end()) return;
  auto& names = entry->second;
  names.erase(std::remove(names.begin(), names.end(), name), names.end());
}

void PathMapReset() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_cache.clear();
}
