#pragma once

#include <memory>

#include "common/non_copyable.h"
#include "common/text/string.h"
#include "por/access/path_text.h"  // IWYU pragma: export
#include "por/model/fwd.h"

// Finding, removing and placing the unit at a path.
namespace Por::Util {

// Null for a missing property, for an array step that is no number and for a step below any other kind. An index beyond
// an array throws Errors::IndexOutOfRange, and a trait step throws as GetUniqueTraitByName does. The first separator
// may be left out.
const View::Unit* FindUnitAtPath(Common::StringView path, const View::Unit& root);

// Traits cannot be changed in place, so this form reads '^' as it reads '.'.
Construction::Unit* FindUnitAtPath(Common::StringView path, Construction::Unit& root);

// Whether the read-only FindUnitAtPath finds a unit; throws as that does. The shared root may be null.
bool ExistsAtPath(Common::StringView path, const View::Unit& root);
bool ExistsAtPath(Common::StringView path, const std::shared_ptr<const View::Unit>& root);

// Throws Errors::NoUnitAtPath when `unit`, which was looked for at `path`, is null.
Construction::Unit& CheckBranchValidity(Construction::Unit* unit, Common::StringView path);

// Removes a property. Does nothing for the root or a missing unit; an array element throws Errors::TypeMismatch.
void RemoveUnitAtPath(Construction::Unit& root, Common::StringView path);

// Receives the steps of a path from WalkPath.
class PathWalker : public Common::NonCopyable {
 public:
  virtual void OnProperty(const NameKey& name) = 0;
  // Not sent by WalkPath, for which every step is a property.
  virtual void OnTrait(const NameKey& /*name*/) {}
  virtual void OnEmptyPath() {}
};

// Splits at every '.' and at nothing else. A path that does not begin with '.', or ends with it, throws
// Errors::Missing, possibly after some steps have been handed on.
void WalkPath(Common::StringView path, PathWalker& walker);

// Puts a copy of `unit` at `path`, in place of what was there, creating the composites on the way. Every step names a
// property. Returns `root`, or a new root when that is null or the path is empty. A failure changes nothing.
[[nodiscard]] std::shared_ptr<Construction::Unit> PutUnitInLocation(std::shared_ptr<Construction::Unit> root,
                                                                    const View::Unit& unit, Common::StringView path,
                                                                    Construction::UnitFactory& factory);

}  // namespace Por::Util
