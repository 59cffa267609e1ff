// UI roots and their control trees: the root list, creation of a root with
// its frame parts from the built-in templates, appending and cloning nodes,
// and the UI lock that guards the lists against the pointer worker.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/layout_records.h"
#include "gfx/ui_root_types.h"

constexpr int kDefaultNodeRecordCount = 42;
constexpr int kRootTemplateNodeCount = 14;
extern const QxtControlRecord g_defaultNodeRecords[kDefaultNodeRecordCount];

// The recursive UI lock, entered lock-step aware.
void EnterOriginalUiLock();
void LeaveOriginalUiLock();

// Copies a caption as literal text into a 64-byte field: reads at most
// sourceMax bytes, stops at a NUL, turns "%%" into "%" and keeps every other
// character, so a caption from a data file is never a format string.
void CopyOriginalCaptionText(char* caption, const char* source, size_t sourceMax);

OriginalUiRoot* CreateOriginalUiRoot(const OriginalUiRootDescriptor* descriptor, OriginalUiRoot** ownerSlot);
OriginalControlNode* AppendOriginalRootNode(OriginalUiRoot* root);
OriginalControlNode* AppendOriginalChildNode(OriginalControlNode* parent);
OriginalControlNode* AppendOriginalChildToControlId(OriginalUiRoot* root, int32_t id);
// records point into g_defaultNodeRecords; children are found there by index.
void BuildOriginalRootTemplateNodes(const QxtControlRecord* records, OriginalUiRoot* root, int32_t count);
void BuildOriginalChildTemplateNodes(const QxtControlRecord* records, OriginalControlNode* parent, int32_t count);
void BindOriginalTemplateVisual(uint32_t* payload, uint32_t reference, uint8_t kind);
OriginalControlNode* CloneOriginalChildNode(OriginalControlNode* parent, const OriginalControlNode* record);

// The client area (-19) among the root's top-level nodes, or null.
OriginalControlNode* FindOriginalRootClient(OriginalUiRoot* root);
