// The credits: the start-up menu's credits panel and the credits view, a
// window of nine name controls that each show a name when the pointer
// enters and a variant when it presses. Every name and text is this
// edition's own.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

constexpr uint32_t kCreditsNameCount = 9;
// The credits text with its NUL (g_embeddedCreditsText).
constexpr uint32_t kCreditsTextBytes = 479;
constexpr const char* kCreditsSpritesPath = "Graphics/Interface/Credit.spb";
constexpr const char* kCreditsLayoutPath = "Graphics/Interface/Credit.qxt";
constexpr const char* kCreditsPalettePath = "gfx/cs/palette.pal";

extern const char* const kCreditsActiveText[kCreditsNameCount];
extern const char* const kCreditsHoverText[kCreditsNameCount];

// The view's initializer: callbacks, its window, the fade to its palette.
void InitializeCreditsView(void* unused);
// Closes the view's window.
void TeardownCreditsView(void* unused);
// Entering control 1 to 9 publishes its name, pressing it its variant.
void HandleCreditsEvent(OriginalControlEvent* event);
