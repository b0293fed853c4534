#include "async/base_job.h"

#include <atomic>

#include "common/text/localized_text.h"

namespace Async {
namespace {

std::atomic<std::uint64_t> lastJobId;

}  // namespace

BaseJob::BaseJob() : id_(++lastJobId) {}

Description BaseJob::Describe() const {
  return {QUARRIN_HERE, Common::Format(Common::MessageKey::BaseJobDescription)};
}

}  // namespace Async
