// World-anchored object panels: a copy of a named template window of the
// battle layout, hung under the viewport control (id 100) of the current UI
// root, kept over its owner and updated control by control every frame.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

constexpr int32_t kObjectUiRootId = 5000;
constexpr int32_t kObjectUiHostId = 100;
constexpr uint32_t kObjectUiNone = 255;
constexpr uint32_t kObjectUiRootFlags = 0x80000;

using OriginalObjectUiCallback = int (*)(OriginalEntity* owner, OriginalControlNode* control);

// The name of the template's control tree; null for a number without one.
const char* OriginalObjectUiTemplateName(uint32_t templateId);
// 1 when the panel was made and stored in *panelSlot; 0 without a host
// control, for template 255, or when no node could be added.
int CreateOriginalObjectUi(OriginalEntity* owner, uint32_t templateId, void** panelSlot,
                           OriginalObjectUiCallback callback, uint32_t value);
// Destroys the panel held in the slot (any of its controls) and clears the
// slot; an empty slot is ignored.
void ReleaseOriginalObjectUi(void** panelSlot);
// The template of the panel, 255 when there is none.
uint32_t GetOriginalObjectUiTemplateIndex(const void* panel);
// Places every panel over its owner and runs its callback over its
// controls, each panel's walk stopping at the first non-zero answer; true
// when a walk ended early.
int UpdateOriginalObjectUi();
// The owner of a panel (any of its controls), or null.
OriginalEntity* OriginalObjectUiOwner(const void* panel);
