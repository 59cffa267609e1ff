// The key map: SDL scan codes to virtual keys, set-1 scan codes and key
// message lParams, and keys to characters on a US layout. Pure lookups.
#pragma once

#include <cstdint>

struct KeymapRow {
  uint16_t scancode;
  uint16_t virtualKey;
  uint8_t set1;
  uint8_t extended;
};

constexpr int kKeymapRowCount = 105;
extern const KeymapRow g_keys[kKeymapRowCount];
constexpr int kKeypadOffRowCount = 11;
extern const KeymapRow g_keypadOff[kKeypadOffRowCount];

const KeymapRow* FindByScancode(uint32_t scancode);
uint32_t KeymapVkFromScancode(uint32_t scancode);
uint32_t KeymapVkFromScancodeState(uint32_t scancode, int numLock, int shift);
uint32_t KeymapScancodeFromVk(uint32_t virtualKey);
uint32_t KeymapSet1FromScancode(uint32_t scancode);
uint32_t KeymapExtendedFromScancode(uint32_t scancode);
uint32_t KeymapKeyLparam(uint32_t scancode, uint32_t repeat, int transition, int previous, int context);

// The character parts of KeymapCharForKey; 0 when the key has none.
uint32_t ControlFace(uint32_t virtualKey, int shift);
uint32_t ShiftedDigit(uint32_t virtualKey);
uint32_t OemFace(uint32_t virtualKey, int shift);
uint32_t FixedFace(uint32_t virtualKey, int shift);
uint32_t KeymapCharForKey(uint32_t virtualKey, const uint8_t* state);
uint32_t KeymapCharFromUtf8(const char* text);

// The user32 conversion: 1 with the character written, 0 for none.
int ToAscii(uint32_t virtualKey, uint32_t scanCode, const uint8_t* keyState, uint16_t* out, uint32_t flags);
