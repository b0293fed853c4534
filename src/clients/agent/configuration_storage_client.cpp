#include "clients/agent/configuration_storage_client.h"

#include <typeinfo>
#include <vector>

#include "clients/agent/configuration_provider.h"
#include "clients/data_store/objects_reader.h"
#include "clients/data_store/synchronous_data_store.h"
#include "por/compare/equality.h"
#include "records/configuration/filter.h"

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

}  // namespace Msp::Agent
