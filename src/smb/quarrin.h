#pragma once

#include <memory>

#include "file_provider/file_item_provider.h"

namespace AccessManagement {
class CredentialsResolverManager;
}  // namespace AccessManagement

namespace QelFileItemProvider {

// The provider of the SMB network. All that it adds to a file item provider is where credentials come from.
class SmbFileItemProvider final : public FileItemProvider {
 public:
  // Throws when the host has no credentials resolver.
  SmbFileItemProvider(Async::Service& service, Por::Construction::UnitFactory& factory,
                      std::shared_ptr<const ResolveStrategy> strategy, const Runtime::ServiceHolder& services);

  // Asks a new lookup chain, and always lets the host's resolver have the last word, also when the chain had no answer.
  // Throws the errors of both.
  Common::Credentials GetCredentials(const Common::String& location, const Zat::RequestOptions& options) const override;

 private:
  const AccessManagement::CredentialsResolverManager& resolver_;
  const Runtime::ServiceHolder services_;
};

}  // namespace QelFileItemProvider
