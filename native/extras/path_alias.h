// The extensions' path alias: game paths under a renamed folder are
// rewritten to its new name. Nothing calls it in this edition.
#pragma once

constexpr int kPathAliasResultSize = 260;
constexpr int kPathAliasRingSize = 4;

// One alias: a path prefix (compared without ASCII case) and its
// replacement, copied as stored.
struct GameplayPathAlias {
  const char* prefix;
  const char* replacement;
};
extern const GameplayPathAlias g_aliases[1];

// The aliased path in the next of four result buffers, or path itself when
// no alias matches or the result would not fit in 260 bytes; null for null.
// A result stays valid until four more results have been made.
const char* GameplayAliasGamePath(const char* path);
