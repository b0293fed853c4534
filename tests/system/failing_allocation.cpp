/*
 * Replaces the global operator new and delete so that allocations can be counted and made to fail.
 * The throwing forms go through Allocate, the nothrow forms through AllocateOrNull on top of it,
 * and the deletes through Release, which lowers the count of live blocks again. A
 * FailingAllocations object arms the shared counter for its lifetime, but only allocations on the
 * thread that made it take steps; the count of live blocks covers all threads.
 */
#include "tests/system/failing_allocation.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace Testing {
namespace {

// Constant initialization matters here: constructors of static objects elsewhere may allocate
// before a dynamic initialization of this file would have run.
constinit FaultCounter counter;
// Steps of other threads would make the sweep depend on their timing.
constinit thread_local bool armedHere = false;
constinit std::atomic<std::ptrdiff_t> liveAllocations = 0;

void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
  // The flag comes first, so allocations on other threads never touch the counter. The failure is
  // thrown before memory is taken, so there is nothing to give back and the live count stays
  // right.
  if (armedHere && counter.Fails()) {
    throw std::bad_alloc();
  }
  void* memory = nullptr;
  // posix_memalign wants a multiple of the size of a pointer, and a size of 0 may give null.
  if (posix_memalign(&memory, std::max(alignment, sizeof(void*)), std::max(size, std::size_t{1})) != 0) {
    throw std::bad_alloc();
  }
  ++liveAllocations;
  return memory;
}

// Deleting null is allowed and must not lower the count. free takes a block from posix_memalign
// whatever its size or alignment, so the deletes can ignore those arguments.
void Release(void* memory) noexcept {
  if (memory != nullptr) {
    --liveAllocations;
    std::free(memory);
  }
}

// Turns a planned failure into null just like a real one; an exception leaving a noexcept operator
// would end the program.
void* AllocateOrNull(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) noexcept {
  try {
    return Allocate(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

// The member arms the counter before the body sets the flag, and the destructor clears the flag
// before the member is destroyed, so the flag is set only within the counter's armed time.
FailingAllocations::FailingAllocations() : armed_(counter) {
  armedHere = true;
}

FailingAllocations::~FailingAllocations() {
  armedHere = false;
}

FaultCounter& FailingAllocations::Counter() {
  return counter;
}

std::ptrdiff_t CountLiveAllocations() {
  return liveAllocations;
}

}  // namespace Testing

// All of them, so that the sanitizers see one allocator for every operator new and delete.
using Testing::Allocate;
using Testing::AllocateOrNull;
using Testing::Release;

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return AllocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return AllocateOrNull(size);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*tag*/) noexcept {
  return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*tag*/) noexcept {
  return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* memory) noexcept {
  Release(memory);
}
void operator delete[](void* memory) noexcept {
  Release(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
  Release(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept {
  Release(memory);
}
void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
  Release(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept {
  Release(memory);
}
void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
  Release(memory);
}
void operator delete[](void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
  Release(memory);
}
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
  Release(memory);
}
void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept {
  Release(memory);
}
void operator delete(void* memory, std::align_val_t /*alignment*/, const std::nothrow_t& /*tag*/) noexcept {
  Release(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/, const std::nothrow_t& /*tag*/) noexcept {
  Release(memory);
}
