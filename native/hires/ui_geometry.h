// Layout geometry rules for high-resolution layouts; none in this edition.
#pragma once

#include <cstddef>

void UiGeometryInitialize();
int UiGeometryHasQxtRules();
void UiGeometryPatchQxt(const char* path, unsigned char* bytes, size_t count);
