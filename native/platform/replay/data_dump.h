// The one-time data dump (SALTMARROW_DUMP): the hashed image range in its
// canonical 32-bit form, 2,170,756 bytes from image address 0x504000, no header.
#pragma once

// Writes the dump once per run; reason goes into the note.
void DumpOriginalData(const char* reason);
