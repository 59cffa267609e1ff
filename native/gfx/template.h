// Control templates: the template sprite bundle of the window frames with
// the rebinding of every node that shows one of its frames, and the named
// templates of the custom-controls layout grafted into a control.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

struct SpriteBundle;

// Loads the bundle and makes it the template bundle, rebinding all roots;
// 0 and nothing changed when it does not load.
int ReplaceOriginalTemplateSprites(const char* path);
// Rebinds the payloads of at most count sibling nodes and their descendants
// from frames and entries of oldBundle to the same numbers in newBundle;
// a slot whose frame or entry the new bundle lacks is cleared.
void RebindOriginalTemplateVisuals(OriginalControlNode* first, int32_t count, const SpriteBundle* oldBundle,
                                   const SpriteBundle* newBundle);
// Replaces the node's children with the client-area children of the named
// window of the custom-controls layout ("WindowBorder" and the like).
void ApplyOriginalNamedControlTemplate(OriginalControlNode* node, const char* name);
