#include "platform/key_map.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

struct Row {
  uint32_t scancode, vk, set1, extended;
};

// The expected rows, built from ranges the way a keyboard is laid out,
// independently of the table in the source.
std::vector<Row> ExpectedRows() {
  std::vector<Row> rows;
  const uint8_t letters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                               0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  for (uint32_t i = 0; i < 26; ++i) rows.push_back({4 + i, 0x41 + i, letters[i], 0});
  for (uint32_t i = 0; i < 9; ++i) rows.push_back({30 + i, 0x31 + i, 0x02 + i, 0});
  rows.push_back({39, 0x30, 0x0B, 0});
  const Row singles[] = {{40, 0x0D, 0x1C, 0}, {41, 0x1B, 0x01, 0}, {42, 0x08, 0x0E, 0}, {43, 0x09, 0x0F, 0},
                         {44, 0x20, 0x39, 0}, {45, 0xBD, 0x0C, 0}, {46, 0xBB, 0x0D, 0}, {47, 0xDB, 0x1A, 0},
                         {48, 0xDD, 0x1B, 0}, {49, 0xDC, 0x2B, 0}, {51, 0xBA, 0x27, 0}, {52, 0xDE, 0x28, 0},
                         {53, 0xC0, 0x29, 0}, {54, 0xBC, 0x33, 0}, {55, 0xBE, 0x34, 0}, {56, 0xBF, 0x35, 0},
                         {100, 0xE2, 0x56, 0}, {57, 0x14, 0x3A, 0}};
  rows.insert(rows.end(), std::begin(singles), std::end(singles));
  for (uint32_t i = 0; i < 10; ++i) rows.push_back({58 + i, 0x70 + i, 0x3B + i, 0});
  rows.push_back({68, 0x7A, 0x57, 0});
  rows.push_back({69, 0x7B, 0x58, 0});
  const Row rest[] = {{70, 0x2C, 0x37, 1}, {71, 0x91, 0x46, 0}, {72, 0x13, 0x45, 0}, {83, 0x90, 0x45, 0},
                      {73, 0x2D, 0x52, 1}, {74, 0x24, 0x47, 1}, {75, 0x21, 0x49, 1}, {76, 0x2E, 0x53, 1},
                      {77, 0x23, 0x4F, 1}, {78, 0x22, 0x51, 1}, {79, 0x27, 0x4D, 1}, {80, 0x25, 0x4B, 1},
                      {81, 0x28, 0x50, 1}, {82, 0x26, 0x48, 1}, {84, 0x6F, 0x35, 1}, {85, 0x6A, 0x37, 0},
                      {86, 0x6D, 0x4A, 0}, {87, 0x6B, 0x4E, 0}, {88, 0x0D, 0x1C, 1}};
  rows.insert(rows.end(), std::begin(rest), std::end(rest));
  const uint8_t keypad[9] = {0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
  for (uint32_t i = 0; i < 9; ++i) rows.push_back({89 + i, 0x61 + i, keypad[i], 0});
  const Row tail[] = {{98, 0x60, 0x52, 0},  {99, 0x6E, 0x53, 0},  {224, 0xA2, 0x1D, 0}, {225, 0xA0, 0x2A, 0},
                      {226, 0xA4, 0x38, 0}, {227, 0x5B, 0x5B, 1}, {228, 0xA3, 0x1D, 1}, {229, 0xA1, 0x36, 0},
                      {230, 0xA5, 0x38, 1}, {231, 0x5C, 0x5C, 1}, {101, 0x5D, 0x5D, 1}};
  rows.insert(rows.end(), std::begin(tail), std::end(tail));
  return rows;
}

}  // namespace

