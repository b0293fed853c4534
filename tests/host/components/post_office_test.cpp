/*
 * Checks how a PostOffice serves its objects to reports and subscriptions, and how MatchObject
 * applies a pattern. A test adds, changes or removes objects, performs an action of the data
 * store's client on the post office, and compares the calls that the reader recorded, in their
 * order. Those calls pile up over all the requests of a test. A subscription first delivers the
 * objects that match, and later changes wait as news until a reading fetches them.
 */
#include "host/components/post_office.h"

#include <future>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

#include "async/error.h"
#include "clients/data_store/actions.h"
#include "host/components/errors.h"
#include "host/components/object_match.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/data_store_readers.h"
#include "tests/support/units.h"

namespace Host {
namespace {

using testing::ElementsAre;
using Testing::MakeQuery;
using Testing::MakeUnit;

// Each test runs once per way of delivery. The helpers return only after the request has ended, so
// the same expectations hold whether the reader was called on this thread or on another.
class PostOfficeTest : public testing::TestWithParam<Delivery> {
 protected:
  PostOfficeTest() { postOffice_.SetDelivery(GetParam()); }

  // The default pattern "nil" lets all objects through.
  Common::Error Report(const char* pattern = "nil") {
    Dml::Actions::Report report(caller_, MakeQuery(pattern), reader_, &postOffice_);
    return Testing::PerformAndAwait(report);
  }

  // Fills subscription_ on success and leaves it null on a refusal, so ReadNews needs a successful
  // call of this first.
  Common::Error Subscribe(const char* pattern = "nil") {
    Dml::Actions::Subscribe subscribe(caller_, MakeQuery(pattern), reader_, subscription_, &postOffice_);
    return Testing::PerformAndAwait(subscribe);
  }

  Common::Error ReadNews() {
    Dml::Actions::ReadNews read(*subscription_, reader_);
    return Testing::PerformAndAwait(read);
  }

