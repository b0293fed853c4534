#include "clients/data_store/actions.h"

#include <gmock/gmock.h>

#include "async/error.h"
#include "host/components/post_office.h"
#include "por/handle/unit.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/data_store_readers.h"
#include "tests/support/units.h"

namespace Dml {
namespace {

using testing::ElementsAre;
using Testing::MakeQuery;
using Testing::MakeUnit;

// Keeps no share of the reader, and completes when the test says so.
class ManualPostOffice final : public PostOffice {
 public:
  std::shared_ptr<Async::Job> Subscribe(const CallerLocation& caller, const ReportQuery& query,
                                        const std::shared_ptr<ReportReader>& reader,
                                        std::unique_ptr<Subscription>& /*subscription*/,
                                        Async::ActionHandler& handler) override {
    return Report(caller, query, reader, handler);
  }

  std::shared_ptr<Async::Job> Report(const CallerLocation& caller, const ReportQuery& /*query*/,
                                     const std::shared_ptr<ReportReader>& reader,
                                     Async::ActionHandler& handler) override {
    callerLine = caller.line;
    delegate = reader;
    return runs.Perform(handler);
  }

  std::uint32_t callerLine = 0;
  std::weak_ptr<ReportReader> delegate;
  Testing::ManualAction runs;
};

class DataStoreActionsTest : public testing::Test {
 protected:
  const CallerLocation caller_{{0, "caller.cpp", "Caller", 7}};
  Testing::RecordingReader reader_;
  Testing::RecordingHandler handler_;
  Host::PostOffice postOffice_;
  std::unique_ptr<Subscription> subscription_;
};

TEST_F(DataStoreActionsTest, TheJobKeepsTheDelegateAliveAndPassesACancelOn) {
  ManualPostOffice postOffice;
  auto job = Actions::Report(caller_, {}, reader_, &postOffice).Perform(handler_);
  EXPECT_EQ(postOffice.callerLine, 7);
  ASSERT_FALSE(postOffice.delegate.expired());
  postOffice.delegate.lock()->Read(*MakeUnit("1"));
  EXPECT_THAT(reader_.calls, ElementsAre("1"));

  job->Cancel();
  EXPECT_TRUE(Async::IsCancelled(handler_.Result()));
  EXPECT_FALSE(postOffice.delegate.expired());
  job.reset();
  EXPECT_TRUE(postOffice.delegate.expired());
}

TEST_F(DataStoreActionsTest, ARequestThatHasCompletedGivesNoJob) {
  EXPECT_EQ(Actions::Report(caller_, {}, reader_, &postOffice_).Perform(handler_), nullptr);
  EXPECT_EQ(handler_.Result(), Common::Success);
}

TEST_F(DataStoreActionsTest, CyclicReadingGoesOnUntilItIsCancelled) {
  postOffice_.Add(*MakeUnit("1"));
  Actions::Subscribe subscribe(caller_, MakeQuery("0<Less: 5>"), reader_, subscription_, &postOffice_);
  ASSERT_EQ(Testing::PerformAndAwait(subscribe), Common::Success);

  postOffice_.Add(*MakeUnit("2"));
  const auto job = Actions::ReadNewsCyclic(*subscription_, reader_).Perform(handler_);
  postOffice_.Add(*MakeUnit("9"));
  postOffice_.Add(*MakeUnit("3"));
  EXPECT_EQ(handler_.Count(), 0);

  job->Cancel();
  postOffice_.Add(*MakeUnit("4"));
  EXPECT_TRUE(Async::IsCancelled(handler_.Result()));
  EXPECT_THAT(reader_.calls, ElementsAre("1", "added 2", "added 3"));
}

TEST_F(DataStoreActionsTest, CyclicReadingEndsWithTheFirstFailure) {
  Actions::Subscribe subscribe(caller_, {}, reader_, subscription_, &postOffice_);
  ASSERT_EQ(Testing::PerformAndAwait(subscribe), Common::Success);
  reader_.afterCall = [] { throw Testing::Failure(0x10); };

  Actions::ReadNewsCyclic(*subscription_, reader_).Perform(handler_);
  postOffice_.Add(*MakeUnit("1"));
  EXPECT_TRUE(handler_.Result().HasCodeInChain(0x10));
}

TEST(DataStoreReaders, HandleFormsPassOnTheUnitAtThePath) {
  const Por::Unit root(MakeUnit("{key: 1, news: 2}"));
  Testing::RecordingReader reader;
  reader.Read(root["key"]);
  reader.Added(root["news"]);
  reader.Changed(root["key"], root["news"]);
  reader.Removed(root["key"]);

  EXPECT_ERROR(0xFA0001, reader.Read(root["missing"]));
  EXPECT_ERROR(0xFA0001, reader.Added(Por::Unit()));
  EXPECT_ERROR(0xFA0001, reader.Changed(root["key"], root["missing"]));
  EXPECT_ERROR(0xFA0001, NullSubscriptionReader::GetShared()->Removed(root["missing"]));
  EXPECT_THAT(reader.calls, ElementsAre("1", "added 2", "changed 1 by 2", "removed 1"));
}

}  // namespace
}  // namespace Dml
