// Root window management: closing, raising and lowering in the drawing
// order, the frame decorations shown by flag, the scroll thumbs, the size
// limits, the display clamp, and lookups between roots and nodes.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "gfx/ui_root_types.h"
#include "platform/ddraw_types.h"

// Placements: 2 the layout rectangle, 3 centred on the pointer, 4 centred on
// the display, 5 beside the pointer, 6 below or above it; others keep.
constexpr int kPlaceLayout = 2;
constexpr int kPlaceOnPointer = 3;
constexpr int kPlaceCentred = 4;
constexpr int kPlaceBesidePointer = 5;
constexpr int kPlaceBelowPointer = 6;
// Places, raises and opens the root and sends it kUiEventActivated.
OriginalUiRoot* ActivateOriginalControlRoot(OriginalUiRoot* root, int placement);
void CloseOriginalControlRoot(OriginalUiRoot* root);
void RaiseOriginalControlRoot(OriginalUiRoot* root);
void LowerOriginalControlRoot(OriginalUiRoot* root);
void UpdateOriginalRootScrollThumbs(OriginalUiRoot* root);
void SnapOriginalRootSizeToLimits(OriginalUiRoot* root);
int ConfigureOriginalRootCloseControl(OriginalUiRoot* root, uint8_t disable);
int SetOriginalRootTitleHidden(OriginalUiRoot* root, uint8_t hidden);
int SetOriginalRootVerticalScrollbarHidden(OriginalUiRoot* root, uint8_t hidden);
int SetOriginalRootHorizontalScrollbarHidden(OriginalUiRoot* root, uint8_t hidden);
int UpdateOriginalRootBottomCorner(OriginalUiRoot* root);
// Gives (blocked) or takes root flag 8 on each root given that exists: the
// roots stay drawn but the pointer skips them.
void SetOriginalRootsInputBlocked(std::initializer_list<OriginalUiRoot*> roots, bool blocked);
void HideOriginalControl(OriginalControlNode* node);
void ShowOriginalControl(OriginalControlNode* node);
OriginalControlNode* FindOriginalRootControl(OriginalUiRoot* root, int32_t id);
OriginalUiRoot* GetOriginalControlRoot(OriginalControlNode* node);
int IsOriginalClientDescendant(OriginalControlNode* node);
int ResolveOriginalRootControlRectangle(OriginalUiRoot* root, int32_t id, RECT* rectangle);
void ClampOriginalRootToDisplay(OriginalUiRoot* root);

// The pointer bounds back to the whole display; the pointer state machine
// owns them, and until it keeps bounds there is nothing to reset.
void ResetOriginalPointerBoundsToDisplay();
