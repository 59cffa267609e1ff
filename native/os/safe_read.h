// Reads of memory that may be unmapped, through process_vm_readv on this
// process: an unreadable address fails instead of faulting.
#pragma once

#include <cstddef>
#include <cstdint>

// 1 when all size bytes at address were copied into buffer.
int OsSafeRead(uintptr_t address, void* buffer, size_t size);
