#include "por/object/dynamic_constructors.h"

#include <functional>
#include <map>
#include <mutex>

namespace Por {
namespace {

struct ConstructionDynamicContext {
  std::mutex mutex;
  std::map<Common::String, DynamicConstructor, std::less<>> constructors;  // Guarded by the mutex.
};

ConstructionDynamicContext& GetContext() {
  static ConstructionDynamicContext context;
  return context;
}

}  // namespace

void RegisterDynamicConstructor(Common::StringView typeName, DynamicConstructor constructor) {
  ConstructionDynamicContext& context = GetContext();
  const std::lock_guard lock(context.mutex);
  context.constructors.insert_or_assign(Common::String(typeName), constructor);
}

DynamicConstructor FindDynamicConstructor(Common::StringView typeName) {
  ConstructionDynamicContext& context = GetContext();
  const std::lock_guard lock(context.mutex);
  const auto entry = context.constructors.find(typeName);
  return entry != context.constructors.end() ? entry->second : nullptr;
}

}  // namespace Por
