#include "smb/quarrin.h"

#include <utility>

#include "clients/credentials/credentials_lookup.h"
#include "clients/credentials/credentials_resolver.h"
#include "smb/smb_item_key.h"

namespace QelFileItemProvider {

using AccessManagement::CredentialsResolverManager;
using CredentialsManagement::CredentialsKind;

SmbFileItemProvider::SmbFileItemProvider(Async::Service& service, Por::Construction::UnitFactory& factory,
                                         std::shared_ptr<const ResolveStrategy> strategy,
                                         const Runtime::ServiceHolder& services)
    : FileItemProvider(service, factory, std::move(strategy)),
      resolver_(*services.GetService<CredentialsResolverManager>(Runtime::ComponentId::AccessManagement)),
      services_(services) {}

Common::Credentials SmbFileItemProvider::GetCredentials(const Common::String& location,
                                                        const Zat::RequestOptions& options) const {
  const auto chain = CredentialsManagement::CreateCredentialsLookup(services_, options);
  const Common::String path = GetSmbKeyPath(location);
  const CredentialsKind kind =
      CredentialsManagement::IsVmFileLocation(path) ? CredentialsKind::VmFileLocation : CredentialsKind::Location;
  const Common::Credentials found = chain->Lookup(QUARRIN_HERE, kind, path).value_or(Common::Credentials());

  Common::Credentials resolved;
  Common::ThrowIfFailed(resolver_.Resolve({found.userName, found.password}, resolved));
  return resolved;
}

}  // namespace QelFileItemProvider
