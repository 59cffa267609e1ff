// The front port's table of texts, filled before the main loop.
#pragma once

constexpr int kFrontPortStringCount = 25;
extern const char* g_frontPortStringTable[kFrontPortStringCount];

void BuildOriginalFrontPortStringTable();
void InitializeOriginalFrontPortStringTableThunk();
