#include "addon/addon_impl.h"

#include <gmock/gmock.h>

#include "addon/loader_provider_client.h"
#include "tests/support/assertion_recorder.h"
#include "tests/support/trace_recorder.h"

namespace Core {

struct SampleService : Common::NonCopyable {};

namespace {

struct SampleAddon : AddOnImplBase<SampleService> {};

struct Provider : AddonLoaderProvider {
  std::shared_ptr<AddonsLoader> GetLoader() override { return nullptr; }
};

TEST(Addon, AnswersOnlyTheCastToItsService) {
  SampleAddon sample;
  Addon& addon = sample;
  EXPECT_EQ(addon.Cast("PN4Core13SampleServiceE"), static_cast<SampleService*>(&sample));
  EXPECT_EQ(addon.Cast("PN4Core5AddonE"), nullptr);
  EXPECT_EQ(addon.GetName(), "UnnamedAddon");
}

TEST(Addon, InitializeSetsTheLoaderProviderAndTheTraceLevelOfTheWholeModule) {
  const Testing::AssertionRecorder assertions;
  const Testing::TraceRecorder trace(/*acceptsAllLevels=*/false);
  Provider provider;
  SampleAddon().Initialize({&provider, 1});
  SampleAddon().Initialize({&provider, 4});
  Common::TraceText(2, 0, 0, u"below the level");
  EXPECT_EQ(&AddonLoaderProviderClient::Get(), &provider);
  EXPECT_EQ(assertions.Count(), 0U);
  EXPECT_TRUE(trace.Records().empty());

  SampleAddon().Initialize({nullptr, 2});
  EXPECT_THAT(assertions.Conditions(),
              testing::ElementsAre(R"(!"AddonLoaderProviderClient: global instance is being set more than once.")"));
  const Common::Error error = AddonLoaderProviderClient::Get().GetLoader()->LoadModule(u"any");
  EXPECT_EQ(error.GetCode(), 0xC10001U);
  EXPECT_EQ(error.GetMessage(), u"Null AddonLoader is being used.");
}

}  // namespace
}  // namespace Core
