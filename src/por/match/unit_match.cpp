/*
 * Decides whether a unit tree fits a pattern tree by walking both together. MatchUnit settles a
 * plain pattern by its value; any other has to agree in kind, then pass its traits, each run by
 * the function that PatternTable holds under its name, then its properties, which call MatchUnit
 * again for their values. Or and Not recurse the same way, so patterns can nest. No state is kept
 * between calls.
 */
#include "por/match/unit_match.h"

#include <string_view>

#include "common/error/make_error.h"
#include "common/text/like.h"
#include "por/access/arrays.h"
#include "por/access/const_data_accessor.h"
#include "por/access/kinds.h"
#include "por/access/traits.h"
#include "por/compare/equality.h"
#include "por/compare/order.h"
#include "por/model/errors.h"
#include "por/model/trait_names.h"
#include "por/model/typed_value.h"
#include "por/model/visit.h"

namespace Por {
namespace {

using Common::MessageKey;
using Operand = const View::Unit&;
using Source = const View::Unit&;

[[noreturn]] void ThrowWrongKind(const Common::ErrorLocation& location) {
  throw ModuleError(Common::MakeError(Errors::MalformedPattern, MessageKey::PatternOperandKindWrong, location));
}

// Met by a source of the operand's kind that compares to it within [Lowest, Highest].
template <int Lowest, int Highest>
bool OrderPattern(Source source, Operand operand) {
  if (!Util::IsSameKind(source, operand)) {
    return false;
  }
  // Any result outside -1 to 1 meets none of the four operators. For a source of 5 and an operand
  // of 7 the order is -1, which lies in [-1, -1] and [-1, 0], so Less and LessEqual are met, while
  // [0, 1] and [1, 1] miss it.
  const int order = Util::CompareUnits(source, operand);
  return Lowest <= order && order <= Highest;
}

constexpr auto LessPattern = OrderPattern<-1, -1>;
constexpr auto LessEqualPattern = OrderPattern<-1, 0>;
constexpr auto GreaterEqualPattern = OrderPattern<0, 1>;
constexpr auto GreaterPattern = OrderPattern<1, 1>;

struct Bounds {
  const View::Unit& from;
  const View::Unit& to;
};

Bounds ValidateBetweenPattern(Operand operand) {
  const ConstDataAccessor bounds(&operand);
  const View::Unit& to = bounds["To"].GetUnit();
  const View::Unit& from = bounds["From"].GetUnit();
  if (!Util::IsSameKind(from, to)) {
    throw ModuleError(Common::MakeError(Errors::MalformedPattern, MessageKey::PatternBoundsDiffer, QUARRIN_HERE));
  }
  return {from, to};
}

bool BetweenPattern(Source source, Operand operand) {
  // Both ends belong to the range: from 3 to 5, a source of 5 has order 1 to the lower bound and 0
  // to the upper, and passes; 6 has order 1 to the upper and fails.
  const Bounds bounds = ValidateBetweenPattern(operand);
  return GreaterEqualPattern(source, bounds.from) && LessEqualPattern(source, bounds.to);
}

const Common::String& ValidateLikePattern(Operand operand) {
  const Common::String* const pattern = Util::FindUnitValue<Common::String>(operand);
  if (pattern == nullptr) {
    ThrowWrongKind(QUARRIN_HERE);
  }
  return *pattern;
}

bool LikePattern(Source source, Operand operand) {
  const Common::String& pattern = ValidateLikePattern(operand);
  const auto isLike = [&](const View::Unit& unit) {
    const Common::String* const text = Util::FindUnitValue<Common::String>(unit);
    return text != nullptr && Common::MatchLike(*text, pattern, u'%', u'_');
  };
  // A searchable array fits as soon as one element does; elements that are no strings are passed
  // over, and an empty array fits no pattern.
  return Util::IsSearchableArray(source) ? AnyArrayElement(source, isLike) : isLike(source);
}

bool DirectRelativePattern(Source source, Operand operand) {
  const Common::String* const prefix = Util::FindUnitValue<Common::String>(operand);
  if (prefix == nullptr) {
    ThrowWrongKind(QUARRIN_HERE);
  }
  const Common::String* const text = Util::FindUnitValue<Common::String>(source);
  return text != nullptr && text->starts_with(*prefix);
}

bool HasIntersectionPattern(Source source, Operand operand) {
  if (!Util::IsArray(source)) {
    ThrowWrongKind(QUARRIN_HERE);
  }
  if (!Util::IsArray(operand)) {
    ThrowWrongKind(QUARRIN_HERE);
  }
  return AnyArrayElement(source, [&](const View::Unit& element) { return ArrayContainsValue(operand, element); });
}

bool OrPattern(Source source, Operand operand) {
  // An "Or" without alternatives is met by every source, although no alternative matches.
  return GetArraySize(operand) == 0 ||
         AnyArrayElement(operand, [&](const View::Unit& alternative) { return MatchUnit(source, alternative); });
}

bool SourcePattern(Source source, Operand operand) {
  return Util::HasTrait(operand, "AnyValue") ? Util::HasTrait(source, "Source")
                                             : Util::HasTraitWithValue(source, "Source", operand);
}

using PatternFunction = bool (*)(Source, Operand);

struct PatternOperator {
  std::string_view name;
  PatternFunction function;
};

// The argument order decides which side is the array. "In" and "ValueIn" look for the source in
// the operand, whereas "IncludedInArray" and "ValueIncludedInArray" pass both units straight on,
// so that the source is the array searched for the operand. Names are compared exactly.
constexpr PatternOperator PatternTable[] = {
    {"AnyValue", [](Source, Operand) { return true; }},
    {"Between", BetweenPattern},
    {"DirectRelative", DirectRelativePattern},
    {"EqualValue", Util::AreValuesEqual},
    {"ForeignKey", [](Source source, Operand key) { return Util::HasTraitWithValue(source, "ForeignKey", key); }},
    {"Greater", GreaterPattern},
    {"GreaterEqual", GreaterEqualPattern},
    {"HasIntersection", HasIntersectionPattern},
    {"In", [](Source source, Operand array) { return ArrayContainsUnit(array, source); }},
    {"IncludedInArray", ArrayContainsUnit},
    {"Is", [](Source source, Operand type) { return Util::HasTraitWithValue(source, TraitNames::Is, type); }},
    {"Less", LessPattern},
    {"LessEqual", LessEqualPattern},
    {"Like", LikePattern},
    {"Not", [](Source source, Operand pattern) { return !MatchUnit(source, pattern); }},
    {"Or", OrPattern},
    {"PrimaryKey", [](Source source, Operand key) { return Util::HasTraitWithValue(source, "PrimaryKey", key); }},
    {"Source", SourcePattern},
    {"ValueIn", [](Source source, Operand array) { return ArrayContainsValue(array, source); }},
    {"ValueIncludedInArray", ArrayContainsValue},
};

PatternFunction GetPatternByName(std::string_view name) {
  for (const PatternOperator& candidate : PatternTable) {
    if (candidate.name == name) {
      return candidate.function;
    }
  }
  throw ModuleError(
      Common::MakeError(Errors::MalformedPattern, MessageKey::PatternOperatorUnknown, QUARRIN_HERE, name));
}

bool MeetsAllOperators(Source source, const View::Traits& operators) {
  // The lambda returns true for an operator that is not met, which ends ForEach early and makes it
  // return true; the negation turns that into a failure. Without traits nothing fails and the
  // result is true.
  return !ForEach(operators, [&](const View::Trait& trait) {
    return !GetPatternByName(trait.GetName().GetName())(source, trait.GetValue());
  });
}

bool MatchProperty(const View::CompositeValue& source, const View::Property& pattern) {
  // Stays false when the source has no property of that name, so even a Nil pattern, which matches
  // every value, demands that the property be there.
  bool matched = false;
  Find(source, pattern.GetName(),
       [&](const View::Property& property) { matched = MatchUnit(property.GetValue(), pattern.GetValue()); });
  return matched;
}

// True unless both units are composites and a property of the pattern is not matched.
bool MatchProperties(Source source, const View::Unit& pattern) {
  bool failed = false;
  VisitKind<ValueTypeIndex::Composite>(source, [&](const View::CompositeValue& present) {
    VisitKind<ValueTypeIndex::Composite>(pattern, [&](const View::CompositeValue& wanted) {
      failed = ForEach(wanted, [&](const View::Property& property) { return !MatchProperty(present, property); });
    });
  });
  return !failed;
}

}  // namespace

bool MatchUnit(const View::Unit& source, const View::Unit& pattern) {
  const ValueTypeIndex kind = Util::GetValueTypeIndex(pattern);
  if (kind != ValueTypeIndex::Composite && !Util::HasAnyTrait(pattern)) {
    return kind == ValueTypeIndex::Nil || Util::AreValuesEqual(source, pattern);
  }
  // The kind is compared first, so a string pattern with "ValueIn" rejects an integer before the
  // operator is looked up. An empty composite without traits gets here too and fits any composite.
  return Util::GetValueTypeIndex(source) == kind && MeetsAllOperators(source, pattern.GetTraits()) &&
         MatchProperties(source, pattern);
}

}  // namespace Por
