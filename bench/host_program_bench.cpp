// Whole processes that list a share of the real server: the stand-in host through the built library, against the
// system's own client.
#include <array>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "bench/support/ratios.h"
#include "bench/support/served_files.h"
#include "tests/support/process.h"
#include "tests/support/temporary_folder.h"

namespace Bench {
namespace {

constexpr std::size_t Files = 5000;

// Set by main before a benchmark runs. The benchmarks are plain functions registered by macro, so
// they find the server here.
ServedFiles* served = nullptr;

// The message carries what the command wrote as errors. The throw keeps a listing that failed from
// being timed as a quick one.
void RunToSuccess(const std::vector<std::string>& command) {
  if (const Testing::Outcome outcome = Testing::Process(command).Finish(); outcome.status != 0) {
    throw std::runtime_error(command.front() + " failed: " + outcome.errors);
  }
}

void HostProgramLists(benchmark::State& state) {
  // A skipped run keeps no result in the reporter, so its ratio prints as not measured and leaves
  // the exit status alone.
  if (const auto& obstacle = served->GetObstacle()) {
    state.SkipWithError(obstacle->c_str());
    return;
  }
  const Testing::TemporaryFolder folder;
  const std::filesystem::path network = folder / "network.json";
  // Written once ahead of the loop, with the port that the server got, so the timing covers only
  // the runs of the program.
  Testing::WriteFile(network, R"({"workgroups": [{"name": "OFFICE", "hosts": [{"name": "nas", "address": "127.0.0.1", )"
                              R"("port": )" +
                                  std::to_string(served->GetPort()) + "}]}]}");
  const std::vector<std::string> command = {QUARRIN_HOST_PROGRAM, "--network", network, "ls",
                                            std::string("OFFICE/nas/") + ServedFiles::Share};
  for (auto _ : state) {
    RunToSuccess(command);
  }
}
// The listing happens in a child process, so wall time is what counts. UseRealTime also adds
// "/real_time" to the name, which Ratios has to repeat.
BENCHMARK(HostProgramLists)->UseRealTime()->Unit(benchmark::kMillisecond);

void SystemClientLists(benchmark::State& state) {
  if (const auto& obstacle = served->GetObstacle()) {
    state.SkipWithError(obstacle->c_str());
    return;
  }
  const std::vector<std::string> command = {
      "/usr/bin/smbclient",
      std::string("//") + Testing::SambaServer::Address + '/' + ServedFiles::Share,
      "--port",
      std::to_string(served->GetPort()),
      "--no-pass",
      "--command",
      "ls"};
  for (auto _ : state) {
    RunToSuccess(command);
  }
}
BENCHMARK(SystemClientLists)->UseRealTime()->Unit(benchmark::kMillisecond);

// At 1.35, 130 ms against 100 ms passes and 140 ms exceeds.
const std::array Ratios = {Ratio{"HostProgramLists/real_time", "SystemClientLists/real_time", 1.35}};

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
  Bench::ServedFiles served(Bench::Files);
  // The benchmarks run within the call below, so the server on this stack outlives each use of the
  // pointer.
  Bench::served = &served;
  return Bench::RunAndPrintRatios(argc, argv, Bench::Ratios);
}
