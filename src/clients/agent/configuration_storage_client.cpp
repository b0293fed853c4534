#include "clients/agent/configuration_storage_client.h"

#include <typeinfo>
#include <vector>

#include "clients/activity/bus_activity_client.h"
#include "clients/agent/configuration_provider.h"
#include "clients/agent/errors.h"
#include "clients/data_store/objects_reader.h"
#include "clients/data_store/synchronous_data_store.h"
#include "common/text/utf.h"
#include "common/time/time_format_icu.h"
#include "por/compare/equality.h"
#include "records/configuration/filter.h"
#include "records/configuration/option_set.h"

namespace Msp::Agent {
namespace {

Dml::ReportQuery MakeConfigurationPattern(Por::Construction::UnitFactory* factory) {
  ::Configuration::Filter filter(factory);
  filter.SetIncludeClasses({Common::String(Dto::Configuration::TypeName)});
  return {::Configuration::FilterToPattern(filter)};
}

std::vector<Dto::Configuration> ReportConfigurations(const Dml::SynchronousDataStore& store,
                                                     const Dml::ReportQuery& query) {
  std::vector<Dto::Configuration> configurations;
  Dml::ObjectsReader reader(store.GetObjectsFactory(), configurations);
  store.Report(Dml::CallerLocation(QUARRIN_HERE), query, reader);
  return configurations;
}

// Empty when the clock gives no valid time.
Common::String MakeTimestamp() {
  Common::String text;
  Common::TimeFormatIcu::Create(Common::TimeFormatStyle::Short, Common::TimeFormatContent::DateAndTime)
      ->Format(Common::DateTime::NowUtc(), text);
  return text;
}

Common::String NewRequestId() {
  Common::Guid id;
  Common::CreateGuid(id);
  return Common::WidenAscii(Common::GuidToString(id));
}

::Configuration::OptionSet MakeConfigurationOptionSet(const Dto::Configuration& configuration,
                                                      Por::Construction::UnitFactory* factory) {
  ::Configuration::OptionSet options(factory);
  options.SetValues({::Configuration::Option(configuration.GetData())});
  return options;
}

Tol::MessageProcessor::Request MakeStoreRequest(const Dto::Configuration& configuration,
                                                Por::Construction::UnitFactory* factory) {
  Tol::MessageProcessor::Request request;
  request.id = NewRequestId();
  request.command = ConfigurationStoreRequestGuid;
  request.body = MakeConfigurationOptionSet(configuration, factory).Root();
  request.createActivity = true;
  return request;
}

}  // namespace

ConfigurationStorage::ConfigurationStorage(const Runtime::ServiceHolder& services)
    : postOffice_(services.GetPostOffice()),
      messageProcessor_(services.GetMessageProcessor()),
      unitFactory_(services.GetUnitFactory()) {}

Dto::Configuration ConfigurationStorage::Load() {
  const std::vector<Dto::Configuration> stored =
      ReportConfigurations({postOffice_, unitFactory_}, MakeConfigurationPattern(unitFactory_));
  return stored.empty() ? LoadDefault() : stored.front();
}

Dto::Configuration ConfigurationStorage::LoadDefault() {
  const ::Configuration::Option option = Configuration::Provider(unitFactory_).GetDefault();
  if (!option.HasBranch() || !Por::Util::AreTraitsIncluded(*Dto::Configuration::GetDefaultUnit(), option.Branch())) {
    throw Por::MakeBadCastError(typeid(::Configuration::Option).name(), typeid(Dto::Configuration).name());
  }
  return Dto::Configuration(option.GetData());
}

void ConfigurationStorage::Store(Dto::Configuration& configuration) {
  EnsureStoreEnabled();
  configuration.SetTimestamp(MakeTimestamp());
  WaitForActivity(SendRequest(MakeStoreRequest(configuration, unitFactory_)));
}

void ConfigurationStorage::EnsureStoreEnabled() const {
  if (messageProcessor_ == nullptr) {
    throw Common::Error(Errors::StoreDisabled, QUARRIN_HERE);
  }
}

Common::Guid ConfigurationStorage::SendRequest(const Tol::MessageProcessor::Request& request) const {
  Common::Guid activityId;
  Common::ThrowIfFailed(messageProcessor_->Send(request, activityId));
  return activityId;
}

void ConfigurationStorage::WaitForActivity(const Common::Guid& activityId) const {
  Runtime::BusActivityClient(activityId, {messageProcessor_, postOffice_}, unitFactory_).GetResult();
}

}  // namespace Msp::Agent
