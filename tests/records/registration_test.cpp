/*
 * Describes the expected unit of each registered class in a compact table and checks it against
 * the unit built from the class's type name. A row lists what one class adds, so Expand follows
 * the bases upwards and joins their properties and traits, while ExpandValue replaces "$Name" with
 * the unit of another row. The resulting text is compared with the real unit. RegisterAll has to
 * run before anything can be built by name.
 */
#include "records/registration.h"

#include <algorithm>
#include <ctime>
#include <sstream>
#include <string>

#include "common/text/utf.h"
#include "por/access/path_utils.h"
#include "por/model/typed_value.h"
#include "tests/support/units.h"

namespace Records {
namespace {

using namespace Testing;

// What one class adds to a unit, in the notation of tests/support/units.h. Properties are separated by ';', and
// "$Name" stands for the unit of another row. Classes are referred to by the last part of their name.
struct Shape {
  // The full name, which becomes the "Is" trait and is what the class is built by. Its last part
  // has to be unique, since lookups go by that part and take the first match.
  std::string_view typeName;
  // The last part of the base's name; empty ends the chain.
  std::string_view base;
  // Entries look like "Name: value<traits>". A value must not contain ';', as the text is split
  // there.
  std::string_view properties;
  // Goes behind the class's own "Is" and before the traits of its base. A second "Is" may stand
  // here, as in the row for CoreProgress.
  std::string_view moreTraits = {};
};

// Every property of these also carries "Nil".
constexpr Shape Classes[] = {
    {"Tol::History::Plain::Issue", "", "Time: 0i64<Measure: 'seconds'>; Error: error()"},
    {"Tol::History::Plain::Activity", "",
     "ID: $Guid<PrimaryKey>; Owner: $User; Progress: $ActivityProgress; Origin: $ActivityOrigin; "
     "Period: $ActivityTimePeriod; Status: 0; State: 0; Environment: $ActivityEnvironment; "
     "Details: $ActivityDetails; Name: ''; Description: ''; Result: nil; EscalatedIssue: nil; "
     "EscalationSolution: nil; CompletionResult: error(); Importance: 0i64; Warnings: []; Errors: []"},
    {"Tol::History::Plain::CumulativeActivity", "Activity", "AccumulatedMachinesCount: 0"},
    {"Tol::History::Plain::ActivityEnvironment", "", ""},
    {"Tol::History::Plain::TaskExecutionEnvironment", "ActivityEnvironment", "TaskId: $Guid<ForeignKey>; TaskName: ''"},
    {"Tol::History::Plain::InstanceEnvironment", "ActivityEnvironment",
     "InstanceID: $Guid<ForeignKey, Instance>; InstanceName: ''"},
    {"Tol::History::Plain::MachineDetails", "ActivityEnvironment", "MachineName: ''; MachineAvailability: 0"},
    {"Tol::History::Plain::EntityDetails", "MachineDetails", "ManagedEntity: ''; ManagedEntityType: 0"},
    {"Tol::History::Plain::ActivityProgress", "", ""},
    {"Tol::History::Plain::InfiniteProgress", "ActivityProgress", ""},
    {"Tol::History::Plain::CoreProgress", "ActivityProgress",
     "Total: 0; Current: 0; Message: ''; ApplicationData: blob(); Timestamp: 0i64", "Is: 'Core::Progress'"},
    {"Tol::History::Plain::ExtendedActivityProgress", "CoreProgress",
     "ItemName: ''; TotalItems: 0; ItemsProcessed: 0; ItemsDeleted: 0; BytesProcessed: 0u64<Measure: 'byte'>; "
     "BytesSaved: 0u64<Measure: 'byte'>; BytesDeduped: 0u64<Measure: 'byte'>; ProgressSpeed: 0.0; "
     "EstimatedTime: 0i64; ElapsedTime: 0i64; AdditionalContext: []"},
    {"Tol::History::Plain::ActivityDetails", "",
     "Specific: ''; MessageID: ''; CommandID: $Guid; ProcessID: 0; MachineName: ''"},
    {"Tol::History::Plain::TaskDetails", "ActivityDetails",
     "TaskId: $Guid; Name: ''; Comments: ''; Result: 0; ExecutionState: 0; Type: ''; Schedule: 0"},
    {"Tol::History::Plain::BackupPlanDetails", "", "BackupPlanId: $Guid; Name: ''; Origin: 0; Status: 0"},
    {"Tol::History::Plain::BackupTaskDetails", "TaskDetails", "BackupPlan: $BackupPlanDetails"},
    {"Tol::History::Plain::CumulativeActivityDetails", "ActivityDetails", "FrameID: ''; PlanID: $Guid"},
    {"Vorel::Dto::Action", "", ""},
    {"Vorel::Dto::SlicingConfiguration", "", ""},
    {"Configuration::Option", "", ""},
    {"Configuration::OptionSet", "", "Values: []"},
    {"Configuration::Filter", "", "IncludeDomains: []; IncludeClasses: []"},
    {"InstanceManagement::InstanceBase", "",
     "Type: 0; FullPath: ''; Parameters: {}; LastBackup: 0i64; BackupStatus: 0; "
     "NextBackupTime: $NextExecutionTime; BackupState: 0; BackupProgress: $Progress; LastBackupTry: 0i64; "
     "State: 0; Status: 0"},
    {"InstanceManagement::InstanceAspectKey", "", "ID: $Guid; HostID: $Guid"},
    {"InstanceManagement::InstanceAspect", "InstanceBase",
     "Key: $InstanceAspectKey<PrimaryKey, Type: 'InstanceManagement::InstanceAspect'>"},
    {"InstanceManagement::Plain::Instance", "InstanceBase",
     "ID: $Guid<PrimaryKey, Type: 'InstanceManagement::Instance'>; HostID: $Guid; Groups: []<Searchable>",
     "Is: 'InstanceManagement::Instance'"},
    {"Vorel::Dto::BackupFrameData", "",
     "BackupNumber: 0; ManualBackupNumber: 0; LastStartTime: 0i64; SchemeDeploymentID: ''"},
    {"Vorel::Dto::NextExecutionTime", "", "Trigger: 0; Time: 0i64"},
    {"Vorel::Dto::Protection", "",
     "ID: $Guid<PrimaryKey, Protection>; Host: $Guid; PlanID: $Guid<ForeignKey>; Progress: $CoreProgress; "
     "LastResult: 0; Status: 0; LastStartTime: 0i64; LastFinishTime: 0i64; NextStartTime: $NextExecutionTime; "
     "CurrentFrame: $BackupFrameData; Origin: 0; ActivationStatus: 0; Speed: 0.0; Owner: ''; "
     "LastError: error(); ProtectedInstances: nil; MachineStatus: 0"},
    {"Vorel::Dto::CentralizedProtection", "Protection",
     "AffectedMachines: []; AffectedInstances: []; AffectedMachinesCount: 0; ManualStartNumber: 0; "
     "PlanDeploymentState: 0"},
    {"Vorel::Dto::StepDescription", "", "StepIndex: 0; StepsCount: 0"},
    {"Vorel::Dto::ProtectionEnvironment", "ActivityEnvironment", "StepDescription: $StepDescription"},
    {"Vorel::Dto::AutomaticDeploymentRequest", "",
     "ID: $Guid<PrimaryKey, AutomaticDeploymentRequest>; PlanId: $Guid; Fails: []"},
    {"Dml::Operation::Definition", "", "ID: $Guid<PrimaryKey>"},
    {"Dml::Operation::CreateObject", "Definition", "Object: nil"},
    {"Dml::Operation::UpdateObject", "Definition", "Key: nil; Patch: nil"},
    {"Dml::Operation::DeleteObject", "Definition", "Key: nil"},
    {"Dml::Operation::UpdateByPattern", "Definition", "Pattern: nil; Patch: nil"},
    {"Dml::Operation::DeleteByPattern", "Definition", "Pattern: nil; Options: nil"},
    {"Dml::Operation::StoreOrUpdate", "Definition", "Object: nil"},
    {"Dml::Operation::StoreOrConsolidate", "Definition", "Object: nil"},
    {"Dml::Operation::CreateIfNotExist", "Definition", "Object: nil"},
    {"Dml::Operation::ConsolidateIfExists", "Definition", "Object: nil"},
    {"Dml::Operation::BatchOperation", "Definition", "Operations: []"},
    {"Msp::Agent::Dto::ServerAddress", "", "Address: ''; Alternatives: []; Port: 0"},
    {"Msp::Agent::Dto::ZmqConfig", "", "ZmqPublicKey: ''; ZmqPrivateKey: ''"},
    {"Msp::Agent::Dto::UplinkInfo", "",
     "Address: $ServerAddress; ZmqPublicKey: ''; SessionType: ''; IsSuspended: false"},
    {"Msp::Agent::Dto::ListenInfo", "", "Address: $ServerAddress; SessionType: ''; WorkersCount: 0"},
    {"Msp::Agent::Dto::UplinkClientConfig", "",
     "AgentID: ''; ServerAddress: $ServerAddress; ServerZmqPublicKey: ''; ClientZmq: $ZmqConfig; "
     "SessionType: ''; IsSuspended: false"},
    {"Msp::Agent::Dto::UplinkServerConfig", "",
     "ListenAddress: $ServerAddress; ServerZmq: $ZmqConfig; SessionType: ''; WorkersCount: 0"},
    {"Msp::Agent::Dto::SetRegistrationServerAddressRequest", "",
     "PortalAddress: $ServerAddress; Authentication: $Credentials; RegistrationServerAddress: $ServerAddress"},
    {"Msp::Agent::Dto::RegisterAgentRequest", "",
     "AgentAddress: ''; AgentType: ''; Token: ''; RegistrationAddress: $ServerAddress; OwnerID: ''; "
     "OnPremise: false"},
    {"Msp::Agent::Dto::RegisterAgentResponse", "", "AgentID: ''; Uplink: $UplinkInfo"},
    {"Msp::Agent::Dto::SetUplinkRequest", "", "Uplink: $UplinkInfo"},
    {"Msp::Agent::Dto::SetUplinkResponse", "", "AgentID: ''; ClientZmqPublicKey: ''"},
    {"Msp::Agent::Dto::UnregisterAgentResponse", "", "Authentication: $Credentials; Uplink: $UplinkInfo"},
    {"Msp::Agent::Dto::CheckCredentialsRequest", "", "Address: $ServerAddress; Credentials: $Credentials"},
    {"Msp::Agent::Dto::CheckCredentialsResponse", "", "IsValid: false"},
    {"Msp::Agent::Dto::Empty", "", ""},
    {"Msp::Agent::Dto::ReconnectPeerRequest", "", "ID: ''"},
    {"Msp::Agent::Dto::CreateBackupAccountRequest", "", "Login: ''; Email: ''"},
    {"Msp::Agent::Dto::CreateBackupAccountResponse", "", "UserId: ''"},
    {"Msp::Agent::Dto::Configuration", "Option",
     "PortalAddress: $ServerAddress; RegistrationServer: $ServerAddress; Authentication: $Credentials; "
     "AgentID: ''; AgentSecret: ''; Zmq: $ZmqConfig; Uplink: $UplinkInfo; Listening: $ListenInfo; Timestamp: ''",
     "Is: 'CopyableToMedia'"},
};
// Makes a row that is added or lost by accident stop the build.
static_assert(std::size(Classes) == 63);

// Reached through "$Name" when no row of Classes matches. Their own properties do not get "Nil",
// and these structures are not built by name in the tests.
constexpr Shape PlainStructures[] = {
    {"Common::Credentials", "", "UserName: ''; Password: ''"},
    {"Core::Progress", "", "Total: 0; Current: 0; Message: ''; ApplicationData: blob(); Timestamp: 0i64",
     "Version: 1u64"},
    {"Core::User", "",
     "Name: ''; UID: ''; HasAdminPrivileges: nil<IsOptional: 'optional_type', is_null: true>; ProfileID: $Guid",
     "Version: 3u64"},
    {"Tol::ActivityOrigin", "", "ParentProcess: $Guid; ParentActivity: $Guid", "Version: 1u64"},
    {"Tol::ActivityTimePeriod", "",
     "CreationTime: 0i64<Measure: 'seconds'>; StartTime: 0i64<Measure: 'seconds'>; "
     "FinishTime: 0i64<Measure: 'seconds'>",
     "Version: 1u64"},
};

// A unit in the notation, kept in two halves so that each can grow.
struct Notation {
  std::string value;
  // Comma-separated and without the angle brackets, so that more can be appended; Text() adds the
  // brackets.
  std::string traits = {};

