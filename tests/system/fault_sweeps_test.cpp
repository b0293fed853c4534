#include <gmock/gmock.h>

#include "common/text/utf.h"
#include "tests/support/async_services.h"
#include "tests/support/failing_components.h"
#include "tests/support/hosted_module.h"
#include "tests/system/failing_allocation.h"

namespace Testing {
namespace {

using Vorel::Zat::Item;

// Counts its completions without allocating, as a host's handler may well do.
class CountingHandler final : public Async::ActionHandler {
 public:
  void Completed(const Common::Error& result) override {
    if (++count == 1) {
      first = result;
    }
  }

  int count = 0;
  Common::Error first;
};

// What the requests of one browse delivered.
struct Outcome {
  Names shares;
  Names further;
  Names resolved;

  bool operator==(const Outcome&) const = default;
};

// One browse as a host makes it, with credentials: the first page of the shares of "files", which the consumer cuts
// short after one; the further page; and a resolve. Work runs on this thread, so a run takes the same steps each time.
class FaultSweep : public testing::Test, protected HostedModule {
 protected:
  struct Unarmed {};

  FaultSweep() {
    files->Add(u"known/dir/");
    files->Add(u"other/file");
    AddShareInstance(u"known", "11111111-0000-0000-0000-000000000000", "22222222-0000-0000-0000-000000000000");
  }

  // An Arm is in force while the requests run, and the consumers call onItem_ first.
  template <typename Arm>
  Outcome Browse() {
    Outcome outcome;
    const auto collect = [this](Names& names, bool stop) {
      return FunctionConsumer([this, &names, stop](const Item& item) {
        onItem_();
        names.push_back(ErrorOf(item).IsFailure() ? "error" : Common::ConvertToUtf8(item.GetDisplayName()));
        return stop;
      });
    };
    FunctionConsumer shares = collect(outcome.shares, true);
    FunctionConsumer further = collect(outcome.further, false);
    FunctionConsumer item = collect(outcome.resolved, false);
    CountingHandler listed;
    CountingHandler paged;
    CountingHandler resolved;
    std::unique_ptr<Vorel::Zat::ItemUpdateSubscription> subscription;
    const Vorel::Zat::RequestOptions logon = MakeLogonOptions(u"ann", u"secret");
    Vorel::Zat::ItemProvider& smb = Smb();
    const Vorel::Zat::ItemKey host = KeyOf(u"");
    const Vorel::Zat::ItemKey file = KeyOf(u"other/file");
    {
      [[maybe_unused]] const Arm armed;
      job_ = smb.GetChildren(host, logon, shares, subscription, listed);
      service_.RunAll();
      if (listed.first == Common::Success && subscription != nullptr) {
        job_ = subscription->RequestNext(further, paged);
        service_.RunAll();
        EXPECT_EQ(paged.count, 1) << "The further page must complete exactly once.";
      }
      job_ = smb.Resolve(file, logon, item, resolved);
      service_.RunAll();
      job_.reset();
      subscription.reset();
    }
    EXPECT_EQ(listed.count, 1) << "The listing must complete exactly once.";
    EXPECT_EQ(resolved.count, 1) << "The resolve must complete exactly once.";
    return outcome;
  }

  // Sweeps `browse`, and checks after each run that the provider browses as it did before.
  void Sweep(FaultCounter& counter, const std::function<void()>& browse) {
    const Outcome expected = {{"known"}, {"other"}, {"file"}};
    ASSERT_EQ(Browse<Unarmed>(), expected);
    std::size_t run = 0;
    const std::size_t runs = SweepFaults(counter, [&] {
      ++run;
      EXPECT_NO_THROW(browse()) << "with step " << run << " failing";
      EXPECT_EQ(Browse<Unarmed>(), expected) << "after step " << run << " failed";
    });
    EXPECT_GT(runs, 10U);
    RecordProperty("runs", static_cast<int>(runs));
  }

  ManualService service_;
  std::shared_ptr<Async::Job> job_;  // That of the request under way, or of the one before.
  std::function<void()> onItem_ = [] {};
};

TEST_F(FaultSweep, EveryAllocationMayFail) {
  Sweep(FailingAllocations::Counter(), [&] { Browse<FailingAllocations>(); });
}

TEST_F(FaultSweep, EveryCallIntoAComponentOrTheHostsFilesMayFail) {
  FaultCounter counter;
  const FailingComponents failing(*this, counter);
  Sweep(counter, [&] {
    const FaultCounter::Armed armed(counter);
    Browse<Unarmed>();
  });
}

// Each item and each call into the host's files is a step, so a cancel comes both inside a quantum and between two.
TEST_F(FaultSweep, AJobMayBeCancelledAtEveryQuantum) {
  FaultCounter counter;
  onItem_ = [&] {
    if (counter.Fails() && job_ != nullptr) {
      job_->Cancel();
    }
  };
  files->beforeCall = onItem_;
  Sweep(counter, [&] {
    const FaultCounter::Armed armed(counter);
    Browse<Unarmed>();
  });
}

}  // namespace
}  // namespace Testing
