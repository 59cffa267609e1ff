#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "fixtures/process_runner.h"
#include "runtime/asset_packs.h"
#include "runtime/file_streams.h"
#include "runtime/log.h"

// The index is built once per process, so the variable is set in a child
// before anything asks for it.
TEST(AssetPacksProcess, ASetPackListIsIgnoredWithOneLine) {
  std::string root = MakeTempDirectory();
  std::string log = root + "/packs.log";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (chdir(root.c_str()) != 0) _exit(2);
    setenv("SALTMARROW_ASSET_PACKS", "x", 1);
    strcpy(g_logPath, log.c_str());
    FILE* data = fopen("game.dat", "wb");
    fputs("own", data);
    fclose(data);
    int mounted = AssetPacksMounted() + AssetPacksMounted();
    File32Shell* shell = OriginalFopen("GAME.DAT", "rb");
    char bytes[4] = {};
    bool ownFile = shell != nullptr && OriginalFread(bytes, 1, 3, shell) == 3 && strcmp(bytes, "own") == 0;
    _exit(mounted == 0 && ownFile ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  int ignored = 0;
  for (const std::string& line : ReadLines(log))
    ignored += line == "asset-packs: SALTMARROW_ASSET_PACKS ignored; the classic edition uses only the original game data";
  EXPECT_EQ(ignored, 1);
}
