// Listings through the built library over the in-memory host, against a bare client of the real server.
#include <array>
#include <stdexcept>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/support/listings.h"
#include "bench/support/ratios.h"
#include "bench/support/served_files.h"
#include "common/text/utf.h"
#include "common/uri/query_string.h"
#include "file_provider/browsable_item.h"
#include "host/drivers/network_driver.h"

namespace Bench {
namespace {

// Both pointers are set by main to objects on its stack, which last until RunAndPrintRatios has
// returned.
ListedFolders* folders = nullptr;
ServedFiles* served = nullptr;

void InMemory(benchmark::State& state) {
  const Vorel::Zat::ItemKey folder = ListedFolders::KeyOf(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ListAndDrop(folders->host.Smb(), folder));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The processor time is that of the whole process, for it is a thread of the service that lists.
BENCHMARK(InMemory)->Arg(Few)->Arg(Many)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void FourAtOnceInMemory(benchmark::State& state) {
  const Vorel::Zat::ItemKey folder = ListedFolders::KeyOf(state.range(0));
  for (auto _ : state) {
    // A jthread joins when it is destroyed, so the end of each iteration waits for all four
    // listings and the time is that of the slowest.
    std::array<std::jthread, 4> threads;
    for (std::jthread& thread : threads) {
      // The references stay valid, as the threads are joined before `folder` goes. A failed
      // listing would throw out of the thread and end the process.
      thread = std::jthread([&] { ListAndDrop(folders->host.Smb(), folder); });
    }
  }
}
BENCHMARK(FourAtOnceInMemory)->Arg(Many)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// What the library asks of the host's driver in a listing, without the library: each entry's name, display name, kind,
// attributes and native path.
class Guest final : public FileManagement::Addon::CredentialsProvider {
 public:
  Common::Credentials GetCredentials() const override { return {}; }
};

// Turns a failed result into an exception, so a listing that breaks off does not count as a short
// one.
void Check(const Common::Error& error) {
  if (error.IsFailure()) {
    throw std::runtime_error(Common::ConvertToUtf8(error.GetMessage()));
  }
}

void DriverAloneInMemory(benchmark::State& state) {
  namespace Addon = FileManagement::Addon;
  // The path is taken from the same item key that the library's benchmarks use, so both list the
  // same share.
  const Common::String path = *Common::FindQueryValue(ListedFolders::KeyOf(state.range(0)).localId, u"PATH");
  // Made over the very files object of the hosted module and outside the loop, so the driver's own
  // construction is not timed.
  const std::shared_ptr<Addon::VfsDriver> driver =
      Host::MakeNetworkDriver({{u"OFFICE", {{u"files", folders->host.files}}}});
  for (auto _ : state) {
    // The file system, browser and folder are asked for anew in each iteration, so their cost is
    // part of the result, which is later taken off that of InMemory.
    std::shared_ptr<Addon::Vfs> vfs;
    Check(driver->CreateVfs(std::make_shared<Guest>(), vfs));
    std::shared_ptr<Addon::VfsBrowser> browser;
    Check(vfs->GetBrowser(browser));
    std::shared_ptr<Addon::BrowsableItem> folder;
    Check(browser->GetItem(path, folder));
    std::unique_ptr<Addon::BrowsableItemEnumerator> children;
    Check(folder->GetChildren(children));
    while (children->HasNext()) {
      // Each child is let go before the next is fetched, as the consumer of the library's listings
      // does with its items.
      const std::shared_ptr<Addon::BrowsableItem> child = children->Next();
      Common::String text;
      Addon::EntryKind kind{};
      Addon::AttributeMap attributes;
      Check(child->GetName(text));
      Check(child->GetDisplayName(text));
      Check(child->GetKind(kind));
      Check(child->GetAttributes(attributes));
      Check(child->GetNativePath(text));
    }
  }
}
BENCHMARK(DriverAloneInMemory)->Arg(Many)->UseRealTime()->Unit(benchmark::kMillisecond);

void FirstPageInMemory(benchmark::State& state) {
  const Vorel::Zat::ItemKey folder = ListedFolders::KeyOf(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ListFirstPageAndDrop(folders->host.Smb(), folder));
  }
}
// Only the large share is listed: the ratio sets the first page against the whole listing of the
// same 5000 files.
BENCHMARK(FirstPageInMemory)->Arg(Many)->UseRealTime()->Unit(benchmark::kMillisecond);

void BareClientOfRealServer(benchmark::State& state) {
  // Without a server there is no port to ask for. The first ratio then prints as not measured,
  // while those of the in-memory benchmarks still count.
  if (const auto& obstacle = served->GetObstacle()) {
    state.SkipWithError(obstacle->c_str());
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(ListServedFiles(served->GetPort()));
  }
}
BENCHMARK(BareClientOfRealServer)->UseRealTime()->Unit(benchmark::kMillisecond);

// The names must match those of the registered benchmarks with their suffixes. In the first ratio
// the driver's share is taken off: 30 ms with 10 ms for the driver, against 100 ms, gives 0.2. In
// the second the scale is 500 / 5000 = 0.1, so ten times the time for ten times the files gives
// 1.0. In the last, four listings one after another would give about 4, so 1.5 asks that they
// overlap.
const std::array Ratios = {
    Ratio{.work = "InMemory/5000/process_time/real_time",
          .against = "BareClientOfRealServer/real_time",
          .limit = 0.2,
          .less = "DriverAloneInMemory/5000/real_time"},
    Ratio{.work = "InMemory/5000/process_time/real_time",
          .against = "InMemory/500/process_time/real_time",
          .limit = 1.2,
          .scale = double(Few) / Many},
    Ratio{"FirstPageInMemory/5000/real_time", "InMemory/5000/process_time/real_time", 0.05},
    Ratio{"FourAtOnceInMemory/5000/process_time/real_time", "InMemory/5000/process_time/real_time", 1.5},
};

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
  // Locals go in reverse order: the server first, then the folders, whose destructor drains the
  // service.
  Bench::ListedFolders folders;
  Bench::ServedFiles served(Bench::Many);
  Bench::folders = &folders;
  Bench::served = &served;
  return Bench::RunAndPrintRatios(argc, argv, Bench::Ratios);
}
