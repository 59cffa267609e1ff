// Slim reader/writer locks over pthread read-write locks. A zeroed lock is
// a valid unlocked one (SRWLOCK_INIT).
#pragma once

#include <pthread.h>

#include "os/win_types.h"

struct SRWLOCK {
  pthread_rwlock_t lock;
};
#define SRWLOCK_INIT {PTHREAD_RWLOCK_INITIALIZER}

void InitializeSRWLock(SRWLOCK* lock);
void AcquireSRWLockExclusive(SRWLOCK* lock);
void AcquireSRWLockShared(SRWLOCK* lock);
BOOL TryAcquireSRWLockExclusive(SRWLOCK* lock);
BOOL TryAcquireSRWLockShared(SRWLOCK* lock);
void ReleaseSRWLockExclusive(SRWLOCK* lock);
void ReleaseSRWLockShared(SRWLOCK* lock);
