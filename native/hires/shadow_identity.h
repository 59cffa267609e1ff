// Identities: what the game drew, by sprite bundle path, entry and frame,
// so replacement art is found by what was drawn rather than where. A plate
// (a whole atlas picture on a surface) has one too. The table binds loaded
// sprite entries to their bundle path and index. Callers hold the renderer
// lock.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/records.h"

struct OriginalUiRoot;

constexpr size_t kShadowPathSize = 128;
constexpr size_t kShadowKeySize = 160;  // keys are at most 159 characters
constexpr int32_t kShadowIdentitySlots = 1024;

struct ShadowIdentity {
  char path[kShadowPathSize];  // may end in "/gameplay" or "/launch"
  uint32_t entry;
  uint32_t frame;  // 0 for a plate
  uint32_t width, height;
  uint32_t atlasWidth, atlasHeight;  // the frame's atlas rectangle, or 0
};

struct ShadowIdentityEntry {
  OriginalSpriteFrame* frames;
  uint32_t frameCount;
  OriginalSpriteEntry* spriteEntry;
  char path[kShadowPathSize];
  uint32_t entryIndex;
};

extern ShadowIdentityEntry g_identity[kShadowIdentitySlots];
extern int32_t g_identityCount;
extern int32_t g_identityRecent;

// Font kinds by bundle path.
constexpr int kFontKindNone = 0;
constexpr int kFontKindStartupMenu = 1;
constexpr int kFontKindLogBook = 2;
constexpr int kFontKindVictory = 3;
constexpr int kFontKindGameplay = 4;

// The game's state the context variants read; the rooms that own it are
// above this one, so the wiring registers where it lies. A null place
// reads as 0 or no root.
struct ShadowGameContext {
  const uint32_t* activeViewId;
  const uint32_t* savedViewMode;
  OriginalUiRoot* const* activePanelRoot;
  OriginalUiRoot* const* startupPanels[4];   // load, options, new game, confirmation
  OriginalUiRoot* const* launchPanels[3];    // main, new game, confirmation
  OriginalUiRoot* const* victoryRoots[7];    // visit tabs, sea pillage, sidebar, fleet window
};
void SetShadowGameContext(const ShadowGameContext& context);

// "%s|%lu|%lu" of path, entry and frame, lower case with "/"; 0 when it
// does not fit 159 characters.
int ShadowIdentityKey(const ShadowIdentity& identity, char* key, size_t size);

int IdentifyRaw(const OriginalSpriteFrame* frame, ShadowIdentity* out);
ShadowIdentityEntry* IdentityLookup(const OriginalSpriteFrame* frame);
int Identify(const OriginalSpriteFrame* frame, ShadowIdentity* out);
int IdentifyWholeAtlas(void* surface, ShadowIdentity* out);
int SharedFontPath(const char* path);
int GameplayFontContext(int kind);
