/*
 * Finds, removes and places units by path. Finding and removing rest on FollowPath, which takes
 * steps from the left as FindPathStepEnd splits them; placing uses WalkPath, which splits at '.'
 * alone and feeds PutUnitInLocationEx. PutUnitInLocation first runs FindPropertyPlace for its
 * errors, then walks the path to learn which composites exist, and last builds the missing part
 * apart from the tree and attaches it in one step. The pointers found borrow from the root.
 */
#include "por/access/path_utils.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/error/make_error.h"
#include "common/text/format.h"
#include "common/text/integer.h"
#include "por/access/arrays.h"
#include "por/access/copy_unit.h"
#include "por/access/kinds.h"
#include "por/access/properties.h"
#include "por/access/traits.h"
#include "por/model/errors.h"
#include "por/model/unit.h"
#include "por/model/visit.h"

namespace Por::Util {
namespace {

using Common::MessageKey;
using Common::StringView;

template <typename Unit>
Unit* FindChild(Unit& parent, const NameKey& name) {
  switch (GetValueTypeIndex(parent)) {
    case ValueTypeIndex::Array: {
      std::uint64_t index = 0;
      return Common::ParseInteger(index, name.ToUtf16().c_str()) ? GetArrayElement(parent, index) : nullptr;
    }
    case ValueTypeIndex::Composite: {
      auto* const property = FindProperty(parent, name);
      return property != nullptr ? &property->GetValue() : nullptr;
    }
    default:
      return nullptr;
  }
}

// Walks down from the root until the path is used up or a step leads nowhere. For ".Items.0" the
// steps are "Items" and "0"; an empty path or a lone separator gives the root itself.
template <typename Unit>
Unit* FollowPath(StringView path, Unit& root) {
  Unit* unit = &root;
  while (unit != nullptr && !path.empty()) {
    [[maybe_unused]] const bool isTrait = path.front() == TraitSeparator;
    if (IsPathSeparator(path.front())) {
      path.remove_prefix(1);
    }
    // Nothing but a separator was left, so ".a." finds the same unit as ".a".
    if (path.empty()) {
      break;
    }
    const std::size_t end = FindPathStepEnd(path, 0);
    const NameKey name = ParsePathStep(path.substr(0, end));
    path.remove_prefix(end);

    if constexpr (std::is_const_v<Unit>) {
      unit = isTrait ? &GetUniqueTraitByName(*unit, name) : FindChild(*unit, name);
    } else {
      unit = FindChild(*unit, name);
    }
  }
  return unit;
}

struct PropertyPlace {
  Construction::Unit& composite;
  NameKey name;
};

// The property that holds the unit at `path`, if there is such a unit. Throws when it is an array element.
std::optional<PropertyPlace> FindPropertyPlace(Construction::Unit& root, StringView path) {
  const Construction::Unit* const unit = FindUnitAtPath(path, root);
  if (unit == nullptr) {
    return std::nullopt;
  }
  Common::String parentPath(path);
  NameKey name = PopLastPathStep(parentPath);
  if (name.IsEmpty()) {
    return std::nullopt;
  }
  // The mutable FindProperty that follows throws for a parent that is no composite, and that is
  // how array elements are refused.
  Construction::Unit& parent = CheckBranchValidity(FindUnitAtPath(parentPath, root), parentPath);

  // Read backwards, a run of separators splits differently and may name another property.
  const Construction::Property* const property = FindProperty(parent, name);
  // Compares addresses, not values: for "a...b" the unit found is "b" below "a..", while the split
  // from the right asks for "..b" below "a".
  if (property == nullptr || &property->GetValue() != unit) {
    return std::nullopt;
  }
  return PropertyPlace{parent, std::move(name)};
}

// Takes the first step off `rest`, which begins with its '.'.
NameKey AdvanceAndUnescape(StringView& rest, StringView path) {
  // Without another '.', find gives npos and the step runs to the end. For ".ab.c", `end` is 3,
  // the name is "ab" and `rest` becomes ".c".
  const std::size_t end = std::min(rest.find(PropertySeparator, 1), rest.size());
  if (end == rest.size() - 1) {
    throw ModuleError(
        Common::MakeErrorWithTraceLevel(Errors::Missing, MessageKey::PathEndsWithDot, QUARRIN_HERE, path));
  }
  NameKey name = ParsePathStep(rest.substr(1, end - 1));
  rest.remove_prefix(end);
  return name;
}

// Follows a path as far as its composites exist. The tree is changed only by the last statement of Put.
class PutUnitInLocationEx final : public PathWalker {
 public:
  PutUnitInLocationEx(Construction::Unit& root, Construction::UnitFactory& factory, StringView path)
      : factory_(factory), path_(path), current_(&root) {}

