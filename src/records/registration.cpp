#include "records/registration.h"

#include "records/actions.h"
#include "records/activity/details.h"
#include "records/activity/environment.h"
#include "records/activity/history.h"
#include "records/activity/progress.h"
#include "records/agent/commands.h"
#include "records/agent/configuration.h"
#include "records/agent/transport.h"
#include "records/configuration/filter.h"
#include "records/configuration/option.h"
#include "records/configuration/option_set.h"
#include "records/instance.h"
#include "records/operations.h"
#include "records/protection.h"

namespace Records {
namespace {

template <typename... Classes>
void Register() {
  (Por::RegisterDynamicConstructor(Classes::TypeName, &Classes::BuildUnit), ...);
}

void RegisterActivityHistory() {
  using namespace Tol::History::Plain;
  Register<Issue, Activity, CumulativeActivity>();
}

void RegisterActivityEnvironments() {
  using namespace Tol::History::Plain;
  Register<ActivityEnvironment, TaskExecutionEnvironment, InstanceEnvironment, MachineDetails, EntityDetails>();
}

void RegisterActivityProgress() {
  using namespace Tol::History::Plain;
  Register<ActivityProgress, CoreProgress, InfiniteProgress, ExtendedActivityProgress>();
}

void RegisterActivityDetails() {
  using namespace Tol::History::Plain;
  Register<ActivityDetails, TaskDetails, BackupPlanDetails, BackupTaskDetails, CumulativeActivityDetails>();
}

void RegisterActions() {
  using namespace Vorel::Dto;
  Register<Action, SlicingConfiguration>();
}

void RegisterConfigurationOptions() {
  using namespace Configuration;
  Register<Option, OptionSet, Filter>();
}

void RegisterInstances() {
  using namespace InstanceManagement;
  Register<InstanceBase, InstanceAspectKey, InstanceAspect, Plain::Instance>();
}

void RegisterProtections() {
  using namespace Vorel::Dto;
  Register<BackupFrameData,
           NextExecutionTime,
           Protection,
           CentralizedProtection,
           StepDescription,
           ProtectionEnvironment,
           AutomaticDeploymentRequest>();
}

void RegisterOperations() {
  using namespace Dml::Operation;
  Register<Definition,
           CreateObject,
           UpdateObject,
           DeleteObject,
           UpdateByPattern,
           DeleteByPattern,
           StoreOrUpdate,
           StoreOrConsolidate,
           CreateIfNotExist,
           ConsolidateIfExists,
           BatchOperation>();
}

void RegisterAgentRecords() {
  using namespace Msp::Agent::Dto;
  Register<ServerAddress,
           ZmqConfig,
           UplinkClientConfig,
           UplinkServerConfig,
           UplinkInfo,
           ListenInfo,
           Msp::Agent::Dto::Configuration,
           SetRegistrationServerAddressRequest,
           RegisterAgentRequest,
           RegisterAgentResponse,
           SetUplinkRequest,
           SetUplinkResponse,
           UnregisterAgentResponse,
           CheckCredentialsRequest,
           CheckCredentialsResponse,
           Empty,
           ReconnectPeerRequest,
           CreateBackupAccountRequest,
           CreateBackupAccountResponse>();
}

}  // namespace

void RegisterAll() {
  RegisterActivityHistory();
  RegisterActivityEnvironments();
  RegisterActivityProgress();
  RegisterActivityDetails();
  RegisterActions();
  RegisterConfigurationOptions();
  RegisterInstances();
  RegisterProtections();
  RegisterOperations();
  RegisterAgentRecords();
}

Por::UnitPtr BuildUnitByTypeName(Common::StringView typeName, Por::Construction::UnitFactory* factory) {
  const Por::DynamicConstructor build = Por::FindDynamicConstructor(typeName);
  return build != nullptr ? BuildRecordUnit(build, factory) : nullptr;
}

}  // namespace Records