  const Dml::CallerLocation caller_{Common::ErrorLocation()};
  Testing::RecordingReader reader_;
  PostOffice postOffice_;
  // Declared last and so destroyed first, while the post office and the reader still exist.
  std::unique_ptr<Dml::Subscription> subscription_;
};

INSTANTIATE_TEST_SUITE_P(, PostOfficeTest, testing::Values(Delivery::Inline, Delivery::OtherThread));

TEST_P(PostOfficeTest, CallsTheReaderOnTheThreadAskedFor) {
  postOffice_.Add(*MakeUnit("1"));
  std::thread::id readerThread;
  reader_.afterCall = [&] { readerThread = std::this_thread::get_id(); };
  EXPECT_EQ(Report(), Common::Success);
  EXPECT_THAT(reader_.calls, ElementsAre("1"));
  // Reading the variable needs no lock, because Report has waited for the end of the request that
  // wrote it.
  EXPECT_EQ(readerThread == std::this_thread::get_id(), GetParam() == Delivery::Inline);
}

TEST_P(PostOfficeTest, CompletesWithWhatGoesWrongInAReport) {
  postOffice_.Add(*MakeUnit("1"));
  postOffice_.Add(*MakeUnit("2"));
  EXPECT_EQ(Report("0<NoSuchOperator>").GetCode(), 0xFA000E);
  reader_.afterCall = [] { throw std::bad_alloc(); };
  EXPECT_EQ(Report().GetCode(), 0x40006);
  reader_.afterCall = [] { throw std::logic_error("broken"); };
  EXPECT_EQ(Report().GetCode(), Errors::ReaderFailed);
  // The unknown operator fails before the reader is called. The two throwing reports stop after
  // their first object, so "1" is there twice and "2" never.
  EXPECT_THAT(reader_.calls, ElementsAre("1", "1"));
}

TEST_P(PostOfficeTest, NewsFollowAnObjectIntoAndOutOfThePattern) {
  const std::string id = "guid(00000001-0000-0000-0000-000000000000)";
  const Common::Guid key = postOffice_.Add(*MakeUnit("{ID: " + id + ", n: 9}"));
  ASSERT_EQ(Subscribe("{n: 0<Less: 5>}"), Common::Success);
  // The pattern wants n below 5. From 9 to 8 the object stays outside, which is no news. 1 brings
  // it in as a whole, 2 is passed on as a mere change, 7 takes it out, and 3 brings it in whole
  // again. The removal at the end is then news as well.
  for (const std::string n : {"8", "1", "2", "7", "3"}) {
    EXPECT_TRUE(postOffice_.Change(key, *MakeUnit("{n: " + n + "<AddOrUpdate>}<PackedDiff>")));
  }
  EXPECT_TRUE(postOffice_.Remove(key));
  EXPECT_FALSE(postOffice_.Remove(key));
  EXPECT_FALSE(postOffice_.Change(key, *MakeUnit("{}<PackedDiff>")));

  EXPECT_EQ(ReadNews(), Common::Success);
  EXPECT_THAT(reader_.calls,
              ElementsAre("added {ID: " + id + ", n: 1}", "changed " + id + " by {n: 2<AddOrUpdate>}<PackedDiff>",
                          "removed " + id, "added {ID: " + id + ", n: 3}", "removed " + id));
}

TEST_P(PostOfficeTest, AReadingWaitsForNewsThatIsNotDropped) {
  ASSERT_EQ(Subscribe(), Common::Success);
  Testing::RecordingHandler handler;
  // There is no news yet, so this reading stays pending, and a second one is refused meanwhile.
  const auto job = subscription_->ReadNews(reader_, handler);
  EXPECT_EQ(ReadNews().GetCode(), Errors::NewsAlreadyBeingRead);

  postOffice_.DropNews(true);
  postOffice_.Add(*MakeUnit("1"));
  postOffice_.DropNews(false);
  postOffice_.Add(*MakeUnit("2"));
  // The news of "2" has already settled the reading, so the cancel comes too late and the result
  // is a success.
  job->Cancel();
  EXPECT_EQ(handler.Await(), Common::Success);
  EXPECT_EQ(Report(), Common::Success);
  // Dropping affects the news alone: "1" was never announced, but it is stored, and the report
  // finds it.
  EXPECT_THAT(reader_.calls, ElementsAre("added 2", "1", "2"));
}

TEST_P(PostOfficeTest, ARefusedSubscriptionLeavesTheSlotEmpty) {
  postOffice_.RefuseSubscriptions(Testing::Failure(0x10));
  EXPECT_EQ(Subscribe().GetCode(), 0x10);
  EXPECT_EQ(subscription_, nullptr);
}

TEST_P(PostOfficeTest, EachObjectArrivesOnceWhileAnotherThreadAdds) {
  constexpr std::size_t Count = 200;
  std::promise<void> allArrived;
  reader_.afterCall = [&] {
    // The size grows by one with each call and so equals Count once. A second set_value would
    // throw.
    if (reader_.calls.size() == Count) {
      allArrived.set_value();
    }
  };
  const std::jthread writer([&] {
    for (std::size_t n = 0; n < Count; ++n) {
      postOffice_.Add(*MakeUnit(std::to_string(n)));
    }
  });
  // The writer may be anywhere in its loop now. If 60 objects are in by then, calls[59] is "59"
  // from the subscription itself and calls[60] is "added 60" from the news.
  ASSERT_EQ(Subscribe(), Common::Success);
  Testing::RecordingHandler handler;
  const auto job = Dml::Actions::ReadNewsCyclic(*subscription_, reader_).Perform(handler);
  // The cyclic reading does not end by itself. It is cancelled only after the last object has
  // arrived, so that the cancel cuts nothing off.
  allArrived.get_future().wait();
  job->Cancel();

  EXPECT_TRUE(Async::IsCancelled(handler.Await()));
  ASSERT_EQ(reader_.calls.size(), Count);
  for (std::size_t n = 0; n < Count; ++n) {
    EXPECT_THAT(reader_.calls[n], testing::AnyOf(std::to_string(n), "added " + std::to_string(n)));
  }
}

TEST(PostOffice, ACancelledReportStopsBetweenObjects) {
  Testing::RecordingReader reader;
  Testing::RecordingHandler handler;
  std::promise<std::shared_ptr<Async::Job>> job;
  // The reader may be called before Perform has returned the job, so it waits for the promise.
  // With inline delivery that wait would block the very thread that is to keep the promise. The
  // future is shared because a std::function needs a target that can be copied.
  reader.afterCall = [started = job.get_future().share()] { started.get()->Cancel(); };
  PostOffice postOffice;
  postOffice.SetDelivery(Delivery::OtherThread);
  postOffice.Add(*MakeUnit("1"));
  postOffice.Add(*MakeUnit("2"));

  job.set_value(Dml::Actions::Report(Dml::CallerLocation(QUARRIN_HERE), {}, reader, &postOffice).Perform(handler));
  EXPECT_TRUE(Async::IsCancelled(handler.Await()));
  EXPECT_THAT(reader.calls, ElementsAre("1"));
}

TEST(MatchObject, AnOperandOfIsWithTraitsIsAPattern) {
  const auto object = MakeUnit("{n: 1}<Is: 'Base', Is: 'Derived'>");
  // All parts of a pattern must hold at once. In the last case n fits and 'Derived' satisfies the
  // Like, but the object has no 'Other', so it does not match.
  const std::pair<const char*, bool> cases[] = {
      {"{}<Is: 'Base'>", true},
      {"{}<Is: ''<ValueIn: ['Derived', 'Other']>>", true},
      {"{}<Is: ''<ValueIn: ['Other']>>", false},
      {"{n: 1}<Is: 'Base', Is: ''<Like: 'Der%'>>", true},
      {"{n: 2}<Is: 'Base', Is: ''<Like: 'Der%'>>", false},
      {"{n: 1}<Is: 'Other', Is: ''<Like: 'Der%'>>", false},
  };
  for (const auto& [pattern, matches] : cases) {
    EXPECT_EQ(MatchObject(*object, MakeQuery(pattern)), matches) << pattern;
  }
}

}  // namespace
}  // namespace Host
