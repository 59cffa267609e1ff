// The pointer state machine's lookups, safe against handlers that destroy
// roots and nodes while the machine still holds them.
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
