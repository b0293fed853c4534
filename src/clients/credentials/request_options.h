#pragma once

#include <memory>

#include "common/optional.h"
#include "common/system/guid.h"
#include "common/text/string.h"
#include "por/model/fwd.h"
#include "records/logon.h"

namespace CredentialsManagement {

// The user profiles that a request names. An id is empty when it is not given.
struct ProfileOptions {
  Common::Guid browsingSession;  // The temporary id.
  Common::Guid userProfileId;    // The persistent id.
  Common::Guid backupPlanId;
  bool useTempProfileForArchive = false;
  bool useTempProfileForLocation = false;
};

// What the options of a request say about credentials.
struct RequestOptions {
  ProfileOptions profiles;
  Core::Optional<AccessManagement::Logon> accessToken;

  // At most one is present: the id is not read when there is a password.
  Core::Optional<Common::String> archivePassword;
  Core::Optional<Common::String> archiveCredentialsId;
};

// Null counts as no options. One of the wrong kind throws Por::Errors::BadCast with its path, but never its value.
RequestOptions ReadRequestOptions(const std::shared_ptr<const Por::View::Unit>& options);

}  // namespace CredentialsManagement
