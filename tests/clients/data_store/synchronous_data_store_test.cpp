#include "clients/data_store/synchronous_data_store.h"

#include <optional>

#include <gmock/gmock.h>

#include "async/action_adaptor.h"
#include "clients/data_store/objects_reader.h"
#include "common/text/utf.h"
#include "host/components/standard_components.h"
#include "por/handle/unit.h"
#include "tests/support/async_services.h"
#include "tests/support/data_store_readers.h"
#include "tests/support/units.h"

namespace Dml {
namespace {

using Host::Delivery;
using Runtime::ComponentId;
using testing::HasSubstr;
using Testing::MakeQuery;
using Testing::MakeUnit;

// How the post office delivers, and whether the host has an asynchronous service.
class ReportTest : public testing::TestWithParam<std::tuple<Delivery, bool>> {
 protected:
  ReportTest() {
    host_.postOffice.SetDelivery(std::get<Delivery>(GetParam()));
    if (!std::get<bool>(GetParam())) {
      noService_.emplace(nullptr);
    }
    for (const char* const object : {"{n: 1}<Is: 'A'>", "{n: 2}<Is: 'B'>", "{n: 3}<Is: 'A'>"}) {
      host_.postOffice.Add(*MakeUnit(object));
    }
  }

  void Report(ReportReader& reader) { store_.Report(CallerLocation(QUARRIN_HERE), MakeQuery("{}<Is: 'A'>"), reader); }

  std::optional<Testing::ScopedAsyncService> noService_;
  Host::StandardComponents host_;
  const SynchronousDataStore store_ = MakeSynchronousDataStore(host_.services);
};

INSTANTIATE_TEST_SUITE_P(, ReportTest,
                         testing::Combine(testing::Values(Delivery::Inline, Delivery::OtherThread), testing::Bool()));

TEST_P(ReportTest, ReturnsWhenTheReaderHasHadEveryMatch) {
  std::vector<Por::Unit> objects;
  ObjectsReader reader(store_.GetObjectsFactory(), objects);
  Report(reader);
  ASSERT_EQ(objects.size(), 2);
  EXPECT_UNIT(objects[0].Get(), "{n: 1}<Is: 'A'>");
  EXPECT_UNIT(objects[1].Get(), "{n: 3}<Is: 'A'>");
}

TEST_P(ReportTest, ThrowsTheFailureOfTheHostOrTheReaderUnchanged) {
  std::vector<Por::Unit> objects;
  ObjectsReader withoutFactory(nullptr, objects);
  EXPECT_EQ(Testing::CodesOf(Testing::ErrorThrownBy([&] { Report(withoutFactory); })), Testing::Codes{0xFA0001});

  const Common::Error failure = Testing::Failure(0x10);
  host_.postOffice.FailReports(failure);
  EXPECT_EQ(Testing::ErrorThrownBy([&] { Report(withoutFactory); }).GetDetails(), failure.GetDetails());
}

TEST(SynchronousDataStore, SaysWhichServiceItLacks) {
  Testing::RecordingReader reader;
  const SynchronousDataStore withoutPostOffice(nullptr);
  EXPECT_EQ(withoutPostOffice.GetObjectsFactory(), Por::GetViewUnitFactory());
  const Common::Error report =
      Testing::ErrorThrownBy([&] { withoutPostOffice.Report(CallerLocation(QUARRIN_HERE), {}, reader); });
  EXPECT_EQ(report.GetCode(), 0xFC0031);
  EXPECT_STREQ(report.GetLocation().function, "Report");
  EXPECT_THAT(Common::ConvertToUtf8(report.GetMessage()), HasSubstr("PostOffice"));

  const Testing::ScopedHostUnitFactory noFactory(nullptr);
  const Common::Error factory = Testing::ErrorThrownBy([] { SynchronousDataStore(nullptr).GetObjectsFactory(); });
  EXPECT_EQ(factory.GetCode(), 0xFC0031);
  EXPECT_THAT(Common::ConvertToUtf8(factory.GetMessage()), HasSubstr("UnitFactory"));
}

TEST(SynchronousDataStore, AMissingRegistryIsReportedBeforeAMissingPostOffice) {
  Host::StandardComponents host;
  host.provider.Remove(ComponentId::PostOffice);
  EXPECT_ERROR(0x17E000B, MakeSynchronousDataStore(host.services));
  host.provider.Remove(ComponentId::ObjectRegistry);
  EXPECT_ERROR(0x17E000E, MakeSynchronousDataStore(host.services));
}

TEST(RunActionSynchronously, WhatPerformThrowsIsTheCauseOfTheResult) {
  const auto action =
      Async::MakeAction([](Async::ActionHandler&) -> std::shared_ptr<Async::Job> { throw Testing::Failure(0x10); });
  EXPECT_EQ(Testing::CodesOf(RunActionSynchronously(*action)), (Testing::Codes{0xF90006, 0x10}));
}

}  // namespace
}  // namespace Dml
