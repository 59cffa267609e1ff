// The game-facing clock, key and message functions: each reads its live
// source, or skips it during replay, and passes the result through the
// replay door. PeekMessageA ends a frame when the game finds its queue
// empty.
#pragma once

#include <cstdint>

#include "platform/user_types.h"

uint32_t timeGetTime();
uint32_t GetTickCount();
uint64_t RuntimeReadTimestampCounter();
// The 16-bit state of one virtual key, zero-extended.
uint32_t GetAsyncKeyState(uint32_t key);
int GetKeyboardState(uint8_t* keys);
// The game's message peek: live, record or replay.
BOOL PeekMessageA(MSG* record, HWND window, UINT first, UINT last, UINT remove);

// The 28-byte message of a "MSG" entry: window token, message, wParam,
// lParam, time, cursor x and y, each 32-bit little-endian.
constexpr uint32_t kRecordedMessageSize = 28;
// Token 0 is no window, 1 the game window; any other window is kept as the
// low 32 bits of its handle.
uint32_t RecordedWindowToken(HWND window);
void PackMessage(uint8_t* packed, const WindowMessage& message);
// 0 when the recorded token is neither 0 nor 1: only those name a window
// of the replaying run.
int UnpackMessage(WindowMessage* message, const uint8_t* packed);

// Tests: forgets the learnt window procedure.
void RecordedHooksReset();
// Tests: hook runs on the main thread at each frame's end under record and
// replay, with every lock-step worker parked; null for none.
void SetRecordedFrameBoundaryHook(void (*hook)());
