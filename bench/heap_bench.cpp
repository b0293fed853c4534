// The peak of the heap while the built library lists and the consumer drops each item. Every allocation of the
// process is counted, so this program times nothing else.
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/listings.h"
#include "bench/support/ratios.h"
#include "host/platform/async_service.h"

// These operators are the allocator, so a block from `new` goes back to `free`.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<std::size_t> heapInUse = 0;
std::atomic<std::size_t> heapPeak = 0;
std::atomic<std::size_t> allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment = 0) {
  // aligned_alloc wants a multiple of the alignment.
  void* const block = alignment == 0 ? std::malloc(size)
                                     : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (block == nullptr) {
    return nullptr;
  }
  ++allocations;
  const std::size_t inUse = heapInUse += malloc_usable_size(block);
  for (std::size_t peak = heapPeak; inUse > peak && !heapPeak.compare_exchange_weak(peak, inUse);) {
  }
  return block;
}

void Free(void* block) {
  if (block != nullptr) {
    heapInUse -= malloc_usable_size(block);
    std::free(block);
  }
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* const block = Allocate(size)) {
    return block;
  }
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* const block = Allocate(size, static_cast<std::size_t>(alignment))) {
    return block;
  }
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return operator new(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void operator delete(void* block) noexcept {
  Free(block);
}
void operator delete[](void* block) noexcept {
  Free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  Free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  Free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  Free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  Free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  Free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  Free(block);
}

namespace Bench {
namespace {

ListedFolders* folders = nullptr;

void PeakHeapInMemory(benchmark::State& state) {
  const Vorel::Zat::ItemKey folder = ListedFolders::KeyOf(state.range(0));
  // The first listing also fills what lasts: connections, caches and the threads of the service.
  ListAndDrop(folders->host.Smb(), folder);
  std::vector<std::size_t> growths;
  growths.reserve(state.max_iterations);
  const std::size_t allocationsBefore = allocations;
  for (auto _ : state) {
    // The host's service releases a request's work after its completion: each listing starts from no work at all.
    Host::DrainAsyncService();
    const std::size_t before = heapInUse;
    heapPeak = before;
    benchmark::DoNotOptimize(ListAndDrop(folders->host.Smb(), folder));
    growths.push_back(heapPeak - before);
  }
  // The median: the in-memory host keeps the logon of every connection, and now and then that list grows.
  const auto median = growths.begin() + static_cast<std::ptrdiff_t>(growths.size() / 2);
  std::nth_element(growths.begin(), median, growths.end());
  state.counters["PeakHeap"] = static_cast<double>(*median);
  // Not a ratio, but what most of a listing's time goes to.
  state.counters["AllocationsPerItem"] =
      static_cast<double>(allocations - allocationsBefore) / static_cast<double>(state.iterations() * state.range(0));
}
BENCHMARK(PeakHeapInMemory)->Arg(Few)->Arg(Many)->Iterations(20)->Unit(benchmark::kMillisecond);

const std::array Ratios = {Ratio{.work = "PeakHeapInMemory/5000/iterations:20",
                                 .against = "PeakHeapInMemory/500/iterations:20",
                                 .limit = 1.1,
                                 .counter = "PeakHeap"}};

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
  Bench::ListedFolders folders;
  Bench::folders = &folders;
  return Bench::RunAndPrintRatios(argc, argv, Bench::Ratios);
}
