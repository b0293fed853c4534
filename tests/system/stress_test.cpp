/*
 * Runs many threads against one provider to show that listings blocked in the data store do not
 * hold up other requests. HeldPostOffice stands in front of the host's post office and parks the
 * reports between Close and Open, while Progress counts what the other threads finish. The main
 * thread drives each round: it closes the gate, starts the listing threads through a barrier,
 * waits until their reports are held and the others have got on, opens the gate and meets the
 * listing threads again.
 */
#include <atomic>
#include <barrier>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/async_fixtures.h"
#include "tests/support/hosted_module.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

// Used up only when something hangs; it turns an endless wait into a failed expectation.
constexpr auto Patience = 60s;

// A data store that holds each report until it is opened, as a slow one would hold a share's listing.
class HeldPostOffice final : public Dml::PostOffice {
 public:
  explicit HeldPostOffice(Dml::PostOffice& inner) : inner_(inner) {}

  // Report raises held_ and never lowers it, so each round starts it from 0 here. No report may be
  // waiting at that moment.
  void Close() {
    const std::lock_guard lock(mutex_);
    open_ = false;
    held_ = 0;
  }

  void Open() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

  // Whether `count` reports are held at once before the patience runs out.
  bool AwaitHeld(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, Patience, [&] { return held_ == count; });
  }

  std::shared_ptr<Async::Job> Subscribe(const Dml::CallerLocation& caller, const Dml::ReportQuery& query,
                                        const std::shared_ptr<Dml::ReportReader>& reader,
                                        std::unique_ptr<Dml::Subscription>& subscription,
                                        Async::ActionHandler& handler) override {
    return inner_.Subscribe(caller, query, reader, subscription, handler);
  }

  std::shared_ptr<Async::Job> Report(const Dml::CallerLocation& caller, const Dml::ReportQuery& query,
                                     const std::shared_ptr<Dml::ReportReader>& reader,
                                     Async::ActionHandler& handler) override {
    {
      // Waiting gives up the mutex, so many reports can be parked at once. The block ends before
      // the inner call, which thus runs without the lock.
      std::unique_lock lock(mutex_);
      ++held_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return open_; });
    }
    return inner_.Report(caller, query, reader, handler);
  }

 private:
  Dml::PostOffice& inner_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = true;      // Guarded by mutex_.
  std::size_t held_ = 0;  // Guarded by mutex_.
};

// Counts the requests that the threads other than the listing ones have finished.
class Progress {
 public:
  void Add() {
    const std::lock_guard lock(mutex_);
    ++count_;
    changed_.notify_all();
  }

  std::size_t Get() {
    const std::lock_guard lock(mutex_);
    return count_;
  }

  bool AwaitAtLeast(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, Patience, [&] { return count_ >= count; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t count_ = 0;  // Guarded by mutex_.
};

// 32 threads on one provider. In each round 24 of them list the shares of "files", and each of those listings waits
// for the data store, which holds them all. Meanwhile the other eight page, resolve and cancel, and must get on.
TEST(Stress, ThreadsListPageResolveAndCancelAtOnceWhileShareQueriesBlock) {
  constexpr std::size_t Listers = 24;
  constexpr std::size_t Others = 8;
  constexpr int Rounds = 3;
  HostedModule host;
  host.files->Add(u"known/");
  host.files->Add(u"other/");
  host.files->AddFiles(u"docs/", 250);
  host.AddShareInstance(u"known", "11111111-0000-0000-0000-000000000000", "22222222-0000-0000-0000-000000000000");
  host.components.postOffice.SetDelivery(Host::Delivery::OtherThread);
  HeldPostOffice postOffice(host.components.postOffice);
  // Takes the place of the host's own post office, which is put back at the end because this
  // object is destroyed before the host.
  host.components.provider.Add<Dml::PostOffice>(Runtime::ComponentId::PostOffice, postOffice);
  Vorel::Zat::ItemProvider& smb = host.Smb();
  const Vorel::Zat::ItemKey hostKey = KeyOf(u"");
  const Vorel::Zat::ItemKey folder = KeyOf(u"docs/");
  const Vorel::Zat::ItemKey file = KeyOf(u"docs/file7");

  std::barrier rounds(Listers + 1);
  std::atomic<bool> stop = false;
  Progress progress;
  const std::function<void()> others[] = {
      [&] {
        std::unique_ptr<Vorel::Zat::ItemUpdateSubscription> subscription;
        EXPECT_EQ(NamesOf(ListFirstPage(smb, folder, subscription)).size(), 100U);
        EXPECT_EQ(NamesOf(ListNextPage(*subscription)).size(), 100U);
      },
      [&] { EXPECT_EQ(NamesOf(Resolve(smb, file)), Names{"file7"}); },
      [&] {
        RecordingHandler handler;
        FunctionConsumer consumer([](const Vorel::Zat::Item&) { return false; });
        const auto job = smb.GetChildren(folder, nullptr, consumer, handler);
        if (job != nullptr) {
          job->Cancel();
        }
        // The cancel may come too late, so success is as right as the cancel code. Waiting here
        // also keeps the handler and the consumer alive until the request is done.
        const Codes codes = CodesOf(handler.Await());
        EXPECT_TRUE(codes.empty() || codes == Codes{0xF90002}) << testing::PrintToString(codes);
      },
  };
  std::vector<std::jthread> threads;
  for (std::size_t i = 0; i < Listers; ++i) {
    threads.emplace_back([&] {
      for (int round = 0; round < Rounds; ++round) {
        rounds.arrive_and_wait();
        EXPECT_EQ(NamesOf(List(smb, hostKey)), (Names{"known", "other", "docs"}));
        rounds.arrive_and_wait();
      }
    });
  }
  for (std::size_t i = 0; i < Others; ++i) {
    // The work is copied while i still has its value; a thread reading i by reference could find
    // it changed. Of the eight threads, 3 page, 3 resolve and 2 cancel.
    threads.emplace_back([&, work = others[i % std::size(others)]] {
      while (!stop) {
        work();
        progress.Add();
      }
    });
  }
  for (int round = 0; round < Rounds; ++round) {
    // Closed before the barrier lets the listings go, or a report could pass without being held.
    postOffice.Close();
    rounds.arrive_and_wait();
    EXPECT_TRUE(postOffice.AwaitHeld(Listers)) << "The listings do not all reach the data store.";
    // At most 8 pieces of work are under way when the count is read, so of the 16 finished after
    // it at least 8 also started after it. These are expectations, not assertions: an early return
    // would leave the listing threads at the barrier, and joining them would never end.
    EXPECT_TRUE(progress.AwaitAtLeast(progress.Get() + 2 * Others)) << "Nothing else gets on meanwhile.";
    postOffice.Open();
    rounds.arrive_and_wait();
  }
  stop = true;
  // Joins the threads, so that no request is running when the post office is replaced.
  threads.clear();
  host.components.provider.Add<Dml::PostOffice>(Runtime::ComponentId::PostOffice, host.components.postOffice);
}

}  // namespace
}  // namespace Testing
