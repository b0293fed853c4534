#pragma once

#include <memory>

#include "clients/credentials/credentials_kind.h"
#include "common/error/location.h"
#include "common/non_copyable.h"
#include "common/optional.h"
#include "common/runtime/service_holder.h"
#include "common/text/string.h"
#include "por/model/fwd.h"
#include "records/credentials.h"

namespace CredentialsManagement {

// A source of credentials. It serves one request, on one thread.
class CredentialsLookup : public Common::NonCopyable {
 public:
  // Finding nothing is no error, and credentials with empty texts are an answer like any other. The errors of user
  // profiles are located at `caller`.
  virtual Core::Optional<Common::Credentials> Lookup(const Common::ErrorLocation& caller, CredentialsKind kind,
                                                     const Common::String& location) = 0;
};

// Asks these in turn, and the first answer wins:
//
//  1. the agent's configuration, for online storage while the agent is registered;
//  2. the request's options, which may be null, and the user profiles that they name;
//  3. the profile of the calling process, if the host keeps one.
//
// The options are read here and now. Throws Por::Errors::BadCast for one of the wrong kind, and the errors of
// ServiceHolder when access management, the post office or the message processor is missing.
std::unique_ptr<CredentialsLookup> CreateCredentialsLookup(const Runtime::ServiceHolder& services,
                                                           const std::shared_ptr<const Por::View::Unit>& options);

// Whether CredentialsKind::VmFileLocation is the kind to ask for: the location's path is that of "vvfs:/vmfile",
// whatever its scheme and host. False for a text that does not parse.
bool IsVmFileLocation(const Common::String& location);

}  // namespace CredentialsManagement