TEST(KeyMap, EveryRowMapsItsScancode) {
  std::vector<Row> rows = ExpectedRows();
  ASSERT_EQ(rows.size(), 105u);
  std::set<uint32_t> seen;
  for (const Row& r : rows) {
    EXPECT_TRUE(seen.insert(r.scancode).second) << r.scancode;
    EXPECT_EQ(KeymapVkFromScancode(r.scancode), r.vk) << "scancode " << r.scancode;
    EXPECT_EQ(KeymapSet1FromScancode(r.scancode), r.set1) << "scancode " << r.scancode;
    EXPECT_EQ(KeymapExtendedFromScancode(r.scancode), r.extended) << "scancode " << r.scancode;
  }
  for (int i = 0; i < kKeymapRowCount; ++i) EXPECT_EQ(g_keys[i].scancode, rows[i].scancode) << "row order " << i;
  for (uint32_t unlisted : {0u, 1u, 50u, 102u, 200u, 232u, 500u}) {
    EXPECT_EQ(KeymapVkFromScancode(unlisted), 0u) << unlisted;
    EXPECT_EQ(FindByScancode(unlisted), nullptr) << unlisted;
  }
}

TEST(KeyMap, ReverseLookupFindsTheFirstRowAndTheLeftModifiers) {
  EXPECT_EQ(KeymapScancodeFromVk(0x0D), 40u);
  EXPECT_EQ(KeymapScancodeFromVk(0x10), 225u);
  EXPECT_EQ(KeymapScancodeFromVk(0x11), 224u);
  EXPECT_EQ(KeymapScancodeFromVk(0x12), 226u);
  EXPECT_EQ(KeymapScancodeFromVk(0x41), 4u);
  EXPECT_EQ(KeymapScancodeFromVk(0xFF), 0u);
}

TEST(KeyMap, KeypadDigitsFollowNumLockAndShift) {
  struct Case {
    uint32_t scancode;
    int numLock, shift;
    uint32_t vk;
  } cases[] = {
      {95, 1, 0, 0x67}, {95, 1, 1, 0x24}, {95, 0, 0, 0x24}, {95, 0, 1, 0x67},  // keypad 7
      {93, 0, 0, 0x0C}, {98, 0, 0, 0x2D}, {99, 0, 0, 0x2E}, {99, 1, 0, 0x6E},  // 5, 0, .
      {89, 0, 0, 0x23}, {97, 1, 1, 0x21},                                      // 1, 9
      {88, 0, 0, 0x0D}, {85, 0, 0, 0x6A}, {4, 0, 1, 0x41},                     // no keypad-off row
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeymapVkFromScancodeState(c.scancode, c.numLock, c.shift), c.vk)
        << c.scancode << " num " << c.numLock << " shift " << c.shift;
}

TEST(KeyMap, KeyLparam) {
  EXPECT_EQ(KeymapKeyLparam(4, 1, 0, 0, 0), 0x001E0001u);      // A down
  EXPECT_EQ(KeymapKeyLparam(4, 1, 0, 1, 0), 0x401E0001u);      // auto-repeat
  EXPECT_EQ(KeymapKeyLparam(4, 1, 1, 1, 0), 0xC01E0001u);      // release
  EXPECT_EQ(KeymapKeyLparam(88, 1, 0, 0, 0), 0x011C0001u);     // keypad Enter is extended
  EXPECT_EQ(KeymapKeyLparam(40, 1, 0, 0, 0), 0x001C0001u);
  EXPECT_EQ(KeymapKeyLparam(4, 0, 0, 0, 1), 0x201E0001u);      // repeat 0 counts 1; Alt context
  EXPECT_EQ(KeymapKeyLparam(4, 70000, 0, 0, 0), 0x001E7FFFu);  // repeat capped
  EXPECT_EQ(KeymapKeyLparam(4, 5, 1, 0, 0), 0xC01E0001u);      // a release repeats once
  EXPECT_EQ(KeymapKeyLparam(50, 1, 0, 0, 0), 0x00000001u);     // no row: no scan code
  EXPECT_EQ(KeymapSet1FromScancode(72), 0x45u);                // Pause and Num Lock share 0x45
  EXPECT_EQ(KeymapSet1FromScancode(83), 0x45u);
}

