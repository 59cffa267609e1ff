// The extension switch: its log lines by request and its answer, always
// off; and the path alias with its ring of results.
#include "extras/gameplay_qol.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "extras/path_alias.h"
#include "platform/test_log.h"

namespace {

const std::string kIgnored = "gameplay: SALTMARROW_QOL ignored by the classic edition";
const std::string kModeOff = "gameplay: QoL mode off (SALTMARROW_QOL)";

std::vector<std::string> SwitchLines(const TestLog& log) {
  std::vector<std::string> out;
  for (const std::string& line : log.Lines())
    if (line.rfind("gameplay:", 0) == 0) out.push_back(line);
  return out;
}

}  // namespace

TEST(GameplayQol, LogsTheRequestOnceAndStaysOff) {
  struct Case {
    const char* value;  // null: unset
    std::vector<std::string> lines;
  } cases[] = {
      {nullptr, {kModeOff}},
      {"1", {kIgnored, kModeOff}},
      {"11", {kModeOff}},
      {"yes", {kModeOff}},
      {"", {kModeOff}},
  };
  for (const Case& c : cases) {
    TestLog log;
    if (c.value != nullptr)
      setenv("SALTMARROW_QOL", c.value, 1);
    else
      unsetenv("SALTMARROW_QOL");
    GameplayQolSetForTest(-1);
    for (int call = 0; call < 3; ++call) EXPECT_EQ(GameplayQol(), 0) << (c.value ? c.value : "unset");
    EXPECT_EQ(g_qol, 0);
    EXPECT_EQ(SwitchLines(log), c.lines) << (c.value ? c.value : "unset");
  }
  unsetenv("SALTMARROW_QOL");
}

TEST(GameplayQol, TheSeamTurnsBothSidesWithoutLogging) {
  TestLog log;
  GameplayQolSetForTest(1);
  EXPECT_EQ(GameplayQol(), 1);
  GameplayQolSetForTest(0);
  EXPECT_EQ(GameplayQol(), 0);
  EXPECT_TRUE(SwitchLines(log).empty());
}

TEST(PathAlias, ThePrefixInAnyCaseTakesTheStoredReplacement) {
  const std::string prefix = "Audio\\Speech\\ENGSOLDIER\\";
  const std::string replacement = "Audio\\Speech\\ENGLISHSOLDIER\\";
  const std::string longest(259 - replacement.size(), 'n');  // the result just fits in 260 bytes
  struct Case {
    std::string path;
    std::string aliased;  // empty: the path itself comes back
  } cases[] = {
      {"audio\\speech\\engsoldier\\hello.wav", replacement + "hello.wav"},
      {"AUDIO\\SPEECH\\ENGSOLDIER\\Hello.WAV", replacement + "Hello.WAV"},
      {prefix, replacement},
      {prefix + longest, replacement + longest},
      {"Audio\\Speech\\ENGSOLDIE", ""},
      {"Audio/Speech/ENGSOLDIER/hello.wav", ""},
      {"Audio\\Speech\\FRSOLDIER\\hello.wav", ""},
      {"", ""},
      {prefix + longest + "n", ""},                        // the result would need 261 bytes
      {prefix + std::string(260 - prefix.size(), 'n'), ""},  // a path of 260 characters
  };
  for (const Case& c : cases) {
    const char* result = GameplayAliasGamePath(c.path.c_str());
    if (c.aliased.empty())
      EXPECT_EQ(result, c.path.c_str()) << c.path;
    else
      EXPECT_EQ(std::string(result), c.aliased) << c.path;
  }
  EXPECT_EQ(GameplayAliasGamePath(nullptr), nullptr);
}

TEST(PathAlias, TheFifthResultReusesTheFirstBuffer) {
  const char* results[5];
  const std::string names[5] = {"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"};
  for (int i = 0; i < 5; ++i) results[i] = GameplayAliasGamePath(("Audio\\Speech\\ENGSOLDIER\\" + names[i]).c_str());
  for (int i = 0; i < 4; ++i)
    for (int k = i + 1; k < 4; ++k) EXPECT_NE(results[i], results[k]) << i << " " << k;
  EXPECT_EQ(results[4], results[0]);
  EXPECT_STREQ(results[0], "Audio\\Speech\\ENGLISHSOLDIER\\e.wav");
  EXPECT_STREQ(results[3], "Audio\\Speech\\ENGLISHSOLDIER\\d.wav");
}
