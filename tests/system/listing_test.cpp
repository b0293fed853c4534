/*
 * Checks how a listing is cut into pages and how it ends: at the limit, on cancel, after its
 * handles are dropped, and when the driver fails. The plain cases use the helpers that list a
 * whole folder or one page. Tests that must act between a request and its work use a
 * ManualService, whose RunAll does that work on the test's own thread. The hook files->beforeCall
 * lets a test cancel or throw at a chosen call.
 */
#include <gtest/gtest.h>

#include "tests/support/async_services.h"
#include "tests/support/hosted_module.h"

namespace Testing {
namespace {

using Vorel::Zat::Item;
using Vorel::Zat::ItemUpdateSubscription;

class Listing : public testing::Test, protected HostedModule {
 protected:
  const Vorel::Zat::ItemKey folder = KeyOf(u"docs/");
  int delivered = 0;
  // Returns true at the 150th item only, which falls in the middle of the second page of 100.
  FunctionConsumer counter{[this](const Item&) { return ++delivered == 150; }};
};

TEST_F(Listing, EndsQuietlyAtFiveThousandItems) {
  files->AddFiles(u"docs/", 6000);
  const Names names = NamesOf(List(Smb(), folder));
  ASSERT_EQ(names.size(), 5000U);
  EXPECT_EQ(names.back(), "file4999");
}

TEST_F(Listing, ComesInPagesOfAHundredAndThenIdles) {
  // A full page is followed by one more request: 100 files give a full page and then an empty one,
  // and 250 give 100, 100 and 50. With 6000 files the limit of 5000 leaves 50 full pages and an
  // empty one.
  const struct {
    Common::String share;
    std::size_t files;
    std::size_t fullPages;
    std::size_t lastPage;
  } cases[] = {{u"empty/", 0, 0, 0}, {u"exact/", 100, 1, 0}, {u"some/", 250, 2, 50}, {u"many/", 6000, 50, 0}};
  for (const auto& [share, count, fullPages, lastPage] : cases) {
    files->AddFiles(share, count);
    std::unique_ptr<ItemUpdateSubscription> subscription;
    Names page = NamesOf(ListFirstPage(Smb(), KeyOf(share), subscription));
    for (std::size_t i = 0; i < fullPages; ++i) {
      ASSERT_EQ(page.size(), 100U);
      EXPECT_EQ(page.front(), "file" + std::to_string(i * 100));
      page = NamesOf(ListNextPage(*subscription));
    }
    EXPECT_EQ(page.size(), lastPage);
    ExpectIdle(*subscription);
  }
}

TEST_F(Listing, StopsBetweenTwoItemsWhenCancelled) {
  ManualService service;
  files->AddFiles(u"docs/", 100);
  RecordingHandler handler;
  const auto job = Smb().GetChildren(folder, nullptr, counter, handler);
  // Set after the request because it needs the job, and before RunAll, which delivers the items.
  // The eleventh item must not arrive.
  files->beforeCall = [&] {
    if (delivered == 10) {
      job->Cancel();
    }
  };
  service.RunAll();
  EXPECT_EQ(CodesOf(handler.Result()), Codes{0xF90002});
  EXPECT_EQ(delivered, 10);
}

TEST_F(Listing, SurvivesTheHostDroppingItsJobHandleAndItsSubscription) {
  ManualService service;
  files->AddFiles(u"docs/", 300);
  std::unique_ptr<ItemUpdateSubscription> subscription;
  RecordingHandler first;
  Smb().GetChildren(folder, nullptr, counter, subscription, first);
  service.RunAll();
  EXPECT_EQ(first.Result(), Common::Success);

  RecordingHandler second;
  subscription->RequestNext(counter, second);
  subscription.reset();
  service.RunAll();
  EXPECT_EQ(second.Result(), Common::Success);
  // A further page comes whole, although the consumer asks to stop in the middle of it.
  EXPECT_EQ(delivered, 200);
}

TEST_F(Listing, EndsWithOneErrorItemWhenTheDriverFailsHalfWay) {
  files->AddFiles(u"docs/", 10);
  // The connection, the folder itself and its listing come first.
  files->beforeCall = [calls = 0]() mutable {
    // Calls 4 and 5 lead to file0 and file1; call 6 throws, which makes the third item the error.
    if (++calls > 3 + 2) {
      throw Failure(7);
    }
  };
  const Host::Answer answer = List(Smb(), folder);
  ASSERT_EQ(NamesOf(answer), (Names{"file0", "file1", "error"}));
  const Common::Error error = ErrorOf(*answer.items[2]);
  EXPECT_EQ(error.GetMessage(), u"Cannot read 'smb:/files/docs/'.");
  EXPECT_EQ(error.GetCause().GetCode(), 7U);
  EXPECT_EQ(answer.items[2]->GetParentKeys(), std::vector{folder});
}

TEST_F(Listing, FailsWithAnErrorWhenTheDriverThrowsAStandardException) {
  files->AddFiles(u"docs/", 200);
  std::unique_ptr<ItemUpdateSubscription> subscription;
  EXPECT_EQ(NamesOf(ListFirstPage(Smb(), folder, subscription)).size(), 100U);
  // Unlike the Failure above, a standard exception shows in the result of the request itself, both
  // for a further page and for a fresh listing.
  files->beforeCall = [] { throw std::bad_alloc(); };
  EXPECT_EQ(CodesOf(ListNextPage(*subscription).result), (Codes{0x40006, 0x14B0001}));
  EXPECT_EQ(CodesOf(List(Smb(), folder).result), (Codes{0x40006, 0x14B0001}));
}

}  // namespace
}  // namespace Testing
