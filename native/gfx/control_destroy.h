// Destroying controls and roots, releasing movie controls, closing popups.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

void DestroyOriginalControlNode(OriginalControlNode* node);
void DestroyOriginalControlById(OriginalUiRoot* root, OriginalControlNode* parent, int32_t id);
void ReleaseOriginalControlMovie(OriginalControlNode* node);
void DestroyOriginalControlRoot(OriginalUiRoot* root);
void DestroyAllOriginalControlRoots();
// 1 when at least one open popup root was closed.
int CloseOriginalRootsWithFlag8000();
