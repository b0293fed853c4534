#pragma once

#include <atomic>
#include <memory>

#include "clients/credentials/credentials_resolver.h"
#include "clients/data_store/post_office.h"
#include "common/runtime/component_provider.h"
#include "items/root_key_provider.h"
#include "tests/support/fault_sweep.h"

// Components that fail a sweep's steps and pass every other call to the component that they wrap. They borrow both,
// and fail with Failure(FailingComponents::Code).
namespace Testing {

struct HostedModule;

// Has none of the components on a failing step.
class FailingComponentProvider final : public Runtime::ComponentProvider {
 public:
  explicit FailingComponentProvider(Runtime::ComponentProvider& inner) : inner_(inner) {}

  // From now on, or never again with null.
  void CountWith(FaultCounter* counter) { counter_ = counter; }

  Common::DynamicCaster* GetComponent(Runtime::ComponentId id) override;

 private:
  Runtime::ComponentProvider& inner_;
  std::atomic<FaultCounter*> counter_ = nullptr;
};

class FailingPostOffice final : public Dml::PostOffice {
 public:
  FailingPostOffice(Dml::PostOffice& inner, FaultCounter& counter) : inner_(inner), counter_(counter) {}

  std::shared_ptr<Async::Job> Subscribe(const Dml::CallerLocation& caller, const Dml::ReportQuery& query,
                                        const std::shared_ptr<Dml::ReportReader>& reader,
                                        std::unique_ptr<Dml::Subscription>& subscription,
                                        Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> Report(const Dml::CallerLocation& caller, const Dml::ReportQuery& query,
                                     const std::shared_ptr<Dml::ReportReader>& reader,
                                     Async::ActionHandler& handler) override;

 private:
  Dml::PostOffice& inner_;
  FaultCounter& counter_;
};

class FailingResolver final : public AccessManagement::CredentialsResolverManager {
 public:
  FailingResolver(const CredentialsResolverManager& inner, FaultCounter& counter) : inner_(inner), counter_(counter) {}

  Common::Error Resolve(const AccessManagement::Logon& logon, Common::Credentials& credentials) const override;

 private:
  const CredentialsResolverManager& inner_;
  FaultCounter& counter_;
};

// Throws the failure.
class FailingRootKeyProvider final : public Vorel::Qel::RootKeyProviderComponent {
 public:
  FailingRootKeyProvider(const RootKeyProviderComponent& inner, FaultCounter& counter)
      : inner_(inner), counter_(counter) {}

  Vorel::Zat::ItemKey GetRootKey() const override;

 private:
  const RootKeyProviderComponent& inner_;
  FaultCounter& counter_;
};

// Has each request for a component, and each call into the data store, the resolver, the root key and the host's files
// of a hosted module, count as a step and fail when the counter says so. Make it before the module's first request and
// destroy it after the last; in between, it stands in for those components.
class FailingComponents {
 public:
  static constexpr Common::ErrorCode Code = 0xFA11;

  FailingComponents(HostedModule& host, FaultCounter& counter);
  ~FailingComponents();

  FailingComponents(const FailingComponents&) = delete;
  FailingComponents& operator=(const FailingComponents&) = delete;

 private:
  HostedModule& host_;
  FailingPostOffice postOffice_;
  FailingResolver resolver_;
  FailingRootKeyProvider rootKey_;
};

}  // namespace Testing
