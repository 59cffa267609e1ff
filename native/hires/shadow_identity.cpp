#include "hires/shadow_identity.h"

#include <strings.h>

#include <cstring>

#include "hires/shadow_font_spacing.h"
#include "hires/shadow_walks.h"

ShadowIdentityEntry g_identity[kShadowIdentitySlots];
int32_t g_identityCount = 0;
int32_t g_identityRecent = -1;

namespace {

constexpr char kGameplaySuffix[] = "/gameplay";

bool Holds(const ShadowIdentityEntry& slot, const OriginalSpriteFrame* frame) {
  return frame >= slot.frames && frame < slot.frames + slot.frameCount;
}

// The sprite entry still has the frames, the count and the path recorded,
// and is loaded: a bundle released and loaded again elsewhere fails.
bool Valid(const ShadowIdentityEntry& slot) {
  const OriginalSpriteEntry* entry = slot.spriteEntry;
  if (entry->frames != slot.frames || entry->frameCount != slot.frameCount || (entry->flags & 4) != 0) return false;
  char path[kShadowPathSize];
  ShadowCopyEntryPath(path, entry);
  return strncmp(path, slot.path, kShadowPathSize) == 0;
}

void RemoveSlot(int32_t slot) {
  g_identity[slot] = g_identity[--g_identityCount];
  g_identityRecent = -1;
}

ShadowIdentityEntry* Checked(int32_t slot) {
  if (!Valid(g_identity[slot])) {
    RemoveSlot(slot);
    return nullptr;
  }
  g_identityRecent = slot;
  return &g_identity[slot];
}

void FillAtlasSize(const OriginalSpriteFrame* frame, ShadowIdentity* out) {
  auto left = static_cast<int32_t>(reinterpret_cast<intptr_t>(frame->stream));
  auto top = static_cast<int32_t>(frame->top), right = static_cast<int32_t>(frame->right);
  auto bottom = static_cast<int32_t>(frame->bottom);
  bool sized = frame->ownerEntry != nullptr && right >= left && bottom >= top;
  out->atlasWidth = sized ? static_cast<uint32_t>(right - left + 1) : 0;
  out->atlasHeight = sized ? static_cast<uint32_t>(bottom - top + 1) : 0;
}

// A gameplay copy of a font's frames answers for its own glyphs.
bool FromGameplayCopy(const OriginalSpriteFrame* frame, ShadowIdentity* out) {
  for (const ShadowFontSpacing* node = g_gameplayFontSpacing; node != nullptr; node = node->next) {
    const OriginalSpriteFrame* copy = node->gameplayFrames;
    if (copy == nullptr || frame < copy || frame >= copy + node->gameplayEntry.frameCount) continue;
    *out = node->identity;
    out->frame = static_cast<uint32_t>(frame - copy);
    out->width = frame->width;
    out->height = frame->height;
    return true;
  }
  return false;
}

bool SpacingNodeHolds(int kind, const OriginalSpriteFrame* frame, uint32_t index) {
  for (const ShadowFontSpacing* node = g_gameplayFontSpacing; node != nullptr; node = node->next) {
    if (node->fontKind != kind) continue;
    if (node->frames != nullptr && &node->frames[index] == frame) return true;
    if (node->gameplayFrames != nullptr && &node->gameplayFrames[index] == frame) return true;
  }
  return false;
}

ShadowGameContext g_gameContext;

uint32_t Read(const uint32_t* place) { return place != nullptr ? *place : 0; }
OriginalUiRoot* Read(OriginalUiRoot* const* place) { return place != nullptr ? *place : nullptr; }

template <size_t N>
bool OneOf(OriginalUiRoot* root, OriginalUiRoot* const* const (&places)[N]) {
  if (root == nullptr) return false;
  for (OriginalUiRoot* const* place : places)
    if (Read(place) == root) return true;
  return false;
}

constexpr uint32_t kViewCaribbeanMap = 0x1, kViewSailing = 0x2, kViewBattle = 0x4, kViewLogBook = 0x10;
constexpr uint32_t kViewFrontPort = 0x20, kViewVictory = 0x80, kViewStartupMenu = 0x200;

}  // namespace

void SetShadowGameContext(const ShadowGameContext& context) { g_gameContext = context; }

// Written by hand, not formatted: every draw builds keys.
int ShadowIdentityKey(const ShadowIdentity& identity, char* key, size_t size) {
  if (size > kShadowKeySize) size = kShadowKeySize;
  size_t at = 0;
  auto put = [&](char c) {
    if (at + 1 >= size) return false;
    key[at++] = c;
    return true;
  };
  auto number = [&](uint32_t value) {
    char digits[10];
    int count = 0;
    do digits[count++] = static_cast<char>('0' + value % 10);
    while ((value /= 10) != 0);
    while (count > 0)
      if (!put(digits[--count])) return false;
    return true;
  };
  for (const char* c = identity.path; *c != 0 && c < identity.path + kShadowPathSize; ++c) {
    char out = *c == '\\' ? '/' : (*c >= 'A' && *c <= 'Z') ? static_cast<char>(*c - 'A' + 'a') : *c;
    if (!put(out)) return 0;
  }
  if (size == 0 || !put('|') || !number(identity.entry) || !put('|') || !number(identity.frame)) return 0;
  key[at] = 0;
  return 1;
}

