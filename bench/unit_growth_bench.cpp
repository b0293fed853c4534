// Work on unit trees whose size comes from outside, at 100,000 items against 10,000: a cost in n log n shows as a ratio
// of about 12, one in n² as about 100.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/ratios.h"
#include "por/access/arrays.h"
#include "por/access/copy_unit.h"
#include "por/access/properties.h"
#include "por/access/traits.h"
#include "por/build/binary_data_provider.h"
#include "por/build/blob_walking_route.h"
#include "por/compare/equality.h"
#include "por/memory/in_memory_unit_factory.h"
#include "por/modify/apply_diff.h"
#include "por/modify/assign.h"
#include "por/modify/diff_markers.h"

namespace Bench {
namespace {

constexpr int Fewer = 10'000;
constexpr int More = 100'000;

Por::Construction::UnitFactory& Factory() {
  return *Por::GetInMemoryUnitFactory();
}

// Appends to a vector that it only borrows, so the vector must outlive it.
class BlobConsumer final : public Por::Util::BinaryDataConsumer {
 public:
  explicit BlobConsumer(Por::Blob& bytes) : bytes_(bytes) {}
  void Write(const std::uint8_t* bytes, std::uint32_t count) override {
    bytes_.insert(bytes_.end(), bytes, bytes + count);
  }

