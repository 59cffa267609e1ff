// Finding controls, and setting their texts, visuals and state flags.
// Every operation accepts a null root or control.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

// The codes of the text setters.
constexpr int32_t kControlTextTooLong = -1;
constexpr int32_t kControlTextNoBuffer = -2;
constexpr int32_t kControlTextNotBuffered = -3;
constexpr int32_t kControlTextNoRoot = -5;
constexpr int32_t kControlTextNoControl = -6;

OriginalControlNode* FindOriginalControl(OriginalControlNode* first, int32_t count, int32_t id, int recurse);
OriginalControlNode* FindOriginalNodeWithFlag100000(OriginalControlNode* node);

int32_t SetOriginalControlText(OriginalControlNode* control, const char* text, int toBuffer);
int32_t SetOriginalControlTextById(OriginalUiRoot* root, int32_t id, const char* text, int toBuffer);

// The state index: 1 hover, else 2 pressed, else 3 disabled, else 0.
int SelectControlVisualState(const OriginalControlNode* control);
uint8_t SelectControlVisualKind(const OriginalControlNode* control, const uint8_t* bytes);
uint32_t* SelectControlVisualPayloadSlot(OriginalControlNode* control);
void SetControlVisualPayloadAllStates(OriginalControlNode* control, uint32_t payload);
void SetControlVisualKindAllStates(OriginalControlNode* control, uint8_t kind);
void ClearOriginalControlVisualPayload(OriginalControlNode* control);
void SetOriginalControlVisualPayloadById(OriginalUiRoot* root, int32_t id, uint32_t payload);
void ClearOriginalControlVisualPayloadById(OriginalUiRoot* root, int32_t id);
void SetOriginalControlVisualKindById(OriginalUiRoot* root, int32_t id, uint8_t kind);

void SetOriginalControlFlag1(OriginalControlNode* control);
void ClearOriginalControlFlag1(OriginalControlNode* control);
void SetOriginalControlFlag2(OriginalControlNode* control);
void ClearOriginalControlFlag2(OriginalControlNode* control);
void SetOriginalControlFlag4(OriginalControlNode* control);
void ClearOriginalControlFlag4(OriginalControlNode* control);