ShadowIdentityEntry* IdentityLookup(const OriginalSpriteFrame* frame) {
  if (g_identityRecent >= g_identityCount) g_identityRecent = -1;
  int32_t recent = g_identityRecent;
  if (recent >= 0 && Holds(g_identity[recent], frame)) return Checked(recent);
  for (int32_t slot = 0; slot < g_identityCount; ++slot)
    if (slot != recent && Holds(g_identity[slot], frame)) return Checked(slot);
  return nullptr;
}

int IdentifyRaw(const OriginalSpriteFrame* frame, ShadowIdentity* out) {
  if (FromGameplayCopy(frame, out)) return 1;
  ShadowIdentityEntry* slot = IdentityLookup(frame);
  if (slot == nullptr) slot = IdentityWalk(frame);
  if (slot == nullptr) return 0;
  memset(out, 0, sizeof *out);
  memcpy(out->path, slot->path, sizeof out->path);
  out->entry = slot->entryIndex;
  out->frame = static_cast<uint32_t>(frame - slot->frames);
  out->width = frame->width;
  out->height = frame->height;
  FillAtlasSize(frame, out);
  return 1;
}

int Identify(const OriginalSpriteFrame* frame, ShadowIdentity* out) {
  if (!IdentifyRaw(frame, out)) return 0;
  int kind = SharedFontPath(out->path);
  if (kind == kFontKindNone || !GameplayFontContext(kind) || !SpacingNodeHolds(kind, frame, out->frame)) return 1;
  if (strlen(out->path) + 10 <= kShadowPathSize) strcat(out->path, kGameplaySuffix);
  return 1;
}

int IdentifyWholeAtlas(void* surface, ShadowIdentity* out) {
  uint32_t index = 0;
  OriginalSpriteEntry* entry = AtlasEntryFor(surface, &index);
  if (entry == nullptr) return 0;
  if ((entry->frames != nullptr && entry->frameCount != 0) || entry->atlasRowBytes == 0 || entry->atlasRows == 0)
    return 0;
  memset(out, 0, sizeof *out);
  ShadowCopyEntryPath(out->path, entry);
  out->entry = index;
  out->width = entry->atlasRowBytes;
  out->height = entry->atlasRows;
  bool launch = index == 0 && strcasecmp(out->path, "gfx/su/su.spb") == 0 &&
                Read(g_gameContext.activeViewId) == kViewStartupMenu &&
                OneOf(Read(g_gameContext.activePanelRoot), g_gameContext.launchPanels);
  if (launch) strcat(out->path, "/launch");
  return 1;
}

int SharedFontPath(const char* path) {
  struct Font {
    const char* path;
    int kind;
  };
  static constexpr Font kFonts[] = {
      {"gfx/su/fonts.spb", kFontKindStartupMenu}, {"gfx/lb/fonts.spb", kFontKindLogBook},
      {"gfx/vs/fonts.spb", kFontKindVictory},     {"gfx/fp/fonts.spb", kFontKindGameplay},
      {"gfx/bs/fonts.spb", kFontKindGameplay},    {"gfx/ms2/fonts.spb", kFontKindGameplay},
      {"gfx/ss/fonts.spb", kFontKindGameplay},
  };
  // Every draw asks: a path not ending in the fonts' file name is none.
  static constexpr char kFontFile[] = "/fonts.spb";
  size_t length = strlen(path);
  if (length < sizeof kFontFile - 1 || strcasecmp(path + length - (sizeof kFontFile - 1), kFontFile) != 0)
    return kFontKindNone;
  for (const Font& font : kFonts)
    if (strcasecmp(path, font.path) == 0) return font.kind;
  return kFontKindNone;
}

int GameplayFontContext(int kind) {
  OriginalUiRoot* root = t_fontUiRoot != nullptr ? t_fontUiRoot : Read(g_gameContext.activePanelRoot);
  uint32_t view = Read(g_gameContext.activeViewId);
  switch (kind) {
    case kFontKindStartupMenu:
      return view == kViewStartupMenu && OneOf(root, g_gameContext.startupPanels);
    case kFontKindLogBook: {
      uint32_t under = Read(g_gameContext.savedViewMode);
      return view == kViewLogBook &&
             (under == kViewCaribbeanMap || under == kViewSailing || under == kViewBattle || under == kViewFrontPort);
    }
    case kFontKindVictory:
      return view == kViewVictory && OneOf(root, g_gameContext.victoryRoots);
    case kFontKindGameplay:
      return 1;
    default:
      return 0;
  }
}
