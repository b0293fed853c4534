/*
 * Turns an asynchronous browse request into a blocking call that counts the items and lets each
 * go. Both listing functions hand a starter to one runner, which supplies the consumer and the
 * handler, waits, and throws if the request failed.
 */
#include "bench/support/listings.h"

#include <stdexcept>

#include "async/waiting_handler.h"
#include "common/text/utf.h"
#include "host/platform/async_service.h"

namespace Bench {
namespace {

class Dropper final : public Vorel::Zat::ItemConsumer {
 public:
  bool Consume(std::unique_ptr<Vorel::Zat::Item>& item) override {
    item.reset();
    ++count;
    return false;
  }

  std::size_t count = 0;
};

// The consumer and the handler live in this frame, so the request must have completed before it
// returns. The count is read only after the wait.
template <typename Start>
std::size_t Run(const Start& start) {
  Dropper dropper;
  Async::WaitingHandler handler(/*autoReset=*/false);
  start(dropper, handler);
  if (const Common::Error result = handler.Wait(); result.IsFailure()) {
    throw std::runtime_error(Common::ConvertToUtf8(result.GetMessage()));
  }
  return dropper.count;
}

}  // namespace

ListedFolders::ListedFolders() {
  // KeyOf names the same two folders, so a change here needs one there.
  host.files->AddFiles(u"few/", Few);
  host.files->AddFiles(u"many/", Many);
}

ListedFolders::~ListedFolders() {
  Host::DrainAsyncService();
}

Vorel::Zat::ItemKey ListedFolders::KeyOf(std::int64_t files) {
  // Any number other than Few gives the key of the large share.
  return Testing::KeyOf(files == Few ? u"few/" : u"many/");
}

std::size_t ListAndDrop(Vorel::Zat::ItemProvider& provider, const Vorel::Zat::ItemKey& parent) {
  return Run([&](auto& consumer, auto& handler) { provider.GetChildren(parent, nullptr, consumer, handler); });
}

std::size_t ListFirstPageAndDrop(Vorel::Zat::ItemProvider& provider, const Vorel::Zat::ItemKey& parent) {
  // Declared outside the lambda, for it has to last until the wait in Run is over.
  std::unique_ptr<Vorel::Zat::ItemUpdateSubscription> subscription;
  return Run(
      [&](auto& consumer, auto& handler) { provider.GetChildren(parent, nullptr, consumer, subscription, handler); });
}

}  // namespace Bench
