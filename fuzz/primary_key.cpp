#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "items/item_key.h"
#include "items/item_key_unit.h"
#include "por/memory/in_memory_unit_factory.h"
#include "por/model/unit.h"

namespace {

struct TagCounter final : Vorel::Zat::ItemKeyTagConsumer {
  bool Consume(const Vorel::Zat::ItemKeyTag& tag) override {
    ++count;
    length += tag.value.size();
    return false;
  }

  std::size_t count = 0;
  std::size_t length = 0;
};

}  // namespace

// The primary key of an item key, which only the host writes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Vorel::Zat::ItemKey key{u"smb://h/s", "ozm::smb::share", std::string(Fuzzing::Bytes(data, size))};
  TagCounter tags;
  key.VisitTags(tags);
  // Each tag takes at least "#{}", and unescaping only shortens a value.
  QUARRIN_FUZZ_CHECK(3 * tags.count + tags.length <= size);
  static_cast<void>(Vorel::Zat::MakeItemKeyUnit(key, *Por::GetInMemoryUnitFactory()));
  return 0;
}
