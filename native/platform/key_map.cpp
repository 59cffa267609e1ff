#include "platform/key_map.h"

#include <cstring>

#include "platform/user_types.h"

// Rows are searched from the top; Enter precedes keypad Enter, so the reverse
// lookup of 0x0D finds Enter.
const KeymapRow g_keys[kKeymapRowCount] = {
    // {SDL scancode, VK, set-1 code, extended}, four rows to a line
    {4, 0x41, 0x1E, 0},   {5, 0x42, 0x30, 0},   {6, 0x43, 0x2E, 0},   {7, 0x44, 0x20, 0},
    {8, 0x45, 0x12, 0},   {9, 0x46, 0x21, 0},   {10, 0x47, 0x22, 0},  {11, 0x48, 0x23, 0},
    {12, 0x49, 0x17, 0},  {13, 0x4A, 0x24, 0},  {14, 0x4B, 0x25, 0},  {15, 0x4C, 0x26, 0},
    {16, 0x4D, 0x32, 0},  {17, 0x4E, 0x31, 0},  {18, 0x4F, 0x18, 0},  {19, 0x50, 0x19, 0},
    {20, 0x51, 0x10, 0},  {21, 0x52, 0x13, 0},  {22, 0x53, 0x1F, 0},  {23, 0x54, 0x14, 0},
    {24, 0x55, 0x16, 0},  {25, 0x56, 0x2F, 0},  {26, 0x57, 0x11, 0},  {27, 0x58, 0x2D, 0},
    {28, 0x59, 0x15, 0},  {29, 0x5A, 0x2C, 0},  {30, 0x31, 0x02, 0},  {31, 0x32, 0x03, 0},
    {32, 0x33, 0x04, 0},  {33, 0x34, 0x05, 0},  {34, 0x35, 0x06, 0},  {35, 0x36, 0x07, 0},
    {36, 0x37, 0x08, 0},  {37, 0x38, 0x09, 0},  {38, 0x39, 0x0A, 0},  {39, 0x30, 0x0B, 0},
    {40, 0x0D, 0x1C, 0},  {41, 0x1B, 0x01, 0},  {42, 0x08, 0x0E, 0},  {43, 0x09, 0x0F, 0},
    {44, 0x20, 0x39, 0},  {45, 0xBD, 0x0C, 0},  {46, 0xBB, 0x0D, 0},  {47, 0xDB, 0x1A, 0},
    {48, 0xDD, 0x1B, 0},  {49, 0xDC, 0x2B, 0},  {51, 0xBA, 0x27, 0},  {52, 0xDE, 0x28, 0},
    {53, 0xC0, 0x29, 0},  {54, 0xBC, 0x33, 0},  {55, 0xBE, 0x34, 0},  {56, 0xBF, 0x35, 0},
    {100, 0xE2, 0x56, 0}, {57, 0x14, 0x3A, 0},  {58, 0x70, 0x3B, 0},  {59, 0x71, 0x3C, 0},
    {60, 0x72, 0x3D, 0},  {61, 0x73, 0x3E, 0},  {62, 0x74, 0x3F, 0},  {63, 0x75, 0x40, 0},
    {64, 0x76, 0x41, 0},  {65, 0x77, 0x42, 0},  {66, 0x78, 0x43, 0},  {67, 0x79, 0x44, 0},
    {68, 0x7A, 0x57, 0},  {69, 0x7B, 0x58, 0},  {70, 0x2C, 0x37, 1},  {71, 0x91, 0x46, 0},
    {72, 0x13, 0x45, 0},  {83, 0x90, 0x45, 0},  {73, 0x2D, 0x52, 1},  {74, 0x24, 0x47, 1},
    {75, 0x21, 0x49, 1},  {76, 0x2E, 0x53, 1},  {77, 0x23, 0x4F, 1},  {78, 0x22, 0x51, 1},
    {79, 0x27, 0x4D, 1},  {80, 0x25, 0x4B, 1},  {81, 0x28, 0x50, 1},  {82, 0x26, 0x48, 1},
    {84, 0x6F, 0x35, 1},  {85, 0x6A, 0x37, 0},  {86, 0x6D, 0x4A, 0},  {87, 0x6B, 0x4E, 0},
    {88, 0x0D, 0x1C, 1},  {89, 0x61, 0x4F, 0},  {90, 0x62, 0x50, 0},  {91, 0x63, 0x51, 0},
    {92, 0x64, 0x4B, 0},  {93, 0x65, 0x4C, 0},  {94, 0x66, 0x4D, 0},  {95, 0x67, 0x47, 0},
    {96, 0x68, 0x48, 0},  {97, 0x69, 0x49, 0},  {98, 0x60, 0x52, 0},  {99, 0x6E, 0x53, 0},
    {224, 0xA2, 0x1D, 0}, {225, 0xA0, 0x2A, 0}, {226, 0xA4, 0x38, 0}, {227, 0x5B, 0x5B, 1},
    {228, 0xA3, 0x1D, 1}, {229, 0xA1, 0x36, 0}, {230, 0xA5, 0x38, 1}, {231, 0x5C, 0x5C, 1},
    {101, 0x5D, 0x5D, 1},
};

