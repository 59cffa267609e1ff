// Gameplay font spacing: per font, a node pairing the game's frames and
// spacing table with replacement ones, so glyphs drawn in gameplay screens
// carry the "/gameplay" identity. First version: the list and the thread's
// UI root; nothing fills the list yet, so it stays empty.
#pragma once

#include <cstdint>

#include "hires/shadow_identity.h"

struct ShadowFontSpacing {
  ShadowFontSpacing* next;
  OriginalSpriteFrame* frames;  // the font's own frame array
  const uint8_t* gameSpacing;
  uint8_t* spacing;
  int32_t fontKind;
  OriginalSpriteEntry gameplayEntry;    // the font's entry over gameplayFrames
  OriginalSpriteFrame* gameplayFrames;  // copy with the gameplay widths, or null
  OriginalSpriteEntry* spriteEntry;
  ShadowIdentity identity;  // of the font's frame 0
};

// Newest first; read and changed under the renderer lock.
extern ShadowFontSpacing* g_gameplayFontSpacing;
// The UI root whose text this thread draws, or null (the active panel's).
extern thread_local OriginalUiRoot* t_fontUiRoot;
