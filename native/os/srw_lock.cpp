#include "os/srw_lock.h"

void InitializeSRWLock(SRWLOCK* lock) { pthread_rwlock_init(&lock->lock, nullptr); }
void AcquireSRWLockExclusive(SRWLOCK* lock) { pthread_rwlock_wrlock(&lock->lock); }
void AcquireSRWLockShared(SRWLOCK* lock) { pthread_rwlock_rdlock(&lock->lock); }
BOOL TryAcquireSRWLockExclusive(SRWLOCK* lock) { return pthread_rwlock_trywrlock(&lock->lock) == 0 ? kTrue : kFalse; }
BOOL TryAcquireSRWLockShared(SRWLOCK* lock) { return pthread_rwlock_tryrdlock(&lock->lock) == 0 ? kTrue : kFalse; }
void ReleaseSRWLockExclusive(SRWLOCK* lock) { pthread_rwlock_unlock(&lock->lock); }
void ReleaseSRWLockShared(SRWLOCK* lock) { pthread_rwlock_unlock(&lock->lock); }
