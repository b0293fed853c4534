#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/error/error.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "por/access/copy_unit.h"
#include "por/access/path_utils.h"
#include "por/compare/equality.h"
#include "por/model/unit.h"
#include "tests/support/units.h"

namespace {

// Arrays, traits, and names that need escapes, to have something for most paths to find.
const Por::UnitPtr Tree = Testing::MakeUnit(
    "{Items: [1, {Name: 'a'<Is: 'x'>}, [[]]], Size: 5<Unit: 'kB', Scale: {By: 2}>, 'a.b': {'^': nil}, '': true}");

bool HasEscape(Common::StringView text) {
  return text.find(u"&d;") != Common::StringView::npos || text.find(u"&r;") != Common::StringView::npos;
}

}  // namespace

// The bytes as UTF-8: a path that a stored pattern, a diff or a caller names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Common::String text = Fuzzing::Utf8Text(data, size);
  Por::Construction::UnitFactory& factory = Testing::Factory();

  try {
    static_cast<void>(Por::Util::FindUnitAtPath(text, static_cast<const Por::View::Unit&>(*Tree)));
  } catch (const Common::Error&) {
  }

  const std::shared_ptr<Por::Construction::Unit> root = Por::Util::CopyUnit(*Tree, factory);
  try {
    static_cast<void>(Por::Util::FindUnitAtPath(text, *root));
    Por::Util::RemoveUnitAtPath(*root, text);
  } catch (const Common::Error&) {
  }
  try {
    const Por::UnitPtr value = Testing::MakeUnit("[7]");
    const std::shared_ptr<Por::Construction::Unit> placed = Por::Util::PutUnitInLocation(root, *value, text, factory);
    // Put splits at every '.', and Find also at '^' but not inside "..". A name ends at a NUL, and Put passes over a
    // step whose name is empty.
    if (text.find_first_of(std::u16string_view(u"^\0", 2)) == Common::String::npos &&
        text.find(u"..") == Common::String::npos) {
      const Por::Construction::Unit* const found = Por::Util::FindUnitAtPath(text, *placed);
      QUARRIN_FUZZ_CHECK(found != nullptr && Por::Util::AreUnitsEqual(*found, *value));
    }
  } catch (const Common::Error&) {
  }

  Common::String path = text;
  while (!Por::Util::PopLastPathStep(path).IsEmpty()) {
  }

  // A name goes into a path and comes out the same, unless it holds what reads as an escape. The empty name's path,
  // ".", stands for the root.
  const Por::NameKey name(text);
  const Common::String nameText = name.ToUtf16();
  if (!name.IsEmpty() && !HasEscape(nameText)) {
    QUARRIN_FUZZ_CHECK(Por::Util::ParsePathStep(Por::Util::EscapePathStep(nameText)) == name);
    Common::String step = Por::Util::MakePropertyPath(name);
    QUARRIN_FUZZ_CHECK(Por::Util::PopLastPathStep(step) == name && step.empty());
  }
  return 0;
}