  // Leaves the brackets out when there are no traits: "0" stays "0", while "0" with "Nil" gives
  // "0<Nil>".
  std::string Text() const { return traits.empty() ? value : value + "<" + traits + ">"; }
};

// Puts a comma between two non-empty parts only, so a row without extra traits or a base without
// properties leaves no stray separator.
void Append(std::string& list, std::string_view item) {
  list.append(list.empty() || item.empty() ? "" : ", ").append(item);
}

// Declared early because ExpandValue and Expand call each other. The recursion ends because no row
// contains itself through "$Name".
Notation Expand(std::string_view className);

// "0<Flag>" or "$Name<Flag>".
Notation ExpandValue(const std::string& text) {
  // Without a '<' find gives npos, which min turns into the text's length. The whole text is then
  // the value and the traits are skipped below.
  const std::size_t open = std::min(text.find('<'), text.size());
  Notation unit{text.substr(0, open)};
  // Has to come before the general '$' case, since no row describes a Guid.
  if (unit.value == "$Guid") {
    unit.value = "guid(00000000-0000-0000-0000-000000000000)";
  } else if (unit.value.starts_with('$')) {
    // Brings the referenced row's traits along; those written at the property are added behind
    // them.
    unit = Expand(unit.value.substr(1));
  }
  if (open < text.size()) {
    // Cuts off '<' and the final '>'. For "0i64<Measure: 'seconds'>" open is 4 and the length 24,
    // so 18 characters from position 5 remain.
    Append(unit.traits, text.substr(open + 1, text.size() - open - 2));
  }
  return unit;
}

// Works from the class up to its topmost base. InfiniteProgress has no properties at either level
// and yields "{}" with two "Is" traits, its own first and then that of ActivityProgress.
Notation Expand(std::string_view className) {
  Notation unit;
  while (!className.empty()) {
    // The leading "::" keeps "Progress" from matching "ActivityProgress" or "CoreProgress", so it
    // falls through to Core::Progress in the other table.
    const auto isWanted = [&](const Shape& row) { return row.typeName.ends_with("::" + std::string(className)); };
    const Shape* shape = std::find_if(std::begin(Classes), std::end(Classes), isWanted);
    // Also decides about "Nil" below, so it is taken before shape is pointed at the second table.
    const bool isRecord = shape != std::end(Classes);
    if (!isRecord) {
      // The result is used without a check: a name given in the tables must have a row in one of
      // them.
      shape = std::find_if(std::begin(PlainStructures), std::end(PlainStructures), isWanted);
    }
    Append(unit.traits, "Is: '" + std::string(shape->typeName) + "'");
    Append(unit.traits, shape->moreTraits);

    std::istringstream properties{std::string(shape->properties)};
    // The name is read up to the blank and keeps its colon; the value runs to the next ';' or the
    // end. "Time: 0i64<Measure: 'seconds'>; Error: error()" gives "Time:" with its value, then
    // "Error:" with "error()". After the last value the next read of a name fails and ends the
    // loop.
    for (std::string name, text; properties >> name >> std::ws && std::getline(properties, text, ';');) {
      Notation value = ExpandValue(text);
      // Comes last, so a record's key reads <PrimaryKey, Nil>. Fields inside a plain structure get
      // nothing, although the property that holds the structure does.
      Append(value.traits, isRecord ? "Nil" : "");
      Append(unit.value, name + value.Text());
    }
    // The base's properties and traits are appended to the same unit, not nested in it.
    className = shape->base;
  }
  // The braces are added here, after all levels have contributed.
  return {"{" + unit.value + "}", unit.traits};
}

TEST(Registration, BuildsEveryClassByTypeNameWithAllItsFields) {
  // Taken before any unit is built, as the lower bound for the time stamp checked below.
  const std::int64_t start = std::time(nullptr);
  RegisterAll();
  // Registering a second time must not change or break anything.
  RegisterAll();

  for (const Shape& shape : Classes) {
    SCOPED_TRACE(shape.typeName);
    const Por::UnitPtr unit = BuildUnitByTypeName(Common::WidenAscii(shape.typeName), &Factory());
    // Stops here on null, because the unit is dereferenced next.
    ASSERT_NE(unit, nullptr);
    // Found in InstanceBase and the classes over it, where the progress is stamped with the
    // current time. The stamp is checked against start and then set to 0, the value in the table;
    // other classes have no such path and skip this.
    if (Por::Construction::Unit* const stamp = Por::Util::FindUnitAtPath(u".BackupProgress.Timestamp", *unit)) {
      EXPECT_GE(Por::Util::GetUnitValue<std::int64_t>(*stamp), start);
      Por::Util::SetUnitValue<std::int64_t>(*stamp, 0);
    }
    // Passes the part after the last colon: "Issue" for "Tol::History::Plain::Issue".
    EXPECT_UNIT(*unit, Expand(shape.typeName.substr(shape.typeName.rfind(':') + 1)).Text());
  }
}

TEST(Registration, ASecondTypeNameIsNoClass) {
  RegisterAll();
  // These names appear as extra "Is" traits of Instance, CoreProgress and Configuration. They mark
  // a unit but build none, and asking for them gives null instead of an error.
  for (const char16_t* const name : {u"InstanceManagement::Instance", u"Core::Progress", u"CopyableToMedia"}) {
    EXPECT_EQ(BuildUnitByTypeName(name, &Factory()), nullptr);
  }
}

}  // namespace
}  // namespace Records