// The keypad digits acting as cursor keys.
const KeymapRow g_keypadOff[kKeypadOffRowCount] = {
    // {SDL scancode, VK, set-1 code, extended}
    {89, 0x23, 0x4F, 0}, {90, 0x28, 0x50, 0}, {91, 0x22, 0x51, 0}, {92, 0x25, 0x4B, 0},
    {93, 0x0C, 0x4C, 0}, {94, 0x27, 0x4D, 0}, {95, 0x24, 0x47, 0}, {96, 0x26, 0x48, 0},
    {97, 0x21, 0x49, 0}, {98, 0x2D, 0x52, 0}, {99, 0x2E, 0x53, 0},
};

namespace {

const KeymapRow* FindIn(const KeymapRow* rows, int count, uint32_t scancode) {
  for (int i = 0; i < count; ++i)
    if (rows[i].scancode == scancode) return &rows[i];
  return nullptr;
}

bool Down(const uint8_t* state, int key) { return (state[key] & 0x80) != 0; }

}  // namespace

const KeymapRow* FindByScancode(uint32_t scancode) { return FindIn(g_keys, kKeymapRowCount, scancode); }

uint32_t KeymapVkFromScancode(uint32_t scancode) {
  const KeymapRow* row = FindByScancode(scancode);
  return row != nullptr ? row->virtualKey : 0;
}

uint32_t KeymapVkFromScancodeState(uint32_t scancode, int numLock, int shift) {
  bool cursorKeys = (!numLock && !shift) || (numLock && shift);
  if (cursorKeys) {
    if (const KeymapRow* row = FindIn(g_keypadOff, kKeypadOffRowCount, scancode)) return row->virtualKey;
  }
  return KeymapVkFromScancode(scancode);
}

uint32_t KeymapScancodeFromVk(uint32_t virtualKey) {
  if (virtualKey == VK_SHIFT) return 225;
  if (virtualKey == VK_CONTROL) return 224;
  if (virtualKey == VK_MENU) return 226;
  for (const KeymapRow& row : g_keys)
    if (row.virtualKey == virtualKey) return row.scancode;
  return 0;
}

uint32_t KeymapSet1FromScancode(uint32_t scancode) {
  const KeymapRow* row = FindByScancode(scancode);
  return row != nullptr ? row->set1 : 0;
}

uint32_t KeymapExtendedFromScancode(uint32_t scancode) {
  const KeymapRow* row = FindByScancode(scancode);
  return row != nullptr ? row->extended : 0;
}

