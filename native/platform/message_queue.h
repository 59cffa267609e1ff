// The platform's own message queue: a ring of 512 messages, each with the key
// snapshot taken at its post, and the quit state that never takes a slot.
#pragma once

#include <cstdint>

#include "platform/user_types.h"

constexpr int kQueueSlots = 512;

// Appends a message; 1 when queued, 0 when the queue is full (logged once).
int Push(HWND window, uint32_t message, uint32_t wParam, uint32_t lParam);
// The PeekMessage behind PeekMessageA: exit timer, pump, filtered scan.
BOOL WindowPeekMessage(WindowMessage* record, HWND filter, UINT first, UINT last, UINT remove);
void PostQuitMessage(int code);

int WindowQueueCount();
// Removes queued keyboard and mouse messages, keeping the rest in order.
void WindowQueueRemoveInput();
// Reads SALTMARROW_EXIT_AFTER_MS into the exit timer and logs it.
void WindowReadExitAfter();
// Empties the queue, the quit state and the exit timer; only for tests.
void WindowQueueReset();
