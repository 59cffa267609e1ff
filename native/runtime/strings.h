// String and memory routines of the game's runtime. Case changes touch only
// the ASCII letters, whatever the locale.
#pragma once

#include <cstdint>

// Copies that allow overlap; return the destination.
void* OriginalMoveMemory(void* destination, const void* source, uint32_t length);
void* OriginalMemmove(void* destination, const void* source, uint32_t length);
// In place, "A" to "Z" become "a" to "z"; returns the text.
char* OriginalLowercaseString(char* text);
// In place, "a" to "z" become "A" to "Z"; returns the text.
char* OriginalFunction004f5d47(char* text);
// First occurrence of pattern in text, or null.
char* OriginalStrstr(const char* text, const char* pattern);
// Last occurrence of the character (as a byte), or null; 0 finds the end.
char* OriginalStrrchr(const char* text, int character);
char* OriginalLastCharacter(const char* text, int character);
// First occurrence of the character (as a byte), or null; 0 finds the end.
char* OriginalFunction004f5620(const char* text, int character);
// Decimal text to a 32-bit integer: blanks (space, 9 to 13), one optional
// sign, digits up to the first other byte, wrapping at 32 bits; 0 without
// digits.
int32_t OriginalFunction004f553c(const char* text);
// A fixed-size name field as text: the field may fill its size without an
// end, so the copy stops at its first zero, at its end or when text is
// full, and always ends in one (size 0 writes nothing).
void CopyFieldText(char* text, uint32_t size, const void* field, uint32_t fieldSize);
