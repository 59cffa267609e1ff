// The quality-of-life switch every extension asks first.
#pragma once

#include <cstdint>

// -1 until the first question, then 0 (off) or 1 (on); this edition only
// ever stores 0.
extern int32_t g_qol;

// The switch. The first call reads SALTMARROW_QOL, logs the request and the
// mode, and stores 0 whatever was requested; later calls return the stored
// value.
int GameplayQol();
// 1 when SALTMARROW_QOL is exactly "1": the request the extensions honour.
int GameplayQolRequested();
// Stores the switch's value so that both sides of an extension run under
// test; -1 makes the next call read the environment again.
void GameplayQolSetForTest(int32_t value);
