/*
 * Wraps the work in an adaptor that owns it and hands that to the service as a shared pointer.
 */
#include "async/quantum_work.h"

#include "async/quantum_work_adaptor.h"
#include "async/service.h"

namespace Async {
namespace {

class QuantumWorkHolder final : public Detail::QuantumWorkAdaptor {
 public:
  // The base binds to *work before the pointer is moved, and the object itself stays put. `work`
  // must not be null.
  explicit QuantumWorkHolder(std::unique_ptr<QuantumWork> work) : QuantumWorkAdaptor(*work), work_(std::move(work)) {}

 private:
  const std::unique_ptr<QuantumWork> work_;
};

}  // namespace

std::shared_ptr<Job> ExecuteQuantumWork(Service& service, std::unique_ptr<QuantumWork> work, ActionHandler& handler) {
  return service.Execute(std::make_shared<QuantumWorkHolder>(std::move(work)), handler);
}

}  // namespace Async
