#include "common/runtime/service_holder.h"

#include <gtest/gtest.h>

#include "tests/support/errors.h"

namespace Sample {
struct First : Common::NonCopyable {};
struct Second : Common::NonCopyable {};
struct Absent;
}  // namespace Sample

namespace Runtime {
namespace {

using Testing::ErrorThrownBy;

struct Component : Sample::First, Sample::Second, Common::DynamicCasterImpl {
  Component() { RegisterInterface<Sample::Second>(this); }
};

// Has the same component under the ids of the post office and the driver accessor.
struct Provider : ComponentProvider {
  Common::DynamicCaster* GetComponent(ComponentId id) override {
    if (id == ComponentId::PostOffice || id == ComponentId::VfsAccessor) {
      return &component;
    }
    return nullptr;
  }

  Component component;
};

TEST(DynamicCaster, AnswersExactlyTheRegisteredIdentifiers) {
  Component component;
  EXPECT_EQ(component.Cast("PN6Sample6SecondE"), static_cast<Sample::Second*>(&component));
  EXPECT_EQ(component.Cast("N6Sample6SecondE"), nullptr);
  EXPECT_EQ(component.Cast("PN6Sample5FirstE"), nullptr);
  EXPECT_EQ(component.Cast(nullptr), nullptr);
}

TEST(ServiceHolder, TellsAMissingComponentFromAMissingInterface) {
  Provider provider;
  const ServiceHolder services(provider);
  EXPECT_EQ(services.GetService<Sample::Second>(ComponentId::VfsAccessor), &provider.component);

  const struct {
    std::uint32_t id;
    Common::ErrorCode code;
    Common::StringView message;
  } cases[] = {
      {317, 0xAC0002, u"The host does not provide component 317."},
      {273, 0xAC0002, u"The host does not provide the component 'Dml::ObjectRegistry'."},
      {422, 0x17E0019, u"Component 422 does not offer the interface 'N6Sample6AbsentE'."},
      {272, 0x17E0019, u"The component 'Dml::PostOffice' does not offer the interface 'N6Sample6AbsentE'."},
  };
  for (const auto& expected : cases) {
    const Common::Error error = ErrorThrownBy([&] { services.GetService<Sample::Absent>(ComponentId{expected.id}); });
    EXPECT_EQ(error.GetCode(), expected.code);
    EXPECT_EQ(error.GetMessage(), expected.message);
  }
}

TEST(ServiceHolder, TypedGettersHaveErrorsOfTheirOwn) {
  Provider provider;
  const ServiceHolder services(provider);
  EXPECT_ERROR(0x17E000B, services.GetPostOffice());
  EXPECT_ERROR(0x17E000E, services.GetObjectRegistry());
  EXPECT_ERROR(0x17E000F, services.GetMessageProcessor());
}

}  // namespace
}  // namespace Runtime
