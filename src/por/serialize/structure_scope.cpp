#include "por/serialize/structure_scope.h"

#include <exception>
#include <utility>

#include "common/diagnostics/trace.h"
#include "por/serialize/deserializer.h"
#include "por/serialize/serializer.h"

namespace Serialization {
namespace {

// Call it while handling an exception.
void TraceCurrentFailure() noexcept {
  try {
    try {
      throw;
    } catch (const Common::Error& error) {
      Common::TraceError(Common::TraceLevels::Error, error);
    } catch (const std::exception& exception) {
      Common::TraceNarrowText(Common::TraceLevels::Error, 0, 0, exception.what());
    }
  } catch (...) {
    // Tracing needs memory too, and a destructor has nobody else to tell.
  }
}

}  // namespace

template <typename Archive>
StructureScope<Archive>::StructureScope(Archive& archive, EntryInfo info) : archive_(archive), info_(std::move(info)) {
  archive_.BeginStructure(info_);
}

template <typename Archive>
StructureScope<Archive>::~StructureScope() {
  try {
    archive_.EndStructure(info_);
  } catch (...) {
    TraceCurrentFailure();
  }
}

template class StructureScope<Serializer>;
template class StructureScope<Deserializer>;

}  // namespace Serialization
