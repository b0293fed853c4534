#pragma once

#include "common/error/error.h"
#include "common/non_copyable.h"
#include "records/credentials.h"
#include "records/logon.h"

namespace AccessManagement {

// Part of Runtime::ComponentId::AccessManagement. Any thread may call it.
class CredentialsResolverManager : public Common::NonCopyable {
 public:
  // Fills `credentials` with what the logon stands for.
  virtual Common::Error Resolve(const Logon& logon, Common::Credentials& credentials) const = 0;
};

}  // namespace AccessManagement
