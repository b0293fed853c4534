#pragma once

#include <cstdint>

#include "async/action.h"

namespace Async {

// The base of every concrete job. Ids count from 1 and are never reused.
class BaseJob : public Job {
 public:
  Description Describe() const override;
  std::uint64_t GetId() const override { return id_; }

 protected:
  BaseJob();

 private:
  const std::uint64_t id_;
};

namespace Detail {

// Stands in where a job must be handed out although there is nothing to cancel.
class NullJob final : public BaseJob {
 public:
  void Cancel() override {}
};

}  // namespace Detail
}  // namespace Async
