// The layout-file reader: builds a window of a ".qxt" file as a UI root with
// its control tree, pictures bound to frames of the screen's sprite bundle.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

struct SpriteBundle;

// layout is a whole file read into a game-heap buffer (its size is the
// allocation's); the trees keep nothing of it. Null when the window is not
// in the file, its records do not fit the buffer, or no memory.
OriginalUiRoot* CreateOriginalControlTree(const uint8_t* layout, const char* name, OriginalControlHandler handler,
                                          SpriteBundle* bundle, OriginalUiRoot** ownerSlot);
// The same over a buffer of known size.
OriginalUiRoot* CreateOriginalControlTreeSized(const uint8_t* layout, uint32_t size, const char* name,
                                               OriginalControlHandler handler, SpriteBundle* bundle,
                                               OriginalUiRoot** ownerSlot);
// Appends count pool records from index as children of parent, with theirs.
void BuildOriginalQxtNodes(const uint8_t* layout, uint32_t size, uint32_t poolOffset, uint32_t index,
                           OriginalControlNode* parent, uint32_t count, SpriteBundle* bundle);
void BindOriginalQxtVisual(uint32_t* payload, uint32_t reference, uint8_t kind, SpriteBundle* bundle);

// Reads a layout file whole into a game-heap buffer the caller frees. A
// file that cannot be read or whose counts and indices run past its end is
// named in the log once; a damaged file is still given back, so the windows
// that fit are built as before.
uint8_t* LoadOriginalLayoutFile(const char* path, uint32_t* size);
// The one line for a screen whose layout gives no window it cannot do
// without; silent when the file was named already.
void LogMissingOriginalLayoutWindow(const char* path, const char* window, const char* consequence);