 private:
  Por::Blob& bytes_;
};

// The route of a nil that carries `count` traits "A", in the order in which they are written: of the dwords 0, 1, 2
// ..., or, when `nested`, of nils that each carry a trait "v" of such a dword, so that they differ only in their
// traits. Written event by event, for building the unit first would take the time that is measured.
Por::Blob MakeRouteWithTraitsOfOneName(int count, bool nested = false) {
  // The order of these three matters: the provider writes to the consumer, and the consumer to the
  // bytes.
  Por::Blob bytes;
  BlobConsumer consumer(bytes);
  Por::Util::BinaryDataProvider route(consumer);
  route.BeginUnit();
  // The value of a unit comes before its traits. A count of 1 gives BeginUnit, Nil, Trait A,
  // BeginUnit, DWord 0, End, End.
  route.Nil();
  for (int i = 0; i < count; ++i) {
    route.Trait("A");
    route.BeginUnit();
    // With `nested` the dword moves one level down: Trait A is followed by BeginUnit, Nil, Trait
    // v, BeginUnit, DWord 0, and then by an End for the dword and an End for the nil.
    if (nested) {
      route.Nil();
      route.Trait("v");
      route.BeginUnit();
    }
    route.DWord(static_cast<std::uint32_t>(i));
    if (nested) {
      route.End();
    }
    route.End();
  }
  route.End();
  return bytes;
}

Por::UnitPtr MakeDWord(std::uint32_t value) {
  return Factory().CreateDWord(value);
}

// [nil<v: value>]: such arrays differ only in the traits of their elements.
Por::UnitPtr MakeArrayOfNilWithTrait(std::uint32_t value) {
  Por::UnitPtr nil = Factory().CreateNil();
  // The trait is set while the nil is still held here, for the array takes ownership of it below.
  Por::Util::AddTrait(*nil, "v", MakeDWord(value), Factory());
  Por::UnitPtr array = Factory().CreateArray();
  Por::AppendToArray(*array, std::move(nil));
  return array;
}

// Element i is made from first + step * i, so 5000 elements from 0 in steps of 2 stand for 0, 2, 4
// and so on up to 9998.
Por::UnitPtr MakeArray(int count, std::uint32_t first, std::uint32_t step,
                       Por::UnitPtr (*makeElement)(std::uint32_t) = MakeDWord) {
  Por::UnitPtr array = Factory().CreateArray();
  for (int i = 0; i < count; ++i) {
    Por::AppendToArray(*array, makeElement(first + step * static_cast<std::uint32_t>(i)));
  }
  return array;
}

void ReadRouteWithTraitsOfOneName(benchmark::State& state) {
  // The bytes are made ahead of the loop, so only the reading is timed, along with the release of
  // the unit it yields.
  const Por::Blob route = MakeRouteWithTraitsOfOneName(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Por::Util::UnitFromBlob(route, Factory()));
  }
}
BENCHMARK(ReadRouteWithTraitsOfOneName)->Arg(Fewer)->Arg(More)->Unit(benchmark::kMillisecond);

// The unit is read once, outside the timing. Each iteration copies it, compares the copy with it
// and destroys the copy. As the two should be equal, the comparison has no early difference to
// stop at.
void CopyAndCompare(benchmark::State& state, const Por::Blob& route) {
  const Por::UnitPtr unit = Por::Util::UnitFromBlob(route, Factory());
  for (auto _ : state) {
    const Por::UnitPtr copy = Por::Util::CopyUnit(*unit, Factory());
    benchmark::DoNotOptimize(Por::Util::AreUnitsEqual(*copy, *unit));
  }
}

void CopyAndCompareTraitsOfOneName(benchmark::State& state) {
  CopyAndCompare(state, MakeRouteWithTraitsOfOneName(static_cast<int>(state.range(0))));
}
BENCHMARK(CopyAndCompareTraitsOfOneName)->Arg(Fewer)->Arg(More)->Unit(benchmark::kMillisecond);

void CopyAndCompareTraitsDifferingInTheirTraits(benchmark::State& state) {
  // The units under "A" are all nils here, so telling them apart takes a look at their own traits.
  CopyAndCompare(state, MakeRouteWithTraitsOfOneName(static_cast<int>(state.range(0)), true));
}
BENCHMARK(CopyAndCompareTraitsDifferingInTheirTraits)->Arg(Fewer)->Arg(More)->Unit(benchmark::kMillisecond);

void AssignArrayOntoArray(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Por::UnitPtr destination = MakeArray(count, 0, 1);
  // Shifted by one against the destination: at 10,000 items that holds 0 to 9999 and this 1 to
  // 10,000, so the two start out different at every position.
  const Por::UnitPtr source = MakeArray(count, 1, 1);
  for (auto _ : state) {
    Por::Util::Assign(*destination, *source, Factory());
  }
}
BENCHMARK(AssignArrayOntoArray)->Arg(Fewer)->Arg(More)->Unit(benchmark::kMillisecond);

// Every other element of the destination is removed.
void ApplyArrayDiffRemovingEveryOther(benchmark::State& state, Por::UnitPtr (*makeElement)(std::uint32_t)) {
  const int count = static_cast<int>(state.range(0));
  const Por::UnitPtr destination = MakeArray(count, 0, 1, makeElement);
  // Half as many elements in steps of 2: at 10,000 items these are the 5000 even values from 0 to
  // 9998, each of which the destination has once.
  const Por::UnitPtr diff = MakeArray(count / 2, 0, 2, makeElement);
  // The flag is what makes an element of the diff a removal and not a value of its own.
  Por::ForEach(Por::GetArrayValue(*diff), [](Por::Construction::Unit& element) {
    Por::Util::AddFlagTrait(element, Por::DiffMarkers::Removed, Factory());
  });
  for (auto _ : state) {
    // Both arrays go in as const and the outcome is a result of its own, so every iteration starts
    // from the same data.
    benchmark::DoNotOptimize(Por::Util::ApplyArrayDiff(Por::GetArrayValue(std::as_const(*destination)),
                                                       Por::GetArrayValue(std::as_const(*diff)), Factory()));
  }
}

void ApplyArrayDiffWithRemovals(benchmark::State& state) {
  ApplyArrayDiffRemovingEveryOther(state, MakeDWord);
}
BENCHMARK(ApplyArrayDiffWithRemovals)->Arg(Fewer)->Arg(More)->Unit(benchmark::kMillisecond);

void ApplyArrayDiffRemovingValuesDifferingInTheirTraits(benchmark::State& state) {
  // Each element is an array around a nil whose trait holds the number, so finding the one to
  // remove means comparing down to that trait.
  ApplyArrayDiffRemovingEveryOther(state, MakeArrayOfNilWithTrait);
}
BENCHMARK(ApplyArrayDiffRemovingValuesDifferingInTheirTraits)->Arg(Fewer)->Arg(More)->Unit(benchmark::kMillisecond);

// The names are set from the last to the first.
void BuildCompositeOutOfNameOrder(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // The names are made ahead of the loop, so that formatting them is not timed.
  std::vector<std::string> names;
  for (int i = count; i > 0; --i) {
    // Adding 1,000,000 gives every number seven digits, so the order of the texts is that of the
    // numbers. At 10,000 items the names run from "p1010000" down to "p1000001".
    names.push_back("p" + std::to_string(1'000'000 + i));
  }
  for (auto _ : state) {
    // A new composite in each iteration, for once the names are in it, adding them again would be
    // different work. The values are nils, to leave the cost with the names.
    Por::UnitPtr composite = Factory().CreateComposite();
    for (const std::string& name : names) {
      Por::Util::AddProperty(*composite, Por::NameKey(name), Factory().CreateNil(), Factory());
    }
    benchmark::DoNotOptimize(composite);
  }
}
BENCHMARK(BuildCompositeOutOfNameOrder)->Arg(Fewer)->Arg(More)->Unit(benchmark::kMillisecond);

// An argument is appended to a benchmark's name, as in "AssignArrayOntoArray/100000". The limit of
// 20 lies between n log n, which gives 10 * 5 / 4 = 12.5 for these sizes, and the 100 of a
// quadratic cost, with room for noise above the first.
Ratio Growth(const std::string& benchmark) {
  return {benchmark + "/" + std::to_string(More), benchmark + "/" + std::to_string(Fewer), 20};
}

// These texts must repeat the names of the registered functions. A name that matches none is
// printed as not measured and does not fail the run.
const std::array Ratios = {
    Growth("ReadRouteWithTraitsOfOneName"),
    Growth("CopyAndCompareTraitsOfOneName"),
    Growth("CopyAndCompareTraitsDifferingInTheirTraits"),
    Growth("AssignArrayOntoArray"),
    Growth("ApplyArrayDiffWithRemovals"),
    Growth("ApplyArrayDiffRemovingValuesDifferingInTheirTraits"),
    Growth("BuildCompositeOutOfNameOrder"),
};

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
  return Bench::RunAndPrintRatios(argc, argv, Bench::Ratios);
}
