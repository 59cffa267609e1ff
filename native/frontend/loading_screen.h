// The loading screen every view teardown draws: the picture of the view
// being entered, a translucent box with the date, where the fleet is, the
// wind and the flag, and "Loading...". It holds nothing between calls.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ddraw_types.h"

struct OriginalSpriteEntry;

constexpr const char* kLoadingFontsPath = "gfx/ld/fonts.spb";
constexpr const char* kLoadingSmallSpacingPath = "gfx/ld/small.spa";
constexpr const char* kLoadingBigSpacingPath = "gfx/ld/big.spa";
constexpr uint32_t kLoadingPictureCount = 8;
// The game's 8-bit code page has its bullet at 0x95.
constexpr char kLoadingBullet = '\x95';
// Towns this near the flagship make a battle a land battle.
constexpr uint32_t kLoadingLandBattleRange = 81920;
constexpr int32_t kWorldUnitsPerMile = 81920;
constexpr int32_t kLoadingBoxMinimumWidth = 400;

// "gfx/ld/def.bmp" (0), "ms" (1), "fp" (2), "ss" (3), "bs" (4), "sb" (5),
// "vs" (6), "be" (7).
extern const char* const kLoadingPicturePaths[kLoadingPictureCount];

// The views that have a picture of their own.
enum class LoadingView { kOther, kCaribbeanMap, kFrontPort, kSailing, kBattle, kVictory };

// The view an initializer enters; kOther for one without a picture.
LoadingView OriginalLoadingViewOf(void (*initializer)(void*));
// The picture for entering the view, from the flagship and the current town.
uint32_t ChooseOriginalLoadingPicture(LoadingView view);
// The longest line the loading screen formats, with its terminator.
constexpr size_t kLoadingLineSize = 256;
// The location line (with its bullet) into kLoadingLineSize bytes; the
// length written.
int FormatOriginalLoadingLocation(char* buffer);
// The box's lines for the picture, "\n" between them; the length written.
int ComposeOriginalLoadingText(uint32_t picture, char* buffer, size_t size);
// Lines of box height: 2 for pictures 1, 2, 6, 7, 3 for 4 and 5, 4 for 3.
int32_t OriginalLoadingBoxLines(uint32_t picture);

// A glyph spacing file (per glyph frame and row of the line height, the
// left and right blank) for the font; null when missing or too short for it.
uint8_t* LoadOriginalGlyphSpacingFile(const char* path, const OriginalSpriteEntry* font);

struct LoadingBox {
  int32_t left, top, right, bottom;
};
// The box around text of the widest line's width and the box's height.
LoadingBox OriginalLoadingBoxFor(int32_t textWidth, int32_t height);
// The widest "\n"-separated line.
int32_t MeasureOriginalLoadingTextWidth(const OriginalSpriteEntry* font, const char* text, const uint8_t* spacing);
// Draws the box for pictures 1-7 onto the surface: the translucent fill,
// the "WindowBorder" frame, the text and "Loading..." near the top.
void ComposeOriginalLoadingBox(ShimSurface* surface, uint32_t picture, const char* text, OriginalSpriteEntry* small,
                               const uint8_t* smallSpacing, OriginalSpriteEntry* big, const uint8_t* bigSpacing);

// Draws the loading screen for g_pendingViewCallback and fades to its
// picture's palette; nothing once the game quits, nothing without fonts.
void DrawOriginalLoadingScreen();
