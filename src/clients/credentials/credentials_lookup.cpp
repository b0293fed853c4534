#include "clients/credentials/credentials_lookup.h"

#include <utility>
#include <vector>

#include "clients/agent/agent_core_flag.h"
#include "clients/agent/agent_credentials.h"
#include "clients/agent/configuration_storage_client.h"
#include "clients/credentials/credentials_resolver.h"
#include "clients/credentials/location_kind.h"
#include "clients/credentials/request_options.h"
#include "clients/credentials/user_profile.h"
#include "common/diagnostics/log.h"
#include "common/diagnostics/trace.h"
#include "common/error/describe_error.h"
#include "common/text/utf.h"
#include "common/uri/uri.h"

namespace CredentialsManagement {
namespace {

using AccessManagement::CredentialsResolverManager;
using AccessManagement::NoId;
using Common::ErrorLocation;
using Common::String;
namespace Facade = AccessManagement::Facade;

using Answer = Core::Optional<Common::Credentials>;
using Lookups = std::vector<std::unique_ptr<CredentialsLookup>>;

constexpr char16_t PlanIdPrefix[] = u"plan_id:";

Answer LookupInProfile(const ErrorLocation& caller, CredentialsKind kind, const String& resource,
                       const Facade::UserProfile& profile) {
  Common::Credentials credentials;
  return profile.TryGetCredentials(caller, kind, resource, credentials) ? Answer(std::move(credentials)) : std::nullopt;
}

String MakePlanResource(const Common::Guid& planId) {
  return PlanIdPrefix + Common::WidenAscii(Common::GuidToString(planId));
}

// Whether the request wants this kind from its temporary profile, and from no other.
bool BelongsToTemporaryProfile(const ProfileOptions& options, CredentialsKind kind) {
  return (kind == CredentialsKind::Location && options.useTempProfileForLocation) ||
         (kind == CredentialsKind::Archive && options.useTempProfileForArchive);
}

class CompositeCredentialsLookup final : public CredentialsLookup {
 public:
  explicit CompositeCredentialsLookup(Lookups lookups) : lookups_(std::move(lookups)) {}

  Answer Lookup(const ErrorLocation& caller, CredentialsKind kind, const String& location) override {
    for (const auto& lookup : lookups_) {
      if (Answer answer = lookup->Lookup(caller, kind, location)) {
        return answer;
      }
    }
    return std::nullopt;
  }

 private:
  const Lookups lookups_;
};

// Answers for online storage with the agent's own credentials.
class MspCredentialsLookup final : public CredentialsLookup {
 public:
  explicit MspCredentialsLookup(const Runtime::ServiceHolder& services)
      : storage_(services), agentCoreFlag_(Msp::Agent::QueryAgentCoreFlag(services.GetProvider())) {}

  Answer Lookup(const ErrorLocation& /*caller*/, CredentialsKind kind, const String& location) override {
    if (kind != CredentialsKind::Location ||
        LocationManagement::AnalyzeScheme(location) != LocationManagement::LocationKind::OnlineStorage ||
        !agentCoreFlag_) {
      return std::nullopt;
    }
    if (!configuration_.HasBranch()) {
      configuration_ = storage_.Load();
    }
    // Empty credentials end the chain too: online storage is never opened with a user's.
    return Msp::Agent::GetAgentCredentials(configuration_);
  }

 private:
  Msp::Agent::ConfigurationStorage storage_;
  const bool agentCoreFlag_;
  Msp::Agent::Dto::Configuration configuration_;  // Loaded when first needed.
};

// Answers from what the request carries, and else from the profiles that it names.
class OptionsCredentialsLookup final : public CredentialsLookup {
 public:
  OptionsCredentialsLookup(const RequestOptions& options, const ProfileServices& services,
                           const CredentialsResolverManager& resolver)
      : options_(options.profiles), archivePassword_(options.archivePassword), services_(services) {
    if (options.accessToken) {
      locationCredentials_ = ResolveCredentials(*options.accessToken, resolver);
    }
    if (options.archiveCredentialsId) {
      const Answer archive = ResolveCredentials({*options.archiveCredentialsId, {}}, resolver);
      if (archive && !archive->password.empty()) {
        archivePassword_ = archive->password;
      }
    }
  }

