// Keys for the toolkit: the edited text (the display context's binding) or,
// with no edit running, the open roots from the top down and then the
// game's shortcuts.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

void BeginOriginalControlTextEdit(OriginalControlNode* control, uint32_t capacity);
void EndOriginalControlTextEdit();
// One key-down message; keyData goes to ToAscii as its scan-code argument.
void HandleOriginalControlKey(uint32_t virtualKey, uint32_t keyData);
// The game's shortcuts take the keys no open root took; the game registers
// its handler at start-up (none: such keys are dropped).
using OriginalGameShortcutHandler = int (*)(uint32_t virtualKey);
void SetOriginalGameShortcutHandler(OriginalGameShortcutHandler handler);
