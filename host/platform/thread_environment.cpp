#include "host/platform/thread_environment.h"

namespace Host {
namespace {

thread_local std::uint64_t threadTag = 0;

class TagEnvironment final : public Async::ThreadEnvironment {
 public:
  void Apply() override { threadTag = tag_; }
  void Leave() override { threadTag = 0; }
  void Restore() override { threadTag = tag_; }

 private:
  const std::uint64_t tag_ = threadTag;
};

}  // namespace

std::uint64_t GetThreadTag() {
  return threadTag;
}

void SetThreadTag(std::uint64_t tag) {
  threadTag = tag;
}

std::shared_ptr<Async::ThreadEnvironment> ThreadTagManager::CaptureEnvironment() {
  return std::make_shared<TagEnvironment>();
}

}  // namespace Host