  Answer Lookup(const ErrorLocation& caller, CredentialsKind kind, const String& location) override {
    if (kind == CredentialsKind::Location && locationCredentials_) {
      return locationCredentials_;
    }
    if (kind == CredentialsKind::Archive && archivePassword_) {
      return Common::Credentials{{}, *archivePassword_};
    }
    if (kind == CredentialsKind::Archive && options_.backupPlanId != NoId) {
      if (Answer answer = AskProfile(caller, kind, MakePlanResource(options_.backupPlanId))) {
        return answer;
      }
    }
    return AskProfile(caller, kind, location);
  }

 private:
  // A logon that does not resolve must not fail the request, as a profile may still have the credentials.
  static Answer ResolveCredentials(const AccessManagement::Logon& logon, const CredentialsResolverManager& resolver) {
    Common::Credentials credentials;
    if (const Common::Error result = resolver.Resolve(logon, credentials); result.IsFailure()) {
      QUARRIN_LOG(Common::TraceLevels::Error, "credentials_management",
                  "Error during credentials resolving for '%s': %s", Common::ConvertToUtf8(logon.userName).c_str(),
                  Common::ConvertToUtf8(Common::DescribeError(result)).c_str());
      return std::nullopt;
    }
    return credentials;
  }

  Answer AskProfile(const ErrorLocation& caller, CredentialsKind kind, const String& resource) const {
    if (BelongsToTemporaryProfile(options_, kind)) {
      const Facade::TemporaryProfile profile(caller, options_.browsingSession, services_);
      return LookupInProfile(caller, kind, resource, profile);
    }
    if (options_.userProfileId != NoId) {
      const Facade::PersistentProfile profile(caller, options_.userProfileId, options_.browsingSession, services_);
      return LookupInProfile(caller, kind, resource, profile);
    }
    return std::nullopt;
  }

  const ProfileOptions options_;
  Answer locationCredentials_;
  Core::Optional<String> archivePassword_;
  const ProfileServices services_;
};

// Answers from the profile of the calling process.
class ProfileCredentialsLookup final : public CredentialsLookup {
 public:
  ProfileCredentialsLookup(const ErrorLocation& caller, const ProfileServices& services, const ProfileOptions& options)
      : profile_(caller, services), options_(options) {}

  Answer Lookup(const ErrorLocation& caller, CredentialsKind kind, const String& location) override {
    return BelongsToTemporaryProfile(options_, kind) ? std::nullopt : LookupInProfile(caller, kind, location, profile_);
  }

 private:
  const Facade::OperationalUserProfile profile_;
  const ProfileOptions options_;
};

void TryToAddOperationalAccessor(Lookups& lookups, const ProfileServices& services, const ProfileOptions& options) {
  if (services.view.HasOperationalProfile()) {
    lookups.push_back(std::make_unique<ProfileCredentialsLookup>(QUARRIN_HERE, services, options));
  }
}

}  // namespace

std::unique_ptr<CredentialsLookup> CreateCredentialsLookup(const Runtime::ServiceHolder& services,
                                                           const std::shared_ptr<const Por::View::Unit>& options) {
  const ProfileServices profileServices = GetProfileServices(services);
  const auto& resolver = *services.GetService<CredentialsResolverManager>(Runtime::ComponentId::AccessManagement);

  Lookups lookups;
  lookups.push_back(std::make_unique<MspCredentialsLookup>(services));
  const RequestOptions requestOptions = ReadRequestOptions(options);
  lookups.push_back(std::make_unique<OptionsCredentialsLookup>(requestOptions, profileServices, resolver));
  TryToAddOperationalAccessor(lookups, profileServices, requestOptions.profiles);
  return std::make_unique<CompositeCredentialsLookup>(std::move(lookups));
}

bool IsVmFileLocation(const String& location) {
  try {
    return Common::ParseUri(location).path == u"/vmfile";
  } catch (const Common::Error&) {
    return false;
  }
}

}  // namespace CredentialsManagement
