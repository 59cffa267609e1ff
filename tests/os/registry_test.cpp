// The in-memory registry: a key exists once this process created it, names
// compare without case, only HKEY_LOCAL_MACHINE is a root, and nothing
// outside the process changes (HOME and the working directory stay as they
// were).
#include "os/registry.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

std::set<std::string> Entries(const char* directory) {
  std::set<std::string> names;
  if (DIR* dir = opendir(directory)) {
    while (dirent* entry = readdir(dir)) names.insert(entry->d_name);
    closedir(dir);
  }
  return names;
}

}  // namespace

TEST(Registry, KeysExistOnceCreatedInThisProcessOnly) {
  OsRegistryResetForTest();
  const char* home = getenv("HOME");
  std::set<std::string> homeBefore = Entries(home != nullptr ? home : "/");
  std::set<std::string> hereBefore = Entries(".");
  const char* path = "SOFTWARE\\Brevlock\\Saltmarrow";
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS, &key), ERROR_FILE_NOT_FOUND);

  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                            &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "software\\BREVLOCK\\saltmarrow", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brevlock", 0, KEY_ALL_ACCESS, &key), ERROR_FILE_NOT_FOUND);

  // Other roots, null paths and null results are refused.
  HKEY other = reinterpret_cast<HKEY>(static_cast<intptr_t>(0x80000001));
  EXPECT_EQ(RegOpenKeyExA(other, path, 0, KEY_ALL_ACCESS, &key), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, nullptr, 0, nullptr, 0, 0, nullptr, &key, nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, 0, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_INVALID_PARAMETER);

  EXPECT_EQ(Entries(home != nullptr ? home : "/"), homeBefore);
  EXPECT_EQ(Entries("."), hereBefore);
  OsRegistryResetForTest();
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS, &key), ERROR_FILE_NOT_FOUND);
}