  // Works one step behind: the new name is parked in `pending_` and the one before it is entered,
  // since only now is it known to be a parent. The last step therefore stays in `pending_` for
  // Put.
  void OnProperty(const NameKey& name) override {
    const NameKey parent = std::exchange(pending_, name);
    // True on the first call, and after an empty step between two adjacent dots, which is skipped.
    if (parent.IsEmpty()) {
      return;
    }
    // Once one composite is missing, nothing below it can exist, so later steps are recorded
    // without a search.
    Construction::Property* const property = missing_.empty() ? FindProperty(*current_, parent) : nullptr;
    if (property == nullptr) {
      missing_.push_back(parent);
    } else if (IsComposite(property->GetValue())) {
      current_ = &property->GetValue();
    } else {
      throw Common::MakeError(Errors::Missing, MessageKey::UnitNotPlaced, QUARRIN_HERE,
                              Common::Format(u"Path {0} contains non composite unit '{1}'", path_, parent.GetName()));
    }
  }

  void Put(const View::Unit& unit) {
    // The copy is made before the tree changes, so `unit` may lie inside the part that gets
    // replaced.
    PropertyPtr branch = factory_.CreateProperty(pending_, CopyUnit(unit, factory_));
    // Wraps from the inside out. For ".a.b.c" in an empty root, `missing_` holds a and b, and
    // `pending_` is c: property c goes into a new composite for b, that into one for a, and the
    // root receives a.
    for (; !missing_.empty(); missing_.pop_back()) {
      UnitPtr composite = factory_.CreateComposite();
      AddProperty(*composite, std::move(branch));
      branch = factory_.CreateProperty(missing_.back(), std::move(composite));
    }
    AddProperty(*current_, std::move(branch));
  }

 private:
  Construction::UnitFactory& factory_;
  StringView path_;
  Construction::Unit* current_;   // The deepest composite on the path that exists.
  std::vector<NameKey> missing_;  // The composites to create below it, outermost first.
  NameKey pending_;               // The latest step, which is entered only when another follows.
};

}  // namespace

const View::Unit* FindUnitAtPath(StringView path, const View::Unit& root) {
  return FollowPath(path, root);
}

Construction::Unit* FindUnitAtPath(StringView path, Construction::Unit& root) {
  return FollowPath(path, root);
}

bool ExistsAtPath(StringView path, const View::Unit& root) {
  return FindUnitAtPath(path, root) != nullptr;
}

bool ExistsAtPath(StringView path, const std::shared_ptr<const View::Unit>& root) {
  return root && ExistsAtPath(path, *root);
}

Construction::Unit& CheckBranchValidity(Construction::Unit* unit, StringView path) {
  if (unit == nullptr) {
    throw ModuleError(
        Common::MakeErrorWithTraceLevel(Errors::NoUnitAtPath, MessageKey::NoUnitAtPath, QUARRIN_HERE, path));
  }
  return *unit;
}

void RemoveUnitAtPath(Construction::Unit& root, StringView path) {
  if (const std::optional<PropertyPlace> place = FindPropertyPlace(root, path)) {
    DeleteProperty(place->composite, place->name);
  }
}

void WalkPath(StringView path, PathWalker& walker) {
  if (path.empty()) {
    walker.OnEmptyPath();
    return;
  }
  if (path.front() != PropertySeparator) {
    throw ModuleError(
        Common::MakeErrorWithTraceLevel(Errors::Missing, MessageKey::PathWithoutLeadingDot, QUARRIN_HERE, path));
  }
  if (path.size() == 1) {
    throw ModuleError(
        Common::MakeErrorWithTraceLevel(Errors::Missing, MessageKey::PathWithoutStep, QUARRIN_HERE, path));
  }
  for (StringView rest = path; !rest.empty();) {
    walker.OnProperty(AdvanceAndUnescape(rest, path));
  }
}

std::shared_ptr<Construction::Unit> PutUnitInLocation(std::shared_ptr<Construction::Unit> root, const View::Unit& unit,
                                                      StringView path, Construction::UnitFactory& factory) {
  // An empty path means the whole tree, so the old root is left as it is and the copy becomes the
  // new one.
  if (path.empty()) {
    return CopyUnit(unit, factory);
  }
  if (root) {
    // Called for its errors alone: an array element cannot be removed, and so is not replaced either.
    FindPropertyPlace(*root, path);
  } else {
    root = factory.CreateComposite();
  }
  PutUnitInLocationEx placer(*root, factory, path);
  WalkPath(path, placer);
  // Runs after the whole path has been walked, so a malformed path or a non-composite on the way
  // throws before the tree is touched.
  placer.Put(unit);
  return root;
}

}  // namespace Por::Util