uint32_t KeymapKeyLparam(uint32_t scancode, uint32_t repeat, int transition, int previous, int context) {
  if (transition || repeat == 0) repeat = 1;
  if (repeat > 0x7FFF) repeat = 0x7FFF;
  uint32_t lParam = repeat;
  if (const KeymapRow* row = FindByScancode(scancode)) {
    lParam |= static_cast<uint32_t>(row->set1) << 16;
    if (row->extended) lParam |= 1u << 24;
  }
  if (context) lParam |= 1u << 29;
  if (transition || previous) lParam |= 1u << 30;
  if (transition) lParam |= 1u << 31;
  return lParam;
}

uint32_t ControlFace(uint32_t key, int shift) {
  if (key >= 0x41 && key <= 0x5A) return key - 0x40;
  if (key == 0x36) return shift ? 30 : 0;
  if (key == 0xBD) return shift ? 31 : 0;
  if (shift) return 0;
  switch (key) {
    case VK_BACK: return 127;
    case VK_RETURN: return 10;
    case VK_ESCAPE:
    case 0xDB: return 27;
    case VK_SPACE: return 32;
    case 0xDC:
    case 0xE2: return 28;
    case 0xDD: return 29;
    default: return 0;
  }
}

uint32_t ShiftedDigit(uint32_t key) {
  static const char kFaces[] = ")!@#$%^&*(";
  return key >= 0x30 && key <= 0x39 ? static_cast<uint8_t>(kFaces[key - 0x30]) : 0;
}

uint32_t OemFace(uint32_t key, int shift) {
  struct Face {
    uint8_t key;
    char plain;
    char shifted;
  };
  static const Face kFaces[] = {{0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'},  {0xBD, '-', '_'},
                                {0xBE, '.', '>'}, {0xBF, '/', '?'}, {0xC0, '`', '~'},  {0xDB, '[', '{'},
                                {0xDC, '\\', '|'}, {0xE2, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'}};
  for (const Face& face : kFaces)
    if (face.key == key) return static_cast<uint8_t>(shift ? face.shifted : face.plain);
  return 0;
}

uint32_t FixedFace(uint32_t key, int shift) {
  if (key >= 0x60 && key <= 0x69) return shift ? 0 : '0' + (key - 0x60);
  switch (key) {
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    case VK_SPACE: return 32;
    case 0x6A: return '*';
    case 0x6B: return '+';
    case 0x6D: return '-';
    case 0x6E: return '.';
    case 0x6F: return '/';
    default: return 0;
  }
}

uint32_t KeymapCharForKey(uint32_t key, const uint8_t* state) {
  int shift = Down(state, VK_SHIFT) || Down(state, VK_LSHIFT) || Down(state, VK_RSHIFT);
  int control = Down(state, VK_CONTROL) || Down(state, VK_LCONTROL) || Down(state, VK_RCONTROL);
  int alt = Down(state, VK_MENU) || Down(state, VK_LMENU) || Down(state, VK_RMENU);
  int caps = state[VK_CAPITAL] & 0x01;
  if (alt && !control) return 0;
  if (control) return ControlFace(key, shift);
  if (key >= 0x41 && key <= 0x5A) return shift != caps ? key : key + 0x20;
  if (key >= 0x30 && key <= 0x39) return shift ? ShiftedDigit(key) : key;
  uint32_t oem = OemFace(key, shift);
  return oem != 0 ? oem : FixedFace(key, shift);
}

uint32_t KeymapCharFromUtf8(const char* text) {
  if (text == nullptr) return 0;
  uint8_t first = static_cast<uint8_t>(text[0]);
  return first >= 1 && first <= 127 ? first : 0;
}

int ToAscii(uint32_t virtualKey, uint32_t scanCode, const uint8_t* keyState, uint16_t* out, uint32_t) {
  if ((scanCode & 0x8000) != 0 || keyState == nullptr || out == nullptr) return 0;
  uint32_t character = KeymapCharForKey(virtualKey, keyState);
  if (character == 0) return 0;
  *out = static_cast<uint16_t>(character);
  return 1;
}
