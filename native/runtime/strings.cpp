#include "runtime/strings.h"

#include <cstring>

void* OriginalMoveMemory(void* destination, const void* source, uint32_t length) {
  return memmove(destination, source, length);
}

void* OriginalMemmove(void* destination, const void* source, uint32_t length) {
  return memmove(destination, source, length);
}

char* OriginalLowercaseString(char* text) {
  for (char* p = text; *p != 0; ++p) {
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  }
  return text;
}

char* OriginalFunction004f5d47(char* text) {
  for (char* p = text; *p != 0; ++p) {
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  }
  return text;
}

char* OriginalStrstr(const char* text, const char* pattern) { return const_cast<char*>(strstr(text, pattern)); }

char* OriginalStrrchr(const char* text, int character) {
  const char* found = nullptr;
  char c = static_cast<char>(character);
  for (const char* p = text;; ++p) {
    if (*p == c) found = p;
    if (*p == 0) break;
  }
  return const_cast<char*>(found);
}

char* OriginalLastCharacter(const char* text, int character) { return OriginalStrrchr(text, character); }

char* OriginalFunction004f5620(const char* text, int character) {
  char c = static_cast<char>(character);
  for (const char* p = text;; ++p) {
    if (*p == c) return const_cast<char*>(p);
    if (*p == 0) return nullptr;
  }
}

int32_t OriginalFunction004f553c(const char* text) {
  const char* p = text;
  while (*p == ' ' || (*p >= 9 && *p <= 13)) ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  uint32_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) value = value * 10u + static_cast<uint32_t>(*p - '0');
  return static_cast<int32_t>(negative ? 0u - value : value);
}

void CopyFieldText(char* text, uint32_t size, const void* field, uint32_t fieldSize) {
  if (size == 0) return;
  uint32_t n = 0;
  const auto* bytes = static_cast<const char*>(field);
  while (n < fieldSize && n + 1 < size && bytes[n] != 0) text[n] = bytes[n], ++n;
  text[n] = 0;
}
