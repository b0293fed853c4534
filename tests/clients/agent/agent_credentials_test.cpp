#include "clients/agent/agent_credentials.h"

#include <utility>

#include <gtest/gtest.h>

#include "clients/agent/agent_core_flag.h"
#include "host/components/standard_components.h"
#include "tests/clients/agent/obscurer_environment.h"
#include "tests/support/secrecy_check.h"
#include "tests/support/units.h"

namespace Msp::Agent {
namespace {

Common::Credentials CredentialsOf(const char* configuration) {
  return GetAgentCredentials(
      Dto::Configuration(Por::BaseObjectData(Testing::MakeUnit(configuration), &Testing::Factory())));
}

TEST(AgentCredentials, TheRevealedUserNameIsThePasswordToo) {
  const Testing::ObscurerEnvironment environment{};
  const std::pair<const char*, Common::String> cases[] = {
      {"{AgentID: 'id', Authentication: {UserName: 'plain', Password: 'other'}}", u"plain"},
      {"{AgentID: 'id', Authentication: {UserName: "
       "'f0mhAV3P+XxNNCkgzZw3cOHlhYAVWeF4AfAfpbDUSjCpbhyLEgWs89SG'<Obscured>, Password: ''}}",
       u"hush-agent"},
      {"{AgentID: 'id', Authentication: {UserName: 'not obscured!'<Obscured>, Password: 'other'}}", u""},
      {"{AgentID: 'id', Authentication: {UserName: '', Password: 'other'}}", u""},
      {"{AgentID: '', Authentication: {UserName: 'plain', Password: 'other'}}", u""},
  };
  for (const auto& [configuration, expected] : cases) {
    EXPECT_EQ(CredentialsOf(configuration), (Common::Credentials{expected, expected})) << configuration;
  }
}

TEST(AgentCredentials, NoErrorShowsThem) {
  Testing::SecrecyCheck secrecy;
  const Testing::ScopedEnvironment noKey("VENDREL_OBSCURER_KEY", nullptr);
  const std::pair<const char*, Common::ErrorCode> cases[] = {
      {"{Authentication: {UserName: 'hush', Password: 'hush'}}", 0xFA000D},
      {"{AgentID: 7, Authentication: {UserName: 'hush', Password: 'hush'}}", 0xFA0001},
      {"{AgentID: 'id', Credentials: 'hush'}", 0xFA0020},
      {"{AgentID: 'id', Authentication: 'hush'}", 0xFA0020},
      {"{AgentID: 'id', Authentication: {Name: 'hush'}}", 0xFA0020},
      {"{AgentID: 'id', Authentication: {UserName: 'hush'}}", 0xFA0001},
      {"{AgentID: 'id', Authentication: {UserName: ['hush'], Password: 'hush'}}", 0xFA0001},
      {"{AgentID: 'id', Authentication: {UserName: 'hush'<Obscured>, Password: ''}}", 0xFA0001},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(secrecy.ErrorThrownBy([&] { return CredentialsOf(each.first); }).GetCode(), each.second) << each.first;
  }
}

TEST(AgentCoreFlag, IsTrueOnlyWhenAClientSaysSo) {
  using State = Host::AgentCore::State;
  Host::StandardComponents host;
  EXPECT_FALSE(QueryAgentCoreFlag(host.provider));
  host.agentCore.SetState(State::Unreachable);
  EXPECT_FALSE(QueryAgentCoreFlag(host.provider));
  host.agentCore.SetState(State::Registered);
  EXPECT_TRUE(QueryAgentCoreFlag(host.provider));

  host.provider.RemoveCast<TessiqClient::ClientFactory>(Runtime::ComponentId::AgentCoreClientFactory);
  EXPECT_FALSE(QueryAgentCoreFlag(host.provider));
  host.provider.Remove(Runtime::ComponentId::AgentCoreClientFactory);
  EXPECT_FALSE(QueryAgentCoreFlag(host.provider));
}

}  // namespace
}  // namespace Msp::Agent
