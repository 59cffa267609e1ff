// The battle's one-line message ticker (control 75): messages run from
// right to left one after another, each remembering the entity it is
// about. The list has a lock of its own: appends come from the pointer
// worker and from the game fiber while the draw walks and releases it.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "platform/ddraw_types.h"
#include "runtime/records.h"

constexpr int32_t kBattleTickerControl = 75;
constexpr uint32_t kBattleMessageTextLength = 255;
constexpr uint32_t kBattleMessageFileSize = 280;
// What trails a message before the next one starts, in pixels.
constexpr int32_t kBattleMessageGap = 32;

// The new record at the ticker's right edge, or null outside the battle
// view or without memory. A longer text is cut to 255 characters.
OriginalBattleMessageRecord* AppendOriginalBattleMessage(const char* text, OriginalEntity* entity);
// Control 75's draw callback: draws and scrolls the moving messages and
// releases at most one that has left on the left.
void DrawOriginalBattleMessageTicker(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
// The first message whose text covers the screen x, or null.
OriginalBattleMessageRecord* QueryOriginalBattleMessageByHorizontalPosition(int32_t x);
// Unlinks and frees one message; null does nothing.
void ReleaseOriginalBattleMessage(OriginalBattleMessageRecord* record);
void ReleaseAllOriginalBattleMessages();

// A message's saved form: the entity as its save index (-1 none), which the
// caller's numbering gives. Restoring appends the text with the entity of
// its index (null when the index names none), copies reserved0, x and
// reserved1 from the file and measures the width anew; null when the
// record is shorter than 280 bytes or the append is refused.
using BattleMessageSaveIndex = int32_t (*)(const OriginalEntity* entity);
using BattleMessageEntityAt = OriginalEntity* (*)(int32_t saveIndex);
void PackOriginalBattleMessageForSave(const OriginalBattleMessageRecord* record, uint8_t* out,
                                      BattleMessageSaveIndex indexOf);
OriginalBattleMessageRecord* RestoreOriginalBattleMessage(const uint8_t* in, uint32_t length,
                                                          BattleMessageEntityAt entityAt);
// The messages from the head in their saved forms, 280 bytes each, at most
// capacity of them, under the list's lock; the number packed.
uint32_t PackOriginalBattleMessagesForSave(uint8_t* out, uint32_t capacity, BattleMessageSaveIndex indexOf);
// Gives the saved-game writer and reader the ticker's messages (block 13).
void RegisterOriginalBattleMessageSaveForm();
