#pragma once

#include <memory>

#include "common/runtime/component_provider.h"
#include "common/system/guid.h"
#include "protection/selection.h"

namespace Vorel::Qel {

// What an add-on contributes while the host runs a plan.
class Protection : public Common::NonCopyable {
 public:
  virtual void OnStarted() = 0;
  virtual void OnSuspended() = 0;
  virtual void OnResumed() = 0;
  virtual void OnFinished() = 0;
  virtual std::shared_ptr<Async::Job> Protect(const Zat::ItemKey& key,
                                              const std::shared_ptr<const Por::View::Unit>& item,
                                              Async::ActionHandler& handler) = 0;
};

// Answers for the items of one type. It does not change, so any thread may use it.
class Protector : public Common::NonCopyable {
 public:
  // That of the add-on which made it.
  virtual Common::Guid GetId() const = 0;
  // `inner` is the host's own selection and must outlive the result.
  virtual std::unique_ptr<Selection> CreateSelection(Selection& inner) const = 0;
  virtual std::unique_ptr<Protection> CreateProtection() const = 0;
  // A composite whose "ItemType" is the name of the type.
  virtual std::shared_ptr<const Por::View::Unit> GetItemType() const = 0;
  virtual void Shutdown() = 0;
};

// A protector that has nothing to shut down.
class BaseProtector : public Protector {
 public:
  void Shutdown() override {}
};

class ProtectorFactory : public Common::NonCopyable {
 public:
  virtual std::unique_ptr<Protector> CreateProtector(Runtime::ComponentProvider& components, const Common::Guid& id,
                                                     const std::shared_ptr<const Por::View::Unit>& itemType) const = 0;
};

}  // namespace Vorel::Qel
