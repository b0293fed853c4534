#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

#include "platform/api.h"

namespace Host {

// Counts the runs that may still call into the code of their caller.
class QUARRIN_API RunCounter {
  struct QUARRIN_API Closer {
    void operator()(RunCounter* counter) const noexcept;
  };

 public:
  // One run is counted for as long as this is held.
  using Token = std::unique_ptr<RunCounter, Closer>;

  Token Open() noexcept;
  void WaitUntilNoneIsOpen();

 private:
  std::mutex mutex_;
  std::condition_variable noneOpen_;
  std::size_t open_ = 0;  // Guarded by mutex_.
};

}  // namespace Host
