// The byte form of units, against CBOR of the same data.
#include <array>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/support/ratios.h"
#include "common/text/format.h"
#include "common/text/utf.h"
#include "por/access/arrays.h"
#include "por/access/copy_unit.h"
#include "por/access/properties.h"
#include "por/build/blob_walking_route.h"
#include "por/build/hierarchy_walk.h"
#include "por/build/unit_walker.h"
#include "por/memory/in_memory_unit_factory.h"
#include "por/model/construction.h"
#include "records/activity/history.h"

namespace Bench {
namespace {

constexpr std::size_t Activities = 1000;

Por::Construction::UnitFactory& Factory() {
  return *Por::GetInMemoryUnitFactory();
}

// An array of activities, each the record's default with its own key, name, description and figures.
Por::UnitPtr MakeActivities() {
  Por::UnitPtr array = Factory().CreateArray();
  // Made once and copied for each activity, so that every one has all the properties of the record
  // and not only those set below.
  const Por::UnitPtr prototype = Tol::History::Plain::Activity::MakeDefaultUnit();
  for (std::uint32_t i = 0; i < Activities; ++i) {
    Por::UnitPtr activity = Por::Util::CopyUnit(*prototype, Factory());
    // The default's own value under the name is deleted first, so the new one replaces it and does
    // not stand beside it.
    const auto set = [&](const Por::NameKey& name, Por::UnitPtr value) {
      Por::Util::DeleteProperty(*activity, name);
      Por::Util::AddProperty(*activity, name, std::move(value), Factory());
    };
    set("ID", Factory().CreateGuid({i, 0xAABB, 0xCCDD, {1, 2, 3, 4, 5, 6, 7, 8}}));
    set("Name", Factory().CreateString(Common::Format(u"Backup of the share 'docs' number {0}", i)));
    set("Description", Factory().CreateString(u"A backup plan that ran on a schedule"));
    set("Status", Factory().CreateDWord(i % 4));
    set("State", Factory().CreateDWord(i % 3));
    set("Importance", Factory().CreateSQWord(1'700'000'000 + i));
    Por::GetArrayValue(*array).PushBack(std::move(activity));
  }
  return array;
}

// A unit whose end has not come yet.
struct OpenUnit {
  // Null until the event with the value comes. For an array or a composite it is the container
  // that the children fill.
  nlohmann::json value;
  nlohmann::json traits = nlohmann::json::object();
  std::string name;  // Of the property or trait that comes next.
  // Tells End of a child where the child belongs: among the traits or in the value.
  bool inTraits = false;
};

// Builds into what it borrows, for destroying JSON may throw.
class JsonBuilder final : public Por::Util::UnitWalker {
 public:
  JsonBuilder(nlohmann::json& result, std::vector<OpenUnit>& open) : result_(result), open_(open) {}

  void BeginUnit() override { open_.push_back({}); }
  // Closes the innermost unit and hands its JSON to the one around it. For an array holding the
  // dword 7, the inner End pushes 7 into the parent's array, and the outer End, with nothing left
  // open, stores [7] as the result.
  void End() override {
    // Moved out before the pop, which destroys the element. After it, back() is the parent.
    OpenUnit unit = std::move(open_.back());
    open_.pop_back();
    nlohmann::json value = unit.traits.empty()
                               ? std::move(unit.value)
                               : nlohmann::json{{"value", std::move(unit.value)}, {"traits", std::move(unit.traits)}};
    if (open_.empty()) {
      result_ = std::move(value);
      return;
    }
    OpenUnit& parent = open_.back();
    // Asked before the kind of the value, for otherwise a trait of an array would be pushed as one
    // more element.
    if (parent.inTraits) {
      parent.traits[parent.name] = std::move(value);
    } else if (parent.value.is_array()) {
      parent.value.push_back(std::move(value));
    } else {
      parent.value[parent.name] = std::move(value);
    }
  }
  void Property(const Por::NameKey& name) override { open_.back().name = name.GetName(); }
  // Nothing sets inTraits back for this unit, so its elements and properties must all have come
  // before its first trait. That is why ToJson walks with the guide that puts the value first.
  void Trait(const Por::NameKey& name) override {
    open_.back().name = name.GetName();
    open_.back().inTraits = true;
  }
  void Nil() override { Set(nullptr); }
  void Boolean(bool value) override { Set(value); }
  void Byte(std::uint8_t value) override { Set(value); }
  void SByte(std::int8_t value) override { Set(value); }
  void Word(std::uint16_t value) override { Set(value); }
  void SWord(std::int16_t value) override { Set(value); }
  void DWord(std::uint32_t value) override { Set(value); }
  void SDWord(std::int32_t value) override { Set(value); }
  void QWord(std::uint64_t value) override { Set(value); }
  void SQWord(std::int64_t value) override { Set(value); }
  void Double(double value) override { Set(value); }
  // A binary value becomes a byte string in CBOR, not an array of numbers, which would make CBOR
  // look slower and larger than it need be.
  void Blob(const std::vector<std::uint8_t>& value) override { Set(nlohmann::json::binary(value)); }
  void Guid(const Common::Guid& value) override {
    std::vector<std::uint8_t> bytes(sizeof value);
    // Copies the GUID as it lies in memory, so the order of the bytes within its fields is the
    // machine's.
    std::memcpy(bytes.data(), &value, sizeof value);
    Set(nlohmann::json::binary(std::move(bytes)));
  }
  void String(const Common::String& value) override { Set(Common::ConvertToUtf8(value)); }
  void Error(const Common::Error& value) override {
    Set(nlohmann::json::array({value.GetCode(), Common::ConvertToUtf8(value.GetMessage())}));
  }
  void BeginArray() override { Set(nlohmann::json::array()); }
  void BeginComposite() override { Set(nlohmann::json::object()); }

 private:
  // Fills the unit opened last, so each value event must follow its BeginUnit. A container is set
  // empty here, before its children are opened.
  void Set(nlohmann::json value) { open_.back().value = std::move(value); }

  nlohmann::json& result_;
  std::vector<OpenUnit>& open_;
};

// The same data as JSON: each unit is its value, or {"value": value, "traits": {...}} when it has traits. A GUID is a
// binary of 16 bytes, a text is UTF-8 and an error is [code, message].
nlohmann::json ToJson(const Por::View::Unit& unit) {
  // Both are declared ahead of the builder, which holds references to them. The result is complete
  // once the End of the outermost unit has come.
  nlohmann::json result;
  std::vector<OpenUnit> open;
  JsonBuilder builder(result, open);
  Por::Util::WalkValueFirstGuide guide;
  Por::Util::WalkUnit(unit, guide, builder);
  return result;
}

const Por::View::Unit& GetActivities() {
  // Built on first use and then kept, so both benchmarks work on the same activities, and neither
  // builds them inside its loop.
  static const Por::UnitPtr activities = MakeActivities();
  return *activities;
}

void WalkRouteOutAndBack(benchmark::State& state) {
  const Por::View::Unit& activities = GetActivities();
  for (auto _ : state) {
    // Starts empty in each iteration, so growing the buffer is timed here just as to_cbor has to
    // make its own.
    Por::Blob bytes;
    Por::Util::UnitToBlob(activities, bytes);
    benchmark::DoNotOptimize(Por::Util::UnitFromBlob(bytes, Factory()));
  }
}
BENCHMARK(WalkRouteOutAndBack)->Unit(benchmark::kMillisecond);

void CborOutAndBack(benchmark::State& state) {
  // The conversion to JSON stays outside the loop: only encoding and decoding are compared.
  const nlohmann::json activities = ToJson(GetActivities());
  for (auto _ : state) {
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(activities);
    benchmark::DoNotOptimize(nlohmann::json::from_cbor(bytes));
  }
}
BENCHMARK(CborOutAndBack)->Unit(benchmark::kMillisecond);

// The limit of 1.0 means that the route out and back may take no longer than CBOR. The names have
// no suffix, as these benchmarks take no argument and do not ask for real time.
const std::array Ratios = {Ratio{"WalkRouteOutAndBack", "CborOutAndBack", 1.0}};

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
  return Bench::RunAndPrintRatios(argc, argv, Bench::Ratios);
}
