// Scroll lists: an item container (-39) of stacked items beside a vertical
// scrollbar whose four payloads hold the scroll state: 0 the first visible
// row, 1 the last, 2 the visible height at build time, 3 the column's total.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

void BuildOriginalScrollList(OriginalControlNode* list);
void BuildOriginalRootScrollList(OriginalUiRoot* root, int32_t id);
int BuildOriginalNodeScrollbar(OriginalControlNode* node, int vertical);
OriginalControlNode* AppendOriginalScrollListItem(OriginalControlNode* list, OriginalControlNode* parentItem,
                                                  uint32_t height, int32_t left);
OriginalControlNode* AppendOriginalRootScrollListItem(OriginalUiRoot* root, int32_t id,
                                                      OriginalControlNode* parentItem, uint32_t height, int32_t left);
void RefreshOriginalScrollListLayout(OriginalControlNode* container);
int32_t LayoutOriginalScrollListItems(OriginalControlNode* node);
OriginalControlNode* FindOriginalScrollListClient(OriginalControlNode* node);
void RevealOriginalScrollListItem(OriginalControlNode* item);
