#include "runtime/strings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/exit_and_iterate.h"

TEST(OriginalFunction004f553c, DecimalParsing) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  const Case cases[] = {
      {" \t-12abc", -12},
      {"+7", 7},
      {"abc", 0},
      {"", 0},
      {"\n\v\f\r 5", 5},
      {"007", 7},
      {"12 34", 12},
      {"-", 0},
      {"+-3", 0},
      {"- 3", 0},
      {"\x1f" "5", 0},                   // 31 is no blank
      {"2147483647", 2147483647},
      {"2147483648", INT32_MIN},         // wraps at 32 bits
      {"-2147483648", INT32_MIN},
      {"4294967297", 1},
      {"-4294967295", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(OriginalFunction004f553c(c.text), c.expected) << '"' << c.text << '"';
}

TEST(OriginalStrings, CaseChangesTouchOnlyAsciiLetters) {
  char text[] = "Hello, World! [@`{] \xc4\xe4";
  EXPECT_EQ(OriginalLowercaseString(text), text);
  EXPECT_STREQ(text, "hello, world! [@`{] \xc4\xe4");
  EXPECT_EQ(OriginalFunction004f5d47(text), text);
  EXPECT_STREQ(text, "HELLO, WORLD! [@`{] \xc4\xe4");
}

TEST(OriginalStrings, SearchesTakeTheCharacterAsAByte) {
  const char text[] = "a\xe9" "b\xe9" "c";
  EXPECT_EQ(OriginalFunction004f5620(text, 0xe9), text + 1);
  EXPECT_EQ(OriginalFunction004f5620(text, -23), text + 1);  // the same byte, sign-extended
  EXPECT_EQ(OriginalStrrchr(text, 0xe9), text + 3);
  EXPECT_EQ(OriginalLastCharacter(text, 'a'), text);
  EXPECT_EQ(OriginalStrrchr(text, 'z'), nullptr);
  EXPECT_EQ(OriginalFunction004f5620(text, 'z'), nullptr);
  EXPECT_EQ(OriginalStrrchr(text, 0), text + 5);
  EXPECT_EQ(OriginalFunction004f5620(text, 0), text + 5);
  const char* hay = "one two two";
  EXPECT_EQ(OriginalStrstr(hay, "two"), hay + 4);
  EXPECT_EQ(OriginalStrstr(hay, "three"), nullptr);
  EXPECT_EQ(OriginalStrstr(hay, ""), hay);
}

TEST(OriginalStrings, MoveMemoryAllowsOverlap) {
  char data[] = "abcdefgh";
  EXPECT_EQ(OriginalMoveMemory(data + 2, data, 5), data + 2);
  EXPECT_STREQ(data, "ababcdeh");
  EXPECT_EQ(OriginalMemmove(data, data + 2, 5), data);
  EXPECT_STREQ(data, "abcdedeh");
}

namespace {

std::vector<int> g_visited;
void Visit(void* element) { g_visited.push_back(*static_cast<int*>(element)); }

}  // namespace

TEST(CopyFieldText, StopsAtTheZeroTheFieldsEndOrTheFullText) {
  const char field[4] = {'a', 'b', 'c', 'd'};  // fills its field: no end
  const char shortField[4] = {'a', 0, 'c', 'd'};
  struct Case {
    const char* expected;
    const char* field;
    uint32_t size;
  } const cases[] = {{"abcd", field, 8}, {"a", shortField, 8}, {"ab", field, 3}, {"", field, 1}};
  for (const Case& c : cases) {
    char text[8];
    memset(text, 'x', sizeof text);
    CopyFieldText(text, c.size, c.field, 4);
    EXPECT_STREQ(text, c.expected) << c.size;
  }
  char untouched = 'x';
  CopyFieldText(&untouched, 0, field, 4);
  EXPECT_EQ(untouched, 'x');
}

TEST(OriginalIterators, VisitFirstToLastAndLastToFirst) {
  struct Element {
    int id;
    char padding[8];
  };
  Element elements[3] = {{1, {}}, {2, {}}, {3, {}}};
  g_visited.clear();
  OriginalFunction004f548d(elements, sizeof(Element), 3, Visit);
  EXPECT_EQ(g_visited, (std::vector<int>{1, 2, 3}));
  g_visited.clear();
  OriginalFunction004f53af(elements, sizeof(Element), 3, Visit);
  EXPECT_EQ(g_visited, (std::vector<int>{3, 2, 1}));
  g_visited.clear();
  OriginalFunction004f53af(elements, sizeof(Element), 0, Visit);
  EXPECT_TRUE(g_visited.empty());
}
