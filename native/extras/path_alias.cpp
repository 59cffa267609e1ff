#include "extras/path_alias.h"

#include <cstring>

const GameplayPathAlias g_aliases[1] = {{"Audio\\Speech\\ENGSOLDIER\\", "Audio\\Speech\\ENGLISHSOLDIER\\"}};

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The rest of path after prefix, or null when path ends inside it or differs.
const char* AfterPrefix(const char* path, const char* prefix) {
  for (; *prefix != '\0'; ++path, ++prefix)
    if (*path == '\0' || AsciiLower(*path) != AsciiLower(*prefix)) return nullptr;
  return path;
}

}  // namespace

const char* GameplayAliasGamePath(const char* path) {
  static char ring[kPathAliasRingSize][kPathAliasResultSize];
  static int next;
  if (path == nullptr) return nullptr;
  for (const GameplayPathAlias& alias : g_aliases) {
    const char* rest = AfterPrefix(path, alias.prefix);
    if (rest == nullptr) continue;
    size_t head = std::strlen(alias.replacement), tail = std::strlen(rest);
    if (head + tail >= kPathAliasResultSize) return path;
    char* result = ring[next];
    next = (next + 1) % kPathAliasRingSize;
    std::memcpy(result, alias.replacement, head);
    std::memcpy(result + head, rest, tail + 1);
    return result;
  }
  return path;
}
