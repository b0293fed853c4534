#pragma once

#include <memory>

#include "common/error/error.h"
#include "common/non_copyable.h"

namespace Core {

// The host's means of loading further modules.
class AddonsLoader {
 public:
  virtual Common::Error LoadModule(const Common::String& path) = 0;
  virtual void UnloadModules() = 0;

  virtual ~AddonsLoader() = default;
};

class AddonLoaderProvider : public Common::NonCopyable {
 public:
  virtual std::shared_ptr<AddonsLoader> GetLoader() = 0;
};

}  // namespace Core