TEST(KeyMap, CharactersOnAUsLayout) {
  const int shift = 0x10, lshift = 0xA0, rshift = 0xA1, control = 0x11, rcontrol = 0xA3, alt = 0x12, lalt = 0xA4;
  struct Case {
    uint32_t vk;
    std::vector<int> down;
    bool caps;
    uint32_t expected;
  } cases[] = {
      {0x41, {}, false, 'a'},        {0x41, {shift}, false, 'A'},    {0x41, {}, true, 'A'},
      {0x41, {rshift}, true, 'a'},   {0x5A, {lshift}, false, 'Z'},   {0x41, {control}, false, 1},
      {0x5A, {rcontrol, shift}, false, 26}, {0x36, {control, shift}, false, 30}, {0x36, {control}, false, 0},
      {0xBD, {control, shift}, false, 31}, {0x31, {control, shift}, false, 0}, {0x08, {control}, false, 127},
      {0x0D, {control}, false, 10},  {0xDB, {control}, false, 27},   {0xDC, {control}, false, 28},
      {0xE2, {control}, false, 28},  {0xDD, {control}, false, 29},   {0x20, {control}, false, 32},
      {0x41, {alt}, false, 0},       {0x41, {lalt}, false, 0},       {0x41, {control, alt}, false, 1},
      {0x30, {}, false, '0'},        {0x30, {shift}, false, ')'},    {0x36, {shift}, false, '^'},
      {0x32, {shift}, false, '@'},   {0xBA, {}, false, ';'},         {0xBA, {shift}, false, ':'},
      {0xDE, {}, false, '\''},       {0xDE, {shift}, false, '"'},    {0xE2, {shift}, false, '|'},
      {0xC0, {shift}, false, '~'},   {0x67, {}, false, '7'},         {0x67, {shift}, false, 0},
      {0x6A, {shift}, false, '*'},   {0x6F, {}, false, '/'},         {0x0D, {shift}, false, 13},
      {0x1B, {}, false, 27},         {0x08, {}, false, 8},           {0x09, {}, false, 9},
      {0x70, {}, false, 0},          {0x25, {}, false, 0},
  };
  for (const Case& c : cases) {
    uint8_t state[256] = {};
    for (int key : c.down) state[key] = 0x80;
    if (c.caps) state[0x14] = 0x01;
    EXPECT_EQ(KeymapCharForKey(c.vk, state), c.expected) << "vk " << std::hex << c.vk;
  }
}

TEST(KeyMap, TextEventsGiveOnlyAsciiFirstBytes) {
  EXPECT_EQ(KeymapCharFromUtf8("a"), 97u);
  EXPECT_EQ(KeymapCharFromUtf8("\x7f"), 127u);
  EXPECT_EQ(KeymapCharFromUtf8("\xc3\xa9"), 0u);
  EXPECT_EQ(KeymapCharFromUtf8(""), 0u);
  EXPECT_EQ(KeymapCharFromUtf8(nullptr), 0u);
}

TEST(KeyMap, ToAsciiWritesSixteenBitsOrNothing) {
  uint8_t state[256] = {};
  state[0x10] = 0x80;
  uint16_t out = 0xFFFF;
  EXPECT_EQ(ToAscii(0x41, 0x1E, state, &out, 0), 1);
  EXPECT_EQ(out, 'A');
  out = 0xFFFF;
  EXPECT_EQ(ToAscii(0x41, 0x801E, state, &out, 0), 0);  // a release
  EXPECT_EQ(ToAscii(0x70, 0x3B, state, &out, 0), 0);    // no character
  EXPECT_EQ(out, 0xFFFF);
  EXPECT_EQ(ToAscii(0x41, 0x1E, nullptr, &out, 0), 0);
  EXPECT_EQ(ToAscii(0x41, 0x1E, state, nullptr, 0), 0);
}
