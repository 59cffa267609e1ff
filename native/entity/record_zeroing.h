// The zeroing of a new entity record, the bulk of an allocation from a
// class pool: straight 32-byte stores sized to the class's native record,
// where the processor has them.
#pragma once

#include <immintrin.h>

#include <array>
#include <cstdint>
#include <utility>

#include "entity/entity.h"
#include "runtime/records.h"

// The native record size of each class (index 0 unused).
template <size_t... Class>
constexpr std::array<uint32_t, sizeof...(Class)> EntityRecordBytes(std::index_sequence<Class...>) {
  return {OriginalEntityClassAllocationSize(Class, 0)...};
}
inline constexpr auto kEntityRecordBytes = EntityRecordBytes(std::make_index_sequence<kEntityClassCount + 1>{});

template <size_t... Store>
__attribute__((target("avx"), always_inline)) inline void StoreAlignedZeroes(char* at, __m256i zero,
                                                                             std::index_sequence<Store...>) {
  (_mm256_store_si256(reinterpret_cast<__m256i*>(at + 32 * Store), zero), ...);
}

// One unaligned store at each end and aligned ones between, without a loop:
// no store in the middle splits a cache line, whichever 16-byte boundary the
// heap gave (the C library's zeroing takes a third longer 16 bytes past a
// 32-byte one, and a loop of these stores measured slower still).
template <uint32_t Size>
__attribute__((target("avx"), always_inline)) inline void ZeroEntityRecordWide(void* record) {
  static_assert(Size >= 64);
  auto* start = static_cast<char*>(record);
  char* end = start + Size;
  const __m256i zero = _mm256_setzero_si256();
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(start), zero);
  auto* aligned = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(start) + 32) & ~uintptr_t{31});
  StoreAlignedZeroes(aligned, zero, std::make_index_sequence<(Size - 32) / 32>{});
  if constexpr (Size % 32 != 0) _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 64), zero);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 32), zero);
}

template <size_t... Class>
__attribute__((target("avx"), always_inline)) inline void ZeroEntityRecordOfClass(void* record, uint32_t entityClass,
                                                                                  std::index_sequence<Class...>) {
  (void)((entityClass == Class + 1 && (ZeroEntityRecordWide<kEntityRecordBytes[Class + 1]>(record), true)) || ...);
}

// Classes 1-16 only.
__attribute__((target("avx"), always_inline)) inline void ZeroEntityRecordWide(void* record, uint32_t entityClass) {
  ZeroEntityRecordOfClass(record, entityClass, std::make_index_sequence<kEntityClassCount>{});
}
