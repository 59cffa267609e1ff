// The pointer state machine's lookups, safe against handlers that destroy
// roots and nodes while the machine still holds them. A poll searches again
// only when the pointer, its buttons or the UI changed since the last
// search: every change the searches could see is made under the UI lock, by
// a handler, or by the state machine, which notes it.
#pragma once

#include "gfx/ui_root_types.h"

// The root under the pointer (sending root-left and root-entered), or null;
// also null when a handler of those events destroyed it.
OriginalUiRoot* FindOriginalUiRootUnderPointer();
// The control under the pointer among the root's top-level nodes (the last
// first), inside the root's rectangle; a decoration that passes to its parent
// gives way to it.
OriginalControlNode* FindOriginalNodeUnderPointer(OriginalUiRoot* root);
// 1 when the root is in the root list.
int OriginalRootListed(const OriginalUiRoot* root);
// 1 when node is null or still in the root's tree.
int OriginalNodeInRoot(const OriginalUiRoot* root, const OriginalControlNode* node);
// The state machine changed something the searches read (a control's hover
// or pressed state, a root's place or scroll, the current control); handler
// calls note themselves.
void NoteOriginalUiChange();
// The poll has entered the UI lock: its own entry is no change.
void NoteOriginalPointerPollEntry();
