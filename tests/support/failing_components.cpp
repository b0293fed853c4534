#include "tests/support/failing_components.h"

#include "async/immediate_action.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/hosted_module.h"

namespace Testing {

Common::DynamicCaster* FailingComponentProvider::GetComponent(Runtime::ComponentId id) {
  FaultCounter* const counter = counter_;
  return counter != nullptr && counter->Fails() ? nullptr : inner_.GetComponent(id);
}

std::shared_ptr<Async::Job> FailingPostOffice::Subscribe(const Dml::CallerLocation& caller,
                                                         const Dml::ReportQuery& query,
                                                         const std::shared_ptr<Dml::ReportReader>& reader,
                                                         std::unique_ptr<Dml::Subscription>& subscription,
                                                         Async::ActionHandler& handler) {
  if (counter_.Fails()) {
    return Async::CompleteImmediately(handler, Failure(FailingComponents::Code));
  }
  return inner_.Subscribe(caller, query, reader, subscription, handler);
}

std::shared_ptr<Async::Job> FailingPostOffice::Report(const Dml::CallerLocation& caller, const Dml::ReportQuery& query,
                                                      const std::shared_ptr<Dml::ReportReader>& reader,
                                                      Async::ActionHandler& handler) {
  if (counter_.Fails()) {
    return Async::CompleteImmediately(handler, Failure(FailingComponents::Code));
  }
  return inner_.Report(caller, query, reader, handler);
}

Common::Error FailingResolver::Resolve(const AccessManagement::Logon& logon, Common::Credentials& credentials) const {
  return counter_.Fails() ? Failure(FailingComponents::Code) : inner_.Resolve(logon, credentials);
}

Vorel::Zat::ItemKey FailingRootKeyProvider::GetRootKey() const {
  if (counter_.Fails()) {
    throw Failure(FailingComponents::Code);
  }
  return inner_.GetRootKey();
}

FailingComponents::FailingComponents(HostedModule& host, FaultCounter& counter)
    : host_(host),
      postOffice_(host.components.postOffice, counter),
      resolver_(host.components.resolver, counter),
      rootKey_(host.components.rootKey, counter) {
  using Runtime::ComponentId;
  host.components.provider.Add<Dml::PostOffice>(ComponentId::PostOffice, postOffice_);
  host.components.provider.Add<AccessManagement::CredentialsResolverManager>(ComponentId::AccessManagement, resolver_);
  host.components.provider.Add<Vorel::Qel::RootKeyProviderComponent>(ComponentId::RootKeyProvider, rootKey_);
  host.files->beforeCall = [&counter] {
    if (counter.Fails()) {
      throw Failure(Code);
    }
  };
  host.lookups.CountWith(&counter);
}

FailingComponents::~FailingComponents() {
  host_.lookups.CountWith(nullptr);
  host_.files->beforeCall = [] {};
  using Runtime::ComponentId;
  host_.components.provider.Add<Dml::PostOffice>(ComponentId::PostOffice, host_.components.postOffice);
  host_.components.provider.Add<AccessManagement::CredentialsResolverManager>(ComponentId::AccessManagement,
                                                                              host_.components.resolver);
  host_.components.provider.Add<Vorel::Qel::RootKeyProviderComponent>(ComponentId::RootKeyProvider,
                                                                      host_.components.rootKey);
}

}  // namespace Testing
