#include <gtest/gtest.h>

#include "clients/agent/configuration_provider.h"
#include "clients/agent/configuration_storage_client.h"
#include "host/components/standard_components.h"
#include "por/access/const_data_accessor.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/units.h"

namespace Msp::Agent {
namespace {

using Testing::MakeUnit;

class ConfigurationStorageTest : public testing::Test {
 protected:
  Host::StandardComponents host_;
  ConfigurationStorage storage_{host_.services};
};

TEST_F(ConfigurationStorageTest, LoadsACopyOfTheFirstStoredConfiguration) {
  host_.postOffice.Add(*MakeUnit("{AgentID: 'other type'}<Is: 'Configuration::Option'>"));
  host_.postOffice.Add(*MakeUnit("{AgentID: 'first'}<Is: 'CopyableToMedia', Is: 'Msp::Agent::Dto::Configuration'>"));
  host_.postOffice.Add(*MakeUnit("{AgentID: 'second'}<Is: 'Msp::Agent::Dto::Configuration'>"));

  storage_.Load().SetTimestamp(u"now");
  EXPECT_UNIT(storage_.Load().Branch(),
              "{AgentID: 'first'}<Is: 'CopyableToMedia', Is: 'Msp::Agent::Dto::Configuration'>");
}

TEST_F(ConfigurationStorageTest, FallsBackToAFreshDefault) {
  storage_.LoadDefault().SetTimestamp(u"now");
  const Dto::Configuration configuration = storage_.Load();
  const Por::ConstDataAccessor unit(&configuration.Branch());

  EXPECT_UNIT(unit["Authentication"].GetUnit(), "{UserName: '', Password: ''}<Is: 'Common::Credentials'>");
  EXPECT_UNIT(unit["RegistrationServer"].GetUnit(),
              "{Address: '" QUARRIN_REGISTRATION_ADDRESS
              "', Alternatives: []<Nil>, Port: 443}<Is: 'Msp::Agent::Dto::ServerAddress'>");
  EXPECT_UNIT(unit["AgentID"].GetUnit(), "''<Nil>");
  EXPECT_UNIT(unit["Timestamp"].GetUnit(), "''<Nil>");
  EXPECT_EQ(Configuration::Provider(&Testing::Factory()).GetName(), u"Msp::Agent::Dto::Configuration");
}

TEST_F(ConfigurationStorageTest, AFailedReportIsNotTakenForAnEmptyStore) {
  host_.postOffice.FailReports(Testing::Failure(0x10));
  EXPECT_ERROR(0x10, storage_.Load());
}

}  // namespace
}  // namespace Msp::Agent
