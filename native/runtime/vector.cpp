#include "runtime/vector.h"

#include <algorithm>
#include <cstring>

#include "runtime/arena.h"
#include "runtime/log.h"

namespace vector_state {
int g_growthRefusedLogged;
}

namespace {

uint32_t* At(uint32_t address) { return reinterpret_cast<uint32_t*>(static_cast<uintptr_t>(address)); }
uint32_t Low(const void* pointer) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer)); }

uint32_t Count(const OriginalVector* vector) {
  return vector->begin == 0 ? 0 : (vector->end - vector->begin) / 4;
}

void MoveElements(uint32_t to, uint32_t from, uint32_t count) {
  if (count != 0) std::memmove(At(to), At(from), 4ull * count);
}

void LogRefusedOnce(uint64_t capacity, const char* why) {
  if (vector_state::g_growthRefusedLogged) return;
  vector_state::g_growthRefusedLogged = 1;
  ReferenceLog("vector: growth to %llu elements refused (%s); the vector is left unchanged",
               static_cast<unsigned long long>(capacity), why);
}

// The new block for size + max(size, n) elements, or null. The capacity is
// computed in 64 bits and bounded so that 4 x c fits the arena's 32-bit
// sizes: an overflowing count must not give a tiny block that is then overrun.
uint32_t* AllocateGrown(uint32_t size, uint32_t n, uint32_t& capacity) {
  uint64_t wanted = static_cast<uint64_t>(size) + std::max(size, n);
  if (wanted > 0x3fffffffull) {
    LogRefusedOnce(wanted, "the element count overflows");
    return nullptr;
  }
  capacity = static_cast<uint32_t>(wanted);
  auto* block = static_cast<uint32_t*>(OriginalOperatorNew(4 * capacity));
  if (block == nullptr) {
    LogRefusedOnce(wanted, "no memory");
    return nullptr;
  }
  if (reinterpret_cast<uintptr_t>(block) + 4ull * capacity > 0x100000000ull) {
    OriginalOperatorDelete(block);
    LogRefusedOnce(wanted, "the block lies above 4 GB");
    return nullptr;
  }
  return block;
}

// Rebuilds the vector in a new block: [begin, position), n copies of value,
// [position, end). 0 with the vector unchanged when no block can be had.
int Grow(OriginalVector* vector, uint32_t position, uint32_t n, uint32_t value) {
  uint32_t size = Count(vector);
  uint32_t capacity = 0;
  uint32_t* block = AllocateGrown(size, n, capacity);
  if (block == nullptr) return 0;
  uint32_t before = vector->begin == 0 ? 0 : (position - vector->begin) / 4;
  uint32_t fresh = Low(block);
  MoveElements(fresh, vector->begin, before);
  std::fill(block + before, block + before + n, value);
  MoveElements(fresh + 4 * (before + n), position, size - before);
  OriginalOperatorDelete(At(vector->begin));
  vector->begin = fresh;
  vector->end = fresh + 4 * (size + n);
  vector->capacityEnd = fresh + 4 * capacity;
  return 1;
}

}  // namespace

void InsertOriginalVectorElements(OriginalVector* vector, uint32_t position, uint32_t n, const uint32_t* value) {
  uint32_t copy = *value;
  if (n <= (vector->capacityEnd - vector->end) / 4) {
    if (n == 0) return;
    MoveElements(position + 4 * n, position, (vector->end - position) / 4);
    std::fill(At(position), At(position) + n, copy);
    vector->end += 4 * n;
    return;
  }
  Grow(vector, position, n, copy);
}

uint32_t InsertOriginalPointerVectorElement(OriginalVector* vector, uint32_t position, const uint32_t* value) {
  uint32_t index = (position - vector->begin) / 4;
  uint32_t copy = *value;
  if (vector->end != vector->capacityEnd) {
    MoveElements(position + 4, position, (vector->end - position) / 4);
    *At(position) = copy;
    vector->end += 4;
    return vector->begin + 4 * index;
  }
  if (!Grow(vector, position, 1, copy)) return 0;
  return vector->begin + 4 * index;
}

uint32_t EraseOriginalPointerVectorElement(OriginalVector* vector, uint32_t position) {
  MoveElements(position, position + 4, (vector->end - position - 4) / 4);
  vector->end -= 4;
  return position;
}

uint32_t EraseOriginalPointerVectorRange(OriginalVector* vector, uint32_t first, uint32_t last) {
  MoveElements(first, last, (vector->end - last) / 4);
  vector->end = first + (vector->end - last);
  return first;
}

uint32_t GetOriginalPointerVectorBegin(const OriginalVector* vector) { return vector->begin; }

uint32_t GetOriginalPointerVectorEnd(const OriginalVector* vector) { return vector->end; }

uint32_t GetOriginalPointerVectorElement(const OriginalVector* vector, uint32_t index) {
  return vector->begin + 4 * index;
}

int32_t QueryOriginalVectorElementCount(const OriginalVector* vector) {
  if (vector->begin == 0) return 0;
  return static_cast<int32_t>(vector->end - vector->begin) >> 2;
}

void FillOriginalElementRange(uint32_t first, uint32_t count, const uint32_t* value) {
  uint32_t copy = *value;
  for (uint32_t i = 0; i < count; ++i) At(first)[i] = copy;
}

uint32_t CopyOriginalElementRange(uint32_t first, uint32_t last, uint32_t destination) {
  for (; first != last; first += 4, destination += 4) *At(destination) = *At(first);
  return destination;
}

uint32_t* CopyOriginalPointerRange(const uint32_t* first, const uint32_t* last, uint32_t* destination) {
  for (; first != last; ++first, ++destination) *destination = *first;
  return destination;
}

void AssignOriginalPointerElement(uint32_t slot, const uint32_t* value) {
  if (slot != 0) *At(slot) = *value;
}

void DestroyOriginalPointerVectorRange(uint32_t, uint32_t) {}

void ConstructOriginalVector(OriginalVector* vector, uint32_t tagSource) {
  vector->tag = (vector->tag & ~0xffu) | (tagSource >> 24);
  vector->begin = vector->end = vector->capacityEnd = 0;
}

void DestroyOriginalVector(OriginalVector* vector) {
  OriginalOperatorDelete(At(vector->begin));
  vector->begin = vector->end = vector->capacityEnd = 0;
}
