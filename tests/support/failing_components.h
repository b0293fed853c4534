#pragma once

#include "clients/credentials/credentials_resolver.h"
#include "clients/data_store/post_office.h"
#include "items/root_key_provider.h"
#include "tests/support/fault_sweep.h"
#include "tests/support/hosted_module.h"

// Components that fail a sweep's steps and pass every other call to the component that they wrap. They borrow both,
// and fail with Failure(FailingComponents::Code).
namespace Testing {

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

// Has each call into the data store, the resolver, the root key and the host's files of a hosted module count as a
// step, and fail when the counter says so. Set it up before the module's first request; it must outlive the module's
// use of it.
class FailingComponents {
 public:
  static constexpr Common::ErrorCode Code = 0xFA11;

  FailingComponents(HostedModule& host, FaultCounter& counter);

 private:
  FailingPostOffice postOffice_;
  FailingResolver resolver_;
  FailingRootKeyProvider rootKey_;
};

}  // namespace Testing
