#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace Testing {

// Numbers the steps of a run, such as allocations or calls into a component, and fails one of them. Steps count only
// while the counter is armed; any thread may count them.
class FaultCounter {
 public:
  // Arms the counter for its scope.
  class Armed {
   public:
    explicit Armed(FaultCounter& counter) : counter_(counter) { counter_.armed_ = true; }
    ~Armed() { counter_.armed_ = false; }

    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;

   private:
    FaultCounter& counter_;
  };

  // Counts a step, if armed, and returns whether it is the one to fail. It allocates nothing.
  bool Fails();

  // Starts a run in which step `failing` fails, counting from 1; with 0 none does.
  void Restart(std::size_t failing);

  // Whether the run has reached its failing step.
  bool HasFailed() const { return failing_ != 0 && steps_ >= failing_; }
  std::size_t GetSteps() const { return steps_; }

 private:
  std::atomic<bool> armed_ = false;
  std::atomic<std::size_t> steps_ = 0;
  std::atomic<std::size_t> failing_ = 0;
};

// Runs `run` with its first step failing, then its second and so on, until a run takes all of its steps without a
// failure, and returns the number of runs. `run` arms the counter around what may fail.
std::size_t SweepFaults(FaultCounter& counter, const std::function<void()>& run);

}  // namespace Testing
