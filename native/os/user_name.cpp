#include "os/user_name.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr char kReplacement = '_';

bool Printable(unsigned char c) { return c >= 0x20 && c < 0x7f; }

}  // namespace

int OsCopyUserName(const char* name, char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return 0;
  size_t length = 0;
  if (name != nullptr)
    for (; name[length] != 0 && length + 1 < size; ++length) {
      unsigned char c = static_cast<unsigned char>(name[length]);
      buffer[length] = Printable(c) ? static_cast<char>(c) : kReplacement;
    }
  buffer[length] = 0;
  return length > 0;
}

int OsGetUserName(char* buffer, size_t size) {
  long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> scratch(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
  passwd record{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &record, scratch.data(), scratch.size(), &found) == 0 && found != nullptr &&
      OsCopyUserName(found->pw_name, buffer, size))
    return 1;
  return OsCopyUserName(getenv("USER"), buffer, size);
}
