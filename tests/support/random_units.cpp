/*
 * Builds a tree of units by recursion from a single random generator. MakeTree() makes a leaf or a
 * container, whose children come from MakeTree() with one level less, and then adds traits that
 * are trees themselves. The order of the draws defines the tree, so adding, dropping or moving one
 * changes what a seed gives.
 */
#include "tests/support/random_units.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "common/error/make_error.h"
#include "por/model/visit.h"
#include "tests/support/units.h"

namespace Testing {
namespace {

using Por::UnitPtr;
using Por::ValueTypeIndex;

class RandomTrees {
 public:
  explicit RandomTrees(std::uint64_t seed) : random_(seed) {}

  UnitPtr MakeTree(int depth) {
    // Most units with room below them should nest, or the trees would be mere leaves.
    const bool nest = depth > 0 && Below(3) != 0;
    UnitPtr unit = nest ? MakeContainer(depth, Below(5)) : MakeLeaf();
    // About half of the units with depth left get here, with 0 to 3 traits.
    for (auto count = depth > 0 && Below(2) == 0 ? Below(4) : 0; count > 0; --count) {
      // Drawn in a statement of its own, because the order in which a call's arguments are
      // evaluated is up to the compiler.
      const Por::NameKey name = MakeName();
      // Halving ends the recursion soon: from depth 3, traits get depth 1, and their own traits
      // depth 0, which allows no more.
      unit->GetTraits().Add(factory_.CreateTrait(name, MakeTree(depth / 2)));
    }
    return unit;
  }

 private:
  UnitPtr MakeContainer(int depth, std::uint64_t count) {
    UnitPtr unit = Below(2) == 0 ? factory_.CreateArray() : factory_.CreateComposite();
    for (; count > 0; --count) {
      // Drawn before the name, again to fix the order.
      UnitPtr child = MakeTree(depth - 1);
      if (auto* const array = Por::ValueCast<ValueTypeIndex::Array>(*unit)) {
        array->PushBack(std::move(child));
      } else {
        Por::ExpectValue<ValueTypeIndex::Composite>(*unit).Set(factory_.CreateProperty(MakeName(), std::move(child)));
      }
    }
    return unit;
  }

  UnitPtr MakeLeaf() {
    switch (static_cast<ValueTypeIndex>(Below(Por::KindCount))) {
      case ValueTypeIndex::Nil:
        return factory_.CreateNil();
      case ValueTypeIndex::Boolean:
        return factory_.CreateBoolean(Below(2) == 0);
      case ValueTypeIndex::Byte:
        return MakeInteger<std::uint8_t>();
      case ValueTypeIndex::SByte:
        return MakeInteger<std::int8_t>();
      case ValueTypeIndex::Word:
        return MakeInteger<std::uint16_t>();
      case ValueTypeIndex::SWord:
        return MakeInteger<std::int16_t>();
      case ValueTypeIndex::DWord:
        return MakeInteger<std::uint32_t>();
      case ValueTypeIndex::SDWord:
        return MakeInteger<std::int32_t>();
      case ValueTypeIndex::QWord:
        return MakeInteger<std::uint64_t>();
      case ValueTypeIndex::SQWord:
        return MakeInteger<std::int64_t>();
      case ValueTypeIndex::Double: {
        // Any 64 bits make a double, so infinities and subnormals can occur. A NaN is replaced
        // because it does not equal itself.
        const auto value = std::bit_cast<double>(random_());
        return factory_.CreateDouble(std::isnan(value) ? std::numeric_limits<double>::infinity() : value);
      }
      case ValueTypeIndex::Blob:
        return factory_.CreateBlob(MakeSequence<Por::Blob>());
      case ValueTypeIndex::Guid:
        // Braces, unlike a call's parentheses, guarantee that the two draws happen from left to
        // right.
        return factory_.CreateGuid(std::bit_cast<Common::Guid>(std::array{random_(), random_()}));
      case ValueTypeIndex::String:
        return factory_.CreateString(MakeSequence<Common::String>());
      case ValueTypeIndex::Error:
        return factory_.CreateError(MakeErrorChain());
      // Arrays and composites end up here as empty containers. MakeContainer() draws again which
      // of the two it makes.
      default:
        return MakeContainer(0, 0);
    }
  }

  template <typename T>
  UnitPtr MakeInteger() {
    // For std::uint8_t these are 0, 255, 1 and the low byte of a draw. That draw is made even when
    // another choice wins.
    const std::array<T, 4> choices = {std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), 1,
                                      static_cast<T>(random_())};
    return factory_.Create(choices.at(Below(choices.size())));
  }

  // Bytes, or code units with NULs and lone surrogates among them.
  template <typename Sequence>
  Sequence MakeSequence() {
    Sequence sequence;
    for (auto count = Below(8); count > 0; --count) {
      // Half of the elements are below 128; the others keep the low bits of a full draw.
      sequence.push_back(static_cast<typename Sequence::value_type>(Below(2) == 0 ? Below(128) : random_()));
    }
    return sequence;
  }

  Common::Error MakeErrorChain() {
    Common::Error chain;
    for (auto count = Below(4); count > 0; --count) {
      // Codes run from 0x10000 to 0x100FFFE.
      const auto code = static_cast<Common::ErrorCode>(0x10000 + Below(0xFFFFFF));
      // Each new error takes the chain so far as its cause, so the last one made is the outermost.
      // A count of 0 leaves a default error.
      chain = Common::MakeErrorWithTraceLevel(code, u"Something failed", QUARRIN_HERE).WithCause(chain);
    }
    return chain;
  }

  Por::NameKey MakeName() {
    static constexpr std::array<std::string_view, 10> Names = {
        "a", "b", "Z", "Is", "0", "", "with.dot", "with^caret", "caf\xC3\xA9", "ANameTooLongToBeStoredInline"};
    return Por::NameKey(Names.at(Below(Names.size())));
  }

  // The standard distributions differ between libraries; this does not.
  std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }

  Por::Construction::UnitFactory& factory_ = Factory();
  std::mt19937_64 random_;
};

}  // namespace

UnitPtr MakeRandomUnit(std::uint64_t seed, int depth) {
  return RandomTrees(seed).MakeTree(depth);
}

}  // namespace Testing
